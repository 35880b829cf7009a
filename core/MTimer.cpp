// SPDX-License-Identifier: GPL-3.0-or-later
#include "MTimer.h"

MTimer::MTimer(const TimeSource &time, QObject *parent)
    : QObject(parent), m_countdown(time, [this] { emit Tick(); })
{
    // Widening to qint64 keeps the millisecond span exact; the default 10 minutes gives 600000 ms.
    m_countdown.setSpanMs(qint64(m_interval) * 60 * 1000);
}

void MTimer::setInterval(int16_t minutes)
{
    m_interval = minutes;
    m_countdown.setSpanMs(qint64(minutes) * 60 * 1000);
}
