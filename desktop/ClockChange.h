// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QObject>

class QSocketNotifier;

namespace desktop
{

// Tells when the wall clock is set (by hand, or stepped by network time): the kernel cancels a
// real-time timer made with TFD_TIMER_CANCEL_ON_SET whenever that happens, and this watches one.
// Costs nothing while the clock is left alone.
class ClockChange : public QObject
{
    Q_OBJECT
public:
    explicit ClockChange(QObject *parent = nullptr);
    ~ClockChange() override;
    bool watching() const { return m_fd >= 0; }

signals:
    void changed();

private:
    void arm();
    void readable();

    int m_fd = -1;
    QSocketNotifier *m_notifier = nullptr;
};

} // namespace desktop
