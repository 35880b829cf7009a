// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "desktop/WindowMessages.h"

#include <cstdint>

class SysTray;

// The hook in front of the clock window's message procedure while its tray icon is shown:
// tray-menu commands and the icon's mouse messages become SysTray events, and every message
// then goes on to the window's own procedure.
namespace modSystray
{

// What the hook needs while it is installed. The SysTray whose icon is shown owns it, so two
// trays could never share (and overwrite) one previous procedure.
struct Hook {
    desktop::WindowProc PreviousWindowProc;
    SysTray *ActiveTray = nullptr; // not owned
};

intptr_t TrayWindowProc(const Hook &hook, QWidget *hWnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam);
inline uint16_t HiWord(uint32_t value)
{
    return uint16_t(value >> 16);
}

} // namespace modSystray
