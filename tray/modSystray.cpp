// SPDX-License-Identifier: GPL-3.0-or-later
#include "modSystray.h"

#include "tray/SysTray.h"

#include <QtGlobal>

#include <exception>

namespace modSystray
{

intptr_t TrayWindowProc(const Hook &hook, QWidget *hWnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam)
{
    // A failing event handler must never keep the message from the window; it is reported,
    // not swallowed.
    try {
        if (hook.ActiveTray) {
            if (message == desktop::WM_COMMAND && HiWord(uint32_t(wParam)) == 0 &&
                (wParam & SysTray::TrayMenuBit))
                hook.ActiveTray->RelayTrayMenu(int(wParam & 3));
            else if (message == SysTray::TrayCallbackMessage)
                hook.ActiveTray->RelayTrayMouse(lParam, wParam);
        }
    } catch (const std::exception &e) {
        qWarning("rousewick: a tray event handler failed: %s", e.what());
    } catch (...) {
        qWarning("rousewick: a tray event handler failed");
    }
    return desktop::CallWindowProc(hook.PreviousWindowProc, hWnd, message, wParam, lParam);
}

} // namespace modSystray
