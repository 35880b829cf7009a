// SPDX-License-Identifier: GPL-3.0-or-later
#include "LastSeen.h"

#include "settings/FileSafety.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <fcntl.h>
#include <unistd.h>

namespace settings
{

LastSeen::LastSeen(const QString &hivePath)
    : m_path(QFileInfo(hivePath).dir().filePath(QStringLiteral("last-seen")))
{
}

// By the settings file's rules: a link is followed only when it is the user's own, and only a
// regular file is read, opened so that a pipe or a device planted there can never block.
QDateTime LastSeen::read(QString *problem) const
{
    // Nothing there (a first run, or none kept yet): nothing to say. Only looked at, not opened.
    if (!QFileInfo::exists(m_path) && !QFileInfo(m_path).isSymLink())
        return QDateTime();
    QString why;
    const auto place = FileSafety::locate(m_path, false, &why);
    if (place && place->exists && !S_ISREG(place->info.st_mode))
        why = QCoreApplication::translate("LastSeen",
                                          "%1 is %2, not a file Rousewick keeps; it is left alone")
                  .arg(place->path(), FileSafety::kindOf(place->info.st_mode));
    if (!place || !why.isEmpty()) {
        if (problem)
            *problem = why;
        return QDateTime();
    }
    if (!place->exists)
        return QDateTime();
    const FileSafety::Fd fd(::openat(place->folder.get(),
                                     QFile::encodeName(place->name).constData(),
                                     O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC));
    struct stat info {
    };
    if (!fd.isOpen() || ::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode))
        return QDateTime();
    char buffer[64];
    const ssize_t got = ::read(fd.get(), buffer, sizeof buffer);
    if (got <= 0)
        return QDateTime();
    const QByteArray text = QByteArray(buffer, int(got)).trimmed();
    const QDateTime instant = QDateTime::fromString(QString::fromLatin1(text), Qt::ISODate);
    return instant.isValid() ? instant.toUTC() : QDateTime();
}

bool LastSeen::write(const QDateTime &instant, QString *error) const
{
    const QByteArray text = instant.toUTC().toString(Qt::ISODate).toLatin1() + '\n';
    const FileSafety::SaveResult saved = FileSafety::replaceFile(m_path, text);
    if (saved.problem.isEmpty())
        return true;
    if (error)
        *error = saved.problem;
    return false;
}

} // namespace settings
