// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class AlarmEngine;
class AlarmList;
class frmRinging;
class TimeSource;
namespace desktop
{
class DesktopNotices;
} // namespace desktop

// What the user is told about alarms: the notice that rings with an alarm (Snooze, Stop), the
// missed alarms (a notice each, and lines in the clock's tip until seen), the line of what
// rings or comes next, and the tray menu's Skip entries.
class AlarmNews : public QObject
{
    Q_OBJECT
public:
    // Where the news goes besides the desktop's notices.
    struct Outlets {
        std::function<void(const QString &lines)> status; // the clock's and the tray's tip
        std::function<void()> showClock;
        std::function<void(const QString &text)> box; // a missed alarm no service took
        std::function<void()> snooze;                 // the notice's Snooze, as the menu's
        std::function<void()> stop;                   // the notice's Stop, as Shut Off
    };
    AlarmNews(const TimeSource &time, AlarmList &alarms, AlarmEngine &engine,
              desktop::DesktopNotices &notices, Outlets outlets, QObject *parent = nullptr);
    ~AlarmNews() override;
    // The window of what rings, while it rings (created on the first ring).
    frmRinging &ringingWindow();
    bool ringingWindowShown() const;

    static inline const QString RingNoticeKey = QStringLiteral("alarm");
    static inline const QString MissedNoticeKey = QStringLiteral("missed-");

    // Alarms missed and not yet seen ("Missed alarm: ..."), as the clock's tip shows them.
    QStringList missedAlarms() const { return m_missed.values(); }
    // The tray menu's "Skip <day> <time>" entries: (alarm, text, skipped) for each alarm on.
    struct SkipEntry {
        int id;
        QString text;
        bool skipped;
    };
    QList<SkipEntry> skipEntries() const;
    void toggleSkip(int id);
    // What rings, or else the next alarm, and the missed ones, to the tip.
    void showStatus();
    // The ringing notice goes with the program; a missed alarm's stays to be seen.
    void withdrawRingNow();

private:
    void showRingNotice();
    void alarmMissed(int id, const QString &what, const QString &explained);
    void noticeAction(const QString &key, const QString &action);

    const TimeSource &m_time;
    AlarmList &m_alarms;
    AlarmEngine &m_engine;
    desktop::DesktopNotices &m_notices;
    Outlets m_out;
    QMap<int, QString> m_missed; // by alarm, until seen
    QString m_plan;              // what the next alarm will do about the output
    std::unique_ptr<frmRinging> m_window;
};
