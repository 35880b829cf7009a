// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "settings/RegistryHive.h"

#include <QString>
#include <QStringList>

#include <cstdint>

// The pieces of the settings file's text form that the store's tree and file code share.
namespace settings::hive
{

inline constexpr char Header[] = "Windows Registry Editor Version 5.00";

QString rootName(uint32_t root);
// A key path's parts; keys and value names are matched by their folded form.
QStringList splitPath(const QString &path);
QString fold(const QString &name);
bool hasLineBreak(const QString &name);
// The key at `parts` below `root`, made where missing.
RegKey &ensurePath(RegKey &root, const QStringList &parts);
// Why a file too big to be a settings file is refused.
QString tooBig(qint64 size);

} // namespace settings::hive
