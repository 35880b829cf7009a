// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

// The window of a ringing alarm, beside the clock: it names what rings, is on top and in the
// taskbar and the window switcher while the alarm rings, and has Snooze and Stop (Space
// snoozes, Esc and Enter stop, as on the clock), so that the keyboard alone reaches a ringing
// alarm on a desktop with no tray and no notification service. A screen reader reads it as an
// alert. Keys and clicks in its first half second are not taken: someone typing elsewhere when
// it appears must not stop the alarm by accident.
class frmRinging : public QWidget
{
    Q_OBJECT
public:
    explicit frmRinging(std::function<void()> snooze, std::function<void()> stop);

    static constexpr int GuardMs = 500;

    // Shows what rings ("7:00:00 AM Work"), with `state` under it (snoozing until when, the
    // snoozes left) and Snooze offered or not; brought forward the first time.
    void showRinging(const QString &what, const QString &state, bool maySnooze);
    // Whether keys and clicks are taken yet.
    bool guarded() const { return m_guard.isActive(); }

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;

private:
    void arm();

    std::function<void()> m_snooze;
    std::function<void()> m_stop;
    QLabel *lblWhat;
    QLabel *lblState;
    QPushButton *cmdSnooze;
    QPushButton *cmdStop;
    QTimer m_guard; // runs through the first half second
};
