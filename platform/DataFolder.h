#pragma once

#include <QString>

namespace platform
{

// The folder of the program's own files (the default alarm sound): $ROUSEWICK_DATA_DIR when
// set, else "data" beside the program or one folder up (the test programs' place in a build
// tree), else the installed share folder.
QString dataFolder();

} // namespace platform
