// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One whole program for window and engine tests: seeded settings in a temporary folder, the
// fake clock, a stand-in player and a recording notification area.
#include "Child.h"
#include "FakeMci.h"
#include "FakeTime.h"

#include "alarm/AlarmEngine.h"
#include "alarm/frmMain.h"
#include "app/RousewickApp.h"
#include "app/frmSplash.h"
#include "clock/frmClock.h"
#include "core/MessageBox.h"
#include "core/SettingsCatalogue.h"
#include "desktop/DesktopNotices.h"
#include "desktop/TrayShell.h"

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QMutex>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

using settings::HKEY_LOCAL_MACHINE;

// Records every request to the notification area.
struct RecordingTrayShell : desktop::TrayShell {
    struct Call {
        uint32_t message;
        desktop::NOTIFYICONDATA data;
    };
    QList<Call> calls;
    QStringList *log = nullptr;
    bool Shell_NotifyIcon(uint32_t message, const desktop::NOTIFYICONDATA &data) override
    {
        calls.append({message, data});
        if (log)
            *log << QStringLiteral("shell %1").arg(message);
        return true;
    }
};

inline const QDate Today(2026, 12, 14);

// One program with seeded settings (plus `stored`), loaded as at a start.

// What a screen reader does to a check box: the accessible toggle action, no mouse, no key.
inline void toggleAsScreenReader(QWidget *box)
{
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(box);
    QVERIFY(iface && iface->actionInterface());
    iface->actionInterface()->doAction(QAccessibleActionInterface::toggleAction());
}

struct Program {
    QTemporaryDir dir;
    FakeTime time{QDateTime(Today, QTime(6, 0, 0))};
    FakeMci mci;
    bool soundDevice = true;
    QString preflightProblem; // what the check before an alarm finds
    QString preflightPlan;    // ...and what the alarm will do about the output
    QMutex preflightMutex;
    QStringList checkedPaths; // the sounds the check before an alarm was asked about
    QStringList preflightPaths()
    {
        QMutexLocker lock(&preflightMutex);
        return checkedPaths;
    }
    QList<MessageBox::Request> boxes;
    RecordingTrayShell tray;
    // No notification service: a bus that is never connected (a missed alarm goes to a box).
    desktop::DesktopNotices noBus{QDBusConnection(QStringLiteral("no bus")), nullptr};
    std::unique_ptr<RousewickApp> app;

    explicit Program(const QList<std::pair<const char *, QString>> &stored = {})
    {
        qputenv("XDG_CONFIG_HOME", dir.path().toLocal8Bit());
        MessageBox::setHandler([this](const MessageBox::Request &r) { boxes << r; });
        RousewickApp::Options options;
        options.hivePath = dir.filePath(QStringLiteral("rousewick/registry.reg"));
        options.time = &time;
        options.playerSend = mci.sender();
        options.soundOutput = [this] { return soundDevice; };
        options.preflight = [this](const QString &path) {
            QMutexLocker lock(&preflightMutex);
            checkedPaths << path;
            return AlarmRules::Heard{preflightProblem, preflightPlan};
        };
        options.trayShell = &tray;
        options.notices = &noBus;
        app = std::make_unique<RousewickApp>(options);
        app->setQuitHandler([] {});
        frmSplash::seedSettings(app->settings());
        write("AlarmSound", QString()); // the default sound, unless a test stores another
        for (const auto &[name, value] : stored)
            write(name, value);
        app->mainWindow();
        mci.clear();
    }
    ~Program() { MessageBox::setHandler({}); }

    frmMain &main() { return app->mainWindow(); }
    AlarmEngine &engine() { return app->alarm(); }
    frmClock &clock() { return app->clock(); }
    QString read(const char *name)
    {
        return app->settings().ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                            QLatin1String(name));
    }
    void write(const char *name, const QString &value)
    {
        app->settings().WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                      QLatin1String(name), value);
    }
    void setAlarm(const QString &text)
    {
        child<QComboBox>(main(), "Combo1")->setEditText(text);
        QTest::mouseClick(child<QPushButton>(main(), "cmdSet"), Qt::LeftButton);
    }
    // The trigger's tick at that moment, if the trigger is on.
    void tickAt(QTime t, QDate d = Today)
    {
        time.set(QDateTime(d, t));
        if (engine().armed())
            engine().Timer1_Timer();
    }
    int day = 0;
    int opens() const { return int(mci.commands.filter(QStringLiteral("open ")).size()); }
    QStringList notices() const
    {
        QStringList out;
        for (const auto &b : boxes)
            out << b.text;
        return out;
    }
    // Runs one named step of a scenario.
    void act(const QString &step)
    {
        if (step == QLatin1String("ring")) {
            // The next day's 7:00 AM, the trigger ticking up to it.
            if (!engine().armed())
                setAlarm(QStringLiteral("7:00:00 AM"));
            const QDate d = Today.addDays(day++);
            tickAt(QTime(6, 59, 59), d);
            tickAt(QTime(7, 0, 0), d);
        } else if (step == QLatin1String("accept")) {
            QTest::mouseClick(child<QPushButton>(main(), "cmdDone"), Qt::LeftButton);
        } else if (step == QLatin1String("snooze")) {
            child<QAction>(clock(), "mnuSnooze")->trigger();
        } else if (step == QLatin1String("space")) {
            QTest::keyClick(&clock(), Qt::Key_Space);
        } else if (step == QLatin1String("esc")) {
            QTest::keyClick(&clock(), Qt::Key_Escape);
        } else if (step == QLatin1String("shutoff")) {
            child<QAction>(clock(), "mnuAlarmOff")->trigger();
        } else if (step == QLatin1String("snoozeEnds")) {
            time.advanceMs(qint64(engine().snoozeMinutes()) * 60000);
            engine().checkSnoozeDue();
        } else if (step == QLatin1String("end")) {
            mci.reachEnd();
        } else if (step == QLatin1String("replayTick")) {
            engine().STimer1_Timer();
        } else if (step == QLatin1String("unload")) {
            clock().Form_Unload();
        } else if (step == QLatin1String("set")) {
            setAlarm(QStringLiteral("7:00:00 AM"));
        } else if (step == QLatin1String("setEmpty")) {
            setAlarm(QString());
        } else if (step == QLatin1String("disable") || step == QLatin1String("enable")) {
            QTest::mouseClick(child<QCheckBox>(main(), "Check2"), Qt::LeftButton);
        } else if (step == QLatin1String("key-toggle")) {
            child<QCheckBox>(main(), "Check2")->setFocus();
            QTest::keyClick(child<QCheckBox>(main(), "Check2"), Qt::Key_Space);
        } else if (step == QLatin1String("reader-toggle")) {
            toggleAsScreenReader(child<QCheckBox>(main(), "Check2"));
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
};
