// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmRinging.h"

#include "core/Look.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

namespace
{

// Read as an alert, as a message box is: a screen reader says it when it appears.
QAccessibleInterface *alertWindow(const QString &className, QObject *object)
{
    // Only the ringing window is answered, as an alert; for any other class the factory returns
    // null, so Qt builds the usual interface for it.
    if (className == QLatin1String("frmRinging") && object && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::AlertMessage);
    return nullptr;
}

const char *const Style = R"(
QWidget { color: rgb(0,255,0); background: black; }
QPushButton { color: #e8ffe8; border: 1px solid #3c7a3c; border-radius: 7px; padding: 6px 18px;
    background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4c8f4c, stop:0.5 #2d662d, stop:1 #1e4a1e); }
QPushButton:pressed { background: #1e4a1e; }
QPushButton:disabled { color: #7a8a7a; background: #2a2a2a; border-color: #444; }
)";

} // namespace

frmRinging::frmRinging(std::function<void()> snooze, std::function<void()> stop)
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint), m_snooze(std::move(snooze)),
      m_stop(std::move(stop))
{
    // The factory is installed once per process, on the first window made; any later window finds
    // it there already.
    static const bool installed = [] {
        QAccessible::installFactory(alertWindow);
        return true;
    }();
    Q_UNUSED(installed);
    setObjectName(QStringLiteral("frmRinging"));
    setWindowIcon(Look::programIcon());
    setStyleSheet(QLatin1String(Style));
    // The window itself takes the keys, since both buttons refuse the focus.
    setFocusPolicy(Qt::StrongFocus);
    lblWhat = new QLabel(this);
    lblWhat->setObjectName(QStringLiteral("lblWhat"));
    lblWhat->setFont(Look::tahoma(20, true));
    lblWhat->setAlignment(Qt::AlignCenter);
    lblWhat->setWordWrap(true);
    lblState = new QLabel(this);
    lblState->setObjectName(QStringLiteral("lblState"));
    lblState->setAlignment(Qt::AlignCenter);
    lblState->setWordWrap(true);
    lblState->setFont(Look::tahoma(10));
    const auto button = [this](const char *name, const QString &text, const QString &keys) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setFont(Look::tahoma(11, true));
        b->setToolTip(keys);
        b->setAccessibleDescription(keys);
        // The window's own keys decide (Space snoozes whichever button a pointer last touched).
        b->setFocusPolicy(Qt::NoFocus);
        return b;
    };
    cmdSnooze = button("cmdSnooze", tr("Snooze"), tr("Space"));
    cmdStop = button("cmdStop", tr("Stop"), tr("Esc or Enter"));
    connect(cmdSnooze, &QPushButton::clicked, this, [this] { m_snooze(); });
    connect(cmdStop, &QPushButton::clicked, this, [this] { m_stop(); });
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdSnooze);
    buttons->addWidget(cmdStop);
    buttons->addStretch();
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblWhat);
    layout->addWidget(lblState);
    layout->addLayout(buttons);
    setMinimumWidth(360);
    // The guard runs once per showing: until it times out, neither button nor key acts, so a press
    // meant for something else as the window appears does not stop or snooze the alarm.
    m_guard.setSingleShot(true);
    m_guard.setInterval(GuardMs);
    connect(&m_guard, &QTimer::timeout, this, [this] {
        cmdSnooze->setEnabled(true);
        cmdStop->setEnabled(true);
    });
}

// Each call refreshes the words. Only a hidden window is re-armed, moved and focused, so a change
// while it shows neither restarts the guard nor takes the focus again.
void frmRinging::showRinging(const QString &what, const QString &state, bool maySnooze)
{
    setWindowTitle(tr("Alarm: %1").arg(what));
    lblWhat->setText(what);
    lblState->setText(state);
    cmdSnooze->setVisible(maySnooze);
    setAccessibleName(windowTitle());
    setAccessibleDescription(state);
    if (isVisible())
        return;
    // The buttons are disabled before the window is first drawn.
    arm();
    adjustSize();
    // In the middle of the screen, clear of the clock in its corner.
    if (const QScreen *screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    show();
    raise();
    activateWindow(); // where the window manager lets a program take the focus
    setFocus(Qt::ActiveWindowFocusReason);
    // Sent after showing, so a screen reader announces the alarm as it appears.
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void frmRinging::arm()
{
    cmdSnooze->setEnabled(false);
    cmdStop->setEnabled(false);
    m_guard.start();
}

void frmRinging::keyPressEvent(QKeyEvent *event)
{
    const int key = event->key();
    const bool ours = key == Qt::Key_Space || key == Qt::Key_Escape || key == Qt::Key_Return ||
                      key == Qt::Key_Enter;
    if (!ours) {
        QWidget::keyPressEvent(event);
        return;
    }
    // Accepted even while guarded or repeating, so these keys never reach another widget.
    event->accept();
    // A held key acts once, on its first press, and not at all while the guard runs.
    if (guarded() || event->isAutoRepeat())
        return;
    if (key == Qt::Key_Space) {
        // With snoozing not allowed (the button hidden), Space does nothing.
        if (cmdSnooze->isVisible())
            m_snooze();
    } else {
        // Escape, Return and Enter all stop.
        m_stop();
    }
}

// Closed by the window manager: the alarm rings on (the window's Stop stops it); it comes back
// with the next change of the ringing.
void frmRinging::closeEvent(QCloseEvent *event)
{
    // The window closes, but m_stop is not called, so the ringing goes on.
    event->accept();
}
