// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QLocalServer>
#include <QLockFile>
#include <QObject>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

namespace desktop
{

// One running program per user and display. The first start claims a rendezvous in the user's
// runtime folder (owner-only); later starts hand their request to it over a local socket and
// end. Only processes of the same user are listened to.
class SingleInstance : public QObject
{
    Q_OBJECT
public:
    // "$XDG_RUNTIME_DIR/rousewick/<display>": the display's name made fit for a file name.
    static QString rendezvousPath();

    explicit SingleInstance(QString path = rendezvousPath());
    ~SingleInstance() override;

    // Becomes the running program. False when another one holds the rendezvous (or it cannot
    // be made safe; then `error` says why and `error` is empty when another simply runs).
    bool claim(QString *error);

    struct Answer {
        bool delivered = false;
        QByteArray reply;        // "ok" when the running program took the command
        QString error;           // why nothing was delivered
        bool notRunning = false; // ...because no program of ours holds the rendezvous
    };
    // Hands a command to the running program, waiting at most `timeoutMs` for it to answer.
    static Answer send(const QString &path, const QByteArray &command, int timeoutMs = 5000);

    // The folder of the rendezvous: made when missing, refused unless it is ours and private.
    static bool securePrivateFolder(const QString &folder, QString *error);

    // How long a later start may take to send its whole command before it is dropped.
    static constexpr int PeerTimeoutMs = 3000;
    void setPeerTimeoutMs(int ms) { m_peerTimeoutMs = ms; }
    static constexpr int MaxPeers = 16;

    // Answers a question ("next") with text of its own instead of "ok"; empty: "ok".
    void setAnswer(std::function<QByteArray(const QString &command)> answer)
    {
        m_answer = std::move(answer);
    }

signals:
    // A later start asked for this ("show", "snooze", "shut-off", "quit", "alarms", "next");
    // answered already.
    void commandReceived(const QString &command);

private:
    void serve();

    QString m_path;
    std::unique_ptr<QLockFile> m_lock;
    QLocalServer m_server;
    std::function<QByteArray(const QString &)> m_answer;
    int m_peers = 0; // later starts connected and not yet answered
    int m_peerTimeoutMs = PeerTimeoutMs;
};

} // namespace desktop
