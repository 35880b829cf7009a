// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

class QWidget;
class TimeSource;
class modRegSettings;
namespace desktop
{
class TrayShell;
} // namespace desktop

// What the clock window needs from the program around it; the program object provides it.
class ClockHost
{
public:
    virtual ~ClockHost() = default;
    virtual modRegSettings &settings() = 0;
    virtual const TimeSource &time() const = 0;
    virtual desktop::TrayShell &trayShell() = 0;
    // The set-up and about windows, loaded (not shown) when first asked for.
    virtual QWidget &setupWindow() = 0;
    virtual QWidget &aboutWindow() = 0;
    // The clock showed the time `text`: the set-up window shows it too, and the alarm looks
    // whether the wall clock moved under it.
    virtual void clockTicked(const QString &text) = 0;
    // The alarm's commands: the menu's "Snooze" and Space pause the sound for the snooze's
    // minutes, the menu's "Shut Off Alarm" silences it and stops it starting again, Esc
    // silences it.
    virtual void snoozeAlarm() = 0;
    virtual void snoozeAlarmFromKey() = 0;
    virtual void shutOffAlarm() = 0;
    virtual void escapeAlarm() = 0;
    // Closes whatever the player has open, the alarm's sound included.
    virtual void stopSound() = 0;
    // The clock unloads: the alarm's timers and the set-up window's stop with it.
    virtual void clockUnloaded() = 0;
    // Whether the program is listed in the taskbar.
    virtual bool taskVisible() const = 0;
    virtual void setTaskVisible(bool visible) = 0;
    virtual void quit() = 0;
    // Why the computer cannot be woken from sleep for the alarm; empty when it can be.
    virtual QString wakeNote() const = 0;
    // "Alarms...": the window that keeps every alarm.
    virtual void showAlarms() = 0;
    // The tray menu's "Skip <day> <time>" entries, one for each alarm that is on.
    struct SkipEntry {
        int id;
        QString text;
        bool skipped;
    };
    virtual QList<SkipEntry> skipEntries() const = 0;
    virtual void toggleSkip(int id) = 0;
};
