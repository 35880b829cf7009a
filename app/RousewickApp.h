// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "about/AboutHost.h"
#include "alarm/AlarmList.h"
#include "alarm/SetupHost.h"
#include "app/SplashHost.h"
#include "audio/MusicModule.h"
#include "clock/ClockHost.h"
#include "core/TimeSource.h"
#include "core/modRegSettings.h"
#include "settings/RegistryHive.h"
#include "update/UpdateHost.h"

#include <QDateTime>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class AlarmEngine;
class AlarmWatch;
class AlarmNews;
class AlarmPlayer;
class frmSplash;
class frmMain;
class frmClock;
class frmAbout;
class frmUpChek;
namespace sound
{
class MciInterpreter;
} // namespace sound
namespace desktop
{
class SleepWatch;
class ClockChange;
class WakeAlarm;
class TrayShell;
class DesktopNotices;
} // namespace desktop
namespace settings
{
class LastSeen;
} // namespace settings

// The program object, at the top of the house: owns the settings store, the time source, the
// player, the alarm engine and the windows, and gives each window the narrow host it needs. A
// window is created and loaded the first time it is asked for.
class frmAlarms;
class RousewickApp : public QObject,
                     public ClockHost,
                     public SetupHost,
                     public AboutHost,
                     public UpdateHost,
                     public SplashHost
{
    Q_OBJECT
public:
    struct Options {
        QString hivePath = settings::RegistryHive::defaultPath();
        const TimeSource *time = nullptr; // the system clock when not given
        // The player's media-control interface; the real one when not given.
        MusicModule::Send playerSend;
        // Whether sound can be heard; asks the sound server when not given.
        std::function<bool()> soundOutput;
        // The check a couple of minutes before an alarm; the sound server's when not given.
        std::function<AlarmRules::Heard(const QString &path)> preflight;
        // The notification area; the desktop's when not given.
        desktop::TrayShell *trayShell = nullptr;
        // Whether to wake a suspended computer for the alarm, and to bring up a muted or quiet
        // output and pause the session's media players while an alarm rings (the real program
        // does all three).
        bool wakeComputer = false;
        bool actOnDesktop = false;
        // The desktop's notices; the session bus's notification service when not given.
        desktop::DesktopNotices *notices = nullptr;
    };
    explicit RousewickApp(Options options);
    RousewickApp() : RousewickApp(Options{}) {}
    ~RousewickApp() override;

    // Reads the settings file (telling the user when it has to be set aside) and shows the
    // splash window, which carries the start on.
    void start();

    modRegSettings &settings() override { return m_settings; }
    settings::RegistryHive &hive() { return m_hive; }
    const TimeSource &time() const override { return *m_time; }

    // The one player, created on first use.
    MusicModule &player();
    bool soundOutputAvailable() const override;
    QString wakeNote() const override;
    // The alarm engine, created on first use.
    AlarmEngine &alarm();
    // Every alarm (read from the settings when first asked for).
    AlarmList &alarmList();
    // "Rousewick Alarms", created when first shown.
    frmAlarms &alarmsWindow();
    void showAlarms() override;
    // The tray menu's "Skip <day> <time>" entries: (alarm, text, skipped) for each alarm on.
    QList<SkipEntry> skipEntries() const override;
    void toggleSkip(int id) override;
    // "Tue 7:00:00 AM Work (in 7 h 12 min)" or "No alarm is set.", from the stored alarms.
    QString nextAlarmText();
    // The desktop's notices, reached on first use.
    desktop::DesktopNotices &notices();
    // What the user is told about alarms, created with the set-up window.
    AlarmNews &news();
    // Alarms missed and not yet seen, as the clock's tip shows them ("Missed alarm: ...").
    QStringList missedAlarms() const;

    frmSplash *splash() { return m_splash; }
    frmMain &mainWindow();
    frmClock &clock();
    bool hasMainWindow() const { return m_main != nullptr; }
    bool hasClock() const { return m_clock != nullptr; }
    frmAbout &about();
    bool hasAbout() const { return m_about != nullptr; }
    void showAbout();
    desktop::TrayShell &trayShell() override;
    // Opens the update window, a fresh one unless it is open already.
    void showUpdater() override { openUpdater(); }
    frmUpChek &openUpdater();
    frmUpChek *updater() const;

    // What the windows ask of each other, through their hosts.
    QWidget &setupWindow() override;
    QWidget &aboutWindow() override;
    QWidget &clockWindow() override;
    QWidget *loadedSetupWindow() override;
    void clockTicked(const QString &text) override;
    void clockUnloaded() override;

    // What the windows ask of the alarm and the player, through their hosts.
    AlarmList &alarms() override;
    void alarmSettingsAccepted() override;
    void snoozeAlarm() override;
    void snoozeAlarmFromKey() override;
    void shutOffAlarm() override;
    void escapeAlarm() override;
    void stopSound() override;

    // Whether the program is listed in the taskbar; the clock window carries the entry.
    bool taskVisible() const override { return m_taskVisible; }
    void setTaskVisible(bool visible) override;

    // Ends the program at once; tests replace what that means.
    void quit() override;
    void setQuitHandler(std::function<void()> handler) { m_quit = std::move(handler); }

    void splashUnloaded(bool showAbout) override;

    // A command handed over by a later start or by the command line: "show" (as the tray's
    // "&Show Clock"), "snooze", "shut-off" and "quit" (as the clock's menu commands), "alarms"
    // (the Alarms window).
    void runCommand(const QString &command);

    // On a Wayland session without XWayland: says once, ever, what the clock cannot do there.
    void tellAboutNativeWayland();

signals:
    void aboutShown();

private:
    void reportSettingsProblem(const QString &text);
    void showAlarmStatus();

    settings::RegistryHive m_hive;
    modRegSettings m_settings;
    TimeSource m_systemTime;
    const TimeSource *m_time;
    frmSplash *m_splash = nullptr; // until it unloads itself
    MusicModule::Send m_playerSend;
    std::function<bool()> m_soundOutput;
    std::function<AlarmRules::Heard(const QString &path)> m_preflight;
    std::unique_ptr<sound::MciInterpreter> m_mci;
    std::unique_ptr<MusicModule> m_player;
    std::unique_ptr<AlarmList> m_alarmList;
    std::unique_ptr<AlarmPlayer> m_alarmPlayer;
    std::unique_ptr<AlarmEngine> m_alarm;
    std::unique_ptr<AlarmNews> m_news;
    std::unique_ptr<frmAlarms> m_alarmsWindow;
    std::unique_ptr<frmMain> m_main;
    std::unique_ptr<frmClock> m_clock;
    std::unique_ptr<frmAbout> m_about;
    QPointer<frmUpChek> m_updater; // deletes itself when closed
    std::unique_ptr<desktop::TrayShell> m_ownTrayShell;
    desktop::TrayShell *m_trayShell;
    bool m_taskVisible = true;
    bool m_alarmsAtStart = false;
    std::unique_ptr<desktop::DesktopNotices> m_ownNotices;
    desktop::DesktopNotices *m_notices;
    std::unique_ptr<AlarmWatch> m_watch; // made first: it reads when the alarms were last seen
    std::function<void()> m_quit;
};
