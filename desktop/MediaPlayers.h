// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QObject>
#include <QSet>
#include <QString>

namespace desktop
{

// The media players of the session (those that speak MPRIS on the session bus): those playing
// are paused while an alarm rings, and those, and only those, are told to play again after it.
// Every call is asynchronous with a short timeout: a player that vanished or answers nothing
// costs nothing and is never waited for.
class MediaPlayers : public QObject
{
    Q_OBJECT
public:
    explicit MediaPlayers(QObject *parent = nullptr)
        : MediaPlayers(QDBusConnection::sessionBus(), parent)
    {
    }
    MediaPlayers(QDBusConnection bus, QObject *parent);

    static constexpr int CallTimeoutMs = 1000;
    static inline const QString Prefix = QStringLiteral("org.mpris.MediaPlayer2.");

    // Pauses every player that plays now.
    void pausePlaying();
    // Tells the players paused here to play again, and forgets them.
    void resumePaused();
    // The players paused here and not yet resumed (by their bus names).
    QSet<QString> paused() const { return m_paused; }

signals:
    // A player was paused, or told to play again (tests watch this).
    void paused(const QString &name);
    void resumed(const QString &name);

private:
    void pauseIfPlaying(const QString &name);

    QDBusConnection m_bus;
    QSet<QString> m_paused;
    bool m_pausing = false; // between pausePlaying() and resumePaused()
};

} // namespace desktop
