#include "STimer.h"

#include <algorithm>

STimer::STimer(const TimeSource &time, QObject *parent)
    : QObject(parent), m_countdown(time, [this] { emit Tick(); })
{
    setInterval(m_interval);
}

void STimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        m_countdown.start();
    else
        m_countdown.stop();
}

void STimer::setInterval(int16_t seconds)
{
    m_interval = seconds;
    m_countdown.setSpanMs(std::max<qint64>(1, seconds) * 1000);
    if (m_enabled)
        m_countdown.start(); // a new interval counts afresh, as it always has
}
