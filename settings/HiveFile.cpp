// SPDX-License-Identifier: GPL-3.0-or-later
#include "settings/RegistryHive.h"

#include "settings/FileSafety.h"
#include "settings/HiveText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

// The settings file on disk: read without ever hanging or overwriting what cannot be read, and
// written whole in one step (temporary file, fsync, rename), through a link where there is one.
namespace platform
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
    result.error = QStringLiteral("%1 cannot be opened: %2.").arg(m_path, errnoText(error));
    if (info && (error == EACCES || error == EPERM)) {
        const QString ownerName = FileSafety::userName(info->st_uid);
        const QString myName = FileSafety::userName(getuid());
        result.error +=
            QStringLiteral(" It belongs to %1 with permissions %2, and Rousewick runs "
                           "as %3. To use it again, give it back to you, for example "
                           "with: sudo chown %3: \"%4\"")
                .arg(ownerName,
                     QString::number(info->st_mode & 07777, 8).rightJustified(4, QLatin1Char('0')),
                     myName, m_path);
    } else if (error == EISDIR) {
        result.error += QStringLiteral(" A folder stands where the file should be; move it away.");
    } else if (info && !S_ISREG(info->st_mode)) {
        result.error = QStringLiteral("%1 is %2, not a settings file. Rousewick leaves it alone; "
                                      "move it away to keep settings again.")
                           .arg(m_path, FileSafety::kindOf(info->st_mode));
    }
    return result;
}

RegistryHive::LoadResult RegistryHive::load(const QString &stamp)
{
    LoadResult result;
    m_roots.clear();
    if (m_path.isEmpty())
        return result;
    m_readOnly = false;
    const QByteArray name = QFile::encodeName(m_path);
    struct stat info {
    };
    if (::stat(name.constData(), &info) != 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return result; // the first run (where the folder cannot be made, saving says so)
        return unreadable(result, errno, nullptr);
    }
    // Only a regular file is read: a named pipe would hold the start up in open() for ever,
    // and a device is nobody's settings. Opened without waiting, and looked at again once open,
    // in case it was swapped in between.
    if (!S_ISREG(info.st_mode) && !S_ISDIR(info.st_mode))
        return unreadable(result, EINVAL, &info);
    const int fd = ::open(name.constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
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
    // Through a link, the file itself is set aside and the link stays, for the next save.
    const QString target = FileSafety::saveTarget(m_path);
    result.setAsidePath = target + QStringLiteral(".bad-") + stamp;
    if (!QFile::rename(target, result.setAsidePath))
        result.setAsidePath.clear();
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
    const QByteArray bytes = serialize();
    // Through a symbolic link (dotfile managers keep settings as links into a repository) the
    // new file is written beside the link's target and renamed over it: the link stays.
    const QString target = FileSafety::saveTarget(m_path);
    const QFileInfo info(target);
    QString problem, why;
    const QString tmp = target + QStringLiteral(".tmp");
    if (!FileSafety::makeFolder(info.absolutePath(), &why)) {
        problem = QStringLiteral("cannot create the folder %1: %2").arg(info.absolutePath(), why);
    } else {
        const QByteArray tmpName = QFile::encodeName(tmp);
        const int fd = ::open(tmpName.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
        if (fd < 0) {
            problem = QStringLiteral("cannot write %1: %2").arg(tmp, errnoText(errno));
        } else {
            qsizetype done = 0;
            int writeError = 0;
            while (done < bytes.size()) {
                const ssize_t n = ::write(fd, bytes.constData() + done, bytes.size() - done);
                if (n < 0 && errno == EINTR)
                    continue;
                if (n <= 0) {
                    writeError = n < 0 ? errno : ENOSPC;
                    break;
                }
                done += n;
            }
            if (!writeError && ::fsync(fd) != 0)
                writeError = errno;
            if (::close(fd) != 0 && !writeError)
                writeError = errno;
            if (writeError) {
                problem = QStringLiteral("cannot write %1: %2").arg(tmp, errnoText(writeError));
                ::unlink(tmpName.constData());
            } else if (m_beforeCommit && !m_beforeCommit()) {
                return false; // simulated crash: the temporary file stays, the old one too
            } else if (::rename(tmpName.constData(), QFile::encodeName(target).constData()) != 0) {
                problem = QStringLiteral("cannot replace %1: %2").arg(target, errnoText(errno));
                ::unlink(tmpName.constData());
            } else {
                const int dir = ::open(QFile::encodeName(info.absolutePath()).constData(),
                                       O_RDONLY | O_DIRECTORY | O_CLOEXEC);
                if (dir >= 0) {
                    ::fsync(dir);
                    ::close(dir);
                }
                m_unsaved.clear();
                return true;
            }
        }
    }
    m_unsaved = problem;
    if (!m_writeProblemReported && m_writeProblem) {
        m_writeProblemReported = true;
        m_writeProblem(problem);
    }
    return false;
}

} // namespace platform
