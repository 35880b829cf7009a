// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

namespace SoundDialog
{

// Asks for an alarm sound, as "Select Sound" does in both windows: a sound file, or, with "Use
// This Folder", the folder the dialog shows, of which each ring plays one file. The choice, or
// `current` when the dialog is cancelled (it still holds the name it had).
QString choose(QWidget *parent, const QString &title, const QString &filter,
               const QString &current);

} // namespace SoundDialog
