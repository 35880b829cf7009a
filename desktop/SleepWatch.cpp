// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepWatch.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

namespace desktop
{

// Subscribes to logind's PrepareForSleep only when the bus is connected. If the connection or
// subscription fails, m_watching stays false, and takeLock() then never asks for a lock.
SleepWatch::SleepWatch(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{
    m_watching =
        m_bus.isConnected() &&
        m_bus.connect(QStringLiteral("org.freedesktop.login1"),
                      QStringLiteral("/org/freedesktop/login1"),
                      QStringLiteral("org.freedesktop.login1.Manager"),
                      QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
    // Caps how long the delay lock is kept after goingToSleep() while the wake-up is not yet
    // confirmed. On timeout, letSleep() releases the lock.
    m_holdLimit.setSingleShot(true);
    m_holdLimit.setInterval(MaxHoldMs);
    connect(&m_holdLimit, &QTimer::timeout, this, &SleepWatch::letSleep);
}

void SleepWatch::holdSleep(bool hold)
{
    // The wish is kept so that a resume can take the lock again. While the machine is going to
    // sleep, a release waits for letSleep(), so the wake-up can still be set.
    m_wantLock = hold;
    if (hold)
        takeLock();
    else if (!m_goingToSleep)
        m_lock = QDBusUnixFileDescriptor(); // closing it releases the lock
}

void SleepWatch::takeLock()
{
    // At most one Inhibit call is in flight, and none is made while a lock is held.
    if (!m_watching || m_lock.isValid() || m_asking)
        return;
    m_asking = true;
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QStringLiteral("Inhibit"));
    call << QStringLiteral("sleep") << QStringLiteral("Rousewick")
         << tr("Setting the computer to wake for the alarm") << QStringLiteral("delay");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        m_asking = false;
        const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *w;
        // An answer that arrives after the hold was dropped, or once sleep has begun, is not kept,
        // so no lock lingers past its wish.
        if (reply.isValid() && m_wantLock && !m_goingToSleep)
            m_lock = reply.value();
    });
}

void SleepWatch::prepareForSleep(bool sleeping)
{
    if (sleeping) {
        m_goingToSleep = true;
        // Emitted first so that its handlers can aim the wake-up before readiness is asked.
        // Without m_ready, the lock goes at once.
        emit goingToSleep();
        // The wake-up is aimed; the machine sleeps once the helper has it (or it is late).
        if (m_ready && !m_ready())
            m_holdLimit.start();
        else
            letSleep();
    } else {
        // Clears any hold left from before the sleep. The lock was released, so it is asked for
        // again for the next sleep.
        letSleep();
        emit resumed();
        if (m_wantLock)
            takeLock();
    }
}

void SleepWatch::sleepReadyChanged()
{
    // Acts only while the hold limit runs; readiness that arrives at any other time changes
    // nothing.
    if (m_holdLimit.isActive() && (!m_ready || m_ready()))
        letSleep();
}

void SleepWatch::letSleep()
{
    m_holdLimit.stop();
    m_goingToSleep = false;
    // Also the hold limit's timeout slot, so stopping the timer here keeps a later timeout from
    // releasing a newer lock.
    m_lock = QDBusUnixFileDescriptor(); // done: the machine may sleep now
}

} // namespace desktop
