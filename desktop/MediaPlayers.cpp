// SPDX-License-Identifier: GPL-3.0-or-later
#include "MediaPlayers.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>

namespace desktop
{

namespace
{

// The object path and player interface that every MPRIS player serves.
const QString PlayerPath = QStringLiteral("/org/mpris/MediaPlayer2");
const QString PlayerInterface = QStringLiteral("org.mpris.MediaPlayer2.Player");

} // namespace

MediaPlayers::MediaPlayers(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{
}

void MediaPlayers::pausePlaying()
{
    // Without a bus connection nothing is listed, and m_pausing stays as it was.
    if (!m_bus.isConnected())
        return;
    // Set before the bus names are listed. resumePaused clears it, so a list or status reply that
    // arrives after the resume pauses nothing.
    m_pausing = true;
    const QDBusMessage list = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("ListNames"));
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(list, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> names = *w;
        if (names.isError() || !m_pausing)
            return;
        // Each name starting with Prefix is asked for its status; other bus names are skipped.
        for (const QString &name : names.value())
            if (name.startsWith(Prefix))
                pauseIfPlaying(name);
    });
}

// Asked first, so that a player that is paused or stopped is left as it is, and not started
// again after the alarm.
void MediaPlayers::pauseIfPlaying(const QString &name)
{
    QDBusMessage get = QDBusMessage::createMethodCall(
        name, PlayerPath, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    // Properties.Get of the Player interface's PlaybackStatus; only the exact text "Playing" leads
    // to a pause.
    get << PlayerInterface << QStringLiteral("PlaybackStatus");
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(get, CallTimeoutMs), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, name](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                const QDBusPendingReply<QDBusVariant> status = *w;
                if (status.isError() || !m_pausing ||
                    status.value().variant().toString() != QLatin1String("Playing"))
                    return;
                // Pause is sent without waiting for its reply, and the player is recorded as
                // paused whatever that reply turns out to be.
                m_bus.asyncCall(QDBusMessage::createMethodCall(name, PlayerPath, PlayerInterface,
                                                               QStringLiteral("Pause")),
                                CallTimeoutMs);
                m_paused.insert(name);
                emit paused(name);
            });
}

void MediaPlayers::resumePaused()
{
    m_pausing = false;
    // Each player recorded since the last resume is sent Play and announced. The record is cleared
    // afterwards, so a second call resumes nothing.
    for (const QString &name : std::as_const(m_paused)) {
        m_bus.asyncCall(QDBusMessage::createMethodCall(name, PlayerPath, PlayerInterface,
                                                       QStringLiteral("Play")),
                        CallTimeoutMs);
        emit resumed(name);
    }
    m_paused.clear();
}

} // namespace desktop
