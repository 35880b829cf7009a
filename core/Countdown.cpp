// SPDX-License-Identifier: GPL-3.0-or-later
#include "Countdown.h"

#include "core/TimeSource.h"

#include <algorithm>

namespace
{
// Sleep and clock changes are noticed at the latest this long after they happen.
constexpr qint64 MaxPollMs = 15000;
} // namespace

Countdown::Countdown(const TimeSource &time, std::function<void()> due, QObject *parent)
    : QObject(parent), m_time(time), m_due(std::move(due))
{
    m_poll.setSingleShot(true);
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &Countdown::checkDue);
}

void Countdown::start()
{
    m_active = true;
    m_started = m_time.now();
    schedule();
}

void Countdown::stop()
{
    m_active = false;
    m_poll.stop();
}

void Countdown::setSpanMs(qint64 ms)
{
    m_spanMs = ms;
    if (m_active)
        schedule();
}

void Countdown::checkDue()
{
    if (!m_active)
        return;
    const QDateTime now = m_time.now();
    if (now < m_started)
        m_started = now; // the clock was set back: count from here
    if (now >= due()) {
        m_started = now;
        m_due();
    }
    if (m_active)
        schedule();
}

void Countdown::schedule()
{
    const qint64 left = m_time.now().msecsTo(due());
    m_poll.start(int(std::clamp<qint64>(left, 0, MaxPollMs)));
}
