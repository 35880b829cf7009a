// SPDX-License-Identifier: GPL-3.0-or-later
#include "frmClock.h"

#include "clock/mdlBorder.h"
#include "core/Look.h"
#include "core/SettingText.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"
#include "core/Twips.h"
#include "core/Version.h"
#include "core/WindowEffect.h"
#include "core/modRegSettings.h"
#include "desktop/WindowMessages.h"
#include "desktop/WindowSystem.h"

#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>

using settings::HKEY_LOCAL_MACHINE;

namespace
{

bool isPositiveNumber(const QString &t)
{
    const auto v = SettingText::toNumber(t);
    return v && *v > 0 && *v <= 1000;
}
bool isFaceName(const QString &t)
{
    return !t.trimmed().isEmpty();
}

} // namespace

frmClock::frmClock(ClockHost &host)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), m_app(host)
{
    setObjectName(QStringLiteral("frmClock"));
    setWindowIcon(Look::programIcon());
    setWindowTitle(Version::Title);
    setFixedSize(Twips::toPixels(QSize(3630, 2085)));
    Look::blackBackground(this);
    setFocusPolicy(Qt::StrongFocus);

    for (QLabel **label : {&lblTime, &lblDate}) {
        *label = new QLabel(this);
        (*label)->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        Look::blackBackground(*label);
        Look::setColour(*label, QPalette::WindowText, Look::Green);
        (*label)->installEventFilter(this);
    }
    lblTime->setObjectName(QStringLiteral("lblTime"));
    lblDate->setObjectName(QStringLiteral("lblDate"));
    // A screen reader says the time and the date themselves (a label's name is its text, and
    // changes with it), then what they are; the window's name is its title. No live region: the
    // seconds must not be announced each second.
    lblTime->setAccessibleDescription(tr("Time"));
    lblDate->setAccessibleDescription(tr("Date"));
    setAccessibleDescription(tr("The menu key or Shift+F10 opens the clock's menu; "
                                "Space snoozes the alarm and Esc shuts it off."));

    mnuMain = new QMenu(tr("Main Menu"), this);
    mnuMain->setObjectName(QStringLiteral("mnuMain"));
    const auto entry = [this](const char *name, const QString &caption) {
        QAction *a = mnuMain->addAction(caption);
        a->setObjectName(QLatin1String(name));
        return a;
    };
    mnuFont = entry("mnuFont", tr("Font"));
    mnuSettings = entry("mnuSettings", tr("Settings"));
    mnuAlarms = entry("mnuAlarms", tr("Alarms..."));
    mnuOnTop = entry("mnuOnTop", tr("Always on Top"));
    mnuOnTop->setCheckable(true);
    mnuSysTray = entry("mnuSysTray", tr("Minimize to Tray"));
    mnuSnooze = entry("mnuSnooze", tr("Snooze"));
    mnuAlarmOff = entry("mnuAlarmOff", tr("Shut Off Alarm"));
    mnuHelp = entry("mnuHelp", tr("Help"));
    mnuExit = entry("mnuExit", tr("Exit"));

    Timer2.setObjectName(QStringLiteral("Timer2"));
    Timer2.setParent(this); // found by name like the controls
    // The tick comes when the second changes, aimed anew each time from the clock, instead of
    // ten times a second to write the same text again: the clock stays cheap to run all day.
    Timer2.setSingleShot(true);
    Timer2.setTimerType(Qt::PreciseTimer);
    connect(&Timer2, &QTimer::timeout, this, &frmClock::Timer2_Timer);

    connect(mnuFont, &QAction::triggered, this, &frmClock::mnuFont_Click);
    connect(mnuSettings, &QAction::triggered, this, &frmClock::mnuSettings_Click);
    connect(mnuAlarms, &QAction::triggered, this, [this] { m_app.showAlarms(); });
    connect(mnuOnTop, &QAction::triggered, this, &frmClock::mnuOnTop_Click);
    connect(mnuSysTray, &QAction::triggered, this, &frmClock::mnuSysTray_Click);
    connect(mnuHelp, &QAction::triggered, this, &frmClock::mnuHelp_Click);
    connect(mnuExit, &QAction::triggered, this, &frmClock::mnuExit_Click);
    // The alarm's commands, which the program runs.
    connect(mnuSnooze, &QAction::triggered, this, [this] { m_app.snoozeAlarm(); });
    connect(mnuAlarmOff, &QAction::triggered, this, [this] { m_app.shutOffAlarm(); });
}

frmClock::~frmClock() = default;

