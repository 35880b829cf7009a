#include "MTimer.h"

#include "app/TimeSource.h"

#include <algorithm>

namespace
{
// Sleep and clock changes are noticed at the latest this long after they happen.
constexpr qint64 MaxPollMs = 15000;
} // namespace

MTimer::MTimer(const TimeSource &time, QObject *parent) : QObject(parent), m_time(time)
{
    m_poll.setSingleShot(true);
    m_poll.setTimerType(Qt::PreciseTimer);
    connect(&m_poll, &QTimer::timeout, this, &MTimer::checkDue);
}

void MTimer::setEnabled(bool on)
{
    if (on == m_enabled)
        return;
    m_enabled = on;
    if (on) {
        m_started = m_time.now();
        schedule();
    } else {
        m_poll.stop();
    }
}

void MTimer::setInterval(int16_t minutes)
{
    m_interval = minutes;
    if (m_enabled)
        schedule();
}

void MTimer::checkDue()
{
    if (!m_enabled)
        return;
    const QDateTime now = m_time.now();
    if (now < m_started)
        m_started = now; // the clock was set back: count from here
    if (now >= due()) {
        m_started = now;
        emit Tick();
    }
    if (m_enabled)
        schedule();
}

void MTimer::schedule()
{
    const qint64 left = m_time.now().msecsTo(due());
    m_poll.start(int(std::clamp<qint64>(left, 0, MaxPollMs)));
}
