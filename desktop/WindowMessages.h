// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <functional>

class QWidget;

// Message procedures for our windows: the tray icon and the tray menu deliver their news to
// the clock window as messages, and a hook may sit in front of the window's own procedure,
// passing everything on to it.
namespace desktop
{

using WindowProc =
    std::function<intptr_t(QWidget *hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam)>;

constexpr uint32_t WM_NULL = 0x0000;
constexpr uint32_t WM_COMMAND = 0x0111;
constexpr uint32_t WM_MOUSEMOVE = 0x0200;
constexpr uint32_t WM_LBUTTONDOWN = 0x0201;
constexpr uint32_t WM_LBUTTONUP = 0x0202;
constexpr uint32_t WM_LBUTTONDBLCLK = 0x0203;
constexpr uint32_t WM_RBUTTONDOWN = 0x0204;
constexpr uint32_t WM_RBUTTONUP = 0x0205;
constexpr uint32_t WM_RBUTTONDBLCLK = 0x0206;
constexpr uint32_t WM_MBUTTONDOWN = 0x0207;
constexpr uint32_t WM_USER = 0x0400;

// Installs `proc` as the window's procedure and returns the one it replaces (a procedure
// that handles nothing, for a window that never had one).
WindowProc SetWindowProc(QWidget *hWnd, WindowProc proc);
intptr_t CallWindowProc(const WindowProc &proc, QWidget *hWnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam);
// Delivers a message to the window's current procedure.
intptr_t SendMessage(QWidget *hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam);

} // namespace desktop
