// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowSystem.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

namespace desktop::WindowSystem
{

namespace
{

// The property holds the listing last asked for, and its presence also records that the window
// already has its TaskbarStateKeeper, so the filter is installed only once.
const char kListedProperty[] = "rousewickListedInTaskbar";

xcb_connection_t *x11Connection()
{
    // Only the xcb platform has an X connection; on native Wayland this is null and no taskbar
    // state is sent.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        return nullptr;
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // With only_if_exists 0 the server creates the atom if needed; a failed request yields
    // XCB_ATOM_NONE, and free() of a null reply does nothing.
    auto cookie = xcb_intern_atom(c, 0, uint16_t(strlen(name)), name);
    xcb_intern_atom_reply_t *reply = xcb_intern_atom_reply(c, cookie, nullptr);
    const xcb_atom_t a = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    free(reply);
    return a;
}

// Asks the window manager to add or remove one _NET_WM_STATE of a mapped window.
void sendNetWmState(QWidget *window, const char *state, bool on)
{
    xcb_connection_t *c = x11Connection();
    if (!c || !window->windowHandle())
        return;
    // EWMH window managers take _NET_WM_STATE requests on the root window, sent with the
    // substructure redirect and notify masks.
    const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = xcb_window_t(window->winId());
    event.type = atom(c, "_NET_WM_STATE");
    // EWMH action: 1 adds the state, 0 removes it; data32[2], a second state, stays 0.
    event.data.data32[0] = on ? 1 : 0;
    event.data.data32[1] = atom(c, state);
    event.data.data32[3] = 1; // a normal application asks
    xcb_send_event(c, 0, screen->root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    // xcb buffers requests; the flush sends this one now.
    xcb_flush(c);
}

// Re-applies the taskbar state each time the window is mapped, since mapping resets it.
class TaskbarStateKeeper : public QObject
{
public:
    using QObject::QObject;
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Deferred to a later turn of the event loop, so the request goes out after the show has
        // been handled; the context object w drops the call if the window is destroyed first.
        if (event->type() == QEvent::Show) {
            QPointer<QWidget> w = static_cast<QWidget *>(watched);
            QTimer::singleShot(0, w, [w] {
                if (w)
                    sendNetWmState(w, "_NET_WM_STATE_SKIP_TASKBAR", !listedInTaskbar(w));
            });
        }
        // The filter only watches: the Show event still reaches the window.
        return false;
    }
};

} // namespace

void setStaysOnTop(QWidget *window, bool on)
{
    // Only the hint changes, so Qt updates the native window in place instead of recreating it.
    window->setWindowFlag(Qt::WindowStaysOnTopHint, on);
    // Changing window flags hides the widget, so it is shown again; the attribute keeps that show
    // from taking focus and is cleared so later shows activate as usual.
    window->setAttribute(Qt::WA_ShowWithoutActivating, true);
    window->show();
    window->setAttribute(Qt::WA_ShowWithoutActivating, false);
}

bool staysOnTop(const QWidget *window)
{
    return window->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

void setListedInTaskbar(QWidget *window, bool listed)
{
    // On the first call for this window, the keeper is made as its child and is deleted with it.
    if (!window->property(kListedProperty).isValid())
        window->installEventFilter(new TaskbarStateKeeper(window));
    window->setProperty(kListedProperty, listed);
    // A hidden window gets the state from the keeper when it is next shown.
    if (window->isVisible())
        sendNetWmState(window, "_NET_WM_STATE_SKIP_TASKBAR", !listed);
}

bool listedInTaskbar(const QWidget *window)
{
    const QVariant v = window->property(kListedProperty);
    // A window that was never set counts as listed.
    return !v.isValid() || v.toBool();
}

void startSystemMove(QWidget *window)
{
    // A window with no native handle yet is left alone.
    if (QWindow *handle = window->windowHandle())
        handle->startSystemMove();
}

void preferX11OnWayland()
{
    // A platform the user chose is kept.
    if (qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        return;
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        return;
    // With DISPLAY set, XWayland is there, so xcb is used; without it only Qt's Wayland platform
    // remains.
    qputenv("QT_QPA_PLATFORM", qEnvironmentVariableIsEmpty("DISPLAY") ? "wayland" : "xcb");
}

QString desktopSessionProblem()
{
    const QString need = QCoreApplication::translate(
        "WindowSystem", "Rousewick needs a desktop session (X11, or Wayland with XWayland)");
    // QT_TRANSLATE_NOOP only marks the reasons; they are translated here, in the same context.
    const auto because = [&need](const char *why) {
        return QCoreApplication::translate("WindowSystem", "%1: %2")
            .arg(need, QCoreApplication::translate("WindowSystem", why));
    };
    // Only the plugin name before any ':' options counts, so "xcb:foo" gives "xcb"; when it is
    // unset, a DISPLAY means Qt will pick xcb.
    QString platform = qEnvironmentVariable("QT_QPA_PLATFORM").section(QLatin1Char(':'), 0, 0);
    if (platform.isEmpty() && !qEnvironmentVariableIsEmpty("DISPLAY"))
        platform = QStringLiteral("xcb");
    if (platform.isEmpty())
        return because(QT_TRANSLATE_NOOP("WindowSystem",
                                         "neither DISPLAY nor WAYLAND_DISPLAY is set. Start it "
                                         "from your desktop, or set DISPLAY."));
    if (platform == QLatin1String("xcb")) {
        int screen = 0;
        // A trial connection to DISPLAY: xcb_connect returns a connection object even when it
        // fails, so it is tested with xcb_connection_has_error and always disconnected.
        xcb_connection_t *c = xcb_connect(nullptr, &screen);
        const bool failed = xcb_connection_has_error(c) != 0;
        xcb_disconnect(c);
        // The two-argument arg fills %1 and %2 in one pass without rescanning what it inserts, so
        // the %1 inside the reason survives for the .arg(DISPLAY) that follows.
        if (failed)
            return because(
                       QT_TRANSLATE_NOOP("WindowSystem", "it cannot reach the X display \"%1\"."))
                .arg(qEnvironmentVariable("DISPLAY"));
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        // The generic Wayland plugin file is only looked for in Qt's plugin directory; it is not
        // loaded.
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath) +
                               QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFileInfo::exists(plugin))
            return because(QT_TRANSLATE_NOOP("WindowSystem",
                                             "this Wayland session has no XWayland, and Qt's "
                                             "Wayland support (Debian package qt6-wayland) is "
                                             "not installed. Install xwayland or qt6-wayland."));
    }
    // Any other platform is not checked.
    return {};
}

bool nativeWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace desktop::WindowSystem
