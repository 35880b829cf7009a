// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

namespace desktop
{

// The desktop's start-at-login entry, $XDG_CONFIG_HOME/autostart/rousewick.desktop, kept in
// step with the start-up value of the settings: a program path starts that program at login,
// anything else (the "<NonRun>" marker) leaves the entry hidden.
namespace Autostart
{

QString entryPath();
// Writes the entry atomically; false (with the reason) when it cannot be written.
bool mirrorRunValue(const QString &runValue, QString *error = nullptr);
// The Exec= text for a program path, quoted as desktop entries require.
QString execLine(const QString &programPath);

} // namespace Autostart
} // namespace desktop
