// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmNews.h"

#include "alarm/AlarmEngine.h"
#include "alarm/AlarmList.h"
#include "alarm/frmRinging.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"
#include "desktop/DesktopNotices.h"

#include <cstdio>

AlarmNews::AlarmNews(const TimeSource &time, AlarmList &alarms, AlarmEngine &engine,
                     desktop::DesktopNotices &notices, Outlets outlets, QObject *parent)
    : QObject(parent), m_time(time), m_alarms(alarms), m_engine(engine), m_notices(notices),
      m_out(std::move(outlets))
{
    connect(&m_engine, &AlarmEngine::ringingChanged, this, &AlarmNews::showStatus);
    connect(&m_engine, &AlarmEngine::nextChanged, this, &AlarmNews::showStatus);
    connect(&m_engine, &AlarmEngine::ringStateChanged, this, &AlarmNews::showRingNotice);
    connect(&m_engine, &AlarmEngine::missed, this, &AlarmNews::alarmMissed);
    // What the alarm will do about a muted or quiet output: said once, and kept in the tip.
    connect(&m_engine, &AlarmEngine::plan, this, [this](const QString &text) {
        if (!text.isEmpty() && text != m_plan)
            std::fprintf(stderr, "rousewick: %s\n", qPrintable(text));
        m_plan = text;
        showStatus();
    });
    connect(&m_alarms, &AlarmList::changed, this, &AlarmNews::showStatus);
    connect(&m_notices, &desktop::DesktopNotices::actionInvoked, this, &AlarmNews::noticeAction);
    // A missed alarm dismissed is seen. A closed ringing notice silences nothing: a close can
    // be an accident, and the clock's own ways remain.
    connect(&m_notices, &desktop::DesktopNotices::closed, this,
            [this](const QString &key, bool byUser) {
                if (byUser && key.startsWith(MissedNoticeKey))
                    noticeAction(key, QString());
            });
}

QList<AlarmNews::SkipEntry> AlarmNews::skipEntries() const
{
    QList<SkipEntry> entries;
    const QDateTime now = m_time.now();
    for (const Alarm &a : m_alarms.alarms()) {
        if (!a.armed())
            continue;
        AlarmRules::Schedule schedule = a.schedule();
        schedule.skip = QDate();
        const auto next = AlarmRules::nextRingInstant(now, schedule, now.timeZone());
        if (!next)
            continue;
        entries << SkipEntry{a.id, tr("Skip %1").arg(AlarmRules::dayTimeLabel(*next, a.label)),
                             a.skipDate.isValid()};
    }
    return entries;
}

void AlarmNews::toggleSkip(int id)
{
    const Alarm *a = m_alarms.find(id);
    if (!a)
        return;
    if (a->skipDate.isValid())
        m_alarms.unskip(id);
    else
        m_alarms.skipNext(id, m_time.now());
}

// What rings, or else the next alarm, where the user looks: the clock's tip and the tray's.
void AlarmNews::showStatus()
{
    const QString ringing = m_engine.ringingText();
    // What rings or comes next first: the tray's tip has room for one line only.
    QStringList lines = {ringing.isEmpty() ? m_alarms.nextText(m_time.now())
                                           : tr("Ringing: %1").arg(ringing)};
    if (!m_plan.isEmpty())
        lines << m_plan;
    lines << m_missed.values();
    m_out.status(lines.join(QLatin1Char('\n')));
}

void AlarmNews::withdrawRingNow()
{
    m_notices.withdrawNow(RingNoticeKey);
}

// What rings, while it rings: Snooze (while snoozes are left) and Stop, and the notice's own
// click shows the clock.
void AlarmNews::showRingNotice()
{
    const QString what = m_engine.ringingText();
    if (what.isEmpty()) {
        if (m_notices.shown(RingNoticeKey))
            m_notices.withdraw(RingNoticeKey);
        if (m_window)
            m_window->hide();
        return;
    }
    // A missed alarm that rings again has been overtaken by its ringing.
    if (m_missed.remove(m_engine.ringingAlarm()) > 0)
        showStatus();
    desktop::DesktopNotices::Notice notice;
    notice.summary = tr("Alarm");
    notice.urgency = desktop::DesktopNotices::Urgency::Critical;
    notice.stays = true;
    QStringList body = {what};
    const bool snoozing = m_engine.snoozing();
    const QString snoozed =
        snoozing ? tr("Snoozing until %1; the alarm rings again then.")
                       .arg(TimeText::timeOfDay(m_engine.snoozeDue().toLocalTime().time()))
                 : QString();
    body << (snoozing ? snoozed
                      : tr("The alarm goes on ringing until you choose Snooze or "
                           "Stop; closing this notice does not stop it."));
    const int left = m_engine.snoozesLeft();
    QString leftText;
    if (left == 0)
        leftText = tr("No snoozes are left.");
    else if (left > 0)
        leftText = left == 1 ? tr("1 snooze is left.") : tr("%n snoozes are left.", nullptr, left);
    if (!leftText.isEmpty())
        body << leftText;
    notice.body = body.join(QLatin1Char('\n'));
    ringingWindow().showRinging(what,
                                QStringList{snoozed, leftText}.join(QLatin1Char(' ')).trimmed(),
                                !snoozing && left != 0);
    notice.actions = QStringList{QStringLiteral("default"), tr("Show Clock")};
    if (!snoozing && left != 0)
        notice.actions << QStringLiteral("snooze") << tr("Snooze");
    notice.actions << QStringLiteral("stop") << tr("Stop");
    m_notices.post(RingNoticeKey, notice);
}

AlarmNews::~AlarmNews() = default;

bool AlarmNews::ringingWindowShown() const
{
    return m_window && m_window->isVisible();
}

frmRinging &AlarmNews::ringingWindow()
{
    if (!m_window)
        m_window =
            std::make_unique<frmRinging>([this] { m_out.snooze(); }, [this] { m_out.stop(); });
    return *m_window;
}

// A missed alarm is told on the desktop, and in the clock's tip until it is seen; where no
// notification service answers, in a box of the program's own.
void AlarmNews::alarmMissed(int id, const QString &what, const QString &explained)
{
    const QString line = tr("Missed alarm: %1").arg(what);
    std::fprintf(stderr, "rousewick: %s\n", qPrintable(line));
    m_missed[id] = line;
    showStatus();
    desktop::DesktopNotices::Notice notice;
    notice.summary = tr("Missed alarm");
    notice.body = what;
    notice.actions = QStringList{QStringLiteral("default"), tr("Show Clock")};
    m_notices.post(MissedNoticeKey + QString::number(id), notice,
                   [this, explained] { m_out.box(explained); });
}

void AlarmNews::noticeAction(const QString &key, const QString &action)
{
    if (key == RingNoticeKey) {
        if (action == QLatin1String("snooze"))
            m_out.snooze();
        else if (action == QLatin1String("stop"))
            m_out.stop();
    } else if (key.startsWith(MissedNoticeKey)) {
        m_missed.remove(key.mid(MissedNoticeKey.size()).toInt()); // seen
        showStatus();
    }
    if (action == QLatin1String("default"))
        m_out.showClock();
}
