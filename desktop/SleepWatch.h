// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusUnixFileDescriptor>
#include <QObject>

namespace platform
{

// Tells when the machine wakes from suspend or hibernation: logind's PrepareForSleep signal on
// the system bus. Without a system bus or logind nothing is told, and the timers' own ticks
// catch up instead, a little later.
class SleepWatch : public QObject
{
    Q_OBJECT
public:
    explicit SleepWatch(QObject *parent = nullptr);
    bool watching() const { return m_watching; }
    // While an alarm is armed, the machine waits (a delay lock, a few seconds at most) before
    // it sleeps, so goingToSleep() can set the wake-up right first.
    void holdSleep(bool hold);

signals:
    void goingToSleep();
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    void takeLock();

    bool m_watching = false;
    bool m_wantLock = false;
    QDBusUnixFileDescriptor m_lock;
};

} // namespace platform
