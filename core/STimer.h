// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Countdown.h"

#include <QObject>

#include <cstdint>

class TimeSource;

// A repeating timer counted in whole seconds of wall-clock time. It ticks every Interval seconds
// for as long as it stays enabled; switching it on while it runs does not restart the count. An
// Interval below 1 counts as 1 second.
class STimer : public QObject
{
    Q_OBJECT
public:
    explicit STimer(const TimeSource &time, QObject *parent = nullptr);

    bool Enabled() const { return m_countdown.isActive(); }
    void setEnabled(bool on) { m_countdown.setActive(on); }
    int16_t Interval() const { return m_interval; }
    void setInterval(int16_t seconds);
    // Ticks when the next second count is complete; tests call it after moving the clock.
    void checkDue() { m_countdown.checkDue(); }

signals:
    void Tick();

private:
    Countdown m_countdown;
    int16_t m_interval = 2;
};
