// SPDX-License-Identifier: GPL-3.0-or-later
#include "RousewickApp.h"

#include "about/frmAbout.h"
#include "alarm/AlarmEngine.h"
#include "alarm/AlarmNews.h"
#include "alarm/AlarmPlayer.h"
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
#include "desktop/ClockChange.h"
#include "desktop/DesktopNotices.h"
#include "desktop/SleepWatch.h"
#include "desktop/TrayShell.h"
#include "desktop/WakeAlarm.h"
#include "desktop/WindowSystem.h"
#include "settings/LastSeen.h"
#include "sound/DataFolder.h"
#include "sound/MciInterpreter.h"
#include "sound/SoundDecoder.h"
#include "update/frmUpChek.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QLabel>
#include <QTimer>

#include <cstdio>

RousewickApp::RousewickApp(Options options)
    : m_hive(options.hivePath), m_settings(m_hive),
      m_time(options.time ? options.time : &m_systemTime),
      m_playerSend(std::move(options.playerSend)), m_soundOutput(std::move(options.soundOutput)),
      m_preflight(options.preflight ? std::move(options.preflight) : preflightCheck),
      m_trayShell(options.trayShell), m_notices(options.notices),
      m_lastSeen(std::make_unique<settings::LastSeen>(options.hivePath))
{
    // Before anything is armed (arming keeps the present instant). Without one (a first run),
    // from now: an alarm second that passes while the program starts still rings.
    m_lastSeenAtStart = m_lastSeen->read();
    if (!m_lastSeenAtStart.isValid())
        m_lastSeenAtStart = m_time->now();
    if (options.wakeComputer) {
        m_wake = std::make_unique<desktop::WakeAlarm>();
        connect(m_wake.get(), &desktop::WakeAlarm::unavailableFound, this,
                &RousewickApp::wakeProblemFound);
        if (!m_wake->unavailable().isEmpty()) // known at once: the windows show it as they load
            wakeProblemFound();
    }
    m_hive.setWriteProblemHandler([this](const QString &problem) {
        reportSettingsProblem(
            QStringLiteral("Rousewick cannot save its settings (%1). It runs on with the "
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
        if (!desktop::Autostart::mirrorRunValue(value, &error))
            reportSettingsProblem(
                QStringLiteral("Rousewick cannot write its start-at-login entry %1 (%2).")
                    .arg(desktop::Autostart::entryPath(), error));
    });
}

RousewickApp::~RousewickApp()
{
    // A ringing alarm's notice goes with the program; a missed alarm's stays to be seen.
    if (m_news)
        m_news->withdrawRingNow();
    m_news.reset();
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
        m_player->setClassesRootWriter([this](const QString &key, const QString &value) {
            const auto batch = m_settings.batch();
            m_settings.CreateRegKey(settings::HKEY_CLASSES_ROOT, key);
            m_settings.WriteRegValue(settings::HKEY_CLASSES_ROOT, key, QString(), value);
        });
    }
    return *m_player;
}

// What would keep the alarm sound at `path` from being heard: a file that does not decode or is
// too short to wake anyone, no sound server, an output that is a stand-in, unplugged, muted or
// at zero volume. Runs on a thread of its own.
QString RousewickApp::preflightCheck(const QString &path)
{
    const auto trouble = [](const QString &name) -> QString {
        sound::SoundDecoder::Error error;
        QElapsedTimer took;
        took.start();
        const auto decoder = sound::SoundDecoder::open(sound::findSound(name), &error);
        // Opened at the alarm second on the thread that draws the clock: a file that takes long
        // to read (a slow network folder, a huge file) would start the alarm late.
        if (took.elapsed() > SlowSoundMs)
            return QStringLiteral("it takes %1 seconds to read, so the alarm would start late")
                .arg(double(took.elapsed()) / 1000.0, 0, 'f', 1);
        if (!decoder)
            return AlarmEngine::unplayableReason(error != sound::SoundDecoder::Error::NotFound);
        if (decoder->frames() * 1000 < qint64(AlarmEngine::MinSoundMs) * decoder->rate())
            return AlarmEngine::tooShortReason();
        return QString();
    };
    AlarmRules::HearingFacts facts;
    facts.sound = path;
    facts.soundTrouble = trouble(path);
    if (path != AlarmEngine::DefaultSound)
        facts.defaultTrouble = trouble(AlarmEngine::DefaultSound);
    const sound::OutputCheck output = sound::checkDefaultOutput(2000);
    facts.server = output.server;
    facts.outputKnown = output.known;
    facts.outputName = output.outputName;
    facts.dummyOutput = output.dummy;
    facts.unplugged = output.unplugged;
    facts.muted = output.muted;
    facts.volumePercent = output.volumePercent;
    return AlarmRules::hearingProblems(facts);
}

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
    if (!m_wake || m_wake->unavailable().isEmpty())
        return QString();
    return QStringLiteral("Cannot wake this computer from sleep: %1.").arg(m_wake->unavailable());
}

