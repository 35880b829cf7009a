#pragma once

#include "platform/WindowMessages.h"

#include <cstdint>

class SysTray;

// The hook in front of the clock window's message procedure while its tray icon is shown:
// tray-menu commands and the icon's mouse messages become SysTray events, and every message
// then goes on to the window's own procedure.
namespace modSystray
{

extern platform::WindowProc PreviousWindowProc;
extern SysTray *ActiveTray; // not owned

intptr_t TrayWindowProc(QWidget *hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam);
inline uint16_t HiWord(uint32_t value)
{
    return uint16_t(value >> 16);
}

} // namespace modSystray
