// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Countdown.h"

#include <QDateTime>
#include <QObject>

#include <cstdint>

class TimeSource;

// A timer counted in whole minutes of wall-clock time: it ticks once Interval minutes have
// passed since it was switched on, also when the machine slept in between (a plain QTimer counts
// only the time the machine was awake). The owner switches it off in its tick handler; left on,
// it ticks again after another Interval. An Interval below 1 ticks at the next check.
class MTimer : public QObject
{
    Q_OBJECT
public:
    explicit MTimer(const TimeSource &time, QObject *parent = nullptr);

    bool Enabled() const { return m_countdown.isActive(); }
    void setEnabled(bool on) { m_countdown.setActive(on); }
    int16_t Interval() const { return m_interval; }
    // A new interval counts from the moment the timer was switched on.
    void setInterval(int16_t minutes);
    bool timerloop() const { return m_timerloop; }
    void setTimerloop(bool loop) { m_timerloop = loop; }

    QDateTime due() const { return m_countdown.due(); }
    // Ticks when the due time has come; the poll calls it, tests call it after moving the clock.
    void checkDue() { m_countdown.checkDue(); }

signals:
    void Tick();

private:
    Countdown m_countdown;
    bool m_timerloop = false;
    int16_t m_interval = 10;
};
