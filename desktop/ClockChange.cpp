// SPDX-License-Identifier: GPL-3.0-or-later
#include "ClockChange.h"

#include <QSocketNotifier>

#include <cerrno>
#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

namespace desktop
{

ClockChange::ClockChange(QObject *parent) : QObject(parent)
{
    m_fd = timerfd_create(CLOCK_REALTIME, TFD_NONBLOCK | TFD_CLOEXEC);
    if (m_fd < 0)
        return;
    m_notifier = new QSocketNotifier(m_fd, QSocketNotifier::Read, this);
    connect(m_notifier, &QSocketNotifier::activated, this, &ClockChange::readable);
    arm();
}

ClockChange::~ClockChange()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

// A timer set far in the future, on the wall clock, that the kernel cancels when the clock is
// set.
void ClockChange::arm()
{
    itimerspec far{};
    far.it_value.tv_sec = INT32_MAX;
    if (timerfd_settime(m_fd, TFD_TIMER_ABSTIME | TFD_TIMER_CANCEL_ON_SET, &far, nullptr) != 0) {
        m_notifier->setEnabled(false);
        ::close(m_fd);
        m_fd = -1;
    }
}

void ClockChange::readable()
{
    uint64_t expirations = 0;
    const ssize_t n = ::read(m_fd, &expirations, sizeof expirations);
    if (n < 0 && errno == ECANCELED) {
        arm();
        emit changed();
    } else if (n < 0 && errno == EAGAIN) {
        return;
    } else {
        arm(); // it cannot expire before 2038; set it again if it ever does
    }
}

} // namespace desktop
