// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmEngine.h"

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class TimeSource;
namespace desktop
{
class ClockChange;
class MediaPlayers;
class SleepWatch;
class WakeAlarm;
} // namespace desktop
namespace settings
{
class LastSeen;
} // namespace settings
namespace sound
{
class OutputRaise;
} // namespace sound

// Keeps the alarms watched through what the desktop does to time: the computer going to sleep
// (held back until the wake helper has the alarm's instant) and waking, the wall clock set, and
// the program's own absence (the instant it last looked is kept, to look back from at the next
// start). With `actOnDesktop`, it also brings up a muted or quiet output for a ring and pauses
// the session's media players, and puts both back after.
class AlarmWatch : public QObject
{
    Q_OBJECT
public:
    // `settingsPath`: the settings file, beside which the last-seen instant is kept.
    AlarmWatch(const QString &settingsPath, const TimeSource &time, bool wakeComputer,
               bool actOnDesktop, QObject *parent = nullptr);
    ~AlarmWatch() override;

    // When the alarms were last looked at before this start (now, at a first run).
    QDateTime lastSeenAtStart() const { return m_lastSeenAtStart; }
    // The engine is looked at again on a resume, before a sleep and when the clock is set, and
    // what it decided is kept.
    void attach(AlarmEngine &engine);
    // Wakes a suspended computer at `instant`; an invalid one: no more.
    void wakeFor(const QDateTime &instant);
    // The engine's ways to the desktop: waking the computer, the output, the players.
    void fillParts(AlarmEngine::Parts &parts);
    // The program ends, perhaps while an alarm rings: the output goes back as it was (waited
    // for, briefly) and the players paused play again.
    void programEnds();
    // Why the computer cannot be woken from sleep for the alarm; empty when it can be.
    QString wakeNote() const;

signals:
    // The computer turned out not to be wakeable (wakeNote() says why).
    void wakeProblemFound();

private:
    void tellWakeProblem();
    void keepLastSeen(const QDateTime &now, bool decided);
    void keepLastSeenProblem(const QString &why);

    std::unique_ptr<settings::LastSeen> m_lastSeen;
    QDateTime m_lastSeenAtStart;
    QString m_lastSeenProblem; // last said, so it is said once
    std::unique_ptr<desktop::WakeAlarm> m_wake;
    std::unique_ptr<desktop::SleepWatch> m_sleepWatch;
    std::unique_ptr<desktop::ClockChange> m_clockChange;
    std::unique_ptr<sound::OutputRaise> m_outputRaise;
    std::unique_ptr<desktop::MediaPlayers> m_players;
};
