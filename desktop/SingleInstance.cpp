// SPDX-License-Identifier: GPL-3.0-or-later
#include "SingleInstance.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include <cerrno>
#include <csignal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

namespace desktop
{

namespace
{

const QStringList kCommands = {QStringLiteral("show"),     QStringLiteral("snooze"),
                               QStringLiteral("shut-off"), QStringLiteral("quit"),
                               QStringLiteral("alarms"),   QStringLiteral("next")};

// ":0", ":0.0" and "unix:0" name the same X display; other names keep their letters.
QString displayKey()
{
    QString display = qEnvironmentVariable("DISPLAY");
    if (display.isEmpty() && !qEnvironmentVariable("WAYLAND_DISPLAY").isEmpty())
        return QStringLiteral("wayland-") +
               QFileInfo(qEnvironmentVariable("WAYLAND_DISPLAY")).fileName();
    if (display.isEmpty())
        return QStringLiteral("no-display");
    static const QRegularExpression local(QStringLiteral("^(?:unix)?:(\\d+)(?:\\.\\d+)?$"));
    if (const auto m = local.match(display); m.hasMatch())
        return QStringLiteral("x11-") + m.captured(1);
    display.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9._-]")), QStringLiteral("_"));
    return QStringLiteral("x11-") + display;
}

// Whoever is at the other end of the socket, as the kernel knows it: on both ends, only this
// user's own processes are talked to.
bool peerIsSameUser(QLocalSocket *socket)
{
    ucred credentials{};
    socklen_t size = sizeof credentials;
    if (getsockopt(int(socket->socketDescriptor()), SOL_SOCKET, SO_PEERCRED, &credentials, &size) !=
        0)
        return false;
    return credentials.uid == getuid();
}

// Whether a living process holds the lock, asked without taking it: taking it, even for a
// moment, could turn away a program that is starting.
// The name of the program running as `pid`, or empty text when there is none (or it is not
// this user's to look at).
QString programOf(qint64 pid)
{
    QString name = QFileInfo(QStringLiteral("/proc/%1/exe").arg(pid)).symLinkTarget();
    if (!name.isEmpty()) {
        name = QFileInfo(name).fileName();
        name.remove(QStringLiteral(" (deleted)")); // upgraded while it runs
        return name;
    }
    QFile comm(QStringLiteral("/proc/%1/comm").arg(pid));
    if (comm.open(QIODevice::ReadOnly))
        return QString::fromLocal8Bit(comm.readAll()).trimmed();
    return QString();
}

enum class LockState { Free, Held, Unreadable };

// Whether a living program of ours holds the lock. A lock left by a program that died, or
// naming a process that is now some other program (the number was used again), is free; a lock
// file that is there but cannot be read is being written by a program that is starting.
LockState lockState(const QString &lockPath)
{
    qint64 pid = 0;
    QString host, application;
    if (!QLockFile(lockPath).getLockInfo(&pid, &host, &application) || pid <= 0)
        return QFileInfo::exists(lockPath) ? LockState::Unreadable : LockState::Free;
    if (kill(pid_t(pid), 0) != 0 && errno != EPERM)
        return LockState::Free;
    const QString running = programOf(pid);
    // /proc/<pid>/comm holds 15 characters at most.
    if (running.isEmpty() || (running != application && running != application.left(15)))
        return LockState::Free;
    return LockState::Held;
}

// Why `folder` is not a folder of this user (a file, a link, another user's), or empty text;
// `mode` gets its permissions. The claim and a later start's hand-over both ask it.
QString ownershipProblem(const QString &folder, mode_t *mode)
{
    struct stat info {
    };
    if (lstat(QFile::encodeName(folder).constData(), &info) != 0 || !S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SingleInstance", "%1 is not a folder").arg(folder);
    if (info.st_uid != getuid())
        return QCoreApplication::translate("SingleInstance", "%1 belongs to another user")
            .arg(folder);
    *mode = info.st_mode;
    return {};
}

} // namespace

QString SingleInstance::rendezvousPath()
{
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty())
        runtime = QStringLiteral("/tmp/rousewick-runtime-%1").arg(getuid());
    return runtime + QStringLiteral("/rousewick/") + displayKey();
}

