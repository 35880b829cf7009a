// SPDX-License-Identifier: GPL-3.0-or-later
// The clock window's commands, the tray icon's menu and events, and the about window.
#include "Child.h"
#include "Contrast.h"
#include "ProgramFixture.h"

#include "about/frmAbout.h"
#include "clock/FontColorDialog.h"
#include "core/SettingText.h"
#include "desktop/WindowMessages.h"

#include <QApplication>
#include <QComboBox>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>

using namespace desktop;

// Drives the program through the Program fixture, which records tray calls, message boxes and
// player commands for the checks to read.
class tst_commands : public QObject
{
    Q_OBJECT

    static QString clockValue(Program &p, const QString &key, const char *name)
    {
        // Reads a stored value back as text from the local-machine hive, under the given key and
        // name.
        return p.app->settings().ReadRegValue(HKEY_LOCAL_MACHINE, key, QLatin1String(name));
    }

private slots:
    // Pins US English so menu texts, times and dates match the expected strings on any machine.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void fontGoesToBothLinesAndIsSaved()
    {
        Program p;
        QFont chosen(QStringLiteral("DejaVu Serif"));
        chosen.setPointSizeF(21.75);
        chosen.setBold(true);
        chosen.setUnderline(true);
        QColor offered;
        // The injected chooser replaces the font dialog. It records the colour it is offered and
        // answers as if the user picked a bold, underlined face in #123456.
        p.clock().setFontChooser([&](QWidget *, const QColor &start) {
            offered = start;
            return std::optional<FontColorDialog::Choice>({chosen, QColor(0x12, 0x34, 0x56)});
        });
        const QColor before =
            child<QLabel>(p.clock(), "lblTime")->palette().color(QPalette::WindowText);
        child<QAction>(p.clock(), "mnuFont")->trigger();
        // The dialog is opened with the time line's current colour.
        QCOMPARE(offered, before);
        for (QLabel *label :
             {child<QLabel>(p.clock(), "lblTime"), child<QLabel>(p.clock(), "lblDate")}) {
            QCOMPARE(label->font().family(), QStringLiteral("DejaVu Serif"));
            QCOMPARE(label->font().pointSizeF(), 21.75);
            QVERIFY(label->font().bold() && label->font().underline());
            QCOMPARE(label->palette().color(QPalette::WindowText), QColor(0x12, 0x34, 0x56));
        }
        // Colours are stored as the number 0x563412, with the bytes of #123456 reversed so red
        // sits in the low byte.
        const QString bgr = QString::number(0x563412);
        for (const char *name : {"TimeFontName", "DateFontName"})
            QCOMPARE(clockValue(p, Catalogue::SettingsClockFont, name),
                     QStringLiteral("DejaVu Serif"));
        for (const char *name : {"TimeFontSize", "DateFontSize"})
            QCOMPARE(clockValue(p, Catalogue::SettingsClockFont, name), QStringLiteral("21.75"));
        for (const char *name : {"TimeFontColor", "DateFontColor"})
            QCOMPARE(clockValue(p, Catalogue::SettingsClockFont, name), bgr);
    }

    void cancelledFontChangesNothing()
    {
        Program p;
        const QFont before = child<QLabel>(p.clock(), "lblTime")->font();
        const QByteArray file = p.app->hive().serialize();
        p.clock().setFontChooser(
            [](QWidget *, const QColor &) { return std::optional<FontColorDialog::Choice>(); });
        child<QAction>(p.clock(), "mnuFont")->trigger();
        QCOMPARE(child<QLabel>(p.clock(), "lblTime")->font(), before);
        // The serialised hive is byte-identical, so cancelling wrote nothing at all, not even
        // unchanged values.
        QCOMPARE(p.app->hive().serialize(), file);
    }

