// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/TrayShell.h"
#include "tray/modSystray.h"

#include <QIcon>
#include <QObject>
#include <QString>

#include <cstdint>
#include <optional>

class QWidget;

// A picture as the tray takes it: only type 3, an icon, is accepted.
struct TrayPicture {
    static constexpr int Icon = 3;
    static constexpr int Bitmap = 1;
    int Type = Icon;
    QIcon Handle;
};

// The program's icon in the notification area: shown and removed through the shell, its tip
// and picture kept, the mouse activity on it and the tray menu's commands raised as events.
class SysTray : public QObject
{
    Q_OBJECT
public:
    static constexpr uint32_t TrayCallbackMessage = 0x0465; // WM_USER + 0x65
    static constexpr uint32_t TrayMenuBit = 0x2000;
    static inline const QString DefaultTip = QStringLiteral("Rousewick");

    SysTray(desktop::TrayShell &shell, QWidget *window);
    ~SysTray() override;

    std::optional<TrayPicture> TrayIcon() const { return m_trayIcon; }
    void setTrayIcon(const std::optional<TrayPicture> &Icon);
    QWidget *FormhWnd() const { return m_formhWnd; }
    void setFormhWnd(QWidget *hWnd) { m_formhWnd = hWnd; }
    QString TrayTip() const { return m_trayTip; }
    void setTrayTip(const QString &Tip);
    bool InTray() const { return m_inTray; }
    void setInTray(bool Show);

    bool IconAdded() const { return m_iconAdded; }
    uint32_t IconId() const { return m_iconId; }
    // The tray the window hook relays to; none while the icon is not shown.
    const SysTray *ActiveTray() const { return m_hook.ActiveTray; }
    QWidget *WindowHandle() const { return m_window; }

    // Called by the window hook only.
    void RelayTrayMouse(intptr_t mouseMessage, uintptr_t id);
    void RelayTrayMenu(int index);

    // The tip as the shell's 128-byte field holds it: the text cut to fit without splitting a
    // character, a NUL, spaces after.
    static constexpr int TipBytes = 128;
    static std::array<char, TipBytes> tipField(const QString &tip);

signals:
    void MouseMove(int Id);
    void MouseDown(int Button, int Id);
    void MouseUp(int Button, int Id);
    void MouseDblClick(int Button, int Id);
    void MenuClick(int index);

private:
    desktop::NOTIFYICONDATA record() const;
    void addIcon(const QString &tip, const std::optional<TrayPicture> &picture);
    void deleteIcon();

    desktop::TrayShell &m_shell;
    modSystray::Hook m_hook; // while the icon is shown
    QWidget *m_window;
    bool m_inTray = false;
    bool m_iconAdded = false;
    uint32_t m_iconId = 0;
    QString m_trayTip;
    std::optional<TrayPicture> m_trayIcon;
    QWidget *m_formhWnd = nullptr;
};
