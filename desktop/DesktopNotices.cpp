// SPDX-License-Identifier: GPL-3.0-or-later
#include "DesktopNotices.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDir>
#include <QSaveFile>
#include <QTimer>
#include <QVariantMap>

namespace desktop
{

namespace
{
const QString Interface = QStringLiteral("org.freedesktop.Notifications");
// Closed by the user, as the service tells the reason.
constexpr uint DismissedByUser = 2;
} // namespace

// Both signals are subscribed before the bus is checked. The capability query that follows does
// not wait for its answer, so notices posted before the reply escape their body text as markup.
DesktopNotices::DesktopNotices(QDBusConnection bus, QObject *parent)
    : QObject(parent), m_bus(std::move(bus))
{
    // Only the service's own signals: QtDBus takes them from the name's owner alone.
    m_bus.connect(Service, Path, Interface, QStringLiteral("ActionInvoked"), this,
                  SLOT(onActionInvoked(uint, QString)));
    m_bus.connect(Service, Path, Interface, QStringLiteral("NotificationClosed"), this,
                  SLOT(onClosed(uint, uint)));
    if (!m_bus.isConnected())
        return;
    auto *watcher = new QDBusPendingCallWatcher(
        m_bus.asyncCall(QDBusMessage::createMethodCall(Service, Path, Interface,
                                                       QStringLiteral("GetCapabilities"))),
        this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QStringList> reply = *w;
        // An error reply leaves m_bodyMarkup at its assumed true; a reply without "body-markup"
        // turns escaping off for every later notice.
        if (!reply.isError())
            m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
    });
}

// The service shows an icon it can read from a file; the program's own is written once into
// the user's runtime folder, readable by the user alone (the service runs as the user), and
// goes with the program.
void DesktopNotices::setIcon(const QImage &icon)
{
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    // Without a runtime folder or an image, m_iconPath stays empty, and notices name the icon
    // "rousewick" instead of a file.
    if (runtime.isEmpty() || icon.isNull())
        return;
    const QString path = QDir(runtime).filePath(QStringLiteral("rousewick-notice.png"));
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || !icon.save(&file, "PNG"))
        return;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Only a committed file's path is kept. It is used for the notices' image and icon, and for
    // removal by the destructor.
    if (file.commit())
        m_iconPath = path;
}

DesktopNotices::~DesktopNotices()
{
    // Removes only the file this object wrote; an empty path means none was written.
    if (!m_iconPath.isEmpty())
        QFile::remove(m_iconPath);
}

void DesktopNotices::post(const QString &key, const Notice &notice,
                          std::function<void()> unanswered)
{
    // A Notify still awaiting its reply has no id yet, so sending now would add a second notice.
    // The notice is parked instead and replaces any parked before it: posting A, B, then C before
    // A is answered drops B and sends C with A's id.
    if (m_pending.value(key)) {
        m_next[key] = notice;
        m_nextUnanswered[key] = std::move(unanswered);
        return;
    }
    send(key, notice, std::move(unanswered));
}

