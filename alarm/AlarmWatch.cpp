// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmWatch.h"

#include "alarm/AlarmEngine.h"
#include "core/TimeSource.h"
#include "desktop/ClockChange.h"
#include "desktop/MediaPlayers.h"
#include "desktop/SleepWatch.h"
#include "desktop/WakeAlarm.h"
#include "settings/LastSeen.h"
#include "sound/OutputLevel.h"

#include <cstdio>

AlarmWatch::AlarmWatch(const QString &settingsPath, const TimeSource &time, bool wakeComputer,
                       bool actOnDesktop, QObject *parent)
    : QObject(parent), m_lastSeen(std::make_unique<settings::LastSeen>(settingsPath))
{
    if (actOnDesktop) {
        m_outputRaise = std::make_unique<sound::OutputRaise>();
        m_players = std::make_unique<desktop::MediaPlayers>();
    }
    // Before anything is armed (arming keeps the present instant). Without one (a first run),
    // from now: an alarm second that passes while the program starts still rings.
    QString problem;
    m_lastSeenAtStart = m_lastSeen->read(&problem);
    if (!problem.isEmpty())
        keepLastSeenProblem(problem);
    if (!m_lastSeenAtStart.isValid())
        m_lastSeenAtStart = time.now();
    if (wakeComputer) {
        m_wake = std::make_unique<desktop::WakeAlarm>();
        connect(m_wake.get(), &desktop::WakeAlarm::unavailableFound, this,
                &AlarmWatch::tellWakeProblem);
        if (!wakeNote().isEmpty()) // known at once: the windows show it as they load
            tellWakeProblem();
    }
}

AlarmWatch::~AlarmWatch() = default;

void AlarmWatch::attach(AlarmEngine &engine)
{
    connect(&engine, &AlarmEngine::looked, this, &AlarmWatch::keepLastSeen);
    // Back from suspend: look at the alarm at once, not at the next tick.
    m_sleepWatch = std::make_unique<desktop::SleepWatch>();
    const auto lookAgain = [&engine] {
        if (engine.watching())
            engine.Timer1_Timer();
    };
    connect(m_sleepWatch.get(), &desktop::SleepWatch::resumed, &engine, lookAgain);
    // About to sleep: the wake-up is worked out again (the alarm or the clock may have changed
    // since), before the lock that held the sleep back is let go...
    connect(m_sleepWatch.get(), &desktop::SleepWatch::goingToSleep, &engine, lookAgain);
    // ... and the lock is let go only once the helper has the new instant.
    if (m_wake) {
        m_sleepWatch->setSleepReady([this] { return m_wake->settled(); });
        connect(m_wake.get(), &desktop::WakeAlarm::answered, m_sleepWatch.get(),
                &desktop::SleepWatch::sleepReadyChanged);
    }
    // The wall clock was set: the wake is aimed again at once.
    m_clockChange = std::make_unique<desktop::ClockChange>();
    connect(m_clockChange.get(), &desktop::ClockChange::changed, &engine, lookAgain);
}

void AlarmWatch::wakeFor(const QDateTime &instant)
{
    if (!m_wake)
        return;
    m_wake->wakeFor(instant);
    if (m_sleepWatch)
        m_sleepWatch->holdSleep(instant.isValid());
}

void AlarmWatch::fillParts(AlarmEngine::Parts &parts)
{
    parts.wakeFor = [this](const QDateTime &instant) { wakeFor(instant); };
    if (m_outputRaise) {
        parts.raiseOutput = [this](int percent) {
            m_outputRaise->raise(AlarmRules::OutputFloorPercent, percent);
        };
        parts.restoreOutput = [this] { m_outputRaise->restore(); };
    }
    if (m_players) {
        parts.pausePlayers = [this] { m_players->pausePlaying(); };
        parts.resumePlayers = [this] { m_players->resumePaused(); };
    }
}

void AlarmWatch::programEnds()
{
    if (m_outputRaise)
        m_outputRaise->restoreNow(500);
    if (m_players)
        m_players->resumePaused();
}

QString AlarmWatch::wakeNote() const
{
    if (!m_wake || m_wake->unavailable().isEmpty())
        return QString();
    return tr("Cannot wake this computer from sleep: %1.").arg(m_wake->unavailable());
}

// Found at the start (or said by the helper later): shown as a line in Alarm Setup and in the
// tray icon's tip, never as a box that takes the next key; the way out is printed once.
void AlarmWatch::tellWakeProblem()
{
    const QString why = m_wake->unavailable();
    QString text = wakeNote() + QLatin1Char(' ') +
                   tr("Keep the computer awake (do not suspend it, keep the lid open) until the "
                      "alarm rings.");
    if (why.contains(QLatin1String("cap_wake_alarm")) ||
        why.contains(QLatin1String("rousewick-wake")))
        text += QLatin1Char(' ') +
                tr("Installing Rousewick's package gives it the right to wake the "
                   "computer; or, as root: setcap cap_wake_alarm+ep %1")
                    .arg(desktop::WakeAlarm::helperPath().isEmpty()
                             ? QStringLiteral("/usr/libexec/rousewick/rousewick-wake")
                             : desktop::WakeAlarm::helperPath());
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
    emit wakeProblemFound();
}

void AlarmWatch::keepLastSeen(const QDateTime &now, bool decided)
{
    if (!decided)
        return;
    QString error;
    if (!m_lastSeen->write(now, &error))
        keepLastSeenProblem(error);
}

// Said once for each new trouble, not at every alarm looked at.
void AlarmWatch::keepLastSeenProblem(const QString &why)
{
    if (why == m_lastSeenProblem)
        return;
    m_lastSeenProblem = why;
    std::fprintf(stderr, "rousewick: %s\n",
                 qPrintable(tr("cannot keep when the alarms were last looked at in %1 (%2); after "
                               "a restart, alarms missed meanwhile may not be told.")
                                .arg(m_lastSeen->filePath(), why)));
}
