// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowMessages.h"

#include <QObject>
#include <QWidget>

#include <utility>

namespace desktop
{

namespace
{

intptr_t handlesNothing(QWidget *, uint32_t, uintptr_t, intptr_t)
{
    return 0;
}

// A window's procedure lives with the window, as a child object: it goes when the window goes.
class Procedure : public QObject
{
public:
    using QObject::QObject;
    WindowProc proc;
};

const char kProcedure[] = "rousewickWindowProc";

Procedure *procedureOf(QWidget *hWnd)
{
    return hWnd
               ? hWnd->findChild<Procedure *>(QLatin1String(kProcedure), Qt::FindDirectChildrenOnly)
               : nullptr;
}

} // namespace

WindowProc SetWindowProc(QWidget *hWnd, WindowProc proc)
{
    Procedure *holder = procedureOf(hWnd);
    if (!holder) {
        holder = new Procedure(hWnd);
        holder->setObjectName(QLatin1String(kProcedure));
        holder->proc = handlesNothing;
    }
    return std::exchange(holder->proc, std::move(proc));
}

intptr_t CallWindowProc(const WindowProc &proc, QWidget *hWnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam)
{
    return proc ? proc(hWnd, message, wParam, lParam) : 0;
}

intptr_t SendMessage(QWidget *hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    const Procedure *holder = procedureOf(hWnd);
    if (!holder)
        return 0;
    const WindowProc proc = holder->proc; // the procedure may replace itself while it runs
    return proc(hWnd, message, wParam, lParam);
}

} // namespace desktop
