// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A disk that fills up for real: a test function run again in a copy of the test program that
// has a small tmpfs of its own (a private mount namespace, which an ordinary user may make too),
// its folder given in ROUSEWICK_SMALL_DISK.

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QTest>

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace SmallDisk
{

// The small disk's folder in the copy; empty in the test program itself.
inline QString folder()
{
    return qEnvironmentVariable("ROUSEWICK_SMALL_DISK");
}

// Runs `function` of this program again on a 256 KiB disk, and fails unless it passes there.
inline void rerun(const QString &function)
{
    QTemporaryDir mountPoint;
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("ROUSEWICK_SMALL_DISK"), mountPoint.path());
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QStringLiteral("unshare"),
                {QStringLiteral("--user"), QStringLiteral("--map-root-user"),
                 QStringLiteral("--mount"), QStringLiteral("sh"), QStringLiteral("-c"),
                 QStringLiteral("mount -t tmpfs -o size=256k tmpfs \"$1\" || exit 77; "
                                "exec \"$2\" \"$3\""),
                 QStringLiteral("sh"), mountPoint.path(), QCoreApplication::applicationFilePath(),
                 function});
    QVERIFY(child.waitForFinished(60000));
    const QByteArray output = child.readAll();
    if (child.exitCode() == 77)
        QSKIP(qPrintable(QStringLiteral("no small disk can be made here: ") + output));
    QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
             output.constData());
    QVERIFY2(output.contains("PASS   : ") && output.contains("::" + function.toUtf8() + "()"),
             output.constData());
}

// Fills the small disk to its last byte.
inline void fill()
{
    const QByteArray name = QFile::encodeName(folder() + QStringLiteral("/filler"));
    const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    QVERIFY(fd >= 0);
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    while (::write(fd, block.constData(), 1) > 0) {
    }
    QCOMPARE(errno, ENOSPC);
    ::close(fd);
}

} // namespace SmallDisk
