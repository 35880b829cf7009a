// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QIcon>
#include <QObject>

#include <array>
#include <cstdint>
#include <map>
#include <utility>

class QMenu;
class QSystemTrayIcon;
class QWidget;

namespace desktop
{

constexpr uint32_t NIM_ADD = 0, NIM_MODIFY = 1, NIM_DELETE = 2;
constexpr uint32_t NIF_MESSAGE = 1, NIF_ICON = 2, NIF_TIP = 4;

// One request about a notification-area icon.
struct NOTIFYICONDATA {
    uint32_t cbSize = 0;
    QWidget *hWnd = nullptr;
    uint32_t uID = 0;
    uint32_t uFlags = 0;
    uint32_t uCallbackMessage = 0;
    QIcon hIcon;
    // 128 bytes, as the shell's later versions took them: room for the tip's first line, what
    // comes next and a warning together.
    std::array<char, 128> szTip{};
};

// The notification area: adds, changes and removes icons; mouse activity on an icon comes back
// to its window as the icon's callback message (wParam = the icon's id, lParam = the mouse
// message).
class TrayShell
{
public:
    virtual ~TrayShell() = default;
    virtual bool Shell_NotifyIcon(uint32_t message, const NOTIFYICONDATA &data) = 0;

    // Whether a notification area is there to hold an icon now.
    virtual bool hostAvailable() const { return true; }
    // The icon's menu, for hosts that draw an item's menu themselves (StatusNotifierItem);
    // elsewhere the window pops it up on the right button.
    virtual void setHostMenu(QWidget *hWnd, uint32_t id, QMenu *menu)
    {
        (void)hWnd, (void)id, (void)menu;
    }
};

// The desktop's notification area, through QSystemTrayIcon (StatusNotifierItem or the X11
// system tray). Without one the program runs on without an icon, and says so once; a tray that
// appears later gets the icon then.
class QtTrayShell : public QObject, public TrayShell
{
public:
    QtTrayShell();
    ~QtTrayShell() override;
    bool Shell_NotifyIcon(uint32_t message, const NOTIFYICONDATA &data) override;
    bool hostAvailable() const override;
    void setHostMenu(QWidget *hWnd, uint32_t id, QMenu *menu) override;

    // Whether icons go to a StatusNotifierItem host over D-Bus (decided once, as Qt does):
    // such hosts report a single activation and no double click, and draw the menu themselves.
    static bool statusNotifierHost();

    // The icon shown for a window, for tests and the end-to-end checks.
    QSystemTrayIcon *icon(QWidget *hWnd, uint32_t id) const;

private:
    struct Entry {
        QSystemTrayIcon *icon;
        uint32_t callbackMessage; // fixed when the icon is added
    };
    std::map<std::pair<QWidget *, uint32_t>, Entry> m_icons;
    std::map<std::pair<QWidget *, uint32_t>, QMenu *> m_menus;
    bool m_toldUnavailable = false;
};

} // namespace desktop
