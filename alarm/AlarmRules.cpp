// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmRules.h"

#include "core/TimeText.h"

#include <QCoreApplication>
#include <QRegularExpression>
#include <QStringList>

#include <algorithm>
#include <set>

namespace AlarmRules
{

namespace
{

// Spaces as people type them: the no-break and narrow no-break spaces of some locale data
// become plain ones, runs of blanks one.
QString plainSpaces(QString text)
{
    text.replace(QChar(0x202f), QLatin1Char(' ')).replace(QChar(0x00a0), QLatin1Char(' '));
    return text.simplified();
}

// Hours, optional minutes and seconds, an optional AM/PM or the hour's own word ("7", "7:30",
// "07.30.00", "7h30", "7pm", "7:00:00 a.m.", "7.30 Uhr", "19 h", "7.30 u").
std::optional<QTime> readPlainTime(const QString &text, const QLocale &locale)
{
    static const QRegularExpression form(
        QStringLiteral(R"(^(\d{1,2})(?:\s*[:.h]\s*(\d{2})(?:\s*[:.]\s*(\d{2}))?)?\s*(.*)$)"),
        QRegularExpression::CaseInsensitiveOption);
    const auto match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    int hour = match.captured(1).toInt();
    const int minute = match.captured(2).isEmpty() ? 0 : match.captured(2).toInt();
    const int second = match.captured(3).isEmpty() ? 0 : match.captured(3).toInt();
    QString marker = match.captured(4).toLower();
    marker.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
    const auto isMarker = [&marker](const QString &am, const QString &latin) {
        QString local = am.toLower();
        local.remove(QLatin1Char('.')).remove(QLatin1Char(' '));
        return marker == latin || marker == latin.left(1) || (!local.isEmpty() && marker == local);
    };
    // A 24-hour time followed by the word for "o'clock" as Germans, the French and the Dutch
    // write it.
    static const QStringList HourWords = {QStringLiteral("uhr"), QStringLiteral("h"),
                                          QStringLiteral("u")};
    if (HourWords.contains(marker))
        marker.clear();
    if (!marker.isEmpty()) {
        const bool am = isMarker(locale.amText(), QStringLiteral("am"));
        const bool pm = !am && isMarker(locale.pmText(), QStringLiteral("pm"));
        if ((!am && !pm) || hour < 1 || hour > 12)
            return std::nullopt;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    if (hour > 23 || minute > 59 || second > 59)
        return std::nullopt;
    return QTime(hour, minute, second);
}

} // namespace

std::optional<QTime> readTypedTime(const QString &typed, const QLocale &locale)
{
    const QString text = plainSpaces(typed);
    if (text.isEmpty())
        return std::nullopt;
    // The locale's own forms first: they may carry words or orders of their own.
    const QString formats[] = {TimeText::timeFormat(locale),
                               locale.timeFormat(QLocale::ShortFormat),
                               locale.timeFormat(QLocale::NarrowFormat)};
    for (const QString &format : formats) {
        for (const QString &candidate : {text, QString(text).replace(' ', QChar(0x202f))}) {
            const QTime time = locale.toTime(candidate, plainSpaces(format));
            if (time.isValid())
                return time;
            const QTime narrow = locale.toTime(candidate, format);
            if (narrow.isValid())
                return narrow;
        }
    }
    return readPlainTime(text, locale);
}

std::optional<QDateTime> ringInstant(const QDate &day, const QTime &time, const QTimeZone &zone)
{
    if (!day.isValid() || !time.isValid() || !zone.isValid())
        return std::nullopt;
    // The wall time read as if it were UTC; the real instant is that minus the offset in force
    // then. Every offset the zone has near that day is tried, and the earliest instant that
    // really shows that wall time wins: in the hour that comes twice, that is the first.
    const QDateTime wall(day, time, Qt::UTC);
    const QDateTime from = wall.addSecs(qint64(-2) * 86400), to = wall.addSecs(qint64(2) * 86400);
    std::set<int> offsets{zone.offsetFromUtc(wall)};
    QTimeZone::OffsetDataList transitions;
    if (zone.hasTransitions()) {
        transitions = zone.transitions(from, to);
        offsets.insert(zone.offsetFromUtc(from));
        for (const auto &t : transitions)
            offsets.insert(t.offsetFromUtc);
    }
    std::optional<QDateTime> first;
    for (const int offset : offsets) {
        const QDateTime instant = wall.addSecs(-offset);
        if (zone.offsetFromUtc(instant) == offset && (!first || instant < *first))
            first = instant;
    }
    if (first)
        return first->toTimeZone(zone);
    // The clocks jump over the alarm time this day: ring as they land.
    for (const auto &t : transitions) {
        const int before = zone.offsetFromUtc(t.atUtc.addSecs(-1));
        if (t.atUtc.addSecs(before) <= wall && wall < t.atUtc.addSecs(t.offsetFromUtc))
            return t.atUtc.toTimeZone(zone);
    }
    return std::nullopt;
}

std::optional<QDateTime> nextRingInstant(const QDateTime &after, const QTime &time,
                                         const QTimeZone &zone)
{
    const QDate today = after.toTimeZone(zone).date();
    for (int days = -1; days <= 2; ++days) {
        auto instant = ringInstant(today.addDays(days), time, zone);
        if (instant && *instant > after)
            return instant;
    }
    return std::nullopt;
}

std::optional<QDateTime> nextRingInstant(const QDateTime &after, const Schedule &schedule,
                                         const QTimeZone &zone)
{
    if (!schedule.time.isValid())
        return std::nullopt;
    // Two weeks cover every set of days, a skipped one too.
    const QDate today = after.toTimeZone(zone).date();
    for (int days = -1; days <= 15; ++days) {
        const QDate day = today.addDays(days);
        if (!schedule.ringsOn(day))
            continue;
        auto instant = ringInstant(day, schedule.time, zone);
        if (instant && *instant > after)
            return instant;
    }
    return std::nullopt;
}

QString shortDays(int days, const QLocale &locale)
{
    days &= Days::Every;
    if (days == Days::Once)
        return QCoreApplication::translate("AlarmRules", "Once");
    if (days == Days::Every)
        return QCoreApplication::translate("AlarmRules", "Every day");
    const auto name = [&locale](int day) { return locale.dayName(day, QLocale::ShortFormat); };
    // A run of three days or more reads as a range.
    QStringList parts;
    for (int day = 1; day <= 7;) {
        if (!(days & Days::of(day))) {
            ++day;
            continue;
        }
        int last = day;
        while (last < 7 && (days & Days::of(last + 1)))
            ++last;
        if (last - day >= 2)
            parts << name(day) + QChar(0x2013) + name(last);
        else
            for (int d = day; d <= last; ++d)
                parts << name(d);
        day = last + 1;
    }
    return parts.join(QStringLiteral(", "));
}

QString nextAlarmText(const QDateTime &now, const QDateTime &instant, const QString &label)
{
    const qint64 minutes = (now.secsTo(instant) + 59) / 60;
    constexpr qint64 MinutesADay = qint64(24) * 60;
    QString in;
    if (minutes >= MinutesADay)
        in = QCoreApplication::translate("AlarmRules", "%1 d %2 h")
                 .arg(minutes / MinutesADay)
                 .arg(minutes / 60 % 24);
    else if (minutes >= 60)
        in = QCoreApplication::translate("AlarmRules", "%1 h %2 min")
                 .arg(minutes / 60)
                 .arg(minutes % 60);
    else
        in = QCoreApplication::translate("AlarmRules", "%1 min").arg(minutes);
    return QCoreApplication::translate("AlarmRules", "%1 (in %2)")
        .arg(dayTimeLabel(instant, label), in);
}

QString minutesText(int minutes)
{
    return minutes == 1 ? QCoreApplication::translate("AlarmRules", "1 minute")
                        : QCoreApplication::translate("AlarmRules", "%n minutes", nullptr, minutes);
}

QString dayTimeLabel(const QDateTime &instant, const QString &label)
{
    const QDateTime local = instant.toLocalTime();
    QString text = QLocale().dayName(local.date().dayOfWeek(), QLocale::ShortFormat) +
                   QLatin1Char(' ') + TimeText::timeOfDay(local.time());
    if (!label.trimmed().isEmpty())
        text += QLatin1Char(' ') + label.trimmed();
    return text;
}

QString hearingProblems(const HearingFacts &f)
{
    QStringList problems;
    if (!f.soundTrouble.isEmpty())
        problems << QCoreApplication::translate(
                        "AlarmRules", "the sound \"%1\" cannot be played (%2), so Rousewick's own "
                                      "sound will ring; choose another in Alarm Setup.")
                        .arg(f.sound, f.soundTrouble);
    if (!f.defaultTrouble.isEmpty())
        problems << QCoreApplication::translate("AlarmRules",
                                                "Rousewick's own sound cannot be played (%1): the "
                                                "installation is damaged; reinstall Rousewick.")
                        .arg(f.defaultTrouble);
    if (!f.server)
        problems << QCoreApplication::translate(
            "AlarmRules", "no sound server answers (PulseAudio or PipeWire). Start it, "
                          "or log out and back in.");
    else if (f.outputKnown && f.dummyOutput)
        problems << QCoreApplication::translate(
                        "AlarmRules",
                        "the sound server has no sound card to play on (its output is "
                        "\"%1\"). Check that the sound card is there and not "
                        "switched off in the sound settings.")
                        .arg(f.outputName);
    else if (f.outputKnown && f.unplugged)
        problems << QCoreApplication::translate(
                        "AlarmRules", "nothing is plugged into the sound output \"%1\". Plug in "
                                      "the speakers or headphones, or choose another output.")
                        .arg(f.outputName);
    return problems.join(QLatin1Char(' '));
}

// A muted or quiet output is the alarm's to raise while it rings (and put back after): it is
// told, not a problem.
QString hearingPlans(const HearingFacts &f)
{
    if (!f.server || !f.outputKnown || f.dummyOutput || f.unplugged)
        return QString();
    if (f.muted)
        return QCoreApplication::translate(
                   "AlarmRules", "the output \"%1\" is muted: the alarm will unmute it while it "
                                 "rings")
            .arg(f.outputName);
    if (f.volumePercent < OutputFloorPercent)
        return QCoreApplication::translate(
                   "AlarmRules", "the output \"%1\" is at %2 %: the alarm will turn it up while "
                                 "it rings")
            .arg(f.outputName)
            .arg(f.volumePercent);
    return QString();
}

void Trigger::arm(const QDateTime &now)
{
    const QDateTime second = now.addMSecs(-now.time().msec());
    m_lastExamined = second.addSecs(-1);
}

void Trigger::disarm()
{
    m_lastExamined = QDateTime();
}

Trigger::Decision Trigger::examine(const QDateTime &exact, const Schedule &schedule,
                                   const QTimeZone &zone)
{
    const QTime &time = schedule.time;
    const QDateTime now = exact.addMSecs(-exact.time().msec());
    QDateTime from = now; // first look, or the clock was set back
    if (m_lastExamined.isValid() && now == m_lastExamined)
        return {};
    if (m_lastExamined.isValid() && now > m_lastExamined)
        from = m_lastExamined.addSecs(1);
    m_lastExamined = now;
    if (!time.isValid())
        return {};
    // A longer gap than a week has nothing more to show than its last week (an alarm of one
    // day a week is still seen when it was missed).
    constexpr qint64 Week = qint64(7) * 86400;
    if (from.secsTo(now) >= Week)
        from = now.addSecs(1 - Week);

    // The latest alarm instant in [from, now]: the one that may still ring late.
    std::optional<QDateTime> latest;
    const QDate last = now.toTimeZone(zone).date();
    for (QDate day = from.toTimeZone(zone).date().addDays(-1); day <= last; day = day.addDays(1))
        if (!schedule.ringsOn(day))
            continue;
        else if (const auto instant = ringInstant(day, time, zone);
                 instant && *instant >= from && *instant <= now)
            latest = instant;
    if (!latest || *latest == m_decided)
        return {};
    m_decided = *latest;
    return {latest->secsTo(now) > MaxLateSeconds ? Outcome::Missed : Outcome::Ring, *latest};
}

} // namespace AlarmRules