    void alwaysOnTopStartsUncheckedEvenWhenStoredOnTop()
    {
        Program p;
        p.app->settings().WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsClock,
                                        QStringLiteral("TopMost"), QStringLiteral("True"));
        // Loading and applying a stored True puts the window on top while leaving the menu item
        // unchecked.
        p.clock().LoadClockSettings();
        p.clock().ApplyTopMost();
        QVERIFY(!child<QAction>(p.clock(), "mnuOnTop")->isChecked());
        QVERIFY(p.clock().windowFlags() & Qt::WindowStaysOnTopHint);
        // Because the item started unchecked while the window was on top, the first trigger checks
        // it and keeps the window on top.
        child<QAction>(p.clock(), "mnuOnTop")->trigger(); // first click: checked, stays on top
        QVERIFY(child<QAction>(p.clock(), "mnuOnTop")->isChecked());
        QVERIFY(p.clock().topMost());
        QVERIFY(p.clock().windowFlags() & Qt::WindowStaysOnTopHint);
        child<QAction>(p.clock(), "mnuOnTop")->trigger(); // second click: off
        QVERIFY(!child<QAction>(p.clock(), "mnuOnTop")->isChecked());
        QVERIFY(!(p.clock().windowFlags() & Qt::WindowStaysOnTopHint));
        // Not saved until the next save.
        QCOMPARE(clockValue(p, Catalogue::SettingsClock, "TopMost"), QStringLiteral("True"));
    }

    void minimizeToTrayAndBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Show Clock") << "show";
        QTest::newRow("double click") << "double";
    }
    // Hiding to the tray runs a window effect first, so visibility is awaited. The taskbar flag is
    // cleared along with it.
    void minimizeToTrayAndBack()
    {
        QFETCH(QString, how);
        Program p;
        p.app->setTaskVisible(true);
        child<QAction>(p.clock(), "mnuSysTray")->trigger();
        QTRY_VERIFY(!p.clock().isVisible()); // after the window effect
        QVERIFY(!p.app->taskVisible());
        // Counts the tray calls so far, to prove that restoring the clock leaves the tray icon
        // alone.
        const int calls = int(p.tray.calls.size());
        if (how == QLatin1String("show"))
            SendMessage(&p.clock(), WM_COMMAND, 0x2000, 0);
        else
            SendMessage(&p.clock(), SysTray::TrayCallbackMessage, 0, WM_LBUTTONDBLCLK);
        // Checked without waiting: the clock is visible as soon as SendMessage returns.
        QVERIFY(p.clock().isVisible());
        QCOMPARE(p.tray.calls.size(), calls); // the icon was never touched
        QVERIFY(!child<QAction>(p.clock(), "mnuSysTray")->isChecked());
    }

    void trayMenuOpensOnRightPressOnly()
    {
        Program p;
        QMenu *menu = child<QMenu>(p.clock(), "hTrayMenu");
        // Five entries: Show Clock in bold as the default, Alarms, About, a separator and Exit.
        QCOMPARE(menu->actions().size(), 5);
        QCOMPARE(menu->actions()[0]->text(), QStringLiteral("&Show Clock"));
        QVERIFY(menu->actions()[0]->font().bold());
        QCOMPARE(menu->defaultAction(), menu->actions()[0]);
        QCOMPARE(menu->actions()[1]->text(), QStringLiteral("Alarms..."));
        QCOMPARE(menu->actions()[2]->text(), QStringLiteral("&About"));
        QVERIFY(menu->actions()[3]->isSeparator());
        QCOMPARE(menu->actions()[4]->text(), QStringLiteral("&Exit"));
        // A right release and a left press leave the menu closed; only a right press opens it.
        SendMessage(&p.clock(), SysTray::TrayCallbackMessage, 0, WM_RBUTTONUP);
        SendMessage(&p.clock(), SysTray::TrayCallbackMessage, 0, WM_LBUTTONDOWN);
        QVERIFY(!menu->isVisible());
        SendMessage(&p.clock(), SysTray::TrayCallbackMessage, 0, WM_RBUTTONDOWN);
        QVERIFY(menu->isVisible());
        menu->hide();
    }

    void trayAboutShowsTheProductNotice()
    {
        Program p;
        child<QMenu>(p.clock(), "hTrayMenu")->actions()[2]->trigger();
        QTRY_COMPARE(p.boxes.size(), 1); // the command is posted to the clock window
        QCOMPARE(p.boxes[0].title, QStringLiteral("Rousewick"));
        QCOMPARE(p.boxes[0].icon, MessageBox::Icon::Information);
        QVERIFY(p.boxes[0].text.contains(QStringLiteral("1.1.0")));
    }

    void exitSequence_data()
    {
        QTest::addColumn<QString>("from");
        QTest::newRow("menu Exit") << "menu";
        QTest::newRow("tray Exit") << "tray";
    }
    // Both routes to Exit must follow the same order: the nine values saved, the tray icon
    // removed, the player closed twice, the tray menu destroyed, then quit.
    void exitSequence()
    {
        QFETCH(QString, from);
        Program p;
        p.clock().move(30, 45);
        QStringList log;
        QPointer<QMenu> menu = child<QMenu>(p.clock(), "hTrayMenu");
        // The change listener logs each value the hive writes, by name only.
        p.app->hive().setChangeListener([&](uint32_t, const QString &, const QString &name) {
            log << QStringLiteral("save ") + name;
        });
        p.tray.log = &log;
        // The player's commands and the tray menu's fate, as they stand when the program ends.
        const int before = int(p.mci.commands.size());
        // Runs at quit: logs the player commands issued since the start, and whether the tray menu
        // still exists.
        p.app->setQuitHandler([&] {
            for (int i = before; i < p.mci.commands.size(); ++i)
                log << QStringLiteral("player ") + p.mci.commands[i];
            // A QPointer becomes null when its object is deleted, so "menu gone" shows the tray
            // menu was destroyed before quit.
            log << (menu ? QStringLiteral("menu alive") : QStringLiteral("menu gone"));
            log << QStringLiteral("quit");
        });
        if (from == QLatin1String("menu"))
            child<QAction>(p.clock(), "mnuExit")->trigger();
        else
            SendMessage(&p.clock(), WM_COMMAND, 0x2002, 0);
        const QStringList expected = {
            "save Left",          "save Top",
            "save TopMost",       "save TimeFontName",
            "save TimeFontSize",  "save TimeFontColor",
            "save DateFontName",  "save DateFontSize",
            "save DateFontColor", QStringLiteral("shell %1").arg(NIM_DELETE),
            "player close all",   "player close all",
            "menu gone",          "quit"};
        QTRY_COMPARE(log, expected); // the tray's Exit plays its effect first
        // 30 × 15 = 450 and 45 × 15 = 675 twips.
        QCOMPARE(clockValue(p, Catalogue::SettingsClock, "Left"), QStringLiteral("450"));
        QCOMPARE(clockValue(p, Catalogue::SettingsClock, "Top"), QStringLiteral("675"));
        QVERIFY(!p.clock().trayIcon());
        QVERIFY(!p.clock().isVisible());
        QVERIFY(!p.engine().snoozing());
    }

    // The font dialog's sample shows the chosen colour, on the clock's black.
    void fontDialogSampleShowsTheColour()
    {
        // Orange text is set on a black base.
        FontColorDialog dialog(nullptr, QColor(255, 128, 0));
        QLineEdit *sample = dialog.sample();
        QVERIFY(sample);
        QCOMPARE(sample->palette().color(QPalette::Text), QColor(255, 128, 0));
        QCOMPARE(sample->palette().color(QPalette::Base), QColor(Qt::black));
        dialog.show();
        const QImage image = sample->grab().toImage();
        int orange = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x) {
                const QColor c = image.pixelColor(x, y);
                // The band admits orange and its anti-aliased shades but not the black base, so
                // more than 20 matches means the text was drawn in the chosen colour.
                orange += c.red() > 200 && c.green() > 80 && c.green() < 180 && c.blue() < 60;
            }
        QVERIFY(orange > 20);
    }

    // The Font window from the keyboard: Esc cancels it, Enter presses OK, and the chooser
    // inside never vanishes, whichever of its fields (or the list behind one) has the keys.
    void fontWindowKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("result");
        QTest::newRow("Esc") << int(Qt::Key_Escape) << int(QDialog::Rejected);
        QTest::newRow("Enter") << int(Qt::Key_Return) << int(QDialog::Accepted);
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(QDialog::Accepted);
    }
    void fontWindowKeys()
    {
        QFETCH(int, key);
        QFETCH(int, result);
        // Each visible line edit inside the embedded font chooser gets its turn with the keys.
        FontColorDialog dialog(nullptr, QColor(0, 255, 0));
        auto *chooser = dialog.findChild<QFontDialog *>();
        QVERIFY(chooser);
        const QList<QLineEdit *> fields = chooser->findChildren<QLineEdit *>();
        // At least three fields must be found, or the loop would prove little.
        QVERIFY(fields.size() >= 3);
        for (QLineEdit *field : fields) {
            if (!field->isVisibleTo(chooser))
                continue;
            // Resets the result so a value left over from the previous field cannot satisfy the
            // check.
            dialog.setResult(-1);
            dialog.open();
            QVERIFY(QTest::qWaitForWindowExposed(&dialog));
            field->setFocus(); // the family and style fields hand the keys to their lists
            // The key goes to whatever widget holds focus, which for some fields is the list
            // behind them.
            QTest::keyClick(QApplication::focusWidget(), Qt::Key(key));
            QVERIFY2(chooser->isVisibleTo(&dialog), qPrintable(field->accessibleName()));
            QCOMPARE(dialog.result(), result);
            QVERIFY(!dialog.isVisible());
        }
    }

    void aboutWindow()
    {
        Program p;
        // The About window shows the title, version, fixed size and picture.
        frmAbout &about = p.app->about();
        QCOMPARE(about.windowTitle(), QStringLiteral("About Rousewick"));
        QCOMPARE(child<QLabel>(about, "lblTitle")->text(), QStringLiteral("Rousewick"));
        QCOMPARE(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.1.0"));
        QCOMPARE(about.size(), QSize(533, 448));
        QVERIFY(!child<QLabel>(about, "Image1")->pixmap().isNull());
        // The embossed title is text a screen reader reads and a copy keeps, and it reads: its
        // letters stand out from the page by at least 4.5:1, raised by their pale copy.
        QVERIFY(child<QTextBrowser>(about, "RichTextBox1")
                    ->toPlainText()
                    .startsWith(QStringLiteral("Rousewick Instructions\n")));
        const QTextBlock titleBlock =
            child<QTextBrowser>(about, "RichTextBox1")->document()->firstBlock();
        // The title's letter colour is read from the first text block's character format.
        const QColor letters = QTextCursor(titleBlock).charFormat().foreground().color();
        const QColor page =
            child<QTextBrowser>(about, "RichTextBox1")->palette().color(QPalette::Base);
        QCOMPARE(letters, frmAbout::EmbossText);
        QVERIFY2(Contrast::ratio(letters, page) >= 4.5,
                 qPrintable(QString::number(Contrast::ratio(letters, page))));
        about.resize(about.size());
        const QImage shown =
            child<QTextBrowser>(about, "RichTextBox1")->viewport()->grab().toImage();
        int dark = 0, pale = 0;
        // Counts exact matches of the letter and shadow colours in the top 50 rows. Both must pass
        // 50, so the embossing is actually painted.
        for (int y = 0; y < std::min(shown.height(), 50); ++y)
            for (int x = 0; x < shown.width(); ++x) {
                const QColor c = shown.pixelColor(x, y);
                dark += c == frmAbout::EmbossText;
                pale += c == frmAbout::EmbossShadow;
            }
        QVERIFY2(dark > 50 && pale > 50, qPrintable(QStringLiteral("%1 %2").arg(dark).arg(pale)));
        const QString help = child<QTextBrowser>(about, "RichTextBox1")->toPlainText();
        const QStringList order = {"right-clicking",
                                   "Font",
                                   "Settings",
                                   "Always on Top",
                                   "Minimize to Tray",
                                   "Snooze",
                                   "10 minutes",
                                   "Set Snooze Timer",
                                   "Space bar",
                                   "Shut Off Alarm",
                                   "Esc",
                                   "Help",
                                   "Exit",
                                   "Set Alarm",
                                   "WAV or MP3",
                                   "Done",
                                   "saved and loaded automatically",
                                   "Thank you"};
        qsizetype at = 0;
        // Each phrase is searched from where the previous one was found, so they must appear in
        // the help text in this order.
        for (const QString &part : order) {
            const qsizetype found = help.indexOf(part, at);
            QVERIFY2(found >= 0, qPrintable(part));
            at = found;
        }
    }

    void okClosesRecordsAndBringsTheClockBack_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("click") << "click";
        QTest::newRow("Enter") << "enter";
        QTest::newRow("Esc") << "esc";
    }
    void okClosesRecordsAndBringsTheClockBack()
    {
        QFETCH(QString, how);
        Program p;
        // The clock goes to the tray and the set-up window opens before About, so closing About
        // can be seen to hide the one and bring back the other.
        child<QAction>(p.clock(), "mnuSysTray")->trigger();
        p.main().show();
        child<QAction>(p.clock(), "mnuHelp")->trigger();
        frmAbout &about = p.app->about();
        QVERIFY(about.isVisible());
        if (how == QLatin1String("click"))
            QTest::mouseClick(child<QPushButton>(about, "cmdOK"), Qt::LeftButton);
        else
            QTest::keyClick(&about,
                            how == QLatin1String("enter") ? Qt::Key_Return : Qt::Key_Escape);
        QTRY_VERIFY(!about.isVisible()); // after the window effect
        QVERIFY(!p.main().isVisible());
        QVERIFY(p.clock().isVisible());
        // Closing records "NoShow" under ShowAbout, whichever way it was closed.
        QCOMPARE(p.read("ShowAbout"), QStringLiteral("NoShow"));
        // A second show keeps the texts.
        child<QAction>(p.clock(), "mnuHelp")->trigger();
        QCOMPARE(child<QLabel>(about, "lblVersion")->text(), QStringLiteral("Version 1.1.0"));
    }

    // Without a mouse: the menu key or Shift+F10 opens the clock's menu at the clock, its first
    // entry chosen, and Enter carries it out.
    void clockMenuFromTheKeyboard_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("menu key") << int(Qt::Key_Menu) << int(Qt::NoModifier);
        QTest::newRow("Shift+F10") << int(Qt::Key_F10) << int(Qt::ShiftModifier);
    }
    void clockMenuFromTheKeyboard()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        Program p;
        frmClock &clock = p.clock();
        clock.showClock();
        QTRY_VERIFY(clock.isVisible());
        // Once shown, the clock takes focus, so the menu key works without a click first.
        QTRY_COMPARE(QApplication::focusWidget(), &clock); // shown: the keys work at once
        QTest::keyClick(&clock, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QTRY_VERIFY(child<QMenu>(clock, "mnuMain")->isVisible());
        QCOMPARE(child<QMenu>(clock, "mnuMain")->activeAction(), child<QAction>(clock, "mnuFont"));
        // The menu opens with its top-left corner inside the clock, with Font already active.
        QVERIFY(clock.geometry().contains(child<QMenu>(clock, "mnuMain")->geometry().topLeft()));
        // Down to "Settings", Enter: the set-up window opens.
        QTest::keyClick(child<QMenu>(clock, "mnuMain"), Qt::Key_Down);
        QTest::keyClick(child<QMenu>(clock, "mnuMain"), Qt::Key_Return);
        QTRY_VERIFY(p.main().isVisible());
    }

    // Enter presses the focused button, as Space does; in the time box it sets the alarm, in
    // the sleep box the sleep timer.
    void enterInAlarmSetup_data()
    {
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("alarm");
        QTest::addColumn<int>("sleep");
        QTest::newRow("on Set Alarm") << "cmdSet"
                                      << "7:30:00 AM" << 10;
        QTest::newRow("in the time box") << "Combo1"
                                         << "7:30:00 AM" << 10;
        QTest::newRow("on Set Sleep Timer") << "cmdSleep"
                                            << "None" << 15;
        QTest::newRow("in the sleep box") << "txtSleep"
                                          << "None" << 15;
    }
    // Types 7:30 in the time box and 15 in the sleep box, then presses Enter on the chosen widget.
    // The alarm rows leave the sleep at 10, and the sleep rows leave the alarm at None.
    void enterInAlarmSetup()
    {
        QFETCH(QString, focus);
        QFETCH(QString, alarm);
        QFETCH(int, sleep);
        Program p;
        frmMain &setup = p.main();
        setup.show();
        QVERIFY(QTest::qWaitForWindowActive(&setup));
        child<QComboBox>(setup, "Combo1")->setEditText(QStringLiteral("7:30"));
        child<QLineEdit>(setup, "txtSleep")->setText(QStringLiteral("15"));
        auto *target = setup.findChild<QWidget *>(focus);
        QVERIFY(target);
        target->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        QTRY_COMPARE(child<QLabel>(setup, "lblAlarm")->text(), alarm);
        // Waits, as the sleep value may change only once the event loop runs.
        QTRY_COMPARE(int(setup.sleepMinutes()), sleep);
        // No message box may appear. On failure, the notices are joined into the message.
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join('|')));
    }
};

QTEST_MAIN(tst_commands)
#include "tst_commands.moc"
