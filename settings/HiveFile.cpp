// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegistryHive.h"

#include "settings/FileSafety.h"
#include "settings/HiveText.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The settings file on disk: read without ever hanging or overwriting what cannot be read, and
// written whole in one step (FileSafety::replaceFile), through the user's own link where there is
// one.
namespace settings
{

using namespace hive;

namespace
{

QString errnoText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

// A file that is there but cannot be opened (most often one left behind by a run as root) is
// never replaced: the program runs on defaults in memory and writes nothing.
RegistryHive::LoadResult RegistryHive::unreadable(LoadResult result, int error,
                                                  const struct stat *info)
{
    m_readOnly = true;
    result.ok = false;
    result.unreadable = true;
    result.error = QCoreApplication::translate("HiveFile", "%1 cannot be opened: %2.")
                       .arg(m_path, errnoText(error));
    if (info && (error == EACCES || error == EPERM)) {
        const QString ownerName = FileSafety::userName(info->st_uid);
        const QString myName = FileSafety::userName(getuid());
        result.error +=
            QLatin1Char(' ') +
            QCoreApplication::translate("HiveFile",
                                        "It belongs to %1 with permissions %2, and Rousewick runs "
                                        "as %3. To use it again, give it back to you, for example "
                                        "with: sudo chown %3: %4")
                .arg(ownerName,
                     QString::number(info->st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')),
                     myName, FileSafety::shellQuoted(m_path));
    } else if (error == EISDIR) {
        result.error += QLatin1Char(' ') +
                        QCoreApplication::translate(
                            "HiveFile", "A folder stands where the file should be; move it away.");
    } else if (info && !S_ISREG(info->st_mode)) {
        result.error = QCoreApplication::translate(
                           "HiveFile", "%1 is %2, not a settings file. Rousewick leaves it alone; "
                                       "move it away to keep settings again.")
                           .arg(m_path, FileSafety::kindOf(info->st_mode));
    }
    return result;
}

RegistryHive::LoadResult RegistryHive::peek()
{
    LoadResult result = read(QString());
    m_readOnly = true; // a look only: nothing is ever written back
    return result;
}

RegistryHive::LoadResult RegistryHive::load(const QString &stamp)
{
    return read(stamp);
}

RegistryHive::LoadResult RegistryHive::read(const QString &stamp)
{
    LoadResult result;
    m_roots.clear();
    if (m_path.isEmpty())
        return result;
    m_readOnly = false;
    // What an earlier run left half done: a write in place cut short is finished from its
    // journal, and the temporary files of killed saves go (not by a look only).
    if (!stamp.isEmpty()) {
        result.recovered = FileSafety::recoverInPlace(m_path);
        FileSafety::sweepTemporaries(m_path);
    }
    struct stat info {
    };
    if (::stat(QFile::encodeName(m_path).constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result; // the first run (where the folder cannot be made, saving says so)
        return unreadable(result, errno, nullptr);
    }
    // The file as saves will find it: through the user's own links only.
    QString why;
    const std::optional<FileSafety::Place> place = FileSafety::locate(m_path, false, &why);
    if (!place) {
        result = unreadable(result, EACCES, nullptr);
        result.error = why;
        return result;
    }
    // Only a regular file is read: a named pipe would hold the start up in open() for ever,
    // and a device is nobody's settings. Opened without waiting, and looked at again once open,
    // in case it was swapped in between.
    info = place->info;
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return unreadable(result, EINVAL, &info);
    const int fd = ::openat(place->folder.get(), QFile::encodeName(place->name).constData(),
                            O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW);
    if (fd < 0)
        return unreadable(result, errno, &info);
    if (::fstat(fd, &info) != 0 || (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))) {
        ::close(fd);
        return unreadable(result, EINVAL, &info);
    }
    QFile file;
    if (S_ISDIR(info.st_mode) ||
        !file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        if (!file.isOpen())
            ::close(fd);
        return unreadable(result, S_ISDIR(info.st_mode) ? EISDIR : EIO, &info);
    }
    QString error;
    std::optional<std::map<uint32_t, RegKey>> parsed;
    if (info.st_size > MaxFileSize)
        error = tooBig(info.st_size); // not even read into memory
    else
        parsed = parse(file.readAll(), &error);
    file.close();
    if (parsed) {
        m_roots = std::move(*parsed);
        return result;
    }
    result.ok = false;
    result.error = error;
    if (stamp.isEmpty())
        return result;
    // Through a link, the file itself is set aside and the link stays, for the next save.
    const QString aside = place->name + QStringLiteral(".bad-") + stamp;
    if (::renameat(place->folder.get(), QFile::encodeName(place->name).constData(),
                   place->folder.get(), QFile::encodeName(aside).constData()) == 0)
        result.setAsidePath = place->folderPath + QLatin1Char('/') + aside;
    return result;
}

RegistryHive::Batch::Batch(RegistryHive &hive) : m_hive(hive)
{
    ++m_hive.m_batchDepth;
}

RegistryHive::Batch::~Batch()
{
    if (--m_hive.m_batchDepth == 0 && m_hive.m_dirty)
        m_hive.persist();
}

bool RegistryHive::persist()
{
    if (!writesToFile())
        return true;
    if (m_batchDepth > 0) {
        m_dirty = true;
        return true;
    }
    m_dirty = false;
    return writeFile();
}

bool RegistryHive::writeFile()
{
    const FileSafety::SaveResult saved =
        FileSafety::replaceFile(m_path, serialize(), m_beforeCommit);
    if (saved.crashed)
        return false; // simulated crash: the temporary file stays, the old one too
    if (saved.problem.isEmpty()) {
        m_unsaved.clear();
        return true;
    }
    m_unsaved = saved.problem;
    if (!m_writeProblemReported && m_writeProblem) {
        m_writeProblemReported = true;
        m_writeProblem(saved.problem);
    }
    return false;
}

} // namespace settings
