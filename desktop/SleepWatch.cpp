// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepWatch.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace platform
{

SleepWatch::SleepWatch(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    m_watching = bus.isConnected() &&
                 bus.connect(QStringLiteral("org.freedesktop.login1"),
                             QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"),
                             QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void SleepWatch::holdSleep(bool hold)
{
    m_wantLock = hold;
    if (hold)
        takeLock();
    else
        m_lock = QDBusUnixFileDescriptor(); // closing it releases the lock
}

void SleepWatch::takeLock()
{
    if (!m_watching || m_lock.isValid())
        return;
    QDBusInterface manager(
        QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
        QStringLiteral("org.freedesktop.login1.Manager"), QDBusConnection::systemBus());
    const QDBusReply<QDBusUnixFileDescriptor> reply = manager.call(
        QStringLiteral("Inhibit"), QStringLiteral("sleep"), QStringLiteral("Rousewick"),
        QStringLiteral("Setting the computer to wake for the alarm"), QStringLiteral("delay"));
    if (reply.isValid())
        m_lock = reply.value();
}

void SleepWatch::prepareForSleep(bool sleeping)
{
    if (sleeping) {
        emit goingToSleep();
        m_lock = QDBusUnixFileDescriptor(); // done: the machine may sleep now
    } else {
        emit resumed();
        if (m_wantLock)
            takeLock();
    }
}

} // namespace platform
