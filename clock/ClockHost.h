// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

class AlarmEngine;
class MusicModule;
class QString;
class QWidget;
class TimeSource;
class modRegSettings;
namespace platform
{
class TrayShell;
}

// What the clock window needs from the program around it; the program object provides it.
class ClockHost
{
public:
    virtual ~ClockHost() = default;
    virtual modRegSettings &settings() = 0;
    virtual const TimeSource &time() const = 0;
    virtual MusicModule &player() = 0;
    virtual AlarmEngine &alarm() = 0;
    virtual platform::TrayShell &trayShell() = 0;
    // The set-up and about windows, loaded (not shown) when first asked for.
    virtual QWidget &setupWindow() = 0;
    virtual QWidget &aboutWindow() = 0;
    // The set-up window's copy of the time, written at every tick of the clock.
    virtual void showTimeInSetup(const QString &text) = 0;
    // The clock unloads: the alarm's timers of the set-up window stop with it.
    virtual void clockUnloaded() = 0;
    // Whether the program is listed in the taskbar.
    virtual bool taskVisible() const = 0;
    virtual void setTaskVisible(bool visible) = 0;
    virtual void quit() = 0;
};
