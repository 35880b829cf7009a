/*
 * Keeps a QTimer in step with the enabled flag and the interval, whose changes restart it while
 * enabled.
 */
#include "STimer.h"

#include <algorithm>

STimer::STimer(QObject *parent) : QObject(parent)
{
    m_timer.setTimerType(Qt::CoarseTimer);
    connect(&m_timer, &QTimer::timeout, this, &STimer::Tick);
}

void STimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on)
        restart();
    else
        m_timer.stop();
}

void STimer::setInterval(int16_t seconds)
{
    m_interval = seconds;
    if (m_enabled)
        restart();
}

void STimer::restart()
{
    // An interval of 2 starts the QTimer at 2000 ms.
    m_timer.start(std::max<int>(1, m_interval) * 1000);
}