// Found at the start (or said by the helper later): shown as a line in Alarm Setup and in the
// tray icon's tip, never as a box that takes the next key; the way out is printed once.
void RousewickApp::wakeProblemFound()
{
    const QString why = m_wake->unavailable();
    QString text = wakeNote() + QStringLiteral(" Keep the computer awake (do not suspend it, "
                                               "keep the lid open) until the alarm rings.");
    if (why.contains(QLatin1String("cap_wake_alarm")) || why.contains(QLatin1String("helper")))
        text += QStringLiteral(" Installing Rousewick's package gives it the right to wake the "
                               "computer; or, as root: setcap cap_wake_alarm+ep %1")
                    .arg(desktop::WakeAlarm::helperPath().isEmpty()
                             ? QStringLiteral("/usr/libexec/rousewick/rousewick-wake")
                             : desktop::WakeAlarm::helperPath());
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
    if (m_main)
        m_main->showWakeNote(wakeNote());
    if (m_clock)
        m_clock->showWakeNote(wakeNote());
}

void RousewickApp::installFontSubstitutions()
{
    // A free chancery hand stands in for the face the clock's settings name.
    QFont::insertSubstitutions(QStringLiteral("Black Chancery"),
                               {QStringLiteral("Z003"), QStringLiteral("TeX Gyre Chorus"),
                                QStringLiteral("URW Chancery L")});
    // Liberation Sans keeps close to the width of the faces the layouts were made for, so
    // captions fit their buttons; DejaVu Sans is wider.
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
    QFont::insertSubstitutions(QStringLiteral("Tahoma"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans"),
                                QStringLiteral("Sans Serif")});
}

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
    const auto loaded = m_hive.load(m_time->now().toString(QStringLiteral("yyyyMMdd-HHmmss")));
    if (loaded.unreadable) {
        reportSettingsProblem(
            QStringLiteral("Rousewick cannot use its settings file. %1\n\nUntil then it runs "
                           "with its default settings and saves no changes; the settings in "
                           "that file are kept as they are.")
                .arg(loaded.error));
    } else if (!loaded.ok) {
        QString text = QStringLiteral("The settings file %1 could not be read: %2.")
                           .arg(m_hive.filePath(), loaded.error);
        if (!loaded.setAsidePath.isEmpty())
            text += QStringLiteral(" It has been kept as %1.").arg(loaded.setAsidePath);
        text += QStringLiteral(" Rousewick starts with its default settings.");
        reportSettingsProblem(text);
    }
    m_splash = new frmSplash(*this);
    m_splash->Form_Load();
}

void RousewickApp::splashUnloaded(bool showAbout)
{
    m_splash = nullptr;
    mainWindow();
    // Every alarm is armed now: what came due while the program was not running rings (a little
    // late) or is told as missed.
    alarm().lookBack(m_lastSeenAtStart);
    if (showAbout)
        RousewickApp::showAbout();
    if (m_alarmsAtStart)
        showAlarms();
}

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

void RousewickApp::tellAboutNativeWayland()
{
    const QString shown = m_settings.ReadRegValue(
        settings::HKEY_LOCAL_MACHINE, Catalogue::SettingsMain, Catalogue::WaylandNoticeValue);
    if (shown == QLatin1String("Shown"))
        return;
    const QString text = QStringLiteral(
        "Rousewick runs as a native Wayland program here, because this session has no "
        "XWayland. Wayland does not let a program place its own windows or keep them above "
        "others, so the clock cannot stay on top, nor come back where you left it. Install "
        "XWayland (Debian package xwayland) and start Rousewick again to have both.");
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
    m_settings.WriteRegValue(settings::HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                             Catalogue::WaylandNoticeValue, QStringLiteral("Shown"));
    MessageBox::notify(nullptr, MessageBox::Icon::Information, Version::Title, text);
}