void frmClock::buildTrayMenu()
{
    // The tray menu's choices come back to this window as commands 0x2000 to 0x2002.
    hTrayMenu = new QMenu(this);
    hTrayMenu->setObjectName(QStringLiteral("hTrayMenu"));
    const auto item = [this](const QString &caption, uintptr_t id) {
        QAction *a = hTrayMenu->addAction(caption);
        // Posted, not sent: the command arrives once the menu has closed, so "&Exit" may
        // destroy the menu it came from.
        connect(
            a, &QAction::triggered, this,
            [this, id] { desktop::SendMessage(this, desktop::WM_COMMAND, id, 0); },
            Qt::QueuedConnection);
        return a;
    };
    QAction *show = item(tr("&Show Clock"), 0x2000);
    QFont bold = show->font();
    bold.setBold(true);
    show->setFont(bold);
    hTrayMenu->setDefaultAction(show);
    QAction *alarms = hTrayMenu->addAction(tr("Alarms..."));
    alarms->setObjectName(QStringLiteral("mnuTrayAlarms"));
    connect(
        alarms, &QAction::triggered, this, [this] { m_app.showAlarms(); }, Qt::QueuedConnection);
    item(tr("&About"), 0x2001);
    hTrayMenu->addSeparator();
    item(tr("&Exit"), 0x2002);
}

void frmClock::Form_Load()
{
    buildTrayMenu();
    showInTray();
    LoadClockSettings();
    move(Twips::toPixels(ClockLeft), Twips::toPixels(ClockTop));
    applyFonts();
    // The set-up window shows the time too: its coming into view wakes the tick.
    m_setup = &m_app.setupWindow();
    m_setup->installEventFilter(this);
    aimTick();
    ApplyTopMost();
    mdlBorder::TrimBorder(this);
    WindowEffect::PlayEffect(this, 1, true);
}

void frmClock::LoadClockSettings()
{
    using Catalogue::SettingsClock;
    using Catalogue::SettingsClockFont;
    modRegSettings &s = m_app.settings();
    using Catalogue::readOrSeeded;
    using SettingText::isBool;
    using SettingText::isInt32;
    ClockLeft = *SettingText::toInt32(readOrSeeded(s, SettingsClock, "Left", isInt32));
    ClockTop = *SettingText::toInt32(readOrSeeded(s, SettingsClock, "Top", isInt32));
    TimeFontName = readOrSeeded(s, SettingsClockFont, "TimeFontName", isFaceName);
    TimeFontSize = readOrSeeded(s, SettingsClockFont, "TimeFontSize", isPositiveNumber);
    TimeFontColor = readOrSeeded(s, SettingsClockFont, "TimeFontColor", isInt32);
    DateFontName = readOrSeeded(s, SettingsClockFont, "DateFontName", isFaceName);
    DateFontSize = readOrSeeded(s, SettingsClockFont, "DateFontSize", isPositiveNumber);
    DateFontColor = readOrSeeded(s, SettingsClockFont, "DateFontColor", isInt32);
    TopMost = *SettingText::toBool(readOrSeeded(s, SettingsClock, "TopMost", isBool));
}

void frmClock::SaveClockSettings()
{
    using Catalogue::SettingsClock;
    using Catalogue::SettingsClockFont;
    modRegSettings &s = m_app.settings();
    const auto batch = s.batch();
    const auto write = [&s](const QString &key, const char *name, const QString &text) {
        s.WriteRegValue(HKEY_LOCAL_MACHINE, key, QLatin1String(name), text);
    };
    write(SettingsClock, "Left", QString::number(x() * Twips::PerPixel));
    write(SettingsClock, "Top", QString::number(y() * Twips::PerPixel));
    write(SettingsClock, "TopMost", SettingText::fromBool(TopMost));
    write(SettingsClockFont, "TimeFontName", TimeFontName);
    write(SettingsClockFont, "TimeFontSize", TimeFontSize);
    write(SettingsClockFont, "TimeFontColor", TimeFontColor);
    write(SettingsClockFont, "DateFontName", DateFontName);
    write(SettingsClockFont, "DateFontSize", DateFontSize);
    write(SettingsClockFont, "DateFontColor", DateFontColor);
}

void frmClock::applyFonts()
{
    const auto apply = [](QLabel *label, const QString &name, const QString &size,
                          const QString &color) {
        QFont font = label->font();
        font.setFamily(name);
        font.setPointSizeF(SettingText::toNumber(size).value_or(24));
        label->setFont(font);
        Look::setColour(label, QPalette::WindowText,
                        SettingText::colorFromBgr(SettingText::toInt32(color).value_or(0)));
    };
    apply(lblTime, TimeFontName, TimeFontSize, TimeFontColor);
    apply(lblDate, DateFontName, DateFontSize, DateFontColor);
    placeLines();
}

void frmClock::placeLines()
{
    // Each line is as large as its text and centred across the window, so the clock can be
    // grabbed anywhere beside the text; text wider than the window is cut at its edges.
    const auto place = [this](QLabel *label, int topTwips) {
        const QSize size = label->sizeHint();
        const QRect want((width() - size.width()) / 2, Twips::toPixels(topTwips), size.width(),
                         size.height());
        if (label->geometry() != want)
            label->setGeometry(want);
    };
    place(lblTime, 120);
    place(lblDate, 1200);
}

void frmClock::ApplyTopMost()
{
    desktop::WindowSystem::setStaysOnTop(this, TopMost);
}

