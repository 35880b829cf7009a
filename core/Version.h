// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace Version
{
constexpr int Major = 1;
constexpr int Minor = 1;
constexpr int Revision = 0;
// Joins the three parts with dots: Major 1, Minor 1 and Revision 0 give "1.1.0".
inline QString text()
{
    return QStringLiteral("%1.%2.%3").arg(Major).arg(Minor).arg(Revision);
}
inline const QString Title = QStringLiteral("Rousewick");
} // namespace Version
