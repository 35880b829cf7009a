// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace sound
{

// The folder of the program's own files (the default alarm sound): $ROUSEWICK_DATA_DIR when
// set, else "data" beside the program or one folder up (the test programs' place in a build
// tree), else the installed share folder.
QString dataFolder();

// Where a sound named `path` is: an absolute path, or a name found from the current folder, as
// it stands; any other name in `folder` (the data folder when not given).
QString findSound(const QString &path, const QString &folder = QString());

// A copy of the alarm sound built into the program, for when the installed one is missing or
// damaged: written to the user's runtime folder (which lives in memory) when first asked for.
// Empty when it cannot be written.
QString builtinAlarmSound();

} // namespace sound
