// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QObject>
#include <QTimer>

#include <functional>

namespace desktop
{

// Tells when the machine wakes from suspend or hibernation: logind's PrepareForSleep signal on
// the system bus. Without a system bus or logind nothing is told, and the timers' own ticks
// catch up instead, a little later. Nothing here waits for logind: a logind that is stuck
// never holds up the clock.
class SleepWatch : public QObject
{
    Q_OBJECT
public:
    explicit SleepWatch(QObject *parent = nullptr)
        : SleepWatch(QDBusConnection::systemBus(), parent)
    {
    }
    // On `bus` in logind's place (tests).
    SleepWatch(QDBusConnection bus, QObject *parent);
    bool watching() const { return m_watching; }
    // While an alarm is armed, the machine waits (a delay lock, a few seconds at most) before
    // it sleeps, so goingToSleep() can set the wake-up right first. Asked for once, whenever
    // it is not held, without waiting for the answer.
    void holdSleep(bool hold);
    // After goingToSleep(), the lock is kept until this says the wake-up is set (the helper
    // confirmed it), and sleepReadyChanged() is called, or `MaxHoldMs` have passed.
    void setSleepReady(std::function<bool()> ready) { m_ready = std::move(ready); }
    void sleepReadyChanged();
    static constexpr int MaxHoldMs = 3000; // logind waits 5 s at most for a delay lock

signals:
    void goingToSleep();
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    void takeLock();
    void letSleep();

    QDBusConnection m_bus;
    bool m_watching = false;
    bool m_wantLock = false;
    bool m_asking = false;
    bool m_goingToSleep = false;
    QDBusUnixFileDescriptor m_lock;
    std::function<bool()> m_ready;
    QTimer m_holdLimit;
};

} // namespace desktop
