// SPDX-License-Identifier: GPL-3.0-or-later
#include "SysTray.h"

#include "tray/modSystray.h"

#include <cstring>

using namespace desktop;

SysTray::SysTray(TrayShell &shell, QWidget *window) : m_shell(shell), m_window(window)
{
    // m_inTray starts false, so this returns at once, and setTrayIcon on the still-empty
    // m_trayIcon does too: construction only stores the default tip, and no icon is shown.
    setInTray(false);
    setTrayTip(DefaultTip);
    setTrayIcon(m_trayIcon);
}

SysTray::~SysTray()
{
    // Removes the icon and puts the window's previous procedure back, so the hook's lambda never
    // runs with a destroyed `this`.
    if (m_inTray)
        setInTray(false);
}

std::array<char, SysTray::TipBytes> SysTray::tipField(const QString &tip)
{
    std::array<char, TipBytes> field;
    field.fill(' ');
    QByteArray bytes = tip.toLocal8Bit();
    // The limit is 127 bytes, leaving room for the NUL. For a 130-byte text whose three-byte
    // character starts at byte 125, cut steps back over the bytes at 127 and 126 to 125 and keeps
    // 125 bytes; the NUL goes at 125 and spaces fill 126–127.
    if (bytes.size() > qsizetype(field.size()) - 1) {
        // Cut at a character boundary: never leave a UTF-8 continuation byte's lead behind.
        qsizetype cut = qsizetype(field.size()) - 1;
        while (cut > 0 && (uchar(bytes[cut]) & 0xC0) == 0x80)
            --cut;
        bytes.truncate(cut);
    }
    std::memcpy(field.data(), bytes.constData(), size_t(bytes.size()));
    field[size_t(bytes.size())] = '\0';
    return field;
}

NOTIFYICONDATA SysTray::record() const
{
    NOTIFYICONDATA data;
    data.cbSize = 88;
    data.hWnd = m_window;
    data.uID = m_iconId;
    return data;
}

void SysTray::setTrayIcon(const std::optional<TrayPicture> &Icon)
{
    // A missing picture or a Bitmap is ignored, and the stored icon is kept.
    if (!Icon || Icon->Type != TrayPicture::Icon)
        return;
    // Before the icon is added, only the stored value changes; addIcon later uses it.
    if (m_iconAdded) {
        NOTIFYICONDATA data = record();
        data.uFlags = NIF_ICON;
        data.hIcon = Icon->Handle;
        m_shell.Shell_NotifyIcon(NIM_MODIFY, data);
    }
    m_trayIcon = Icon;
}

void SysTray::setTrayTip(const QString &Tip)
{
    if (m_iconAdded) {
        NOTIFYICONDATA data = record();
        data.uFlags = NIF_TIP;
        data.szTip = tipField(Tip);
        m_shell.Shell_NotifyIcon(NIM_MODIFY, data);
    }
    m_trayTip = Tip;
}

void SysTray::setInTray(bool Show)
{
    if (Show == m_inTray)
        return;
    if (Show) {
        // SetWindowProc returns the procedure it replaces; it is kept so that TrayWindowProc
        // forwards every message to it and hiding restores it.
        m_hook.PreviousWindowProc =
            SetWindowProc(m_window, [this](QWidget *w, uint32_t m, uintptr_t wp, intptr_t lp) {
                return modSystray::TrayWindowProc(m_hook, w, m, wp, lp);
            });
        // Set before the icon is added, so the first callback message after NIM_ADD already
        // reaches this tray.
        m_hook.ActiveTray = this;
        addIcon(m_trayTip, m_trayIcon);
        m_iconAdded = true;
    } else if (m_iconAdded) {
        // Order on hiding: the icon is deleted first, then the procedure restored, then the hook
        // cleared so ActiveTray() reports none.
        deleteIcon();
        SetWindowProc(m_window, m_hook.PreviousWindowProc);
        m_hook = {};
        m_iconAdded = false;
    }
    m_inTray = Show;
}

void SysTray::addIcon(const QString &tip, const std::optional<TrayPicture> &picture)
{
    NOTIFYICONDATA data = record();
    if (picture) {
        data.hIcon = picture->Handle;
        data.uFlags |= NIF_ICON;
        m_trayIcon = picture;
    }
    // An empty tip leaves NIF_TIP unset, and the stored tip is not overwritten.
    if (!tip.isEmpty()) {
        data.szTip = tipField(tip);
        data.uFlags |= NIF_TIP;
        m_trayTip = tip;
    }
    // Mouse activity on the icon comes back as this message, which TrayWindowProc turns into
    // RelayTrayMouse with the mouse message in lParam.
    data.uCallbackMessage = TrayCallbackMessage;
    data.uFlags |= NIF_MESSAGE;
    m_shell.Shell_NotifyIcon(NIM_ADD, data);
}

void SysTray::deleteIcon()
{
    m_shell.Shell_NotifyIcon(NIM_DELETE, record());
}

void SysTray::RelayTrayMouse(intptr_t mouseMessage, uintptr_t id)
{
    const int Id = int(id);
    // Button 1 is the left button and 2 the right; any other message is dropped without an event.
    switch (mouseMessage) {
    case WM_MOUSEMOVE:
        emit MouseMove(Id);
        break;
    case WM_LBUTTONDOWN:
        emit MouseDown(1, Id);
        break;
    case WM_LBUTTONUP:
        emit MouseUp(1, Id);
        break;
    case WM_LBUTTONDBLCLK:
        emit MouseDblClick(1, Id);
        break;
    case WM_RBUTTONDOWN:
        emit MouseDown(2, Id);
        break;
    case WM_RBUTTONUP:
        emit MouseUp(2, Id);
        break;
    case WM_RBUTTONDBLCLK:
        emit MouseDblClick(2, Id);
        break;
    default:
        break;
    }
}

void SysTray::RelayTrayMenu(int index)
{
    // The index comes from the low two bits of the command, so it is 0 to 3.
    emit MenuClick(index);
}
