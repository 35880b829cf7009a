// SPDX-License-Identifier: GPL-3.0-or-later
// "Rousewick Alarms" from the keyboard alone: an alarm added, its time typed, labelled, set to
// work days, switched off and on, and removed; a text that is no time refused; and the list
// showing each alarm as it is.
#include "Child.h"
#include "ProgramFixture.h"
#include "ReadsAsShown.h"

#include "alarm/AlarmList.h"
#include "alarm/frmAlarms.h"

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QScopeGuard>
#include <QSpinBox>

class tst_alarmswindow : public QObject
{
    Q_OBJECT

    // Presses `key` on whatever has the keys now.
    static void press(Qt::Key key, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        QTest::keyClick(focus, key, mods);
    }
    // Tabs until the control named `name` (its objectName) has the keys.
    static void tabTo(QWidget *window, const char *name)
    {
        for (int i = 0; i < 40; ++i) {
            QWidget *focus = QApplication::focusWidget();
            for (QWidget *w = focus; w && w != window; w = w->parentWidget())
                if (w->objectName() == QLatin1String(name))
                    return;
            press(Qt::Key_Tab);
        }
        QFAIL(qPrintable(QStringLiteral("Tab never reached %1").arg(QLatin1String(name))));
    }

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void keyboardAlone()
    {
        Program p;
        p.app->showAlarms();
        frmAlarms &w = p.app->alarmsWindow();
        QCOMPARE(w.windowTitle(), QStringLiteral("Rousewick Alarms"));
        QVERIFY(QTest::qWaitForWindowActive(&w));
        QVERIFY(w.width() <= 1024 && w.height() <= 600);
        AlarmList &list = p.app->alarmList();
        auto *rows = w.findChild<QListWidget *>(QStringLiteral("lstAlarms"));
        QCOMPARE(rows->count(), 1); // Alarm Setup's alarm, always first
        QVERIFY(!w.findChild<QPushButton *>(QStringLiteral("cmdRemove"))->isEnabled());

        rows->setFocus();
        tabTo(&w, "cmdAdd");
        press(Qt::Key_Space);
        QCOMPARE(list.alarms().size(), 2);
        const int id = list.alarms().last().id;
        QCOMPARE(w.current(), id);
        // The time, typed as in Alarm Setup; Enter sets it.
        tabTo(&w, "cboTime");
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("6:30"));
        press(Qt::Key_Return);
        QCOMPARE(list.find(id)->time, QTime(6, 30));
        // No time: refused, and the alarm keeps its time.
        press(Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("soon"));
        press(Qt::Key_Return);
        QCOMPARE(p.boxes.size(), 1);
        QVERIFY(p.boxes[0].text.contains(QStringLiteral("\"soon\" is not a time of day")));
        QCOMPARE(list.find(id)->time, QTime(6, 30));
        // Every day, then work days with the preset.
        tabTo(&w, "cmdEveryDay");
        press(Qt::Key_Space);
        QCOMPARE(list.find(id)->days, int(AlarmRules::Days::Every));
        tabTo(&w, "cmdWeekdays");
        press(Qt::Key_Space);
        QCOMPARE(list.find(id)->days, int(AlarmRules::Days::Weekdays));
        // Saturday ticked by hand too.
        tabTo(&w, "chkSaturday");
        press(Qt::Key_Space);
        QCOMPARE(list.find(id)->days, AlarmRules::Days::Weekdays | AlarmRules::Days::of(6));
        tabTo(&w, "txtLabel");
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Work"));
        press(Qt::Key_Tab);
        QCOMPARE(list.find(id)->label, QStringLiteral("Work"));
        QVERIFY(rows->item(1)->text().contains(QStringLiteral("Work")));
        QVERIFY(rows->item(1)->text().startsWith(QStringLiteral("6:30:00 AM")));
        // Off and on again.
        tabTo(&w, "chkOn");
        press(Qt::Key_Space);
        QVERIFY(!list.find(id)->enabled);
        QVERIFY(rows->item(1)->text().endsWith(QStringLiteral("Off")));
        press(Qt::Key_Space);
        QVERIFY(list.find(id)->enabled);
        // Skip its next ring, and put it back.
        tabTo(&w, "cmdSkip");
        press(Qt::Key_Space);
        QVERIFY(list.find(id)->skipDate.isValid());
        press(Qt::Key_Space);
        QVERIFY(!list.find(id)->skipDate.isValid());
        // How it rings, from the keyboard: a rise of a minute, a ringing time of 10 minutes
        // and then 2 snoozes by itself, and 3 snoozes allowed. A screen reader hears each
        // control's caption, and the value as the screen shows it.
        const auto readsAs = [&w](const char *control, const char *caption) {
            auto *widget = w.findChild<QWidget *>(QLatin1String(control));
            QVERIFY(widget);
            QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
            QStringList captions;
            for (const auto &[label, relation] : iface->relations(QAccessible::Label))
                captions << label->text(QAccessible::Name);
            QCOMPARE(captions, QStringList{QLatin1String(caption)});
            if (auto *box = qobject_cast<QComboBox *>(widget))
                QCOMPARE(iface->text(QAccessible::Name), box->currentText());
            else
                QCOMPARE(iface->valueInterface()->currentValue().toInt(),
                         static_cast<QSpinBox *>(widget)->value());
        };
        readsAs("cboRise", "Gentle rise :");
        readsAs("cboRingLimit", "Stop ringing after :");
        readsAs("spnAutoSnoozes", "Snoozes by itself :");
        readsAs("spnSnoozeLimit", "Snoozes allowed :");
        auto *selfSnoozes = w.findChild<QSpinBox *>(QStringLiteral("spnAutoSnoozes"));
        QVERIFY(!selfSnoozes->isEnabled()); // rings until silenced: nothing to snooze by itself
        tabTo(&w, "cboRise");
        for (int i = 0; i < 3; ++i)
            press(Qt::Key_Down);
        QCOMPARE(list.find(id)->riseSeconds, 60);
        tabTo(&w, "cboRingLimit");
        press(Qt::Key_Down);
        press(Qt::Key_Down);
        QCOMPARE(list.find(id)->ringMinutes, 10);
        QVERIFY(selfSnoozes->isEnabled());
        tabTo(&w, "spnAutoSnoozes");
        press(Qt::Key_Down);
        QCOMPARE(list.find(id)->autoSnoozes, 2);
        tabTo(&w, "spnSnoozeLimit");
        QCOMPARE(QApplication::focusWidget()->findChild<QLineEdit *>()->text(),
                 QStringLiteral("No limit"));
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Up);
        QCOMPARE(list.find(id)->snoozeLimit, 3);
        QCOMPARE(
            p.app->settings().ReadRegValue(settings::HKEY_LOCAL_MACHINE,
                                           AlarmList::AlarmsKey + QStringLiteral("\\%1").arg(id),
                                           QStringLiteral("RiseSeconds")),
            QStringLiteral("60"));
        // The engine watches it: the wake is aimed at 6:30 tomorrow (it is 6:00 on Monday).
        // (A real timer: a millisecond may pass between aiming it and asking.)
        QVERIFY(qAbs(p.engine().msToAlarmWake() - (30 * 60 * 1000 + 2)) <= 50);
        // Removed.
        tabTo(&w, "cmdRemove");
        press(Qt::Key_Space);
        QCOMPARE(list.alarms().size(), 1);
        QVERIFY(!p.engine().watching());
        // Esc closes the window.
        press(Qt::Key_Escape);
        QVERIFY(!w.isVisible());
    }

    // Alarm Setup's alarm is the same in both windows: a change in one shows in the other.
    void alarmSetupsAlarmIsOneInBothWindows()
    {
        Program p;
        p.setAlarm(QStringLiteral("7:15"));
        frmAlarms &w = p.app->alarmsWindow();
        auto *rows = w.findChild<QListWidget *>(QStringLiteral("lstAlarms"));
        QVERIFY(rows->item(0)->text().startsWith(QStringLiteral("7:15:00 AM   Every day")));
        auto *time = w.findChild<QComboBox *>(QStringLiteral("cboTime"));
        time->setEditText(QStringLiteral("6:45"));
        time->lineEdit()->editingFinished();
        QCOMPARE(child<QLabel>(p.main(), "lblAlarm")->text(), QStringLiteral("6:45:00 AM"));
        QCOMPARE(p.read("AlarmTime"), QStringLiteral("6:45:00 AM"));
        QVERIFY(p.engine().armed());
        w.findChild<QCheckBox *>(QStringLiteral("chkOn"))->setChecked(false);
        QVERIFY(child<QCheckBox>(p.main(), "Check2")->isChecked()); // "Disable Alarm"
        QVERIFY(!p.engine().armed());
        QTest::mouseClick(child<QCheckBox>(p.main(), "Check2"), Qt::LeftButton);
        QVERIFY(p.engine().armed());
        QVERIFY(w.findChild<QCheckBox *>(QStringLiteral("chkOn"))->isChecked());
        auto *snooze = w.findChild<QSpinBox *>(QStringLiteral("spnSnooze"));
        snooze->setValue(7);
        QCOMPARE(child<QLineEdit>(p.main(), "txtSleep")->text(), QStringLiteral("7"));
        QCOMPARE(p.engine().snoozeMinutes(), 7);
    }

    // A Saturday-only alarm made left to right: Monday to Friday unticked one by one, then
    // Saturday ticked. The boxes stay live all along; with no day ticked "Once" says the alarm
    // rings once, and a day ticked ends "Once".
    void daysByHandNeverTrapTheAlarmInOnce()
    {
        Program p;
        frmAlarms &w = p.app->alarmsWindow();
        AlarmList &list = p.app->alarmList();
        w.select(list.add()); // 7:00 on work days
        const int id = w.current();
        auto *once = child<QCheckBox>(w, "chkOnce");
        for (const char *day :
             {"chkMonday", "chkTuesday", "chkWednesday", "chkThursday", "chkFriday"})
            QTest::mouseClick(child<QCheckBox>(w, day), Qt::LeftButton);
        QCOMPARE(list.find(id)->days, int(AlarmRules::Days::Once));
        QVERIFY(once->isChecked()); // shown, not silent
        for (const char *day : {"chkMonday", "chkSaturday", "chkSunday"})
            QVERIFY(child<QCheckBox>(w, day)->isEnabled());
        QTest::mouseClick(child<QCheckBox>(w, "chkSaturday"), Qt::LeftButton);
        QCOMPARE(list.find(id)->days, AlarmRules::Days::of(6));
        QVERIFY(!once->isChecked());
        // "Once" ticked clears the days; unticked with none, it stays once and says so.
        QTest::mouseClick(once, Qt::LeftButton);
        QCOMPARE(list.find(id)->days, int(AlarmRules::Days::Once));
        QVERIFY(!child<QCheckBox>(w, "chkSaturday")->isChecked());
        QTest::mouseClick(once, Qt::LeftButton);
        QVERIFY(once->isChecked());
        QCOMPARE(list.find(id)->days, int(AlarmRules::Days::Once));
    }

    // What the window tells without a word of the user: Alarm Setup's alarm named for what it
    // is, why it cannot be removed, that changes are kept as made, a Close button, disabled
    // fields that look disabled, and the days in the locale's week.
    void theWindowSaysWhatItIs_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("firstDay");
        QTest::addColumn<QString>("lastDay");
        QTest::newRow("United States: Sunday first")
            << QLocale(QLocale::English, QLocale::UnitedStates) << "chkSunday"
            << "chkSaturday";
        QTest::newRow("Germany: Monday first")
            << QLocale(QLocale::German, QLocale::Germany) << "chkMonday"
            << "chkSunday";
    }
    void theWindowSaysWhatItIs()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, firstDay);
        QFETCH(QString, lastDay);
        QLocale::setDefault(locale);
        const auto back = qScopeGuard(
            [] { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); });
        Program p;
        frmAlarms &w = p.app->alarmsWindow();
        w.show();
        auto *rows = child<QListWidget>(w, "lstAlarms");
        QCOMPARE(rows->item(0)->text(), QStringLiteral("Alarm Setup's alarm: not set"));
        auto *remove = child<QPushButton>(w, "cmdRemove");
        QVERIFY(!remove->isEnabled());
        QVERIFY(remove->toolTip().contains(QStringLiteral("switch it off instead")));
        QVERIFY(QAccessible::queryAccessibleInterface(remove)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("switch it off instead")));
        QCOMPARE(child<QLabel>(w, "lblSaved")->text(),
                 QStringLiteral("Changes are saved as you make them."));
        auto *selfSnoozes = child<QSpinBox>(w, "spnAutoSnoozes");
        QVERIFY(!selfSnoozes->isEnabled());
        QVERIFY(selfSnoozes->palette().color(QPalette::Text) !=
                    child<QSpinBox>(w, "spnSnooze")->palette().color(QPalette::Text) ||
                w.styleSheet().contains(QStringLiteral("QSpinBox:disabled")));
        // Tab goes through the days in the locale's week.
        const auto after = [&w](const QString &name) {
            return w.findChild<QCheckBox *>(name)->nextInFocusChain()->objectName();
        };
        QCOMPARE(after(firstDay), firstDay == QLatin1String("chkSunday")
                                      ? QStringLiteral("chkMonday")
                                      : QStringLiteral("chkTuesday"));
        QCOMPARE(w.findChild<QCheckBox *>(lastDay)->previousInFocusChain()->objectName(),
                 firstDay == QLatin1String("chkSunday") ? QStringLiteral("chkFriday")
                                                        : QStringLiteral("chkSaturday"));
        QCOMPARE(after(QStringLiteral("chkFriday")), QStringLiteral("chkSaturday"));
        QTest::mouseClick(child<QPushButton>(w, "cmdClose"), Qt::LeftButton);
        QVERIFY(!w.isVisible());
    }

    // The tray menu offers "Skip <day> <time>" for each alarm that is on, as it opens; choosing
    // one leaves out that ring, choosing it again puts it back.
    void trayMenuSkipsTheNextRing()
    {
        Program p;
        p.setAlarm(QStringLiteral("7:00"));
        AlarmList &list = p.app->alarmList();
        Alarm work = *list.find(list.add());
        work.time = QTime(6, 30);
        work.label = QStringLiteral("Work");
        list.update(work);
        // Filled as the alarms changed, before the menu ever opens (a menu that grows as it
        // opens is cut short by some panels).
        QMenu *menu = child<QMenu>(p.clock(), "hTrayMenu");
        QStringList texts;
        for (QAction *a : menu->actions())
            texts << a->text();
        // Monday 6:00: both ring today.
        QCOMPARE(texts, (QStringList{"&Show Clock", "Alarms...", "Skip Mon 7:00:00 AM",
                                     "Skip Mon 6:30:00 AM Work", "&About", "", "&Exit"}));
        menu->actions()[3]->trigger();
        QCOMPARE(list.find(work.id)->skipDate, Today);
        QCOMPARE(p.app->nextAlarmText(), QStringLiteral("Mon 7:00:00 AM (in 1 h 0 min)"));
        QVERIFY(menu->actions()[3]->isChecked());
        menu->actions()[3]->trigger();
        QVERIFY(!list.find(work.id)->skipDate.isValid());
        QCOMPARE(p.app->nextAlarmText(), QStringLiteral("Mon 6:30:00 AM Work (in 30 min)"));
    }
};

QTEST_MAIN(tst_alarmswindow)
#include "tst_alarmswindow.moc"
