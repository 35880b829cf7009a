// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSafety.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <vector>

namespace platform::FileSafety
{

QString userName(uid_t uid)
{
    long size = sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size_t(size > 0 ? size : 16384));
    passwd entry{};
    passwd *found = nullptr;
    while (getpwuid_r(uid, &entry, buffer.data(), buffer.size(), &found) == ERANGE &&
           buffer.size() < (size_t(1) << 20))
        buffer.resize(buffer.size() * 2);
    return found ? QString::fromLocal8Bit(found->pw_name) : QString::number(uid);
}

QString kindOf(mode_t mode)
{
    switch (mode & S_IFMT) {
    case S_IFREG:
        return QStringLiteral("a regular file");
    case S_IFDIR:
        return QStringLiteral("a folder");
    case S_IFIFO:
        return QStringLiteral("a named pipe (FIFO)");
    case S_IFSOCK:
        return QStringLiteral("a socket");
    case S_IFCHR:
        return QStringLiteral("a character device");
    case S_IFBLK:
        return QStringLiteral("a block device");
    default:
        return QStringLiteral("not a regular file");
    }
}

QString saveTarget(const QString &path)
{
    QString target = path;
    // A chain of links, followed a bounded number of steps (a loop of links ends here).
    for (int step = 0; step < 40; ++step) {
        const QFileInfo info(target);
        if (!info.isSymLink())
            return target;
        QString next = info.symLinkTarget(); // absolute, relative links resolved
        if (next.isEmpty())
            return target;
        target = next;
    }
    return path;
}

bool makeFolder(const QString &folder, QString *why)
{
    const QString clean = QDir::cleanPath(QDir(folder).absolutePath());
    QString sofar;
    for (const QString &part : clean.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        sofar += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(sofar);
        if (::mkdir(name.constData(), 0700) == 0 || errno == EEXIST) {
            struct stat info {
            };
            if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
                continue;
            if (why)
                *why = QStringLiteral("%1 is %2, not a folder").arg(sofar, kindOf(info.st_mode));
            return false;
        }
        if (why)
            *why = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return true;
}

} // namespace platform::FileSafety
