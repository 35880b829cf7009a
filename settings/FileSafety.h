// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <optional>
#include <sys/stat.h>
#include <sys/types.h>

// What the settings file needs from the file system to be kept safely: who owns a file, what
// kind of thing stands at a path, where the file really is (through the user's own links), and
// the one way it is replaced.
namespace settings::FileSafety
{

// The user's login name, or the number when the system knows no name for it (reentrant: two
// names in one message do not share a buffer).
QString userName(uid_t uid);

// What a file that is not a regular file is, for messages: "a named pipe (FIFO)", "a socket" ….
QString kindOf(mode_t mode);

// A file descriptor that is closed when it goes.
class Fd
{
public:
    explicit Fd(int fd = -1) : m_fd(fd) {}
    Fd(Fd &&other) noexcept : m_fd(other.release()) {}
    Fd &operator=(Fd &&other) noexcept;
    Fd(const Fd &) = delete;
    Fd &operator=(const Fd &) = delete;
    ~Fd();
    int get() const { return m_fd; }
    bool isOpen() const { return m_fd >= 0; }
    int release();

private:
    int m_fd;
};

// Where the file at a path really is: its folder, opened (every link in the folder's path
// resolved, as realpath does), and its name in that folder. A symbolic link at the name is
// followed (relative to the folder it is in) when it belongs to the user or to root, so the
// link stays and its target is what changes; a link of anyone else's is refused.
struct Place {
    Fd folder;
    QString folderPath; // the real folder
    QString name;
    bool exists = false;
    struct stat info {
    }; // of the file, when it exists (never of a link)
    QString path() const { return folderPath + QLatin1Char('/') + name; }
};
// Where `path` is. With `makeFolders`, a missing folder is made (and made to last). Without a
// place, `why` says what stands in the way.
std::optional<Place> locate(const QString &path, bool makeFolders, QString *why);

// Replaces the file at `path` with `bytes` in one step: a crash or a power cut leaves the old
// file or the new one, never a torn one. `beforeCommit` (a test seam) runs between the written
// temporary file and the replacement; false stops there, as a crash would, and the result is
// then "crashed". Returns what went wrong, empty when the file was replaced.
struct SaveResult {
    QString problem;
    bool crashed = false;
};
SaveResult replaceFile(const QString &path, const QByteArray &bytes,
                       const std::function<bool()> &beforeCommit = {});

// Beside a file written in place (it has other hard links), its whole new text while the write
// goes on: "registry.reg.in-place".
inline constexpr const char InPlaceSuffix[] = ".in-place";
// A file at `path` whose in-place write was cut short (its journal is still there) is written
// again from the journal; what was done is said in the text returned, empty when nothing was.
QString recoverInPlace(const QString &path);
// Removes the temporary files that saves of `path` left behind when they were killed: only the
// user's own regular files of the name saves give them, untouched for `olderThanSeconds`.
// Returns how many went.
int sweepTemporaries(const QString &path, qint64 olderThanSeconds = 60);

// Quoted for a POSIX shell: the text stays as it is, `$` and all.
QString shellQuoted(const QString &text);

} // namespace settings::FileSafety
