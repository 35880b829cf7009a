// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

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

signals:
    void resumed();

private slots:
    void prepareForSleep(bool sleeping);

private:
    bool m_watching = false;
};

} // namespace platform
