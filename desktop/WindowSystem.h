// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QWidget;

// What the program needs from the window system beyond Qt's portable API.
namespace desktop::WindowSystem
{

// Keeps the window above ordinary windows, or not, and shows it without activating it.
void setStaysOnTop(QWidget *window, bool on);
bool staysOnTop(const QWidget *window);

// Whether the window has an entry in the taskbar (_NET_WM_STATE_SKIP_TASKBAR on X11). Kept as a
// property of the window, so it is applied again whenever the window is mapped.
void setListedInTaskbar(QWidget *window, bool listed);
bool listedInTaskbar(const QWidget *window);

// Lets the window manager move the window with the pointer while the left button is held.
void startSystemMove(QWidget *window);

// A Wayland client cannot place its windows or keep them on top, so the program runs on
// XWayland when it can, unless the user picked a platform; on a Wayland session without
// XWayland it asks for Qt's Wayland platform. Call before QApplication exists.
void preferX11OnWayland();

// Why the program cannot open its windows here (no display, a display that cannot be reached,
// no Wayland support), or empty text when it can. Call after preferX11OnWayland(), before
// QApplication exists: Qt would abort with a message about reinstalling.
QString desktopSessionProblem();

// Whether the program runs as a native Wayland client (no XWayland): its windows can then
// neither stay on top nor be placed.
bool nativeWayland();

} // namespace desktop::WindowSystem