frmMain &RousewickApp::mainWindow()
{
    if (!m_main) {
        m_main = std::make_unique<frmMain>(*this);
        // The window edits the first alarm and shows what the engine has to say.
        connect(&alarm(), &AlarmEngine::notice, m_main.get(), &frmMain::showNotice);
        connect(&alarm(), &AlarmEngine::looked, this, &RousewickApp::keepLastSeen);
        news();
        m_main->Form_Load();
    }
    return *m_main;
}

frmClock &RousewickApp::clock()
{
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
    if (!m_alarm) {
        m_alarmPlayer =
            std::make_unique<MusicAlarmPlayer>([this]() -> MusicModule & { return player(); });
        m_alarm = std::make_unique<AlarmEngine>(
            *m_time, alarmList(), *m_alarmPlayer,
            AlarmEngine::Parts{
                .soundOutput = [this] { return soundOutputAvailable(); },
                .preflight = m_preflight,
                .wakeFor =
                    [this](const QDateTime &instant) {
                        if (m_wake)
                            m_wake->wakeFor(instant);
                        if (m_wake && m_sleepWatch)
                            m_sleepWatch->holdSleep(instant.isValid());
                    },
            });
    }
    if (!m_sleepWatch) {
        // Back from suspend: look at the alarm at once, not at the next tick.
        m_sleepWatch = std::make_unique<desktop::SleepWatch>();
        const auto lookAgain = [this] {
            if (m_alarm->watching())
                m_alarm->Timer1_Timer();
        };
        connect(m_sleepWatch.get(), &desktop::SleepWatch::resumed, m_alarm.get(), lookAgain);
        // About to sleep: the wake-up is worked out again (the alarm or the clock may have
        // changed since), before the lock that held the sleep back is let go.
        connect(m_sleepWatch.get(), &desktop::SleepWatch::goingToSleep, m_alarm.get(), lookAgain);
        // ... and the lock is let go only once the helper has the new instant.
        if (m_wake) {
            m_sleepWatch->setSleepReady([this] { return m_wake->settled(); });
            connect(m_wake.get(), &desktop::WakeAlarm::answered, m_sleepWatch.get(),
                    &desktop::SleepWatch::sleepReadyChanged);
        }
        // The wall clock was set: the wake is aimed again at once.
        m_clockChange = std::make_unique<desktop::ClockChange>();
        connect(m_clockChange.get(), &desktop::ClockChange::changed, m_alarm.get(), lookAgain);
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

void RousewickApp::keepLastSeen(const QDateTime &now, bool decided)
{
    if (!decided)
        return;
    QString error;
    if (!m_lastSeen->write(now, &error))
        std::fprintf(stderr,
                     "rousewick: cannot keep when the alarms were last looked at in %s "
                     "(%s); after a restart, alarms missed meanwhile may not be told.\n",
                     qPrintable(m_lastSeen->filePath()), qPrintable(error));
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
    if (m_main)
        m_main->stopTimersForClockUnload();
    if (m_alarm)
        m_alarm->clockUnloaded();
}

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
    m_taskVisible = visible;
    if (m_clock)
        desktop::WindowSystem::setListedInTaskbar(m_clock.get(), visible);
}

void RousewickApp::quit()
{
    // The last save failed (at Exit, most often): say so, and end only once it is read, or the
    // user would never learn that the settings of this run are lost.
    if (const QString problem = m_hive.unsavedProblem(); !problem.isEmpty()) {
        std::fprintf(stderr, "rousewick: ending with settings not saved: %s\n",
                     qPrintable(problem));
        MessageBox::show(nullptr, MessageBox::Icon::Critical, Version::Title,
                         QStringLiteral("Rousewick is ending, but it could not save its settings "
                                        "(%1). The changes made since it last saved are lost.")
                             .arg(problem));
    }
    if (m_quit)
        m_quit();
    else
        QCoreApplication::exit(0);
}

frmUpChek *RousewickApp::updater() const
{
    return m_updater.data();
}