void DesktopNotices::send(const QString &key, const Notice &notice,
                          std::function<void()> unanswered)
{
    if (!m_bus.isConnected()) { // no session bus: no service, known at once
        m_ids.remove(key);
        if (unanswered)
            unanswered();
        return;
    }
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(uchar(notice.urgency)));
    hints.insert(QStringLiteral("desktop-entry"), QStringLiteral("rousewick"));
    // The alarm is its own sound: the service adds none.
    hints.insert(QStringLiteral("suppress-sound"), true);
    if (!m_iconPath.isEmpty())
        hints.insert(QStringLiteral("image-path"), m_iconPath);
    if (notice.stays) // kept in the service's list after an action, where it keeps such lists
        hints.insert(QStringLiteral("resident"), true);
    QDBusMessage call =
        QDBusMessage::createMethodCall(Service, Path, Interface, QStringLiteral("Notify"));
    // The second argument is the id to replace. For a key with nothing shown it is 0, which asks
    // for a new notice; a known id has that notice replaced in place.
    call << QStringLiteral("Rousewick") << m_ids.value(key, 0u)
         << (m_iconPath.isEmpty() ? QStringLiteral("rousewick") : m_iconPath) << notice.summary
         << (m_bodyMarkup ? notice.body.toHtmlEscaped() : notice.body) << notice.actions << hints
         << int(notice.stays ? 0 : -1); // 0: never expires; -1: the service's own time
    // Set before the call goes out, so any post or withdraw under this key is parked rather than
    // sent until the reply comes.
    m_pending[key] = true;
    const QDBusPendingCall pending = m_bus.asyncCall(call);
    const auto answered =
        [this, key, unanswered = std::move(unanswered)](const QDBusPendingReply<uint> &reply) {
            // Cleared first, because a parked notice sent below marks the key pending again.
            m_pending.remove(key);
            if (reply.isError()) {
                // With no id kept, the next post under the key asks for a new notice.
                m_ids.remove(key);
                if (unanswered)
                    unanswered();
            } else {
                m_ids[key] = reply.value();
            }
            if (!m_next.contains(key))
                return;
            // A parked nullopt is a withdrawal that came meanwhile; it now finds the id just
            // recorded and closes that notice.
            const std::optional<Notice> next = m_next.take(key);
            std::function<void()> nextUnanswered = m_nextUnanswered.take(key);
            if (next)
                send(key, *next, std::move(nextUnanswered));
            else
                withdraw(key);
        };
    // The call failed before it went out, and a watcher would never hear of it.
    if (pending.isFinished()) {
        // Run from the event loop, so unanswered and any parked send happen after post returns, as
        // they would for a reply that came later.
        QTimer::singleShot(0, this, [answered, pending] { answered(pending); });
        return;
    }
    auto *watcher = new QDBusPendingCallWatcher(pending, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [answered](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                answered(*w);
            });
}

namespace
{
QDBusMessage closeCall(uint id)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(DesktopNotices::Service, DesktopNotices::Path, Interface,
                                       QStringLiteral("CloseNotification"));
    call << id;
    return call;
}
} // namespace

void DesktopNotices::withdraw(const QString &key)
{
    if (m_pending.value(key)) {
        m_next[key] = std::nullopt;
        m_nextUnanswered.remove(key);
        return;
    }
    const auto it = m_ids.find(key);
    if (it == m_ids.end())
        return;
    const uint id = it.value();
    // Dropped from m_ids at once, so the NotificationClosed this close brings finds no key and
    // emits no closed signal. m_closing keeps the id until the close is answered, for withdrawNow.
    m_ids.erase(it);
    m_closing << id;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(closeCall(id)), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, id](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                m_closing.removeOne(id);
            });
}

void DesktopNotices::withdrawNow(const QString &key)
{
    // Repeats every close not yet answered, then closes the key's own notice, each as a blocking
    // call of at most 500 ms. Two unanswered closes and one shown notice wait 1.5 s at most.
    QList<uint> ids = m_closing;
    if (const auto it = m_ids.find(key); it != m_ids.end()) {
        ids << it.value();
        m_ids.erase(it);
    }
    for (const uint id : ids)
        m_bus.call(closeCall(id), QDBus::Block, 500);
    m_closing.clear();
}

QString DesktopNotices::keyOf(uint id) const
{
    for (auto it = m_ids.begin(); it != m_ids.end(); ++it)
        if (it.value() == id)
            return it.key();
    return QString();
}

void DesktopNotices::onActionInvoked(uint id, const QString &action)
{
    const QString key = keyOf(id);
    // Actions on notices that were withdrawn, or never posted by this object, are dropped.
    if (!key.isEmpty())
        emit actionInvoked(key, action);
}

void DesktopNotices::onClosed(uint id, uint reason)
{
    const QString key = keyOf(id);
    if (key.isEmpty())
        return; // withdrawn by us, or another program's
    // Only reason 2 counts as the user's dismissal; expiry and other reasons give byUser false.
    // The next post under the key makes a new notice.
    m_ids.remove(key);
    emit closed(key, reason == DismissedByUser);
}

} // namespace desktop