void frmClock::Timer2_Timer()
{
    const QDateTime now = m_app.time().now();
    const QString time = TimeText::timeOfDay(now.time());
    lblTime->setText(time);
    lblDate->setText(TimeText::shortDate(now.date()));
    placeLines(); // "12:59:59" and "1:00:00" are not the same width
    m_app.clockTicked(time);
    aimTick();
}

// Whether anyone can see the time: the clock or the set-up window on screen, not minimised.
bool frmClock::timeSeen()
{
    const auto seen = [](const QWidget *w) { return w->isVisible() && !w->isMinimized(); };
    return !m_unloaded && (seen(this) || (m_setup && seen(m_setup)));
}

// The next tick, just inside the next second; none while nobody can see the time (in the tray,
// minimised): showing a window writes the time at once and starts it again.
void frmClock::aimTick()
{
    if (!timeSeen()) {
        Timer2.stop();
        return;
    }
    Timer2.start(1000 - m_app.time().now().time().msec() + 2);
}

// Coming into view: the time is written at once, and the tick goes on.
void frmClock::wake()
{
    if (!Timer2.isActive() && timeSeen())
        Timer2_Timer();
}

void frmClock::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    m_app.clockUnloaded();
    Timer2.stop();
    hide();
}

void frmClock::mousePressEvent(QMouseEvent *event)
{
    Twips::dragPress(event, DragX, DragY);
}

void frmClock::mouseMoveEvent(QMouseEvent *event)
{
    Twips::dragMove(this, event, DragX, DragY);
}

void frmClock::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Space)
        m_app.snoozeAlarmFromKey();
    else if (event->key() == Qt::Key_Escape)
        m_app.escapeAlarm();
    else if (event->key() == Qt::Key_Menu ||
             (event->key() == Qt::Key_F10 && event->modifiers() == Qt::ShiftModifier))
        popupMenuFromKeyboard();
    else
        QWidget::keyPressEvent(event);
}

// The menu key of some keyboards arrives as a request for the context menu instead.
void frmClock::contextMenuEvent(QContextMenuEvent *event)
{
    if (event->reason() == QContextMenuEvent::Keyboard)
        popupMenuFromKeyboard();
}

// Without a mouse: the menu opens over the clock with its first entry chosen, so the arrows and
// Enter work at once.
void frmClock::popupMenuFromKeyboard()
{
    if (mnuMain->isVisible())
        return;
    popupMenu(mapToGlobal(QPoint(width() / 4, height() / 4)));
    mnuMain->setActiveAction(mnuMain->actions().constFirst());
}

void frmClock::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::RightButton)
        popupMenu(event->globalPosition().toPoint());
}

bool frmClock::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_setup) {
        if (event->type() == QEvent::Show)
            wake();
        else if (event->type() == QEvent::WindowStateChange) // minimised only once it is done
            QTimer::singleShot(0, this, &frmClock::wake);
        return false;
    }
    if (watched != lblTime && watched != lblDate)
        return QWidget::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::MouseButtonRelease: {
        auto *me = static_cast<QMouseEvent *>(event);
        if (me->button() == Qt::RightButton)
            popupMenu(me->globalPosition().toPoint());
        return true;
    }
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
        // The lines take their own mouse events: pressing on the text does not drag.
        return true;
    default:
        return false;
    }
}

void frmClock::popupMenu(const QPoint &globalPos)
{
    emit menuRequested(globalPos);
    mnuMain->popup(globalPos);
}

void frmClock::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_app.setTaskVisible(!m_app.taskVisible());
}

// The time is on the face from the moment it shows, even where a tick was already due.
void frmClock::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (timeSeen())
        Timer2_Timer();
}

void frmClock::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange && !isMinimized())
        wake();
    // Activated by the window manager (or by "--show"): the keys work at once.
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        setFocus(Qt::ActiveWindowFocusReason);
    // A change of window state counts as a resize, as it does for the system's own windows.
    if (event->type() == QEvent::WindowStateChange)
        m_app.setTaskVisible(!m_app.taskVisible());
}

void frmClock::closeEvent(QCloseEvent *event)
{
    // Closed by the window system (logout, the window manager's close): unload without saving
    // and end, rather than leave a program running with no window.
    event->accept();
    Form_Unload();
    m_app.quit();
}

QString *frmClock::fontField(const QString &name)
{
    for (auto [field, key] :
         {std::pair{&TimeFontName, "TimeFontName"}, std::pair{&TimeFontSize, "TimeFontSize"},
          std::pair{&TimeFontColor, "TimeFontColor"}, std::pair{&DateFontName, "DateFontName"},
          std::pair{&DateFontSize, "DateFontSize"}, std::pair{&DateFontColor, "DateFontColor"}})
        if (name == QLatin1String(key))
            return field;
    return nullptr;
}

QString frmClock::fontText(const QString &name) const
{
    const QString *field = const_cast<frmClock *>(this)->fontField(name);
    return field ? *field : QString();
}

void frmClock::setFontText(const QString &name, const QString &text)
{
    if (QString *field = fontField(name))
        *field = text;
}
