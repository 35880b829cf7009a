// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <sys/types.h>

// What the settings file needs from the file system to be kept safely: who owns a file, what
// kind of thing stands at a path, where a save through a link must go, and a folder made with
// the reason when it cannot be.
namespace platform::FileSafety
{

// The user's login name, or the number when the system knows no name for it (reentrant: two
// names in one message do not share a buffer).
QString userName(uid_t uid);

// What a file that is not a regular file is, for messages: "a named pipe (FIFO)", "a socket" ….
QString kindOf(mode_t mode);

// Where a save of `path` must write: the file a symbolic link at `path` points to (followed to
// the end, even when it does not exist yet), so the link stays and its target changes; `path`
// itself when it is no link.
QString saveTarget(const QString &path);

// Makes `folder` and its parents; false with the reason (strerror) in `why` when it cannot.
bool makeFolder(const QString &folder, QString *why);

} // namespace platform::FileSafety
