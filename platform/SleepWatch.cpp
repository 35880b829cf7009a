// SPDX-License-Identifier: GPL-3.0-or-later
#include "SleepWatch.h"

#include <QDBusConnection>

namespace platform
{

SleepWatch::SleepWatch(QObject *parent) : QObject(parent)
{
    QDBusConnection bus = QDBusConnection::systemBus();
    // m_watching stays false when there is no system bus or the subscription fails; watching()
    // reports it.
    m_watching = bus.isConnected() &&
                 bus.connect(QStringLiteral("org.freedesktop.login1"),
                             QStringLiteral("/org/freedesktop/login1"),
                             QStringLiteral("org.freedesktop.login1.Manager"),
                             QStringLiteral("PrepareForSleep"), this, SLOT(prepareForSleep(bool)));
}

void SleepWatch::prepareForSleep(bool sleeping)
{
    // PrepareForSleep carries true before suspending and false after waking; only the waking edge
    // is passed on.
    if (!sleeping)
        emit resumed();
}

} // namespace platform
