// SPDX-License-Identifier: GPL-3.0-or-later
#include "RousewickApp.h"

#include "about/frmAbout.h"
#include "alarm/AlarmEngine.h"
#include "alarm/AlarmNews.h"
#include "alarm/AlarmPlayer.h"
#include "alarm/AlarmWatch.h"
#include "alarm/HearingCheck.h"
#include "alarm/frmAlarms.h"
#include "alarm/frmMain.h"
#include "app/frmSplash.h"
#include "clock/frmClock.h"
#include "core/Look.h"
#include "core/MessageBox.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeText.h"
#include "core/Version.h"
#include "desktop/Autostart.h"
#include "desktop/DesktopNotices.h"
#include "desktop/TrayShell.h"
#include "desktop/WindowSystem.h"
#include "sound/DataFolder.h"
#include "sound/MciInterpreter.h"
#include "sound/SoundDecoder.h"
#include "update/frmUpChek.h"

#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QTimer>

#include <cstdio>

// m_time falls back to the member system clock, and m_preflight to HearingCheck::ahead. The
// handlers are registered here, before start() loads the hive, so problems found during that load
// already reach the user.
RousewickApp::RousewickApp(Options options)
    : m_hive(options.hivePath), m_settings(m_hive),
      m_time(options.time ? options.time : &m_systemTime),
      m_playerSend(std::move(options.playerSend)), m_soundOutput(std::move(options.soundOutput)),
      m_preflight(options.preflight ? std::move(options.preflight) : HearingCheck::ahead),
      m_trayShell(options.trayShell), m_notices(options.notices),
      m_watch(std::make_unique<AlarmWatch>(options.hivePath, *m_time, options.wakeComputer,
                                           options.actOnDesktop))
{
    // Only windows that already exist show the note. A window made later is not given it here.
    connect(m_watch.get(), &AlarmWatch::wakeProblemFound, this, [this] {
        if (m_main)
            m_main->showWakeNote(wakeNote());
        if (m_clock)
            m_clock->showWakeNote(wakeNote());
    });
    // A failed write does not stop the program; it keeps the settings it holds in memory.
    m_hive.setWriteProblemHandler([this](const QString &problem) {
        reportSettingsProblem(tr("Rousewick cannot save its settings (%1). It runs on with the "
                                 "settings it has, but changes made now will be lost when it ends.")
                                  .arg(problem));
    });
    m_settings.setProblemHandler([this](const QString &text) { reportSettingsProblem(text); });
    // The start-up value is mirrored into the desktop's autostart entry whenever it is written.
    m_hive.setChangeListener([this](uint32_t root, const QString &key, const QString &name) {
        if (root != settings::HKEY_LOCAL_MACHINE ||
            key.compare(Catalogue::RunKey, Qt::CaseInsensitive) != 0 ||
            name.compare(Catalogue::RunValueName, Qt::CaseInsensitive) != 0)
            return;
        const QString value = m_settings.ReadRegValue(settings::HKEY_LOCAL_MACHINE,
                                                      Catalogue::RunKey, Catalogue::RunValueName);
        QString error;
        // If the entry cannot be written, the setting stays written in the store and the failure
        // is reported.
        if (!desktop::Autostart::mirrorRunValue(value, &error))
            reportSettingsProblem(tr("Rousewick cannot write its start-at-login entry %1 (%2).")
                                      .arg(desktop::Autostart::entryPath(), error));
    });
}

// The explicit resets fix the teardown order. The notices go first, then the watch is told the
// program ends, then the windows, the engine and the player. m_mci goes last because the player's
// send function calls into it.
RousewickApp::~RousewickApp()
{
    // A ringing alarm's notice goes with the program; a missed alarm's stays to be seen.
    if (m_news)
        m_news->withdrawRingNow();
    m_news.reset();
    m_watch->programEnds();
    // Windows go before the settings store they write to.
    delete m_splash;
    delete m_updater;
    m_about.reset();
    m_clock.reset();
    m_alarmsWindow.reset();
    m_main.reset();
    m_alarm.reset();
    m_player.reset();
    m_ownTrayShell.reset();
    m_mci.reset();
}

