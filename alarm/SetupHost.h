// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class AlarmList;
class QString;
class QWidget;
class TimeSource;
class modRegSettings;

// What the alarm set-up window needs from the program around it. The window is the first
// alarm's editor: it sets the alarm's time, sound and snooze in the list of alarms, which holds
// them, and stores them under their names when it saves.
class SetupHost
{
public:
    virtual ~SetupHost() = default;
    virtual modRegSettings &settings() = 0;
    virtual const TimeSource &time() const = 0;
    // Every alarm; the window's is the first.
    virtual AlarmList &alarms() = 0;
    // "Accept Settings": a sound at its end starts again from now on.
    virtual void alarmSettingsAccepted() = 0;
    // Closes whatever the player has open, the alarm's sound included.
    virtual void stopSound() = 0;
    // The clock window, loaded when first asked for.
    virtual QWidget &clockWindow() = 0;
    virtual void showUpdater() = 0;
    virtual bool soundOutputAvailable() const = 0;
    // Why the computer cannot be woken from sleep for the alarm, in a line the window shows
    // under the alarm time; empty when it can be.
    virtual QString wakeNote() const = 0;
};
