// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileSafety.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <unistd.h>

#include <vector>

namespace settings::FileSafety
{

namespace
{

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// Makes `folder` and its parents; false with the reason in `why` when it cannot. A folder made
// here is written to its parent's disk at once, so the file saved in it next survives a power cut.
bool makeFolder(const QString &folder, QString *why)
{
    QString sofar;
    for (const QString &part : folder.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        const QString parent = sofar.isEmpty() ? QStringLiteral("/") : sofar;
        sofar += QLatin1Char('/') + part;
        const QByteArray name = QFile::encodeName(sofar);
        if (::mkdir(name.constData(), 0700) == 0) {
            const Fd above(
                ::open(QFile::encodeName(parent).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
            if (above.isOpen())
                ::fsync(above.get());
            continue;
        }
        if (errno != EEXIST) {
            *why = errnoText(errno);
            return false;
        }
        struct stat info {
        };
        if (::stat(name.constData(), &info) == 0 && S_ISDIR(info.st_mode))
            continue;
        *why = QCoreApplication::translate("FileSafety", "%1 is %2, not a folder")
                   .arg(sofar, kindOf(info.st_mode));
        return false;
    }
    return true;
}

// 0 when every byte went out, else the error.
int writeAll(int fd, const QByteArray &bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return n < 0 ? errno : ENOSPC;
        done += n;
    }
    return ::fsync(fd) == 0 ? 0 : errno;
}

QString readLink(int folder, const QString &name, qint64 size)
{
    std::vector<char> buffer(size_t(size > 0 && size < PATH_MAX ? size : PATH_MAX) + 1);
    const ssize_t n =
        ::readlinkat(folder, QFile::encodeName(name).constData(), buffer.data(), buffer.size());
    if (n <= 0 || size_t(n) >= buffer.size())
        return QString();
    return QFile::decodeName(QByteArray(buffer.data(), n));
}

} // namespace

Fd &Fd::operator=(Fd &&other) noexcept
{
    if (this != &other) {
        if (m_fd >= 0)
            ::close(m_fd);
        m_fd = other.release();
    }
    return *this;
}

Fd::~Fd()
{
    if (m_fd >= 0)
        ::close(m_fd);
}

int Fd::release()
{
    const int fd = m_fd;
    m_fd = -1;
    return fd;
}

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
        return QCoreApplication::translate("FileSafety", "a regular file");
    case S_IFDIR:
        return QCoreApplication::translate("FileSafety", "a folder");
    case S_IFIFO:
        return QCoreApplication::translate("FileSafety", "a named pipe (FIFO)");
    case S_IFSOCK:
        return QCoreApplication::translate("FileSafety", "a socket");
    case S_IFCHR:
        return QCoreApplication::translate("FileSafety", "a character device");
    case S_IFBLK:
        return QCoreApplication::translate("FileSafety", "a block device");
    default:
        return QCoreApplication::translate("FileSafety", "not a regular file");
    }
}

