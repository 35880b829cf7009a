#include "modSystray.h"

#include "tray/SysTray.h"

namespace modSystray
{

platform::WindowProc PreviousWindowProc;
SysTray *ActiveTray = nullptr;

intptr_t TrayWindowProc(QWidget *hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    // A failing event handler must never keep the message from the window.
    try {
        if (ActiveTray) {
            if (message == platform::WM_COMMAND && HiWord(uint32_t(wParam)) == 0 &&
                (wParam & SysTray::TrayMenuBit))
                ActiveTray->RelayTrayMenu(int(wParam & 3));
            else if (message == SysTray::TrayCallbackMessage)
                ActiveTray->RelayTrayMouse(lParam, wParam);
        }
    } catch (...) {
    }
    return platform::CallWindowProc(PreviousWindowProc, hWnd, message, wParam, lParam);
}

} // namespace modSystray
