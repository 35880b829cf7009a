// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QObject>
#include <QTimer>

#include <functional>

class TimeSource;

// Counts a span of wall-clock time from when it is started and calls `due` each time the span
// has passed, counting again from then. The wall clock decides, not the time the machine was
// awake, so a sleep through the span ends it at once on waking; a clock set back counts from
// the new time. Both the minute and the second timers are built on it.
class Countdown : public QObject
{
public:
    Countdown(const TimeSource &time, std::function<void()> due, QObject *parent = nullptr);

    void start();
    void stop();
    bool isActive() const { return m_active; }
    // Starts or stops; switching on what already runs leaves its count alone.
    void setActive(bool on)
    {
        if (on != m_active)
            on ? start() : stop();
    }
    // A new span counts from the last start.
    void setSpanMs(qint64 ms);
    QDateTime due() const { return m_started.addMSecs(m_spanMs); }
    // Calls `due` when the time has come; the poll calls it, tests call it after moving the clock.
    void checkDue();

private:
    void schedule();

    const TimeSource &m_time;
    std::function<void()> m_due;
    QTimer m_poll;
    QDateTime m_started;
    qint64 m_spanMs = 0;
    bool m_active = false;
};
