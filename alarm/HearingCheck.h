// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmRules.h"

#include <QString>

// The check a couple of minutes before an alarm, against the real sound server and files.
namespace HearingCheck
{

// A sound that takes longer than this to open is told ahead of the alarm.
inline constexpr qint64 SlowSoundMs = 500;
// What would keep the alarm sound at `path` from being heard, and what the alarm will do about
// the output, for the user. Asks the sound server, so it runs on a thread of its own.
AlarmRules::Heard ahead(const QString &path);

} // namespace HearingCheck