// The runtime folder the rendezvous lives in must be the user's alone: in a folder another user
// owns or may write in, a stranger could put a socket of theirs in the program's place.
static QString runtimeFolderProblem(const QString &runtime)
{
    struct stat info {
    };
    if (lstat(QFile::encodeName(runtime).constData(), &info) != 0)
        return QString(); // not there yet: made private below
    if (!S_ISDIR(info.st_mode))
        return QCoreApplication::translate("SingleInstance",
                                           "the runtime folder %1 is not a folder")
            .arg(runtime);
    if (info.st_uid != getuid())
        return QCoreApplication::translate("SingleInstance",
                                           "the runtime folder %1 belongs to another user")
            .arg(runtime);
    if ((info.st_mode & 077) != 0)
        return QCoreApplication::translate(
                   "SingleInstance",
                   "the runtime folder %1 is open to other users (mode %2, not 0700)")
            .arg(runtime, QString::number(info.st_mode & 07777, 8));
    return QString();
}

bool SingleInstance::securePrivateFolder(const QString &folder, QString *error)
{
    if (const QString problem = runtimeFolderProblem(QFileInfo(folder).path());
        !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    const QByteArray path = QFile::encodeName(folder);
    if (mkdir(path.constData(), 0700) != 0 && errno == ENOENT) {
        // The runtime folder itself is missing (no XDG_RUNTIME_DIR): make it, private. Only a
        // folder made here is ever given new permissions.
        const QByteArray parent = QFile::encodeName(QFileInfo(folder).path());
        if (mkdir(parent.constData(), 0700) != 0 && errno != EEXIST) {
            *error = QCoreApplication::translate("SingleInstance", "cannot make %1: %2")
                         .arg(QFileInfo(folder).path(), qt_error_string(errno));
            return false;
        }
    }
    if (mkdir(path.constData(), 0700) != 0 && errno != EEXIST) {
        *error = QCoreApplication::translate("SingleInstance", "cannot make %1: %2")
                     .arg(folder, qt_error_string(errno));
        return false;
    }
    mode_t mode = 0;
    if (const QString problem = ownershipProblem(folder, &mode); !problem.isEmpty()) {
        *error = problem;
        return false;
    }
    if ((mode & 077) != 0 && chmod(path.constData(), 0700) != 0) {
        *error =
            QCoreApplication::translate("SingleInstance", "%1 is open to other users").arg(folder);
        return false;
    }
    return true;
}

SingleInstance::SingleInstance(QString path) : m_path(std::move(path))
{
    m_server.setSocketOptions(QLocalServer::UserAccessOption);
    connect(&m_server, &QLocalServer::newConnection, this, &SingleInstance::serve);
}

// What the claim made goes with the program: the socket, the lock, and the folder they were in
// once it is empty (another display's program may still use it).
SingleInstance::~SingleInstance()
{
    m_server.close();
    if (!m_lock)
        return;
    QFile::remove(m_path);
    m_lock.reset();
    ::rmdir(QFile::encodeName(QFileInfo(m_path).path()).constData());
}

bool SingleInstance::claim(QString *error)
{
    error->clear();
    if (!securePrivateFolder(QFileInfo(m_path).path(), error))
        return false;
    m_lock = std::make_unique<QLockFile>(m_path + QStringLiteral(".lock"));
    // Only a dead owner makes the lock stale: a program may run for months.
    m_lock->setStaleLockTime(0);
    if (!m_lock->tryLock(0)) {
        if (m_lock->error() != QLockFile::LockFailedError)
            *error =
                QCoreApplication::translate("SingleInstance", "cannot lock %1.lock").arg(m_path);
        m_lock.reset();
        return false;
    }
    // A socket left by a program that died is ours to replace: we hold the lock.
    QLocalServer::removeServer(m_path);
    if (!m_server.listen(m_path)) {
        *error = QCoreApplication::translate("SingleInstance", "cannot listen on %1: %2")
                     .arg(m_path, m_server.errorString());
        m_lock.reset();
        return false;
    }
    return true;
}

void SingleInstance::serve()
{
    while (QLocalSocket *socket = m_server.nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        // A peer that never sends a whole command is not held for ever, nor are many at once.
        if (!peerIsSameUser(socket) || m_peers >= SingleInstance::MaxPeers) {
            socket->abort();
            socket->deleteLater();
            continue;
        }
        ++m_peers;
        connect(socket, &QObject::destroyed, this, [this] { --m_peers; });
        QTimer::singleShot(m_peerTimeoutMs, socket, [socket] { socket->abort(); });
        connect(socket, &QLocalSocket::readyRead, socket, [this, socket] {
            if (!socket->canReadLine()) {
                if (socket->bytesAvailable() > 64)
                    socket->abort(); // no command is that long
                return;
            }
            const QString command = QString::fromUtf8(socket->readLine(64)).trimmed();
            const bool known = kCommands.contains(command);
            // A question is answered with its answer; a command with "ok".
            QByteArray reply = known ? QByteArray("ok") : QByteArray("unknown command");
            if (known && m_answer)
                if (const QByteArray answer = m_answer(command); !answer.isEmpty())
                    reply = answer;
            socket->write(reply + '\n');
            socket->flush();
            socket->disconnectFromServer();
            if (known)
                emit commandReceived(command);
        });
    }
}

SingleInstance::Answer SingleInstance::send(const QString &path, const QByteArray &command,
                                            int timeoutMs)
{
    Answer answer;
    // Talk only to a rendezvous in a folder of ours that nobody else can enter.
    const QString folder = QFileInfo(path).path();
    if (const QString problem = runtimeFolderProblem(QFileInfo(folder).path());
        !problem.isEmpty()) {
        answer.error = QCoreApplication::translate("SingleInstance",
                                                   "%1 is not a private folder of this user: %2")
                           .arg(folder, problem);
        return answer;
    }
    if (QFileInfo(path).exists() || QFileInfo(folder).exists()) {
        mode_t mode = 0;
        if (!ownershipProblem(folder, &mode).isEmpty() || (mode & 077) != 0) {
            answer.error = QCoreApplication::translate("SingleInstance",
                                                       "%1 is not a private folder of this user")
                               .arg(folder);
            return answer;
        }
    }
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    // A program that is starting holds the lock a moment before it listens: try again briefly.
    // "Not running" is said only when the lock has stayed free for a moment, since a program
    // starting on the leftovers of one that died clears the old lock before taking its own.
    int freeLooks = 0;
    for (;;) {
        socket.connectToServer(path);
        if (socket.waitForConnected(qMax(1, timeoutMs - int(clock.elapsed()))))
            break;
        const LockState lock = lockState(path + QStringLiteral(".lock"));
        freeLooks = lock == LockState::Free ? freeLooks + 1 : 0;
        if (freeLooks >= 4) {
            answer.error = QCoreApplication::translate(
                "SingleInstance", "Rousewick is not running for this user and display");
            answer.notRunning = true;
            return answer;
        }
        if (clock.elapsed() >= timeoutMs) {
            answer.error = QCoreApplication::translate("SingleInstance",
                                                       "the running program does not answer");
            return answer;
        }
        QThread::msleep(50);
    }
    if (!peerIsSameUser(&socket)) {
        answer.error = QCoreApplication::translate("SingleInstance",
                                                   "the program listening at %1 is another user's")
                           .arg(path);
        return answer;
    }
    socket.write(command + '\n');
    socket.flush();
    while (!socket.canReadLine() && socket.state() == QLocalSocket::ConnectedState &&
           clock.elapsed() < timeoutMs)
        socket.waitForReadyRead(qMax(1, timeoutMs - int(clock.elapsed())));
    answer.reply = socket.readLine().trimmed();
    answer.delivered = !answer.reply.isEmpty();
    if (!answer.delivered)
        answer.error =
            QCoreApplication::translate("SingleInstance", "the running program does not answer");
    return answer;
}

} // namespace desktop
