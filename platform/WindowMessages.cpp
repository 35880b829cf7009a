/*
 * Keeps one procedure per widget in a process-wide map. SetWindowProc installs a procedure and
 * returns the one it replaced, for chaining through CallWindowProc. SendMessage dispatches to
 * whatever is installed.
 */
#include "WindowMessages.h"

#include <QObject>
#include <QWidget>

#include <map>

namespace platform
{

namespace
{

intptr_t handlesNothing(QWidget *, uint32_t, uintptr_t, intptr_t)
{
    return 0;
}

std::map<QWidget *, WindowProc> &procedures()
{
    static std::map<QWidget *, WindowProc> map;
    return map;
}

} // namespace

WindowProc SetWindowProc(QWidget *hWnd, WindowProc proc)
{
    auto &map = procedures();
    const auto it = map.find(hWnd);
    // With nothing installed yet, the caller still gets a callable previous procedure, which
    // answers 0 to every message.
    WindowProc previous = it == map.end() ? WindowProc(handlesNothing) : it->second;
    if (it == map.end())
        QObject::connect(hWnd, &QObject::destroyed, [hWnd] { procedures().erase(hWnd); });
    map[hWnd] = std::move(proc);
    return previous;
}

intptr_t CallWindowProc(const WindowProc &proc, QWidget *hWnd, uint32_t message, uintptr_t wParam,
                        intptr_t lParam)
{
    return proc ? proc(hWnd, message, wParam, lParam) : 0;
}

intptr_t SendMessage(QWidget *hWnd, uint32_t message, uintptr_t wParam, intptr_t lParam)
{
    const auto it = procedures().find(hWnd);
    // A widget with no procedure answers 0.
    if (it == procedures().end())
        return 0;
    const WindowProc proc = it->second; // the procedure may replace itself while it runs
    return proc(hWnd, message, wParam, lParam);
}

} // namespace platform
