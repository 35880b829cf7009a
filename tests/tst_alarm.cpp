// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm set-up window and the alarm engine, with the fake clock and a stand-in player.
#include "Child.h"
#include "ProgramFixture.h"
#include "SoundGen.h"

#include "alarm/AlarmNews.h"
#include "alarm/HearingCheck.h"
#include "alarm/frmMain.h"
#include "alarm/frmRinging.h"
#include "app/RousewickApp.h"
#include "app/frmSplash.h"
#include "clock/frmClock.h"
#include "core/MessageBox.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeText.h"
#include "desktop/Autostart.h"
#include "settings/LastSeen.h"
#include "sound/DataFolder.h"
#include "tray/SysTray.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

#include <ctime>

using settings::HKEY_LOCAL_MACHINE;

class tst_alarm : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void cleanup() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // What the window shows after a start is what rings: a stored time is armed at once, in
    // whatever form it was typed; a stored text that is no time arms nothing and says nothing.
    void loadArmsTheStoredAlarm_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("armed");
        QTest::newRow("the clock's own form") << "7:00:00 AM"
                                              << "7:00:00 AM" << true;
        QTest::newRow("typed short, lower case") << "7:00 am"
                                                 << "7:00:00 AM" << true;
        QTest::newRow("stored under 24-hour settings") << "07:00:00"
                                                       << "7:00:00 AM" << true;
        QTest::newRow("the first run's None") << "None"
                                              << "None" << false;
        QTest::newRow("Disabled") << "Disabled"
                                  << "Disabled" << false;
        QTest::newRow("empty") << ""
                               << "" << false;
    }
    void loadArmsTheStoredAlarm()
    {
        QFETCH(QString, stored);
        QFETCH(QString, shown);
        QFETCH(bool, armed);
        Program p({{"AlarmTime", stored}, {"SleepTimer", QStringLiteral("15")}});
        QCOMPARE(child<QLabel>(p.main(), "lblAlarm")->text(), shown);
        QCOMPARE(child<QComboBox>(p.main(), "Combo1")->currentText(), shown);
        QCOMPARE(child<QLineEdit>(p.main(), "txtSleep")->text(), QStringLiteral("15"));
        QCOMPARE(p.engine().snoozeMinutes(), 15);
        QVERIFY(!child<QCheckBox>(p.main(), "Check1")->isChecked());
        QVERIFY(!child<QCheckBox>(p.main(), "Check2")->isChecked());
        QCOMPARE(p.engine().armed(), armed);
        QVERIFY(p.clock().isVisible());
        QVERIFY(!p.main().isVisible());
        p.tickAt(QTime(6, 59, 59, 500));
        p.tickAt(QTime(7, 0, 0, 250));
        QCOMPARE(p.opens(), armed ? 1 : 0);
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join('|')));
    }

    // A computer that cannot be woken is said in a line under the alarm time, whole to a screen
    // reader and in the tip where the screen cuts it short, and in the tray's tip; nothing pops
    // up at "Set Alarm".
    void aComputerThatCannotWakeIsSaidInALine()
    {
        Program p;
        QVERIFY(!child<QLabel>(p.main(), "lblWake")->isVisibleTo(&p.main()));
        QCOMPARE(p.clock().trayIcon()->TrayTip(),
                 QStringLiteral("Double Click to Show Clock\nNo alarm is set."));
        const QString note = QStringLiteral("Cannot wake this computer from sleep: this computer "
                                            "has no real-time clock that can wake it.");
        p.main().showWakeNote(note);
        p.clock().showWakeNote(note);
        QVERIFY(child<QLabel>(p.main(), "lblWake")->isVisibleTo(&p.main()));
        QVERIFY(child<QLabel>(p.main(), "lblWake")->geometry().bottom() <
                child<QLabel>(p.main(), "Label3")->geometry().top());
        QVERIFY(child<QLabel>(p.main(), "lblWake")->geometry().top() >
                child<QLabel>(p.main(), "lblAlarm")->geometry().bottom());
        QVERIFY(QAccessible::queryAccessibleInterface(child<QLabel>(p.main(), "lblWake"))
                    ->text(QAccessible::Name)
                    .startsWith(note));
        QVERIFY(child<QLabel>(p.main(), "lblWake")->toolTip().startsWith(note));
        QCOMPARE(p.clock().trayIcon()->TrayTip(),
                 QStringLiteral("Double Click to Show Clock\nNo alarm is set.\nCannot wake the "
                                "computer"));
        p.setAlarm(QStringLiteral("7:00"));
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join('|')));
        p.main().showWakeNote(QString());
        QVERIFY(!child<QLabel>(p.main(), "lblWake")->isVisibleTo(&p.main()));
    }

    // A ringing alarm has a window of its own, for a desktop with no tray and no notification
    // service: named by the alarm, on top, read as an alert; keys typed in its first half second
    // are not taken; Space snoozes, Esc or Enter stops; it goes when the ring ends, however.
    void aRingingAlarmHasAWindowTheKeysReach()
    {
        Program p;
        Alarm first = p.app->alarmList().first();
        first.label = QStringLiteral("Work");
        p.app->alarmList().update(first);
        p.act(QStringLiteral("ring"));
        frmRinging &w = p.app->news().ringingWindow();
        QVERIFY(w.isVisible());
        QCOMPARE(w.windowTitle(), QStringLiteral("Alarm: 7:00:00 AM Work"));
        QVERIFY(w.windowFlags() & Qt::WindowStaysOnTopHint);
        QCOMPARE(QAccessible::queryAccessibleInterface(&w)->role(), QAccessible::AlertMessage);
        QVERIFY(w.guarded());
        QTest::keyClick(&w, Qt::Key_Escape); // typed elsewhere a moment ago: not taken
        QVERIFY(p.engine().ringing());
        QVERIFY(!child<QPushButton>(w, "cmdStop")->isEnabled());
        QTRY_VERIFY(!w.guarded());
        QTest::keyClick(&w, Qt::Key_Space);
        QVERIFY(p.engine().snoozing());
        QVERIFY(w.isVisible()); // a snooze is still the ring: Stop stays in reach
        QVERIFY(!child<QPushButton>(w, "cmdSnooze")->isVisibleTo(&w));
        QTest::keyClick(&w, Qt::Key_Return);
        QVERIFY(!p.engine().ringing());
        QVERIFY(!w.isVisible());
        // Stopped another way (the clock's Esc), it goes too.
        p.act(QStringLiteral("ring"));
        QVERIFY(w.isVisible());
        p.act(QStringLiteral("esc"));
        QVERIFY(!w.isVisible());
    }

    // A folder as the sound: each ring plays one of its sound files at random, never the same
    // twice running, and the same file through the ring's replays; a folder with nothing that
    // plays rings Rousewick's own sound and says why. The folder stays the choice.
    void aFolderGivesEachRingAnotherSound()
    {
        Program p;
        QTemporaryDir folder;
        QStringList files;
        for (const char *name : {"birds.wav", "bells.mp3", "brook.ogg"}) {
            files << folder.filePath(QLatin1String(name));
            QFile(files.last()).open(QIODevice::WriteOnly);
            p.mci.playable << files.last();
        }
        QFile(folder.filePath(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);
        p.write("AlarmSound", folder.path());
        Alarm first = p.app->alarmList().first();
        first.sound = folder.path();
        p.app->alarmList().update(first);
        QString last;
        QSet<QString> heard;
        for (int day = 0; day < 12; ++day) {
            p.act(QStringLiteral("ring"));
            const QString played = p.mci.openedFile;
            QVERIFY2(files.contains(played), qPrintable(played));
            QVERIFY2(played != last, qPrintable(played));
            p.act(QStringLiteral("end"));
            p.act(QStringLiteral("replayTick"));
            QCOMPARE(p.mci.openedFile, played); // the ring's own, again
            p.act(QStringLiteral("esc"));
            last = played;
            heard << played;
        }
        QCOMPARE(heard.size(), 3);
        QCOMPARE(p.app->alarmList().first().sound, folder.path());
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join('|')));
        // Nothing in it plays: Rousewick's own, and why.
        for (const QString &file : files)
            p.mci.playable.remove(file);
        p.act(QStringLiteral("ring"));
        QCOMPARE(p.mci.openedFile, QStringLiteral("Alarm.wav"));
        QVERIFY2(p.notices().join('|').contains(
                     QStringLiteral("(the folder holds no sound file that can be played)")),
                 qPrintable(p.notices().join('|')));
    }

    // A volume of its own: stored once it differs from full, and the rise rises to it.
    void anAlarmPlaysAtItsOwnVolume()
    {
        Program p;
        AlarmList &list = p.app->alarmList();
        Alarm first = list.first();
        first.volume = 40;
        list.update(first);
        QCOMPARE(p.read("AlarmVolume"), QStringLiteral("40"));
        p.act(QStringLiteral("ring"));
        QVERIFY2(p.mci.commands.contains(QStringLiteral("setaudio song volume to 400")),
                 qPrintable(p.mci.commands.join('|')));
        p.act(QStringLiteral("esc"));
        first = list.first();
        first.riseSeconds = 15;
        list.update(first);
        p.mci.clear();
        p.act(QStringLiteral("ring"));
        const QStringList volumes = p.mci.commands.filter(QStringLiteral("setaudio song volume"));
        QVERIFY(!volumes.isEmpty());
        QVERIFY2(volumes.first().endsWith(QStringLiteral(" to 4")), qPrintable(volumes.join('|')));
        Alarm back = list.first();
        back.volume = 100;
        list.update(back);
        QCOMPARE(p.read("AlarmVolume"), QStringLiteral("100")); // stored once it was changed
    }

    // The tray's tip keeps what comes next and the warning that the computer cannot be woken,
    // however long the label: the label is cut, never the warning.
    void theTrayTipKeepsTheWarningWhole()
    {
        Program p;
        p.setAlarm(QStringLiteral("6:31"));
        Alarm first = p.app->alarmList().first();
        first.label = QStringLiteral("A label long enough to fill most of what a tray tip holds");
        p.app->alarmList().update(first);
        p.clock().showWakeNote(QStringLiteral("Cannot wake this computer from sleep: no clock."));
        const QString tip = p.clock().trayIcon()->TrayTip();
        QVERIFY2(tip.toLocal8Bit().size() <= SysTray::TipBytes - 1, qPrintable(tip));
        QVERIFY2(
            tip.startsWith(QStringLiteral("Double Click to Show Clock\nMon 6:31:00 AM A label")),
            qPrintable(tip));
        QVERIFY2(tip.endsWith(QStringLiteral("\nCannot wake the computer")), qPrintable(tip));
        const auto field = SysTray::tipField(tip);
        QCOMPARE(QString::fromLocal8Bit(field.data()), tip); // nothing cut by the field
    }

    // Alarm Setup names the next alarm of all, its own or another's.
    void alarmSetupNamesTheNextOfAll()
    {
        Program p;
        auto *next = child<QLabel>(p.main(), "lblNext");
        QCOMPARE(next->accessibleName(), QStringLiteral("All alarms: No alarm is set."));
        AlarmList &list = p.app->alarmList();
        Alarm gym = *list.find(list.add());
        gym.time = QTime(6, 30);
        gym.label = QStringLiteral("Gym");
        list.update(gym);
        QCOMPARE(next->accessibleName(),
                 QStringLiteral("All alarms: next Mon 6:30:00 AM Gym (in 30 min)"));
    }

    // Several alarms on their own days: those due in one second ring once, each rings only on
    // its days with its own sound, a once alarm switches itself off, a skipped day stays quiet,
    // and what rings is said.
    void severalAlarmsOnTheirDays()
    {
        Program p;
        p.setAlarm(QStringLiteral("7:00")); // Alarm Setup's: every day
        AlarmList &list = p.app->alarmList();
        const auto add = [&list](QTime time, int days, const char *label, const char *sound) {
            Alarm a = *list.find(list.add());
            a.time = time;
            a.days = days;
            a.label = QLatin1String(label);
            a.sound = QLatin1String(sound);
            list.update(a);
            return a.id;
        };
        add(QTime(7, 0), AlarmRules::Days::Weekdays, "Work", "work.wav");
        add(QTime(9, 0), AlarmRules::Days::of(6), "Market", "market.wav");
        const int train = add(QTime(5, 15), AlarmRules::Days::Once, "Train", "train.wav");
        p.mci.playable << QStringLiteral("work.wav") << QStringLiteral("market.wav")
                       << QStringLiteral("train.wav");
        QSignalSpy rang(&p.engine(), &AlarmEngine::rang);
        QSignalSpy ringing(&p.engine(), &AlarmEngine::ringingChanged);
        const auto ringsAt = [&](QDate day, QTime time) {
            rang.clear();
            p.mci.clear();
            p.tickAt(time.addSecs(-1), day);
            p.tickAt(time, day);
            return rang.size();
        };
        const QDate monday = Today, saturday = Today.addDays(5);
        // The wake is aimed at the earliest of them: the train.
        p.time.set(QDateTime(monday, QTime(5, 0)));
        p.engine().Timer1_Timer();
        QCOMPARE(p.engine().msToAlarmWake(), 15 * 60 * 1000 + 2);
        QCOMPARE(ringsAt(monday, QTime(5, 15)), 1);
        QVERIFY(p.mci.commands.contains(QStringLiteral("open \"train.wav\" alias song")));
        QCOMPARE(p.engine().ringingText(), QStringLiteral("5:15:00 AM Train"));
        QVERIFY(!list.find(train)->enabled); // once: now off
        p.act(QStringLiteral("esc"));
        QCOMPARE(p.engine().ringingText(), QString());
        // Monday 7:00: Alarm Setup's and Work together, one ring, Alarm Setup's sound.
        QCOMPARE(ringsAt(monday, QTime(7, 0)), 1);
        QCOMPARE(p.opens(), 1);
        QVERIFY(p.mci.commands.contains(QStringLiteral("open \"Alarm.wav\" alias song")));
        QCOMPARE(p.engine().ringingText(), QStringLiteral("7:00:00 AM Work"));
        p.act(QStringLiteral("esc"));
        QCOMPARE(ringsAt(monday, QTime(9, 0)), 0);             // Market is Saturday's
        QCOMPARE(ringsAt(monday.addDays(1), QTime(5, 15)), 0); // the train went once
        // Saturday: Alarm Setup's at 7:00 (not Work), Market at 9:00 with its sound.
        QCOMPARE(ringsAt(saturday, QTime(7, 0)), 1);
        QCOMPARE(p.engine().ringingText(), QStringLiteral("7:00:00 AM"));
        p.act(QStringLiteral("esc"));
        QCOMPARE(ringsAt(saturday, QTime(9, 0)), 1);
        QVERIFY(p.mci.commands.contains(QStringLiteral("open \"market.wav\" alias song")));
        // Alarm Setup's sound is what it played itself, not another alarm's.
        QCOMPARE(p.app->alarmList().first().sound, QStringLiteral("Alarm.wav"));
        p.act(QStringLiteral("esc"));
        // Alarm Setup's alarm on work days only, next Monday skipped: a quiet Monday morning.
        Alarm first = list.first();
        first.days = AlarmRules::Days::Weekdays;
        list.update(first);
        p.time.set(QDateTime(saturday, QTime(12, 0)));
        list.skipNext(0, p.time.now());
        for (const Alarm &a : list.alarms())
            if (a.id != 0)
                list.remove(a.id);
        QCOMPARE(ringsAt(saturday.addDays(1), QTime(7, 0)), 0);
        QCOMPARE(ringsAt(saturday.addDays(2), QTime(7, 0)), 0); // skipped
        QCOMPARE(ringsAt(saturday.addDays(3), QTime(7, 0)), 1);
        QVERIFY(!list.first().skipDate.isValid()); // forgotten once passed
        // Only what the jumps over whole days left out is told: each alarm of the day before.
        for (const QString &told : p.notices())
            QVERIFY2(told.contains(QStringLiteral("missed the alarm set for")), qPrintable(told));
    }

    // A gentle rise: even in decibels from -40 dB, the first sample already quiet (the volume
    // is set before the sound plays, also on a replay), and quiet again after a snooze.
    void gentleRise()
    {
        const int steps[][3] = {{0, 30, 10},      {15000, 30, 100},  {7500, 30, 32},
                                {29900, 30, 985}, {30000, 30, 1000}, {5000, 0, 1000}};
        for (const auto &[ms, seconds, volume] : steps)
            QCOMPARE(AlarmEngine::riseVolume(ms, seconds), volume);
        for (qint64 ms = 0; ms < 60000; ms += 100)
            QVERIFY(AlarmEngine::riseVolume(ms + 100, 60) >= AlarmEngine::riseVolume(ms, 60));

        Program p;
        Alarm first = p.app->alarmList().first();
        first.riseSeconds = 30;
        p.app->alarmList().update(first);
        QCOMPARE(p.read("AlarmRiseSeconds"), QStringLiteral("30"));
        p.act(QStringLiteral("ring"));
        QVERIFY(p.engine().rising());
        const QStringList started = p.mci.commands.filter(QRegularExpression("volume|play"));
        QCOMPARE(started.value(0), QStringLiteral("setaudio song volume to 10"));
        QCOMPARE(started.value(1), QStringLiteral("play song"));
        p.mci.clear();
        QTRY_VERIFY(!p.mci.commands.filter(QStringLiteral("setaudio song volume")).isEmpty());
        p.act(QStringLiteral("snooze"));
        QVERIFY(!p.engine().rising());
        p.mci.clear();
        p.act(QStringLiteral("snoozeEnds"));
        QVERIFY(p.engine().rising());
        QCOMPARE(p.mci.commands.filter(QRegularExpression("volume|resume")),
                 (QStringList{QStringLiteral("setaudio song volume to 10"),
                              QStringLiteral("resume song")}));
        // A plain alarm plays at once at full volume, as it always did.
        Program plain;
        plain.act(QStringLiteral("ring"));
        QVERIFY(!plain.engine().rising());
        QVERIFY(plain.mci.commands.filter(QStringLiteral("volume")).isEmpty());
    }

    // Unanswered for its ringing time the alarm snoozes itself, up to its number of times; then
    // it stops and says it was missed. A limit on snoozes pressed leaves only Stop.
    void aRingThatEndsWell()
    {
        Program p;
        Alarm first = p.app->alarmList().first();
        first.ringMinutes = 5;
        first.autoSnoozes = 3;
        first.label = QStringLiteral("Work");
        p.app->alarmList().update(first);
        QSignalSpy missed(&p.engine(), &AlarmEngine::missed);
        p.act(QStringLiteral("ring"));
        const QDateTime rang = p.time.now();
        for (int round = 1; round <= 3; ++round) {
            QCOMPARE(p.engine().ringLimitDue(), p.time.now().addSecs(qint64(5) * 60));
            p.time.advanceMs(qint64(5) * 60 * 1000);
            p.engine().checkRingLimitDue();
            QVERIFY2(p.engine().snoozing(), qPrintable(QString::number(round)));
            QVERIFY(!p.engine().replaying());
            QCOMPARE(p.engine().ringingText(), QStringLiteral("7:00:00 AM Work"));
            p.act(QStringLiteral("snoozeEnds"));
            QVERIFY(p.engine().replaying());
        }
        QVERIFY(missed.isEmpty());
        p.time.advanceMs(qint64(5) * 60 * 1000);
        p.engine().checkRingLimitDue();
        QCOMPARE(p.engine().ringingText(), QString());
        QVERIFY(!p.engine().replaying() && !p.engine().snoozing());
        QCOMPARE(p.mci.commands.constLast(), QStringLiteral("close all"));
        QCOMPARE(missed.size(), 1);
        QCOMPARE(missed[0][0].toInt(), 0);
        QCOMPARE(missed[0][1].toString(),
                 QLocale().dayName(rang.date().dayOfWeek(), QLocale::ShortFormat) +
                     QStringLiteral(" 7:00:00 AM Work (rang 5 minutes, snoozed 3 times)"));
        QVERIFY(p.app->missedAlarms().constFirst().startsWith(QStringLiteral("Missed alarm: ")));
        QVERIFY(
            p.clock().toolTip().contains(QStringLiteral("\nMissed alarm: Mon 7:00:00 AM Work")));

        // Two snoozes allowed: the third press is refused and the alarm rings on.
        Program q;
        first = q.app->alarmList().first();
        first.snoozeLimit = 2;
        q.app->alarmList().update(first);
        q.act(QStringLiteral("ring"));
        for (int press = 0; press < 2; ++press) {
            QCOMPARE(q.engine().snoozesLeft(), 2 - press);
            q.act(press == 0 ? QStringLiteral("snooze") : QStringLiteral("space"));
            QVERIFY(q.engine().snoozing());
            q.act(QStringLiteral("snoozeEnds"));
        }
        QVERIFY(!q.engine().maySnooze());
        q.mci.clear();
        q.act(QStringLiteral("space"));
        q.act(QStringLiteral("snooze"));
        QVERIFY(!q.engine().snoozing() && q.engine().replaying());
        QVERIFY(q.mci.commands.filter(QStringLiteral("pause")).isEmpty());
        q.act(QStringLiteral("shutoff"));
        QCOMPARE(q.engine().ringingText(), QString());
    }

    // Exit while an alarm rings: the tray icon goes first, then the ringing is silenced, and
    // what it says of that reaches no icon (it crashed here once).
    void exitWhileRinging()
    {
        Program p;
        p.act(QStringLiteral("ring"));
        QVERIFY(!p.engine().ringingText().isEmpty());
        p.clock().ExitSequence();
        QCOMPARE(p.engine().ringingText(), QString());
        QVERIFY(!p.engine().replaying());
    }

    // After a start, what came due while the program was not running: up to 15 minutes late it
    // rings, older it is told once as missed, and an alarm switched off is not told.
    void alarmsDueWhileNotRunning()
    {
        Program p;
        p.setAlarm(QStringLiteral("7:00"));
        Alarm other = *p.app->alarmList().find(p.app->alarmList().add());
        other.time = QTime(6, 50);
        other.days = AlarmRules::Days::Every;
        other.label = QStringLiteral("Pills");
        p.app->alarmList().update(other);
        const int off = p.app->alarmList().add(); // 7:00 on work days, then switched off
        Alarm offAlarm = *p.app->alarmList().find(off);
        offAlarm.enabled = false;
        p.app->alarmList().update(offAlarm);
        QSignalSpy missed(&p.engine(), &AlarmEngine::missed);
        QSignalSpy rang(&p.engine(), &AlarmEngine::rang);
        const QDateTime lastSeen(Today, QTime(6, 0));
        p.time.set(QDateTime(Today, QTime(7, 10)));
        p.engine().lookBack(lastSeen);
        QCOMPARE(rang.size(), 1); // 7:00, ten minutes late
        QCOMPARE(missed.size(), 1);
        QCOMPARE(missed[0][0].toInt(), other.id);
        QVERIFY(missed[0][1].toString().endsWith(QStringLiteral("6:50:00 AM Pills")));
        QTRY_VERIFY(p.notices().join('|').contains(QStringLiteral("missed the alarm set for")));
        QVERIFY(p.clock().toolTip().contains(QStringLiteral("Missed alarm: ")));
        p.engine().lookBack(lastSeen); // looked at already: not told twice
        p.engine().Timer1_Timer();
        QCOMPARE(missed.size(), 1);
        QCOMPARE(rang.size(), 1);
        // What the program keeps to look back from: the instant of its last decision.
        QTRY_COMPARE(settings::LastSeen(p.app->hive().filePath()).read(),
                     QDateTime(Today, QTime(7, 10)).toUTC());
    }

    void usHourListIsTheClassicOne()
    {
        Program p;
        QStringList items;
        for (int i = 0; i < child<QComboBox>(p.main(), "Combo1")->count(); ++i)
            items << child<QComboBox>(p.main(), "Combo1")->itemText(i);
        QStringList expected;
        for (int h = 0; h < 24; ++h)
            expected << QStringLiteral("%1:00:00 %2")
                            .arg(h % 12 == 0 ? 12 : h % 12)
                            .arg(h < 12 ? "AM" : "PM");
        QCOMPARE(items, expected);
    }

    void arming_data()
    {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<bool>("armed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("usable");
        QTest::newRow("start") << "" << false << "None" << true;
        QTest::newRow("set") << "set" << true << "7:00:00 AM" << true;
        QTest::newRow("set twice") << "set set" << true << "7:00:00 AM" << true;
        QTest::newRow("disable") << "set disable" << false << "Disabled" << false;
        QTest::newRow("disable, enable") << "set disable enable" << true << "7:00:00 AM" << true;
        QTest::newRow("enable with no time arms nothing")
            << "disable enable" << false << "None" << true;
        QTest::newRow("Set with no time changes nothing")
            << "set setEmpty" << true << "7:00:00 AM" << true;
        // The keyboard and a screen reader act as the mouse does.
        QTest::newRow("disable by key") << "set key-toggle" << false << "Disabled" << false;
        QTest::newRow("disable by a screen reader")
            << "set reader-toggle" << false << "Disabled" << false;
        QTest::newRow("enable by a screen reader")
            << "set reader-toggle reader-toggle" << true << "7:00:00 AM" << true;
    }
    void arming()
    {
        QFETCH(QString, steps);
        QFETCH(bool, armed);
        QFETCH(QString, shown);
        QFETCH(bool, usable);
        Program p;
        for (const QString &step : steps.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            p.act(step);
        QCOMPARE(p.engine().armed(), armed);
        QCOMPARE(child<QLabel>(p.main(), "lblAlarm")->text(), shown);
        QCOMPARE(child<QPushButton>(p.main(), "cmdSet")->isEnabled(), usable);
        QCOMPARE(child<QComboBox>(p.main(), "Combo1")->isEnabled(), usable);
    }

    void soundStates_data()
    {
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("event");
        QTest::addColumn<QStringList>("sent");
        QTest::addColumn<QByteArray>("mode");
        QTest::addColumn<bool>("replay");
        QTest::addColumn<bool>("snooze");
        // The sound is started, and its length checked: under a second does not count.
        const QStringList start = {"close all", "close song",       "open \"Alarm.wav\" alias song",
                                   "play song", "status song mode", "status song length"};
        // The replay check goes on with the ringing: an alarm repeats until silenced, whether
        // or not "Accept Settings" was pressed, and the day after a Shut Off too.
        QTest::newRow("trigger without accept: ringing")
            << ""
            << "ring" << start << QByteArray("playing") << true << false;
        QTest::newRow("trigger after accept: ringing")
            << "accept"
            << "ring" << start << QByteArray("playing") << true << false;
        QTest::newRow("replay tick at the end restarts")
            << "accept ring end"
            << "replayTick"
            << QStringList{"set song time format milliseconds", "status song position",
                           "status song length"} +
                   start
            << QByteArray("playing") << true << false;
        QTest::newRow("the day after a Shut Off rings again and again")
            << "accept ring shutoff ring end"
            << "replayTick"
            << QStringList{"set song time format milliseconds", "status song position",
                           "status song length"} +
                   start
            << QByteArray("playing") << true << false;
        QTest::newRow("replay tick mid-sound")
            << "accept ring"
            << "replayTick"
            << QStringList{"set song time format milliseconds", "status song position",
                           "status song length"}
            << QByteArray("playing") << true << false;
        QTest::newRow("snooze from the menu")
            << "accept ring"
            << "snooze" << QStringList{"pause song"} << QByteArray("paused") << false << true;
        QTest::newRow("space keeps the replay check")
            << "accept ring"
            << "space" << QStringList{"pause song"} << QByteArray("paused") << true << true;
        QTest::newRow("space between repetitions: the replay check waits")
            << "accept ring end space"
            << "replayTick" << QStringList{} << QByteArray("stopped") << true << true;
        QTest::newRow("snooze ends")
            << "accept ring snooze"
            << "snoozeEnds" << QStringList{"resume song"} << QByteArray("playing") << true << false;
        QTest::newRow("shut off") << "accept ring"
                                  << "shutoff" << QStringList{"close all"} << QByteArray() << false
                                  << false;
        // A stop ends the whole ring, its snooze included, however it is asked for.
        QTest::newRow("esc during a snooze ends it")
            << "accept ring space"
            << "esc" << QStringList{"close all"} << QByteArray() << false << false;
        QTest::newRow("shut off during a snooze ends it")
            << "accept ring snooze"
            << "shutoff" << QStringList{"close all"} << QByteArray() << false << false;
        QTest::newRow("no snooze ends after a shut off")
            << "accept ring snooze shutoff"
            << "snoozeEnds" << QStringList{} << QByteArray() << false << false;
        QTest::newRow("snooze while silent does nothing")
            << ""
            << "space" << QStringList{} << QByteArray() << false << false;
        // The next alarm during a snooze rings whole: no snooze of the last one holds it back.
        QTest::newRow("trigger while snoozed rings anew")
            << "accept ring space"
            << "ring" << start << QByteArray("playing") << true << false;
        QTest::newRow("the next ring after a stopped snooze replays")
            << "accept ring snooze shutoff ring end"
            << "replayTick"
            << QStringList{"set song time format milliseconds", "status song position",
                           "status song length"} +
                   start
            << QByteArray("playing") << true << false;
        QTest::newRow("disable while ringing does not silence")
            << "accept ring"
            << "disable" << QStringList{} << QByteArray("playing") << true << false;
        QTest::newRow("clock unloads")
            << "accept ring space"
            << "unload" << QStringList{"close all"} << QByteArray() << false << false;
    }
    void soundStates()
    {
        QFETCH(QString, before);
        QFETCH(QString, event);
        QFETCH(QStringList, sent);
        QFETCH(QByteArray, mode);
        QFETCH(bool, replay);
        QFETCH(bool, snooze);
        Program p;
        for (const QString &step : before.split(QLatin1Char(' '), Qt::SkipEmptyParts))
            p.act(step);
        p.mci.clear();
        p.act(event);
        QCOMPARE(p.mci.commands, sent);
        QCOMPARE(p.mci.open ? p.mci.mode : QByteArray(), mode);
        QCOMPARE(p.engine().replaying(), replay);
        QCOMPARE(p.engine().snoozing(), snooze);
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join('|')));
    }

    // Each row: the trigger's ticks, and which of them rings (-1: none).
    void trigger_data()
    {
        QTest::addColumn<QList<QTime>>("ticks");
        QTest::addColumn<int>("ringingTick");
        QTest::addColumn<int>("notices");
        QTest::newRow("750 ms ticks see the alarm second twice")
            << QList<QTime>{QTime(6, 59, 59, 500), QTime(7, 0, 0, 250), QTime(7, 0, 0, 999),
                            QTime(7, 0, 1, 750)}
            << 1 << 0;
        QTest::newRow("the second before the alarm does not ring")
            << QList<QTime>{QTime(6, 59, 58, 999), QTime(6, 59, 59, 0), QTime(6, 59, 59, 999),
                            QTime(7, 0, 0, 0)}
            << 3 << 0;
        QTest::newRow("a 5 s gap across the alarm second")
            << QList<QTime>{QTime(6, 59, 58), QTime(7, 0, 3), QTime(7, 0, 3, 750)} << 1 << 0;
        // Late or missed goes by how long ago the alarm second was, not by the gap.
        QTest::newRow("woken 30 s after the alarm from a night's sleep rings")
            << QList<QTime>{QTime(0, 30, 0), QTime(7, 0, 30)} << 1 << 0;
        QTest::newRow("15 min after the alarm still rings, late")
            << QList<QTime>{QTime(6, 50, 0), QTime(7, 15, 0)} << 1 << 0;
        QTest::newRow("16 min after the alarm gives the notice")
            << QList<QTime>{QTime(6, 59, 0), QTime(7, 16, 0)} << -1 << 1;
        QTest::newRow("the clock set back across a rung alarm does not ring it again")
            << QList<QTime>{QTime(6, 59, 59), QTime(7, 0, 0), QTime(7, 5, 0), QTime(6, 55, 0),
                            QTime(6, 59, 59), QTime(7, 0, 0), QTime(7, 0, 1)}
            << 1 << 0;
        QTest::newRow("nor a missed one after the notice")
            << QList<QTime>{QTime(6, 0, 0), QTime(7, 30, 0), QTime(6, 59, 0), QTime(7, 0, 0)} << -1
            << 1;
        QTest::newRow("no tick near the alarm")
            << QList<QTime>{QTime(6, 0, 0), QTime(6, 10, 0)} << -1 << 0;
    }
    void trigger()
    {
        QFETCH(QList<QTime>, ticks);
        QFETCH(int, ringingTick);
        QFETCH(int, notices);
        const int rings = ringingTick >= 0 ? 1 : 0;
        Program p;
        p.time.set(QDateTime(Today, QTime(5, 0, 0)));
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        QSignalSpy rang(&p.engine(), &AlarmEngine::rang);
        for (qsizetype i = 0; i < ticks.size(); ++i) {
            p.tickAt(ticks[i]);
            QVERIFY2(rang.size() == (ringingTick >= 0 && i >= ringingTick ? 1 : 0),
                     qPrintable(QStringLiteral("after tick %1 (%2): %3 rings")
                                    .arg(i)
                                    .arg(ticks[i].toString(QStringLiteral("HH:mm:ss.zzz")))
                                    .arg(rang.size())));
        }
        QCOMPARE(rang.size(), rings);
        QCOMPARE(p.opens(), rings);
        QCOMPARE(p.boxes.size(), notices);
        if (notices)
            QVERIFY(p.boxes.first().text.contains(
                QStringLiteral("missed the alarm set for 7:00:00 AM")));
        QVERIFY(p.engine().armed()); // ringing never disarms: it rings again tomorrow
    }

    // Summer time in a zone that has it: the hour the clocks skip in spring and the hour they
    // repeat in autumn. The trigger ticks every minute, through the real instants.
    // Summer time in a zone that has it: the hour the clocks skip in spring and the hour they
    // repeat in autumn. The trigger ticks every minute, through the real instants, and the ring
    // is compared as an instant, so the first 2:30 of the autumn night is told from the second.
    void daylightSavingSwitches_data()
    {
        QTest::addColumn<QDateTime>("startUtc");
        QTest::addColumn<QDateTime>("ringsAtUtc");
        // 29 March 2026, Berlin: 02:00 CET becomes 03:00 CEST; 2:30 does not exist.
        QTest::newRow("spring: the skipped alarm rings at the first second after the jump")
            << QDateTime(QDate(2026, 3, 28), QTime(23, 0), Qt::UTC)
            << QDateTime(QDate(2026, 3, 29), QTime(1, 0), Qt::UTC); // 03:00 CEST
        // 25 October 2026: 03:00 CEST becomes 02:00 CET; 2:30 comes twice.
        QTest::newRow("autumn: the repeated alarm rings once, at the first 2:30")
            << QDateTime(QDate(2026, 10, 24), QTime(23, 0), Qt::UTC)
            << QDateTime(QDate(2026, 10, 25), QTime(0, 30), Qt::UTC); // 02:30 CEST
    }
    void daylightSavingSwitches()
    {
        QFETCH(QDateTime, startUtc);
        QFETCH(QDateTime, ringsAtUtc);
        const QByteArray oldTz = qgetenv("TZ");
        qputenv("TZ", "Europe/Berlin");
        tzset();
        {
            Program p;
            p.time.set(startUtc.toLocalTime());
            p.setAlarm(QStringLiteral("2:30:00 AM"));
            QList<QDateTime> rings;
            for (int minute = 0; minute < 5 * 60; ++minute) {
                p.time.set(startUtc.addSecs(qint64(minute) * 60).toLocalTime());
                const qsizetype before = p.opens();
                p.engine().Timer1_Timer();
                if (p.opens() > before)
                    rings << p.time.now().toUTC();
            }
            QCOMPARE(rings, QList<QDateTime>{ringsAtUtc});
            QVERIFY(p.boxes.isEmpty());
        }
        qputenv("TZ", oldTz);
        tzset();
    }

    // The trigger is woken on the alarm second itself, not at its next 750 ms tick.
    void theWakeIsSetForTheAlarmSecond()
    {
        Program p;
        p.time.set(QDateTime(Today, QTime(6, 59, 58, 300)));
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        QVERIFY(p.engine().msToAlarmWake() >= 0);
        QVERIFY(qAbs(p.engine().msToAlarmWake() - 1702) <= 50);
        // The clock jumps: the next tick sets it again.
        p.tickAt(QTime(6, 59, 59, 900));
        QVERIFY(qAbs(p.engine().msToAlarmWake() - 102) <= 50);
        p.act(QStringLiteral("disable"));
        QCOMPARE(p.engine().msToAlarmWake(), -1);
    }

    // Nothing wakes the program for the trigger alone: its own tick is a rare safety net, the
    // wake is aimed hours ahead, and a wall clock that moved is caught by the clock's tick.
    void theTriggerDoesNotWakeEverySecond()
    {
        Program p;
        p.time.set(QDateTime(Today, QTime(1, 0, 0)));
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        QVERIFY(p.engine().triggerIntervalMs() >= 60 * 1000);
        QVERIFY(qAbs(p.engine().msToAlarmWake() - 6 * 3600 * 1000) <= 100);
        // The wall clock jumps to just before the alarm (set by hand, or by a test's faked
        // clock), with no tick of the trigger in between: the clock's tick looks again.
        p.time.set(QDateTime(Today, QTime(6, 59, 59, 500)));
        p.clock().Timer2_Timer();
        QVERIFY(qAbs(p.engine().msToAlarmWake() - 502) <= 50);
        // A new time set while armed is aimed at at once, not at the next safety tick.
        p.setAlarm(QStringLiteral("7:00:30 AM"));
        QVERIFY(qAbs(p.engine().msToAlarmWake() - 30502) <= 50);
    }

    // The check boxes show a box and its state; the drop-down shows its edge, and looks
    // different when it is disabled.
    void controlsShowWhatTheyAre()
    {
        Program p;
        frmMain &m = p.main();
        const auto green = [](const QImage &image, const QRect &area) {
            int n = 0;
            for (int y = area.top(); y <= area.bottom(); ++y)
                for (int x = area.left(); x <= area.right(); ++x) {
                    const QColor c = image.pixelColor(x, y);
                    n += c.green() > 100 && c.red() < 90 && c.blue() < 90;
                }
            return n;
        };
        for (QCheckBox *box : {child<QCheckBox>(m, "Check1"), child<QCheckBox>(m, "Check2")}) {
            QStyleOptionButton option;
            option.initFrom(box);
            const QRect indicator =
                box->style()->subElementRect(QStyle::SE_CheckBoxIndicator, &option, box);
            QVERIFY(indicator.width() >= 9 && indicator.left() >= 0);
            box->setChecked(false);
            const int off = green(box->grab().toImage(), indicator);
            QVERIFY2(off >= 4 * (indicator.width() - 2), qPrintable(box->objectName()));
            box->setChecked(true);
            const int on = green(box->grab().toImage(), indicator);
            QVERIFY2(on > off + 5, qPrintable(QStringLiteral("%1: %2 green pixels unticked, %3 "
                                                             "ticked")
                                                  .arg(box->objectName())
                                                  .arg(off)
                                                  .arg(on)));
            box->setChecked(false);
        }
        child<QComboBox>(m, "Combo1")->setEnabled(true);
        const QImage enabled = child<QComboBox>(m, "Combo1")->grab().toImage();
        QVERIFY(green(enabled, QRect(0, 2, 1, enabled.height() - 4)) >= enabled.height() - 4);
        child<QComboBox>(m, "Combo1")->setEnabled(false);
        const QImage disabled = child<QComboBox>(m, "Combo1")->grab().toImage();
        QVERIFY(disabled != enabled);
        QVERIFY(green(disabled, QRect(0, 2, 1, disabled.height() - 4)) <
                green(enabled, QRect(0, 2, 1, enabled.height() - 4)));
    }

    // "Set Alarm" with a text that is no time says so and leaves the alarm as it was.
    void textsThatAreNotTimesAreRefused_data()
    {
        QTest::addColumn<QString>("armedBefore"); // empty: none
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("told");
        QTest::newRow("None") << ""
                              << "None"
                              << "The alarm is not set.";
        QTest::newRow("Disabled") << ""
                                  << "Disabled"
                                  << "The alarm is not set.";
        QTest::newRow("empty") << ""
                               << ""
                               << "The alarm is not set.";
        QTest::newRow("a slip while set") << "7:00:00 AM"
                                          << "7:6O"
                                          << "The alarm stays set for 7:00:00 AM.";
    }
    void textsThatAreNotTimesAreRefused()
    {
        QFETCH(QString, armedBefore);
        QFETCH(QString, text);
        QFETCH(QString, told);
        Program p;
        if (!armedBefore.isEmpty())
            p.setAlarm(armedBefore);
        const QString shown = child<QLabel>(p.main(), "lblAlarm")->text();
        p.setAlarm(text);
        QCOMPARE(p.boxes.size(), 1);
        QVERIFY2(p.boxes.first().text.contains(QStringLiteral("is not a time of day")) &&
                     p.boxes.first().text.endsWith(told),
                 qPrintable(p.boxes.first().text));
        QCOMPARE(child<QLabel>(p.main(), "lblAlarm")->text(), shown);
        QCOMPARE(p.engine().armed(), !armedBefore.isEmpty());
        for (int minute = 0; minute <= 24 * 60; minute += 10)
            p.tickAt(QTime(0, 0).addSecs(minute * 60), Today.addDays(minute / (24 * 60)));
        QCOMPARE(p.opens(), armedBefore.isEmpty() ? 0 : 1);
    }

    // What a person types is shown, armed, rung and saved as the clock shows that time.
    void typedTimesRing_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        QTest::newRow("7:00 AM") << us << "7:00 AM"
                                 << "7:00:00 AM";
        QTest::newRow("07:00:00") << us << "07:00:00"
                                  << "7:00:00 AM";
        QTest::newRow("7:00:00 am") << us << "7:00:00 am"
                                    << "7:00:00 AM";
        QTest::newRow("7") << us << "7"
                           << "7:00:00 AM";
        QTest::newRow("German, 7:00 AM") << de << "7:00 AM"
                                         << "07:00:00";
        QTest::newRow("German, 7") << de << "7"
                                   << "07:00:00";
    }
    void typedTimesRing()
    {
        QFETCH(QLocale, locale);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QLocale::setDefault(locale);
        Program p;
        p.setAlarm(typed);
        QVERIFY2(p.boxes.isEmpty(), qPrintable(p.notices().join('|')));
        QCOMPARE(child<QLabel>(p.main(), "lblAlarm")->text(), shown);
        QCOMPARE(child<QComboBox>(p.main(), "Combo1")->currentText(), shown);
        p.tickAt(QTime(6, 59, 59, 600));
        QCOMPARE(p.opens(), 0);
        p.tickAt(QTime(7, 0, 0, 350));
        QCOMPARE(p.opens(), 1);
        p.act(QStringLiteral("accept"));
        QCOMPARE(p.read("AlarmTime"), shown);
    }

    // Armed a moment before the machine stops (a suspend, a stopped process) and looked at
    // again only after the alarm second: the first look includes the arming second, so it
    // rings.
    void armedJustBeforeAStopStillRings()
    {
        Program p;
        p.time.set(QDateTime(Today, QTime(6, 59, 59, 900)));
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        p.tickAt(QTime(7, 0, 5));
        QCOMPARE(p.opens(), 1);
        QVERIFY(p.boxes.isEmpty());
    }

    void pickedHourRingsInEveryLocale_data()
    {
        QTest::addColumn<QLocale>("locale");
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany);
        QTest::newRow("British 24-hour") << QLocale(QLocale::English, QLocale::UnitedKingdom);
        QTest::newRow("French") << QLocale(QLocale::French, QLocale::France);
        QTest::newRow("United States") << QLocale(QLocale::English, QLocale::UnitedStates);
    }
    void pickedHourRingsInEveryLocale()
    {
        QFETCH(QLocale, locale);
        QLocale::setDefault(locale);
        Program p;
        child<QComboBox>(p.main(), "Combo1")->setCurrentIndex(7);
        QCOMPARE(child<QComboBox>(p.main(), "Combo1")->currentText(),
                 TimeText::timeOfDay(QTime(7, 0, 0)));
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdSet"), Qt::LeftButton);
        p.tickAt(QTime(6, 59, 59, 600));
        p.tickAt(QTime(7, 0, 0, 350));
        QCOMPARE(p.opens(), 1);
        // The clock shows the same text at that second.
        p.clock().Timer2_Timer();
        QCOMPARE(child<QLabel>(p.clock(), "lblTime")->text(),
                 child<QComboBox>(p.main(), "Combo1")->currentText());
    }

    void unplayableSoundRingsWithTheDefault_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("a missing file") << "/nowhere/wake.mp3";
        QTest::newRow("a folder") << "/";
    }
    void unplayableSoundRingsWithTheDefault()
    {
        QFETCH(QString, stored);
        Program p({{"AlarmSound", stored}});
        p.act(QStringLiteral("ring"));
        QCOMPARE(p.mci.openedFile, QStringLiteral("Alarm.wav"));
        QCOMPARE(p.mci.mode, QByteArray("playing"));
        QCOMPARE(p.app->alarmList().first().sound, stored); // the user's choice is kept
        QCOMPARE(p.boxes.size(), 1);
        QVERIFY(p.boxes.first().text.contains(stored));
        QVERIFY(
            p.boxes.first().text.contains(QStringLiteral("own alarm sound is playing instead")));
    }

    // However the sounds fail, the alarm rings with something and says what is wrong.
    void neverSilent_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("playable");
        QTest::addColumn<QString>("opened"); // what plays in the end; empty: nothing
        QTest::addColumn<QStringList>("told");
        const QString builtIn = sound::builtinAlarmSound();
        QTest::newRow("a chosen sound heard for 200 ms")
            << "short.wav" << QStringList{"short.wav", "Alarm.wav"} << "Alarm.wav"
            << QStringList{"\"short.wav\" cannot be played (it plays for less than a second)"};
        QTest::newRow("the installed Alarm.wav missing")
            << "" << QStringList{builtIn} << builtIn
            << QStringList{"installation is damaged", "built into the program is playing"};
        QTest::newRow("the chosen sound and Alarm.wav both broken")
            << "/nowhere/wake.mp3" << QStringList{builtIn} << builtIn
            << QStringList{"\"/nowhere/wake.mp3\" cannot be played", "installation is damaged"};
        QTest::newRow("nothing plays at all")
            << "" << QStringList{} << QString() << QStringList{"the alarm is silent"};
    }
    void neverSilent()
    {
        QFETCH(QString, stored);
        QFETCH(QStringList, playable);
        QFETCH(QString, opened);
        QFETCH(QStringList, told);
        QVERIFY(!sound::builtinAlarmSound().isEmpty());
        Program p({{"AlarmSound", stored}});
        p.mci.playable = QSet<QString>(playable.begin(), playable.end());
        p.mci.lengthOf[QStringLiteral("short.wav")] = 200;
        p.act(QStringLiteral("ring"));
        QCOMPARE(p.mci.open ? p.mci.openedFile : QString(), opened);
        const QString notices = p.notices().join(QLatin1Char('|'));
        for (const QString &text : told)
            QVERIFY2(notices.contains(text), qPrintable(notices));
        // A replay tells nothing new.
        const qsizetype boxes = p.boxes.size();
        p.engine().StartAlarmSound();
        QCOMPARE(p.boxes.size(), opened.isEmpty() ? boxes * 2 : boxes);
    }

    // The built-in sound is written for the player as a private file of this user: not under a
    // fixed name that another user could have taken first (here, a link planted at the old
    // name), and readable by nobody else.
    void theBuiltInSoundIsAPrivateCopy()
    {
        QTemporaryDir runtime;
        QVERIFY(QFile::setPermissions(runtime.path(), QFileDevice::ReadOwner |
                                                          QFileDevice::WriteOwner |
                                                          QFileDevice::ExeOwner));
        const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        const QString planted = runtime.filePath(QStringLiteral("rousewick-builtin-alarm.wav"));
        QVERIFY(QFile::link(QStringLiteral("/nowhere/else"), planted));
        const QString copy = sound::builtinAlarmSound();
        qputenv("XDG_RUNTIME_DIR", old);
        QVERIFY(!copy.isEmpty());
        // (One copy per run: an earlier test's copy may stand in another private folder.)
        const QFileInfo folder(QFileInfo(copy).path());
        QVERIFY2(copy != planted && folder.filePath() != QDir::tempPath() &&
                     (folder.permissions() & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                              QFileDevice::ReadGroup | QFileDevice::WriteGroup)) ==
                         QFileDevice::Permissions(),
                 qPrintable(copy));
        QCOMPARE(QFileInfo(copy).permissions() &
                     ~(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadUser |
                       QFileDevice::WriteUser),
                 QFileDevice::Permissions());
        QVERIFY(QFileInfo(planted).isSymLink());    // left as it was
        QCOMPARE(sound::builtinAlarmSound(), copy); // one copy per run
    }

    // Two minutes ahead, what would keep the alarm from being heard is told, once, on top.
    void aProblemIsToldBeforeTheAlarm()
    {
        Program p;
        p.preflightProblem = QStringLiteral("the sound output \"Speakers\" is muted.");
        p.time.set(QDateTime(Today, QTime(6, 50, 0)));
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        p.tickAt(QTime(6, 57, 59));
        QTest::qWait(50);
        QVERIFY(p.boxes.isEmpty()); // too early
        p.tickAt(QTime(6, 58, 0));
        QTRY_COMPARE(p.boxes.size(), 1);
        QCOMPARE(p.boxes.first().text,
                 QStringLiteral("The alarm at 7:00:00 AM may not be heard: the sound output "
                                "\"Speakers\" is muted."));
        p.tickAt(QTime(6, 58, 30));
        QTest::qWait(50);
        QCOMPARE(p.boxes.size(), 1); // once for this alarm
    }

    void aSoundServerLostWhileRingingIsTold()
    {
        Program p;
        p.act(QStringLiteral("accept"));
        p.act(QStringLiteral("ring"));
        p.engine().STimer1_Timer();
        QVERIFY(p.boxes.isEmpty());
        p.soundDevice = false; // the server restarts
        p.engine().STimer1_Timer();
        QCOMPARE(p.boxes.size(), 1);
        QVERIFY(p.boxes.first().text.contains(QStringLiteral("sound server went away")));
        p.engine().STimer1_Timer(); // told once
        QCOMPARE(p.boxes.size(), 1);
        // The server is back: the same box now says so.
        p.soundDevice = true;
        p.engine().STimer1_Timer();
        QCOMPARE(p.boxes.size(), 2);
        QVERIFY(p.boxes.last().text.contains(QStringLiteral("sound is back")));
        QCOMPARE(p.boxes.last().key, p.boxes.first().key);
        QVERIFY(!p.boxes.first().key.isEmpty());

        // Once shut off, the replay check goes on all day: a server that goes and comes back
        // then is no news.
        p.act(QStringLiteral("shutoff"));
        p.soundDevice = false;
        p.engine().STimer1_Timer();
        p.soundDevice = true;
        p.engine().STimer1_Timer();
        QCOMPARE(p.boxes.size(), 2);
    }

    // No choice of sound, empty or the first run's "None", is the default sound: checked ahead
    // and rung without a word to anybody, and saved as the default.
    // The check two minutes ahead refuses a sound too short to wake anyone, in the words the
    // ring uses when it refuses it.
    void aSoundTooShortIsToldAhead()
    {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("blip.wav"));
        QCOMPARE(SoundGen::writeTone(file.toStdString(), 1000, 0.4, 44100), std::string());
        const QString problems = HearingCheck::ahead(file).problems;
        QVERIFY2(problems.contains(QStringLiteral("\"%1\" cannot be played (%2)")
                                       .arg(file, AlarmEngine::tooShortReason())),
                 qPrintable(problems));
        const QString alarmWav = HearingCheck::ahead(AlarmEngine::DefaultSound).problems;
        QVERIFY2(!alarmWav.contains(QStringLiteral("cannot be played")), qPrintable(alarmWav));
    }

    void anEmptySoundBecomesTheDefaultAndIsSaved_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty") << "";
        QTest::newRow("the first run's None") << "None";
    }
    void anEmptySoundBecomesTheDefaultAndIsSaved()
    {
        QFETCH(QString, stored);
        Program p({{"AlarmSound", stored}});
        p.time.set(QDateTime(Today, QTime(6, 57, 0)));
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        p.tickAt(QTime(6, 58, 30));
        QTRY_COMPARE(p.preflightPaths(), QStringList{QStringLiteral("Alarm.wav")});
        p.act(QStringLiteral("ring"));
        QCOMPARE(p.mci.openedFile, QStringLiteral("Alarm.wav"));
        QCOMPARE(p.app->alarmList().first().sound, QStringLiteral("Alarm.wav"));
        QCOMPARE(child<QLabel>(p.main(), "lblSoundFile")->text(), QStringLiteral("Alarm.wav"));
        QVERIFY(p.boxes.isEmpty());
        p.act(QStringLiteral("accept"));
        QCOMPARE(p.read("AlarmSound"), QStringLiteral("Alarm.wav"));
    }

    void withoutASoundDeviceTheAlarmShowsItself()
    {
        Program p;
        p.soundDevice = false;
        p.clock().hide();
        p.setAlarm(QStringLiteral("7:00:00 AM"));
        QCOMPARE(p.boxes.size(), 1);
        QVERIFY(p.boxes.first().text.contains(QStringLiteral("cannot be heard")));
        p.tickAt(QTime(7, 0, 0));
        QCOMPARE(p.boxes.size(), 2);
        QVERIFY(p.boxes.last().text.contains(QStringLiteral("it is 7:00:00 AM")));
        QVERIFY(p.clock().isVisible());
    }

    void sleepTimer_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("minutes");
        QTest::addColumn<bool>("told");
        QTest::newRow("15") << "15" << 15 << false;
        QTest::newRow("32767") << "32767" << 32767 << false;
        QTest::newRow("blanks around") << " 20 " << 20 << false;
        QTest::newRow("zero") << "0" << 10 << true;
        QTest::newRow("negative") << "-5" << 10 << true;
        QTest::newRow("fraction") << "2.5" << 10 << true;
        QTest::newRow("letters") << "ten" << 10 << true;
        QTest::newRow("empty") << "" << 10 << true;
        QTest::newRow("too large") << "40000" << 10 << true;
    }
    void sleepTimer()
    {
        QFETCH(QString, typed);
        QFETCH(int, minutes);
        QFETCH(bool, told);
        Program p;
        child<QLineEdit>(p.main(), "txtSleep")->setText(typed);
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdSleep"), Qt::LeftButton);
        QCOMPARE(int(p.main().sleepMinutes()), minutes);
        QCOMPARE(int(p.engine().snoozeMinutes()), minutes);
        QCOMPARE(p.boxes.size(), told ? 1 : 0);
        QCOMPARE(p.read("SleepTimer"), QStringLiteral("10")); // nothing saved
    }

    void storedSleepTimerThatDoesNotConvertLoadsAsTen_data()
    {
        QTest::addColumn<QString>("stored");
        QTest::newRow("letters") << "abc";
        QTest::newRow("empty") << "";
        QTest::newRow("zero") << "0";
        QTest::newRow("too large") << "99999";
    }
    void storedSleepTimerThatDoesNotConvertLoadsAsTen()
    {
        QFETCH(QString, stored);
        Program p({{"SleepTimer", stored}});
        QCOMPARE(int(p.main().sleepMinutes()), 10);
        QCOMPARE(int(p.engine().snoozeMinutes()), 10);
    }

    void snoozeEndsAfterItsWallClockMinutes()
    {
        Program p({{"SleepTimer", QStringLiteral("5")}});
        p.act(QStringLiteral("accept"));
        p.act(QStringLiteral("ring"));
        p.act(QStringLiteral("space"));
        p.mci.clear();
        // The machine sleeps through most of the snooze: only the wall clock moves.
        p.time.advanceMs(4 * 60000 + 59000);
        p.engine().checkSnoozeDue();
        QVERIFY(p.mci.commands.isEmpty());
        p.time.advanceMs(1000);
        p.engine().checkSnoozeDue();
        QCOMPARE(p.mci.commands, QStringList{QStringLiteral("resume song")});
        QVERIFY(!p.engine().snoozing());
    }

    void acceptWritesTheSevenValues()
    {
        Program p;
        p.main().move(100, 50);
        p.setAlarm(QStringLiteral("6:30:00 AM"));
        child<QLineEdit>(p.main(), "txtSleep")->setText(QStringLiteral("7"));
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdSleep"), Qt::LeftButton);
        p.main().setFileChooser(
            [](QWidget *, const QString &title, const QString &filter, const QString &) {
                [&] {
                    QCOMPARE(title, QStringLiteral("Select Audio File for AlarmSound"));
                    QVERIFY(filter.contains(QStringLiteral("*.wav")) &&
                            filter.contains(QStringLiteral("*.mp3")));
                }();
                return QStringLiteral("/home/me/My Sounds/rooster.mp3");
            });
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdSelect"), Qt::LeftButton);
        QCOMPARE(child<QLabel>(p.main(), "lblSoundFile")->text(), QStringLiteral("rooster.mp3"));
        QStringList written;
        p.app->hive().setChangeListener(
            [&](uint32_t, const QString &, const QString &name) { written << name; });
        p.act(QStringLiteral("accept"));
        QCOMPARE(written, (QStringList{"Left", "Top", "TopMost", "Startup", "AlarmSound",
                                       "AlarmTime", "SleepTimer"}));
        QCOMPARE(p.read("Left"), QString::number(p.main().x() * 15));
        QCOMPARE(p.read("AlarmSound"), QStringLiteral("/home/me/My Sounds/rooster.mp3"));
        QCOMPARE(p.read("AlarmTime"), QStringLiteral("6:30:00 AM"));
        QCOMPARE(p.read("SleepTimer"), QStringLiteral("7"));
        QVERIFY(!p.main().isVisible());
        QVERIFY(p.clock().isVisible());
        // Nothing rings: the replay check sleeps until the alarm does (it costs wake-ups all
        // day otherwise); accepted while ringing, it goes on.
        QVERIFY(!p.engine().replaying());
        p.tickAt(QTime(6, 29, 59));
        p.tickAt(QTime(6, 30, 0));
        QVERIFY(p.engine().replaying());
        p.act(QStringLiteral("shutoff"));
        p.act(QStringLiteral("accept"));
        QVERIFY(!p.engine().replaying());
        p.tickAt(QTime(6, 29, 59), Today.addDays(1));
        p.tickAt(QTime(6, 30, 0), Today.addDays(1));
        p.act(QStringLiteral("snooze"));
        p.act(QStringLiteral("accept"));
        QVERIFY(p.engine().replaying());
    }

    void disabledIsSavedAsTheAlarmTime()
    {
        Program p;
        p.setAlarm(QStringLiteral("6:30:00 AM"));
        p.act(QStringLiteral("disable"));
        p.act(QStringLiteral("accept"));
        QCOMPARE(p.read("AlarmTime"), QStringLiteral("Disabled"));
    }

    void cancellingTheFirstSoundDialogLeavesNoSound()
    {
        Program p;
        p.main().setFileChooser(
            [](QWidget *, const QString &, const QString &, const QString &current) {
                return current; // cancelled
            });
        QTest::mouseClick(child<QPushButton>(p.main(), "cmdSelect"), Qt::LeftButton);
        QCOMPARE(p.app->alarmList().first().sound, QString());
        QCOMPARE(child<QLabel>(p.main(), "lblSoundFile")->text(), QString());
        p.act(QStringLiteral("accept"));
        QCOMPARE(p.read("AlarmSound"), QString());
    }

    void startupBoxWritesTheRunValueAndTheAutostartEntry()
    {
        Program p;
        const QString entry = desktop::Autostart::entryPath();
        QVERIFY(entry.startsWith(p.dir.path()));
        QTest::mouseClick(child<QCheckBox>(p.main(), "Check1"), Qt::LeftButton);
        const auto run = [&] {
            return p.app->settings().ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::RunKey,
                                                  QStringLiteral("Rousewick"));
        };
        QCOMPARE(run(), QCoreApplication::applicationFilePath());
        QVERIFY(p.app->settings().RegKeyExists(HKEY_LOCAL_MACHINE, Catalogue::RunNameKey));
        QCOMPARE(p.read("Startup"), QStringLiteral("True"));
        QFile file(entry);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(file.readAll());
        file.close();
        QVERIFY(
            text.contains(QStringLiteral("Exec=") +
                          desktop::Autostart::execLine(QCoreApplication::applicationFilePath())));
        QVERIFY(text.contains(QStringLiteral("Hidden=false")));
        // A desktop skips the entry once the program is gone (its package removed).
        QVERIFY(text.contains(QStringLiteral("\nTryExec=") +
                              QCoreApplication::applicationFilePath() + QLatin1Char('\n')));

        toggleAsScreenReader(child<QCheckBox>(p.main(), "Check1")); // as a screen reader unticks it
        QCOMPARE(run(), QStringLiteral("<NonRun>"));
        QCOMPARE(p.read("Startup"), QStringLiteral("False"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        text = QString::fromUtf8(file.readAll());
        QVERIFY(text.contains(QStringLiteral("Hidden=true")));
    }

    void execLineQuoting_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("exec");
        QTest::newRow("plain") << "/usr/bin/rousewick"
                               << "\"/usr/bin/rousewick\"";
        QTest::newRow("space") << "/opt/my apps/rousewick"
                               << "\"/opt/my apps/rousewick\"";
        QTest::newRow("dollar and quote") << "/a$b\"c/rousewick"
                                          << "\"/a\\\\$b\\\\\"c/rousewick\"";
    }
    void execLineQuoting()
    {
        QFETCH(QString, path);
        QFETCH(QString, exec);
        QCOMPARE(desktop::Autostart::execLine(path), exec);
    }
};

QTEST_MAIN(tst_alarm)
#include "tst_alarm.moc"
