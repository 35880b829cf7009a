// SPDX-License-Identifier: GPL-3.0-or-later
#include "WakeAlarm.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include <cstdio>
#include <cstdlib>
#include <linux/capability.h>
#include <sys/xattr.h>
#include <systemd/sd-login.h>
#include <unistd.h>

namespace desktop
{

WakeAlarm::WakeAlarm(QObject *parent) : QObject(parent), m_unavailable(lookWhyNot()) {}

WakeAlarm::~WakeAlarm()
{
    wakeFor(QDateTime());
}

QString WakeAlarm::helperPath()
{
    const QString here = QCoreApplication::applicationDirPath();
    for (const QString &candidate :
         {here + QStringLiteral("/rousewick-wake"),
          here + QStringLiteral("/../libexec/rousewick/rousewick-wake")}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    return QString();
}

namespace
{

bool hasRealTimeClock()
{
    return !QDir(QStringLiteral("/sys/class/rtc"))
                .entryList({QStringLiteral("rtc*")}, QDir::AllEntries | QDir::System)
                .isEmpty();
}

// Whether the file carries the capability to set waking timers (a file capability, as setcap
// gives it).
bool carriesWakeRight(const QString &path)
{
    vfs_ns_cap_data caps{};
    const ssize_t n =
        ::getxattr(QFile::encodeName(path).constData(), "security.capability", &caps, sizeof caps);
    if (n < ssize_t(XATTR_CAPS_SZ_2))
        return false;
    constexpr int bit = CAP_WAKE_ALARM;
    return caps.data[bit / 32].permitted & (1u << (bit % 32));
}

// Whether this program runs in a local session on a seat: the helper serves no other.
bool sitsAtASeat()
{
    char *session = nullptr;
    if (sd_pid_get_session(::getpid(), &session) < 0 || !session)
        return false;
    char *seat = nullptr;
    const bool onSeat = sd_session_get_seat(session, &seat) >= 0 && seat && *seat;
    const bool remote = sd_session_is_remote(session) > 0;
    std::free(seat);
    std::free(session);
    return onSeat && !remote;
}

} // namespace

QString WakeAlarm::lookWhyNot()
{
    if (qEnvironmentVariable("ROUSEWICK_WAKE_CLOCK") == QLatin1String("realtime"))
        return QString();
    const QString helper = helperPath();
    if (helper.isEmpty())
        return QCoreApplication::translate("WakeAlarm",
                                           "its helper rousewick-wake is not installed beside it");
    if (!sitsAtASeat())
        return QCoreApplication::translate(
            "WakeAlarm", "only a user at this computer's own seat may set it to wake (not a "
                         "remote login or a service)");
    if (!hasRealTimeClock())
        return QCoreApplication::translate("WakeAlarm",
                                           "this computer has no real-time clock that can wake it");
    if (::getuid() != 0 && !carriesWakeRight(helper))
        return QCoreApplication::translate(
            "WakeAlarm", "it lacks the right to wake the computer (the capability "
                         "cap_wake_alarm)");
    return QString();
}

void WakeAlarm::wakeFor(const QDateTime &instant)
{
    m_instant = instant;
    if (!instant.isValid()) {
        if (m_helper) {
            // Its input closes, and with it the helper; no waiting here. It stays ours until it
            // has gone, so one still ending as the program ends is ended and freed with us.
            m_helper->closeWriteChannel();
            m_helper->disconnect(this);
            connect(m_helper, &QProcess::finished, m_helper, &QObject::deleteLater);
            if (m_helper->state() == QProcess::NotRunning)
                m_helper->deleteLater();
            m_helper = nullptr;
        }
        m_sent = m_answered = 0;
        return;
    }
    if (!m_unavailable.isEmpty())
        return;
    if (!m_helper)
        start();
    send();
}

void WakeAlarm::start()
{
    const QString path = helperPath();
    if (path.isEmpty()) {
        m_unavailable = QCoreApplication::translate(
            "WakeAlarm", "its helper rousewick-wake is not installed beside it");
        emit unavailableFound(m_unavailable);
        return;
    }
    m_helper = new QProcess(this);
    m_helper->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    QStringList arguments;
    // For tests on machines that cannot wake: an ordinary clock in the waking one's place.
    if (qEnvironmentVariable("ROUSEWICK_WAKE_CLOCK") == QLatin1String("realtime"))
        arguments << QStringLiteral("--clock") << QStringLiteral("realtime");
    connect(m_helper, &QProcess::readyReadStandardOutput, this, &WakeAlarm::readAnswers);
    connect(m_helper, &QProcess::finished, this, [this] {
        // It woke the computer (or gave up): the next alarm starts another.
        readAnswers();
        if (m_helper)
            m_helper->deleteLater();
        m_helper = nullptr;
        m_sent = m_answered = 0;
        emit answered();
    });
    connect(m_helper, &QProcess::errorOccurred, this, [this](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart || !m_unavailable.isEmpty())
            return;
        m_unavailable =
            QCoreApplication::translate("WakeAlarm", "its helper %1 cannot be started (%2)")
                .arg(helperPath(), m_helper->errorString());
        emit unavailableFound(m_unavailable);
    });
    m_helper->start(path, arguments);
}

void WakeAlarm::send()
{
    if (!m_helper || !m_instant.isValid())
        return;
    const qint64 at = m_instant.toSecsSinceEpoch();
    if (at == m_sent)
        return;
    m_sent = at;
    m_helper->write(QByteArray::number(at) + '\n');
}

void WakeAlarm::readAnswers()
{
    if (!m_helper)
        return;
    while (m_helper->canReadLine()) {
        const QString line = QString::fromUtf8(m_helper->readLine()).trimmed();
        std::fprintf(stderr, "rousewick-wake: %s\n", qPrintable(line));
        if (line.startsWith(QLatin1String("unavailable: ")) && m_unavailable.isEmpty()) {
            m_unavailable = line.mid(13);
            emit unavailableFound(m_unavailable);
        }
        // A good instant the timer could not be set for is no wake: the computer cannot be
        // woken, and the user is told why, as for a helper that cannot start.
        if (line.startsWith(QLatin1String("failed: ")) && m_unavailable.isEmpty()) {
            m_unavailable =
                QCoreApplication::translate("WakeAlarm", "its waking timer could not be set: %1")
                    .arg(line.section(QLatin1Char(' '), 2));
            emit unavailableFound(m_unavailable);
        }
        // "set <instant> …" and "failed: <instant> …" answer for that instant; a refusal
        // answers for the last one sent.
        if (line.startsWith(QLatin1String("set ")) || line.startsWith(QLatin1String("failed: ")))
            m_answered = line.section(QLatin1Char(' '), 1, 1).toLongLong();
        else if (line.startsWith(QLatin1String("refused: ")))
            m_answered = m_sent;
        else
            continue;
        emit answered();
    }
}

} // namespace desktop
