// SPDX-License-Identifier: GPL-3.0-or-later
// The clock window's commands: its menu, its keys' neighbours, and the tray icon's events.
#include "frmClock.h"

#include "core/Look.h"
#include "core/MessageBox.h"
#include "core/SettingText.h"
#include "core/Version.h"
#include "core/WindowEffect.h"
#include "core/modRegSettings.h"

#include <QCursor>
#include <QLabel>
#include <QMenu>

void frmClock::showInTray()
{
    IconEvent = std::make_unique<SysTray>(m_app.trayShell(), this);
    connect(IconEvent.get(), &SysTray::MouseDown, this, &frmClock::IconEvent_MouseDown);
    connect(IconEvent.get(), &SysTray::MouseDblClick, this, &frmClock::IconEvent_MouseDblClick);
    connect(IconEvent.get(), &SysTray::MenuClick, this, &frmClock::IconEvent_MenuClick);
    IconEvent->setTrayIcon(
        TrayPicture{TrayPicture::Icon, QIcon(QStringLiteral(":/rousewick/icon.svg"))});
    IconEvent->setFormhWnd(this);
    showWakeNote(m_app.wakeNote());
    IconEvent->setInTray(true);
    m_app.trayShell().setHostMenu(this, IconEvent->IconId(), hTrayMenu);
}

void frmClock::showWakeNote(const QString &note)
{
    m_wakeNote = note;
    showTrayTip();
}

void frmClock::showAlarmStatus(const QString &line)
{
    m_alarmStatus = line;
    setToolTip(line);
    showTrayTip();
    fillSkipEntries();
}

// The tip holds 127 bytes, and each line is worth a different deal: its own first line, then
// what rings or comes next (cut short at its end if it must be, never dropped), then a short
// word where the computer cannot be woken (Alarm Setup has the reason), then missed alarms as
// far as they fit, whole.
void frmClock::showTrayTip()
{
    if (!IconEvent) // gone with Exit, while what rang is being silenced
        return;
    constexpr qsizetype Budget = SysTray::TipBytes - 1;
    const QString first = tr("Double Click to Show Clock");
    const QString wake = m_wakeNote.isEmpty() ? QString() : tr("Cannot wake the computer");
    QStringList status = m_alarmStatus.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    const auto bytes = [](const QString &text) { return text.toLocal8Bit().size(); };
    QString tip = first;
    if (!status.isEmpty()) {
        QString next = status.takeFirst();
        const qsizetype room = Budget - bytes(tip) - 1 - (wake.isEmpty() ? 0 : bytes(wake) + 1);
        while (bytes(next) > room && next.size() > 1)
            next = next.left(next.size() - 2) + QChar(0x2026); // "…"
        tip += QLatin1Char('\n') + next;
    }
    if (!wake.isEmpty())
        tip += QLatin1Char('\n') + wake;
    for (const QString &line : status)
        if (bytes(tip) + 1 + bytes(line) <= Budget)
            tip += QLatin1Char('\n') + line;
    IconEvent->setTrayTip(tip);
}

// The tray menu's "Skip <day> <time>" entries, filled as the alarms change (not as the menu
// opens: a menu that grows while it opens is cut short by some panels).
void frmClock::fillSkipEntries()
{
    if (!hTrayMenu) // gone with Exit
        return;
    const QList<ClockHost::SkipEntry> entries = m_app.skipEntries();
    bool same = entries.size() == m_skipEntries.size();
    for (qsizetype i = 0; same && i < entries.size(); ++i)
        same = entries[i].text == m_skipEntries[i]->text() &&
               entries[i].skipped == m_skipEntries[i]->isChecked();
    if (same)
        return;
    qDeleteAll(m_skipEntries);
    m_skipEntries.clear();
    QAction *before = hTrayMenu->actions().value(2); // after "Show Clock" and "Alarms..."
    for (const ClockHost::SkipEntry &entry : entries) {
        auto *a = new QAction(entry.text, hTrayMenu);
        a->setCheckable(true);
        a->setChecked(entry.skipped);
        const int id = entry.id;
        connect(a, &QAction::triggered, this, [this, id] { m_app.toggleSkip(id); });
        hTrayMenu->insertAction(before, a);
        m_skipEntries << a;
    }
}

