// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>

class QString;
class QWidget;
class TimeSource;
class modRegSettings;

// What the alarm set-up window needs from the program around it. The window owns the alarm's
// settings (its time and its sound); it asks the program to arm the alarm on them.
class SetupHost
{
public:
    virtual ~SetupHost() = default;
    virtual modRegSettings &settings() = 0;
    virtual const TimeSource &time() const = 0;
    // The alarm rings at the window's alarm time while armed; arming it again while armed aims
    // it at a time that changed.
    virtual bool alarmArmed() const = 0;
    virtual void setAlarmArmed(bool on) = 0;
    virtual void setSnoozeMinutes(int16_t minutes) = 0;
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
    // The alarm's time, sound or snooze changed in the window: the list of alarms mirrors them.
    virtual void alarmSetupChanged() = 0;
};