// Created on first use. Without an injected send function it builds the MCI interpreter and routes
// every command, with its reply buffer and size, to it. So m_mci exists only in that case.
MusicModule &RousewickApp::player()
{
    if (!m_player) {
        if (!m_playerSend) {
            m_mci = std::make_unique<sound::MciInterpreter>();
            m_playerSend = [this](const QByteArray &command, char *reply, int size) {
                return m_mci->send(std::string_view(command.constData(), size_t(command.size())),
                                   reply, size);
            };
        }
        m_player = std::make_unique<MusicModule>(m_playerSend, m_time);
        // Both writes are made while one batch object lives.
        m_player->setClassesRootWriter([this](const QString &key, const QString &value) {
            const auto batch = m_settings.batch();
            m_settings.CreateRegKey(settings::HKEY_CLASSES_ROOT, key);
            m_settings.WriteRegValue(settings::HKEY_CLASSES_ROOT, key, QString(), value);
        });
    }
    return *m_player;
}

// The checks are tried in order: the injected check, then the open "song" device's own answer when
// it has one, then the sound server connection.
bool RousewickApp::soundOutputAvailable() const
{
    if (m_soundOutput)
        return m_soundOutput();
    // While the alarm sound is open its device knows whether it still reaches the server or
    // has gone on silently; otherwise the connection to the server tells.
    if (m_mci)
        if (const auto audible = m_mci->audible("song"))
            return *audible;
    return sound::soundServerAvailable();
}

QString RousewickApp::wakeNote() const
{
    return m_watch->wakeNote();
}

// The message goes to stderr at once. The box comes later through a zero-delay timer, and the text
// is captured by value for that later call.
void RousewickApp::reportSettingsProblem(const QString &text)
{
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
    // Shown from the event loop, not from inside the settings call that ran into the problem.
    QTimer::singleShot(0, this, [text] {
        MessageBox::show(nullptr, MessageBox::Icon::Warning, Version::Title, text);
    });
}

