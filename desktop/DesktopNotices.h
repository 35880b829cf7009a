// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDBusConnection>
#include <QImage>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

namespace desktop
{

// Notices on the desktop: the freedesktop notification service on the session bus. Each notice
// has a key of the program's own; posting again under a key replaces the notice shown, never
// adds a second. Nothing here waits for the service: where none answers, nothing is shown, and
// the caller is told so (it may say the same another way).
class DesktopNotices : public QObject
{
    Q_OBJECT
public:
    explicit DesktopNotices(QObject *parent = nullptr)
        : DesktopNotices(QDBusConnection::sessionBus(), parent)
    {
    }
    // On `bus` (tests).
    DesktopNotices(QDBusConnection bus, QObject *parent);
    ~DesktopNotices() override;

    enum class Urgency { Low = 0, Normal = 1, Critical = 2 };
    struct Notice {
        QString summary;
        QString body;
        // Pairs of an action's key and its label ("snooze", "Snooze"); "default" is the notice's
        // own click.
        QStringList actions;
        Urgency urgency = Urgency::Normal;
        // Shown until it is withdrawn or answered: it never expires (a service's default time
        // would take an alarm's Stop away while the alarm rings on), and stays resident.
        bool stays = false;
    };
    // Shows `notice` under `key`, in place of the one shown under it. `unanswered` is called
    // when no service takes it.
    void post(const QString &key, const Notice &notice, std::function<void()> unanswered = nullptr);
    // Takes the notice under `key` away, if one is shown.
    void withdraw(const QString &key);
    // The same, waiting (briefly) until the service has it, and for every withdrawal not yet
    // answered: for the program's end, when a call left queued might never go out.
    void withdrawNow(const QString &key);
    bool shown(const QString &key) const { return m_ids.contains(key) || m_pending.contains(key); }
    // The program's icon, shown with every notice.
    void setIcon(const QImage &icon);

    static inline const QString Service = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString Path = QStringLiteral("/org/freedesktop/Notifications");

signals:
    // The user chose `action` on the notice under `key`.
    void actionInvoked(const QString &key, const QString &action);
    // The notice under `key` went: `byUser` when the user dismissed it.
    void closed(const QString &key, bool byUser);

private slots:
    void onActionInvoked(uint id, const QString &action);
    void onClosed(uint id, uint reason);

private:
    QString keyOf(uint id) const;
    void send(const QString &key, const Notice &notice, std::function<void()> unanswered);

    QDBusConnection m_bus;
    QMap<QString, uint> m_ids; // the notice shown under each key, by the service's number
    QList<uint> m_closing;     // withdrawn, and not yet answered
    // A post waits for the one before it under its key to be answered (it replaces that one);
    // the last that came meanwhile is sent then, or a withdrawal (no notice).
    QMap<QString, bool> m_pending;
    QMap<QString, std::optional<Notice>> m_next;
    QMap<QString, std::function<void()>> m_nextUnanswered;
    QString m_iconPath;
    // Whether the service reads the body as markup (most do): then a label's "<" and "&" are
    // written as text, not taken as markup. Assumed until the service says.
    bool m_bodyMarkup = true;
};

} // namespace desktop