std::optional<Place> locate(const QString &path, bool makeFolders, QString *why)
{
    QString current = QFileInfo(path).absoluteFilePath(); // no link resolved yet
    // A chain of links, followed a bounded number of steps (a loop of links ends here).
    for (int step = 0; step < 40; ++step) {
        const qsizetype slash = current.lastIndexOf(QLatin1Char('/'));
        const QString folder = slash > 0 ? current.left(slash) : QStringLiteral("/");
        const QString name = current.mid(slash + 1);
        if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..")) {
            *why = QCoreApplication::translate("FileSafety", "%1 names no file").arg(current);
            return std::nullopt;
        }
        if (makeFolders && !QFileInfo::exists(folder) && !makeFolder(folder, why)) {
            *why = QCoreApplication::translate("FileSafety", "cannot create the folder %1: %2")
                       .arg(folder, *why);
            return std::nullopt;
        }
        char *resolved = ::realpath(QFile::encodeName(folder).constData(), nullptr);
        if (!resolved) {
            *why = QCoreApplication::translate("FileSafety", "cannot reach the folder %1: %2")
                       .arg(folder, errnoText(errno));
            return std::nullopt;
        }
        Place place;
        place.folderPath = QFile::decodeName(resolved);
        std::free(resolved);
        place.name = name;
        place.folder = Fd(::open(QFile::encodeName(place.folderPath).constData(),
                                 O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
        if (!place.folder.isOpen()) {
            *why = QCoreApplication::translate("FileSafety", "cannot open the folder %1: %2")
                       .arg(place.folderPath, errnoText(errno));
            return std::nullopt;
        }
        struct stat info {
        };
        if (::fstatat(place.folder.get(), QFile::encodeName(name).constData(), &info,
                      AT_SYMLINK_NOFOLLOW) != 0) {
            if (errno == ENOENT)
                return place;
            *why = QCoreApplication::translate("FileSafety", "cannot look at %1: %2")
                       .arg(place.path(), errnoText(errno));
            return std::nullopt;
        }
        if (!S_ISLNK(info.st_mode)) {
            place.exists = true;
            place.info = info;
            return place;
        }
        // Anyone who can write in a shared folder can put a link there; only the user's own
        // (or the system's) is trusted to say where the settings go.
        if (info.st_uid != ::getuid() && info.st_uid != 0) {
            *why =
                QCoreApplication::translate(
                    "FileSafety", "%1 is a symbolic link that belongs to %2, not to you (%3), so "
                                  "Rousewick does not follow it. Remove it, or make a link of "
                                  "your own there.")
                    .arg(place.path(), userName(info.st_uid), userName(::getuid()));
            return std::nullopt;
        }
        const QString target = readLink(place.folder.get(), name, info.st_size);
        if (target.isEmpty()) {
            *why = QCoreApplication::translate("FileSafety", "cannot read the link %1")
                       .arg(place.path());
            return std::nullopt;
        }
        // A relative link is relative to the real folder it is in, not to the path as written.
        current = target.startsWith(QLatin1Char('/'))
                      ? target
                      : place.folderPath + QLatin1Char('/') + target;
    }
    *why = QCoreApplication::translate("FileSafety", "%1: too many levels of symbolic links")
               .arg(path);
    return std::nullopt;
}

SaveResult replaceFile(const QString &path, const QByteArray &bytes,
                       const std::function<bool()> &beforeCommit)
{
    // 1. The real folder, opened, and the name in it: links resolved from the real parent,
    //    a link followed only when it is the user's.
    QString why;
    const std::optional<Place> place = locate(path, true, &why);
    if (!place)
        return {why};
    const int folder = place->folder.get();
    if (place->exists && !S_ISREG(place->info.st_mode))
        return {QCoreApplication::translate(
                    "FileSafety", "%1 is %2, not a settings file; Rousewick leaves it alone")
                    .arg(place->path(), kindOf(place->info.st_mode))};

    // 2. A temporary file of a name no one else has, made here and now: never a link, a pipe or
    //    a file someone left in the way.
    Fd tmp;
    QString tmpName;
    for (int attempt = 0; attempt < 100 && !tmp.isOpen(); ++attempt) {
        tmpName = QStringLiteral("%1.%2.tmp")
                      .arg(place->name)
                      .arg(QRandomGenerator::system()->generate(), 8, 16, QLatin1Char('0'));
        tmp = Fd(::openat(folder, QFile::encodeName(tmpName).constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        if (!tmp.isOpen() && errno != EEXIST)
            break;
    }
    const QString tmpPath = place->folderPath + QLatin1Char('/') + tmpName;
    if (!tmp.isOpen())
        return {QCoreApplication::translate("FileSafety", "cannot write %1: %2")
                    .arg(tmpPath, errnoText(errno))};
    const auto dropTmp = [&] { ::unlinkat(folder, QFile::encodeName(tmpName).constData(), 0); };

    // 3. The file keeps the group and the permissions its user gave it (the group only where
    //    the user belongs to it).
    if (place->exists) {
        if (::fchown(tmp.get(), uid_t(-1), place->info.st_gid) != 0) {
            // not one of the user's groups: the file becomes the user's own group's
        }
        ::fchmod(tmp.get(), place->info.st_mode & 07777);
    }

    // 4. Every byte written and on the disk before anything is replaced.
    int error = writeAll(tmp.get(), bytes);
    if (::close(tmp.release()) != 0 && !error)
        error = errno;
    if (error) {
        dropTmp();
        return {QCoreApplication::translate("FileSafety", "cannot write %1: %2")
                    .arg(tmpPath, errnoText(error))};
    }
    const bool inPlace = place->exists && place->info.st_nlink > 1;
    if (!inPlace && beforeCommit && !beforeCommit())
        return {QString(), true};

    // 5. The replacement in one step, in the same folder; a file with other hard links is
    //    written in place instead (a rename would part it from them). Its whole new text is
    //    first made the journal beside it, on the disk, so that a crash in the middle of the
    //    write leaves it to be taken from there at the next start (recoverInPlace).
    const QByteArray name = QFile::encodeName(place->name);
    if (inPlace) {
        const QByteArray journal = name + InPlaceSuffix;
        if (::renameat(folder, QFile::encodeName(tmpName).constData(), folder,
                       journal.constData()) != 0) {
            error = errno;
            dropTmp();
            return {QCoreApplication::translate("FileSafety", "cannot replace %1: %2")
                        .arg(place->path(), errnoText(error))};
        }
        ::fsync(folder);
        const Fd out(
            ::openat(folder, name.constData(), O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat now {
        };
        if (!out.isOpen() || ::fstat(out.get(), &now) != 0 || now.st_ino != place->info.st_ino ||
            now.st_dev != place->info.st_dev)
            error = out.isOpen() ? EAGAIN : errno;
        else if (::ftruncate(out.get(), 0) != 0)
            error = errno;
        else if (beforeCommit && !beforeCommit())
            return {QString(), true}; // a crash inside the write: the file is torn
        else
            error = writeAll(out.get(), bytes);
        if (error)
            return {QCoreApplication::translate("FileSafety",
                                                "cannot replace %1: %2 (its new text is in %3)")
                        .arg(place->path(), errnoText(error),
                             place->folderPath + QLatin1Char('/') + QFile::decodeName(journal))};
        ::unlinkat(folder, journal.constData(), 0);
    } else if (::renameat(folder, QFile::encodeName(tmpName).constData(), folder,
                          name.constData()) != 0) {
        error = errno;
        dropTmp();
        return {QCoreApplication::translate("FileSafety", "cannot replace %1: %2")
                    .arg(place->path(), errnoText(error))};
    }

    // 6. The folder's new entry on the disk too.
    ::fsync(folder);
    return {};
}

// A file of the program's own making in the settings folder: a regular file of the user's with
// one name, not another's and not a link.
static bool ownPlainFile(const struct stat &info)
{
    return S_ISREG(info.st_mode) && info.st_uid == ::getuid() && info.st_nlink == 1;
}

QString recoverInPlace(const QString &path)
{
    QString why;
    const std::optional<Place> place = locate(path, false, &why);
    if (!place || !place->exists || !S_ISREG(place->info.st_mode))
        return QString();
    const int folder = place->folder.get();
    const QByteArray journal = QFile::encodeName(place->name) + InPlaceSuffix;
    const Fd in(
        ::openat(folder, journal.constData(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    struct stat info {
    };
    if (!in.isOpen() || ::fstat(in.get(), &info) != 0 || !ownPlainFile(info))
        return QString();
    QFile reader;
    if (!reader.open(in.get(), QIODevice::ReadOnly, QFileDevice::DontCloseHandle))
        return QString();
    const QByteArray bytes = reader.readAll();
    reader.close();
    const Fd out(::openat(folder, QFile::encodeName(place->name).constData(),
                          O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    int error = 0;
    if (!out.isOpen() || ::ftruncate(out.get(), 0) != 0)
        error = errno;
    else
        error = writeAll(out.get(), bytes);
    if (error)
        return QCoreApplication::translate(
                   "FileSafety",
                   "The settings file %1 was being written when Rousewick last ended, "
                   "and could not be mended (%2); its whole text is in %3.")
            .arg(place->path(), errnoText(error),
                 place->folderPath + QLatin1Char('/') + QFile::decodeName(journal));
    ::unlinkat(folder, journal.constData(), 0);
    ::fsync(folder);
    return QCoreApplication::translate(
               "FileSafety",
               "The settings file %1 was being written when Rousewick last ended; its "
               "whole text was kept aside and has been put back.")
        .arg(place->path());
}

int sweepTemporaries(const QString &path, qint64 olderThanSeconds)
{
    QString why;
    const std::optional<Place> place = locate(path, false, &why);
    if (!place)
        return 0;
    // Only names of the form saves give them ("registry.reg.0123abcd.tmp").
    const QRegularExpression ours(
        QStringLiteral("^%1\\.[0-9a-f]{8}\\.tmp$").arg(QRegularExpression::escape(place->name)));
    const int copy = ::fcntl(place->folder.get(), F_DUPFD_CLOEXEC, 0);
    DIR *dir = copy >= 0 ? ::fdopendir(copy) : nullptr;
    if (!dir) {
        if (copy >= 0)
            ::close(copy);
        return 0;
    }
    ::rewinddir(dir);
    int removed = 0;
    const time_t now = ::time(nullptr);
    while (const dirent *entry = ::readdir(dir)) {
        const QString name = QFile::decodeName(entry->d_name);
        struct stat info {
        };
        if (!ours.match(name).hasMatch() ||
            ::fstatat(place->folder.get(), entry->d_name, &info, AT_SYMLINK_NOFOLLOW) != 0 ||
            !ownPlainFile(info) || now - info.st_mtime < olderThanSeconds)
            continue; // another's, a link, or a save under way (by another start)
        if (::unlinkat(place->folder.get(), entry->d_name, 0) == 0)
            ++removed;
    }
    ::closedir(dir);
    return removed;
}

QString shellQuoted(const QString &text)
{
    QString quoted = text;
    quoted.replace(QLatin1Char('\''), QLatin1String("'\\''"));
    return QLatin1Char('\'') + quoted + QLatin1Char('\'');
}

} // namespace settings::FileSafety
