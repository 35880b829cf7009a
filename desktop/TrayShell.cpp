// SPDX-License-Identifier: GPL-3.0-or-later
#include "TrayShell.h"

#include "desktop/WindowMessages.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusInterface>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QWidget>

#include <cstdio>
#include <cstring>

namespace desktop
{

QtTrayShell::QtTrayShell() = default;

QtTrayShell::~QtTrayShell()
{
    // The icons are also children of this object, and deleting a QObject takes it out of its
    // parent's children, so none is freed twice.
    for (auto &[key, entry] : m_icons)
        delete entry.icon;
}

bool QtTrayShell::statusNotifierHost()
{
    // The same test Qt makes when it picks its tray back end for the first icon.
    static const bool sni = [] {
        // Runs once per process because of the static, so a host that registers later is not seen.
        QDBusInterface watcher(QStringLiteral("org.kde.StatusNotifierWatcher"),
                               QStringLiteral("/StatusNotifierWatcher"),
                               QStringLiteral("org.kde.StatusNotifierWatcher"),
                               QDBusConnection::sessionBus());
        // An absent watcher service makes the interface invalid, which means the X11 tray is used.
        return watcher.isValid() && watcher.property("IsStatusNotifierHostRegistered").toBool();
    }();
    return sni;
}

bool QtTrayShell::hostAvailable() const
{
    return QSystemTrayIcon::isSystemTrayAvailable();
}

void QtTrayShell::setHostMenu(QWidget *hWnd, uint32_t id, QMenu *menu)
{
    // Recorded even before the icon exists, so that NIM_ADD can attach it. Only a
    // StatusNotifierItem host is given the menu; elsewhere the window pops it up itself.
    m_menus[{hWnd, id}] = menu;
    if (QSystemTrayIcon *shown = icon(hWnd, id); shown && statusNotifierHost())
        shown->setContextMenu(menu);
}

QSystemTrayIcon *QtTrayShell::icon(QWidget *hWnd, uint32_t id) const
{
    const auto it = m_icons.find({hWnd, id});
    return it == m_icons.end() ? nullptr : it->second.icon;
}

bool QtTrayShell::Shell_NotifyIcon(uint32_t message, const NOTIFYICONDATA &data)
{
    const auto key = std::make_pair(data.hWnd, data.uID);
    // szTip need not end in a zero byte; strnlen stops at its 128 bytes.
    const auto tip = [&data] {
        return QString::fromLocal8Bit(data.szTip.data(),
                                      qsizetype(strnlen(data.szTip.data(), data.szTip.size())));
    };
    auto it = m_icons.find(key);
    switch (message) {
    case NIM_ADD: {
        // A second add for the same window and id fails, as does an add with no window.
        if (it != m_icons.end() || !data.hWnd)
            return false;
        // Warned once only. The icon is still made, so a tray that appears later shows it.
        if (!QSystemTrayIcon::isSystemTrayAvailable() && !m_toldUnavailable) {
            m_toldUnavailable = true;
            std::fprintf(stderr, "rousewick: %s\n",
                         qPrintable(QCoreApplication::translate(
                             "TrayShell", "no notification area is available; the clock runs "
                                          "without a tray icon.")));
        }
        auto *icon = new QSystemTrayIcon(this);
        // Without NIF_MESSAGE the callback is 0, and the activation handler then sends nothing.
        Entry entry{icon, (data.uFlags & NIF_MESSAGE) ? data.uCallbackMessage : 0};
        if (data.uFlags & NIF_ICON)
            icon->setIcon(data.hIcon);
        if (data.uFlags & NIF_TIP)
            icon->setToolTip(tip());
        // Copied so that the lambda never reads `data` after this call returns.
        QWidget *window = data.hWnd;
        const uint32_t id = data.uID;
        const uint32_t callback = entry.callbackMessage;
        const bool sni = statusNotifierHost();
        if (const auto menu = m_menus.find(key); sni && menu != m_menus.end())
            icon->setContextMenu(menu->second);
        // With the icon as context, the connection ends when the icon is deleted.
        connect(icon, &QSystemTrayIcon::activated, icon,
                [window, id, callback, sni](QSystemTrayIcon::ActivationReason reason) {
                    if (!callback)
                        return;
                    const auto send = [&](uint32_t mouse) {
                        SendMessage(window, callback, id, intptr_t(mouse));
                    };
                    switch (reason) {
                    case QSystemTrayIcon::Context:
                        send(WM_RBUTTONDOWN);
                        break;
                    // A single click sends a button down, then a button up. On a
                    // StatusNotifierItem host a double-click message follows, so one activation
                    // there gives down, up and double click.
                    case QSystemTrayIcon::Trigger:
                        send(WM_LBUTTONDOWN);
                        send(WM_LBUTTONUP);
                        // A StatusNotifierItem host's activation (one click there) is the
                        // item's main action, which is the double click of an X11 tray.
                        if (sni)
                            send(WM_LBUTTONDBLCLK);
                        break;
                    case QSystemTrayIcon::DoubleClick:
                        send(WM_LBUTTONDBLCLK);
                        break;
                    case QSystemTrayIcon::MiddleClick:
                        send(WM_MBUTTONDOWN);
                        break;
                    case QSystemTrayIcon::Unknown:
                        break;
                    }
                });
        icon->show();
        m_icons.emplace(key, entry);
        return true;
    }
    case NIM_MODIFY:
        if (it == m_icons.end())
            return false;
        // NIF_MESSAGE is ignored here; the callback stays as it was set at add.
        if (data.uFlags & NIF_ICON)
            it->second.icon->setIcon(data.hIcon);
        if (data.uFlags & NIF_TIP)
            it->second.icon->setToolTip(tip());
        return true;
    case NIM_DELETE:
        if (it == m_icons.end())
            return false;
        // The window's menu entry in m_menus is kept, so an icon added again for the same window
        // and id gets it back.
        it->second.icon->hide();
        delete it->second.icon;
        m_icons.erase(it);
        return true;
    }
    // Any other message changes nothing and fails.
    return false;
}

} // namespace desktop
