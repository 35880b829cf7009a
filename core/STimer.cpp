// SPDX-License-Identifier: GPL-3.0-or-later
#include "STimer.h"

#include <algorithm>

STimer::STimer(const TimeSource &time, QObject *parent)
    : QObject(parent), m_countdown(time, [this] { emit Tick(); })
{
    setInterval(m_interval);
}

void STimer::setInterval(int16_t seconds)
{
    m_interval = seconds;
    m_countdown.setSpanMs(std::max<qint64>(1, seconds) * 1000);
    if (m_countdown.isActive())
        m_countdown.start(); // a new interval counts afresh, as it always has
}