void frmClock::mnuFont_Click()
{
    // Started at the time's colour: the dialog's usual black would vanish on the black face.
    const auto chosen = m_chooseFont(this, lblTime->palette().color(QPalette::WindowText));
    if (!chosen)
        return; // Cancel changes nothing
    for (QLabel *label : {lblTime, lblDate}) {
        label->setFont(chosen->font);
        Look::setColour(label, QPalette::WindowText, chosen->color);
    }
    const QString color = QString::number(SettingText::bgrFromColor(chosen->color));
    TimeFontName = DateFontName = chosen->font.family();
    TimeFontSize = DateFontSize = SettingText::fromNumber(chosen->font.pointSizeF());
    TimeFontColor = DateFontColor = color;
    placeLines();
    SaveClockSettings();
}

void frmClock::mnuSettings_Click()
{
    QWidget &setup = m_app.setupWindow();
    WindowEffect::PlayEffect(&setup, 1, true, [&setup] {
        setup.show();
        setup.raise();
        setup.activateWindow();
    });
}

void frmClock::mnuOnTop_Click()
{
    // The menu toggles the check mark itself; the state follows the mark.
    TopMost = mnuOnTop->isChecked();
    ApplyTopMost();
}

void frmClock::mnuSysTray_Click()
{
    WindowEffect::PlayEffect(this, 3, std::nullopt, [this] {
        if (!m_app.trayShell().hostAvailable()) {
            // With no notification area a hidden clock could never be brought back: minimise
            // it to the taskbar (and the window list) instead, where the desktop restores it.
            showMinimized();
            m_app.setTaskVisible(true);
            return;
        }
        hide();
        m_app.setTaskVisible(false);
    });
}

void frmClock::mnuHelp_Click()
{
    QWidget &about = m_app.aboutWindow();
    WindowEffect::PlayEffect(&about, 1, false, [&about] { about.show(); });
}

void frmClock::mnuExit_Click()
{
    ExitSequence();
}

void frmClock::ExitSequence()
{
    SaveClockSettings();
    IconEvent.reset();
    delete hTrayMenu; // its Skip entries with it
    hTrayMenu = nullptr;
    m_skipEntries.clear();
    m_app.stopSound();
    Form_Unload();
    m_app.quit();
}

void frmClock::IconEvent_MouseDown(int Button, int)
{
    if (Button != 2 || !hTrayMenu)
        return;
    const QPoint cursor = QCursor::pos();
    activateWindow();
    // Centred on the pointer, as the shell's own tray menus open.
    const QSize size = hTrayMenu->sizeHint();
    hTrayMenu->popup(QPoint(cursor.x() - size.width() / 2, cursor.y()));
}

void frmClock::IconEvent_MouseDblClick(int Button, int)
{
    if (Button != 1)
        return;
    show();
    raise();
    activateWindow();
}

void frmClock::showClock()
{
    IconEvent_MenuClick(0);
    raise();
    activateWindow();
    setFocus(Qt::ActiveWindowFocusReason);
}

void frmClock::IconEvent_MenuClick(int index)
{
    switch (index) {
    case 0:
        WindowEffect::PlayEffect(this, 3, true, [this] {
            setVisible(true);
            setWindowState(Qt::WindowNoState);
            // Brought back to be used: it takes the keys at once.
            raise();
            activateWindow();
            setFocus(Qt::ActiveWindowFocusReason);
        });
        break;
    case 1:
        MessageBox::show(this, MessageBox::Icon::Information, Version::Title,
                         tr("Rousewick %1, a desktop alarm clock.").arg(Version::text()));
        break;
    case 2:
        WindowEffect::PlayEffect(this, 1, std::nullopt, [this] { ExitSequence(); });
        break;
    default:
        break;
    }
}
