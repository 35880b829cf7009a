// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AlarmEngine;
class MusicModule;
class QString;
class QWidget;
class TimeSource;
class modRegSettings;

// What the alarm set-up window needs from the program around it.
class SetupHost
{
public:
    virtual ~SetupHost() = default;
    virtual modRegSettings &settings() = 0;
    virtual const TimeSource &time() const = 0;
    virtual MusicModule &player() = 0;
    virtual AlarmEngine &alarm() = 0;
    // The program-wide path of the alarm sound; empty means the program's own "Alarm.wav".
    virtual QString &alarmSoundPath() = 0;
    // The clock window, loaded when first asked for.
    virtual QWidget &clockWindow() = 0;
    virtual void showUpdater() = 0;
    virtual bool soundOutputAvailable() const = 0;
    // "Set Alarm" was pressed: if the computer cannot be woken for the alarm, say so (once).
    virtual void tellWhetherTheComputerCanWake() = 0;
};
