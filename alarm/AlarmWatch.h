// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>

#include <memory>

class AlarmEngine;
class TimeSource;
namespace desktop
{
class ClockChange;
class SleepWatch;
class WakeAlarm;
} // namespace desktop
namespace settings
{
class LastSeen;
} // namespace settings

// Keeps the alarms watched through what the desktop does to time: the computer going to sleep
// (held back until the wake helper has the alarm's instant) and waking, the wall clock set, and
// the program's own absence (the instant it last looked is kept, to look back from at the next
// start).
class AlarmWatch : public QObject
{
    Q_OBJECT
public:
    // `settingsPath`: the settings file, beside which the last-seen instant is kept.
    AlarmWatch(const QString &settingsPath, const TimeSource &time, bool wakeComputer,
               QObject *parent = nullptr);
    ~AlarmWatch() override;

    // When the alarms were last looked at before this start (now, at a first run).
    QDateTime lastSeenAtStart() const { return m_lastSeenAtStart; }
    // The engine is looked at again on a resume, before a sleep and when the clock is set, and
    // what it decided is kept.
    void attach(AlarmEngine &engine);
    // Wakes a suspended computer at `instant`; an invalid one: no more.
    void wakeFor(const QDateTime &instant);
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
};