void RousewickApp::start()
{
    // The current time, formatted as yyyyMMdd-HHmmss, is handed to the load.
    const auto loaded = m_hive.load(m_time->now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (!loaded.recovered.isEmpty())
        reportSettingsProblem(loaded.recovered);
    // An unreadable file means running on defaults with saving off. A failed read means starting
    // on defaults, with the file kept aside when a set-aside path is returned.
    if (loaded.unreadable) {
        reportSettingsProblem(tr("Rousewick cannot use its settings file. %1\n\nUntil then it runs "
                                 "with its default settings and saves no changes; the settings in "
                                 "that file are kept as they are.")
                                  .arg(loaded.error));
    } else if (!loaded.ok) {
        QString text =
            tr("The settings file %1 could not be read: %2.").arg(m_hive.filePath(), loaded.error);
        if (!loaded.setAsidePath.isEmpty())
            text += QLatin1Char(' ') + tr("It has been kept as %1.").arg(loaded.setAsidePath);
        text += QLatin1Char(' ') + tr("Rousewick starts with its default settings.");
        reportSettingsProblem(text);
    }
    // The splash carries the start on and ends in splashUnloaded, which clears this pointer.
    m_splash = new frmSplash(*this);
    m_splash->Form_Load();
}

// Building the main window also builds the engine and the news. Only after that does lookBack
// replay what fell due since the watch last saw the program, and then About and a deferred Alarms
// window are shown.
void RousewickApp::splashUnloaded(bool showAbout)
{
    m_splash = nullptr;
    mainWindow();
    // Every alarm is armed now: what came due while the program was not running rings (a little
    // late) or is told as missed.
    alarm().lookBack(m_watch->lastSeenAtStart());
    if (showAbout)
        RousewickApp::showAbout();
    if (m_alarmsAtStart)
        showAlarms();
}

// Commands that arrive before the windows exist do nothing, except quit, which ends directly, and
// alarms, which is deferred. Any other word is ignored.
void RousewickApp::runCommand(const QString &command)
{
    // Before the splash has handed over there is no clock to show and no alarm to act on.
    if (command == QLatin1String("show")) {
        if (m_clock)
            m_clock->showClock();
    } else if (command == QLatin1String("snooze")) {
        if (m_alarm)
            m_alarm->snoozeFromMenu();
    } else if (command == QLatin1String("shut-off")) {
        if (m_alarm)
            m_alarm->shutOff();
    } else if (command == QLatin1String("quit")) {
        // With a clock, the quit goes through the clock's own exit sequence rather than ending
        // directly.
        if (m_clock)
            m_clock->ExitSequence();
        else
            quit();
    } else if (command == QLatin1String("alarms")) {
        if (m_clock)
            showAlarms();
        else
            m_alarmsAtStart = true; // once the splash has handed over
    }
}

// The flag is written before the notice is shown, so the text appears at most once even if the
// notice never gets through.
void RousewickApp::tellAboutNativeWayland()
{
    const QString shown = m_settings.ReadRegValue(
        settings::HKEY_LOCAL_MACHINE, Catalogue::SettingsMain, Catalogue::WaylandNoticeValue);
    if (shown == QLatin1String("Shown"))
        return;
    const QString text =
        tr("Rousewick runs as a native Wayland program here, because this session has no "
           "XWayland. Wayland does not let a program place its own windows or keep them above "
           "others, so the clock cannot stay on top, nor come back where you left it. Install "
           "XWayland (Debian package xwayland) and start Rousewick again to have both.");
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
    m_settings.WriteRegValue(settings::HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                             Catalogue::WaylandNoticeValue, QStringLiteral("Shown"));
    MessageBox::notify(nullptr, MessageBox::Icon::Information, Version::Title, text);
}

// The engine's notice signal is connected before news() is made, and both happen before Form_Load
// runs.
frmMain &RousewickApp::mainWindow()
{
    if (!m_main) {
        m_main = std::make_unique<frmMain>(*this);
        // The window edits the first alarm and shows what the engine has to say.
        connect(&alarm(), &AlarmEngine::notice, m_main.get(), &frmMain::showNotice);
        news();
        m_main->Form_Load();
    }
    return *m_main;
}

frmClock &RousewickApp::clock()
{
    // The status is shown after loading, and only when news already exists.
    if (!m_clock) {
        m_clock = std::make_unique<frmClock>(*this);
        m_clock->Form_Load();
        showAlarmStatus();
    }
    return *m_clock;
}

frmAbout &RousewickApp::about()
{
    if (!m_about) {
        m_about = std::make_unique<frmAbout>(*this);
        m_about->Form_Load();
    }
    return *m_about;
}

void RousewickApp::showAbout()
{
    about().show();
    emit aboutShown();
}

AlarmEngine &RousewickApp::alarm()
{
    // The alarm player gets the player as a function, so the MusicModule, and with it the MCI
    // interpreter, is built only when an alarm first needs sound.
    if (!m_alarm) {
        m_alarmPlayer =
            std::make_unique<MusicAlarmPlayer>([this]() -> MusicModule & { return player(); });
        AlarmEngine::Parts parts;
        parts.soundOutput = [this] { return soundOutputAvailable(); };
        parts.preflight = m_preflight;
        m_watch->fillParts(parts); // waking the computer, the output, the players
        m_alarm =
            std::make_unique<AlarmEngine>(*m_time, alarmList(), *m_alarmPlayer, std::move(parts));
        // The watch fills the parts before the engine is built and is attached to the engine
        // afterwards.
        m_watch->attach(*m_alarm);
    }
    return *m_alarm;
}

AlarmList &RousewickApp::alarmList()
{
    if (!m_alarmList) {
        m_alarmList = std::make_unique<AlarmList>(m_settings);
        m_alarmList->load();
        // The engine watches every alarm as it now is.
        connect(m_alarmList.get(), &AlarmList::changed, this, [this] {
            if (m_alarm)
                m_alarm->alarmsChanged();
        });
    }
    return *m_alarmList;
}

frmAlarms &RousewickApp::alarmsWindow()
{
    if (!m_alarmsWindow) {
        mainWindow(); // Alarm Setup's alarm is the list's first
        m_alarmsWindow = std::make_unique<frmAlarms>(alarmList(), *m_time);
    }
    return *m_alarmsWindow;
}

void RousewickApp::showAlarms()
{
    frmAlarms &w = alarmsWindow();
    w.show();
    w.raise();
    w.activateWindow(); // opened from the keyboard, it takes the keys, on its list
    w.focusList();
}

// From the stored alarms, from the first moment: a login script that asks while the splash
// shows is not told that no alarm is set.
QString RousewickApp::nextAlarmText()
{
    return alarmList().nextText(m_time->now());
}

// Copied from the news into the host's type; the list is empty until news exists.
QList<ClockHost::SkipEntry> RousewickApp::skipEntries() const
{
    QList<SkipEntry> entries;
    if (m_news)
        for (const AlarmNews::SkipEntry &e : m_news->skipEntries())
            entries << SkipEntry{e.id, e.text, e.skipped};
    return entries;
}

void RousewickApp::toggleSkip(int id)
{
    if (m_news)
        m_news->toggleSkip(id);
}

QStringList RousewickApp::missedAlarms() const
{
    return m_news ? m_news->missedAlarms() : QStringList();
}

void RousewickApp::showAlarmStatus()
{
    if (m_news)
        m_news->showStatus();
}

desktop::DesktopNotices &RousewickApp::notices()
{
    // An owned notice service is made only when none was injected, and only that owned one gets
    // the program icon.
    if (!m_notices) {
        m_ownNotices = std::make_unique<desktop::DesktopNotices>();
        m_notices = m_ownNotices.get();
        m_notices->setIcon(Look::programIcon().pixmap(64, 64).toImage());
    }
    return *m_notices;
}

// Told where the user looks: the clock's tip, the desktop's notices, a box where no service
// takes a missed alarm.
AlarmNews &RousewickApp::news()
{
    // The status and showClock outlets do nothing while there is no clock. The box outlet goes
    // through mainWindow, which builds the window if it is not there yet.
    if (!m_news)
        m_news = std::make_unique<AlarmNews>(
            *m_time, alarmList(), alarm(), notices(),
            AlarmNews::Outlets{
                .status =
                    [this](const QString &lines) {
                        if (m_clock)
                            m_clock->showAlarmStatus(lines);
                    },
                .showClock =
                    [this] {
                        if (m_clock)
                            m_clock->showClock();
                    },
                .box = [this](const QString &text) { mainWindow().showNotice(text, true, {}); },
                .snooze = [this] { snoozeAlarm(); },
                .stop = [this] { shutOffAlarm(); },
            });
    return *m_news;
}

QWidget &RousewickApp::setupWindow()
{
    return mainWindow();
}

QWidget &RousewickApp::aboutWindow()
{
    return about();
}

QWidget &RousewickApp::clockWindow()
{
    return clock();
}

QWidget *RousewickApp::loadedSetupWindow()
{
    return m_main.get();
}

// Every clock tick also runs the engine's wall-clock check, creating the engine if it does not yet
// exist.
void RousewickApp::clockTicked(const QString &text)
{
    if (m_main)
        m_main->showClockTime(text);
    alarm().wallClockCheck();
}

AlarmList &RousewickApp::alarms()
{
    return alarmList();
}

void RousewickApp::alarmSettingsAccepted()
{
    alarm().settingsAccepted();
}

void RousewickApp::snoozeAlarm()
{
    alarm().snoozeFromMenu();
}

void RousewickApp::snoozeAlarmFromKey()
{
    alarm().snoozeFromKey();
}

void RousewickApp::shutOffAlarm()
{
    alarm().shutOff();
}

void RousewickApp::escapeAlarm()
{
    alarm().escape();
}

void RousewickApp::stopSound()
{
    player().CloseAudio();
}

void RousewickApp::clockUnloaded()
{
    // Each existing part stops its own work. Parts that were never made are skipped.
    if (m_main)
        m_main->stopTimersForClockUnload();
    if (m_alarm)
        m_alarm->clockUnloaded();
}

// The QPointer goes null when the window deletes itself on close, so the next call builds and
// loads a new one.
frmUpChek &RousewickApp::openUpdater()
{
    if (!m_updater) {
        m_updater = new frmUpChek(*this);
        m_updater->Form_Load();
    }
    m_updater->show();
    m_updater->raise();
    m_updater->activateWindow(); // opened from the keyboard, it takes the keys
    return *m_updater;
}

desktop::TrayShell &RousewickApp::trayShell()
{
    if (!m_trayShell) {
        m_ownTrayShell = std::make_unique<desktop::QtTrayShell>();
        m_trayShell = m_ownTrayShell.get();
    }
    return *m_trayShell;
}

void RousewickApp::setTaskVisible(bool visible)
{
    // Stored even when there is no clock yet.
    m_taskVisible = visible;
    if (m_clock)
        desktop::WindowSystem::setListedInTaskbar(m_clock.get(), visible);
}

void RousewickApp::quit()
{
    // The last save failed (at Exit, most often): say so, and end only once it is read, or the
    // user would never learn that the settings of this run are lost.
    if (const QString problem = m_hive.unsavedProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "rousewick: %s\n",
                     qPrintable(tr("ending with settings not saved: %1").arg(problem)));
        MessageBox::show(nullptr, MessageBox::Icon::Critical, Version::Title,
                         tr("Rousewick is ending, but it could not save its settings "
                            "(%1). The changes made since it last saved are lost.")
                             .arg(problem));
    }
    // Tests set m_quit; otherwise the event loop exits with status 0.
    if (m_quit)
        m_quit();
    else
        QCoreApplication::exit(0);
}

frmUpChek *RousewickApp::updater() const
{
    // Null once the window has deleted itself, or before one was opened.
    return m_updater.data();
}
