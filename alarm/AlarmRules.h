// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QDateTime>
#include <QLocale>
#include <QString>
#include <QTime>
#include <QTimeZone>

#include <optional>

// The alarm's rules, without windows, timers or sound: what a typed alarm time means, when an
// alarm time falls on a given day in a time zone, and what a look at the clock decides. The
// engine keeps the timers and the sound and asks these.
namespace AlarmRules
{

// An alarm second up to this long ago still rings, late; an older one is missed.
inline constexpr qint64 MaxLateSeconds = qint64(15) * 60;

// The time of day a person means by `typed`: the clock's own rendering and the locale's other
// forms, or hours with optional minutes and seconds ("7", "7:30", "07:30:00", "19:30"), with
// or without AM/PM in any case ("7 am", "7:00:00 p.m.", "7pm"). None when it is no time
// ("None", "Disabled", empty, "25:00").
std::optional<QTime> readTypedTime(const QString &typed, const QLocale &locale = QLocale());

// The instant the alarm time `time` falls on `day` in `zone`. When the clocks go back across
// it (the hour that comes twice) the first of the two; when they go forward across it (the
// hour that is skipped) the first instant after the jump. None when `day` is invalid.
std::optional<QDateTime> ringInstant(const QDate &day, const QTime &time, const QTimeZone &zone);

// The first ring instant strictly after `after`.
std::optional<QDateTime> nextRingInstant(const QDateTime &after, const QTime &time,
                                         const QTimeZone &zone);

// The days of the week an alarm rings on, as stored: Monday 1, Tuesday 2, … Sunday 64, added
// up; none (0) rings once, at the next time of day to come.
namespace Days
{
inline constexpr int Once = 0;
inline constexpr int Weekdays = 1 | 2 | 4 | 8 | 16;
inline constexpr int Weekend = 32 | 64;
inline constexpr int Every = Weekdays | Weekend;
// The bit of a day of the week (1 Monday … 7 Sunday, as QDate::dayOfWeek counts).
constexpr int of(int dayOfWeek)
{
    return 1 << (dayOfWeek - 1);
}
} // namespace Days

// When an alarm rings: its time of day, its days, and a day left out ("Skip next").
struct Schedule {
    QTime time;
    int days = Days::Every;
    QDate skip; // the local day whose ring is left out; none when invalid
    bool ringsOn(const QDate &day) const
    {
        return day != skip && (days == Days::Once || (days & Days::of(day.dayOfWeek())));
    }
};

// The first ring instant of `schedule` strictly after `after`: on one of its days, not on its
// skipped day, with the skipped and doubled hours as ringInstant() has them.
std::optional<QDateTime> nextRingInstant(const QDateTime &after, const Schedule &schedule,
                                         const QTimeZone &zone);

// Days in a short form: "Every day", "Mon–Fri", "Sat, Sun", "Mon, Wed, Fri", "Once".
QString shortDays(int days, const QLocale &locale = QLocale());

// An alarm's ring as a person says it: "Tue 7:00:00 AM Work" (the label left out when empty).
QString dayTimeLabel(const QDateTime &instant, const QString &label);

// The next alarm as a person says it: "Tue 7:00:00 AM Work (in 7 h 12 min)".
QString nextAlarmText(const QDateTime &now, const QDateTime &instant, const QString &label);

// "1 minute", "5 minutes", in the user's language.
QString minutesText(int minutes);

// What the check before an alarm found between the sound and the ear.
struct HearingFacts {
    QString sound;            // the sound the alarm will play
    QString soundTrouble;     // why that sound cannot be played; empty when it can
    QString defaultTrouble;   // the same for the program's own sound, the stand-in
    bool server = false;      // a sound server answered
    bool outputKnown = false; // ...and told about its default output:
    QString outputName;
    bool dummyOutput = false; // no sound card behind it, only the server's stand-in
    bool unplugged = false;   // its active port has nothing plugged in
    bool muted = false;
    int volumePercent = 100;
};
// Below this the output is raised for the ring (to the alarm's volume).
inline constexpr int OutputFloorPercent = 30;
// What would keep the alarm from being heard, in words for the user; empty when nothing.
QString hearingProblems(const HearingFacts &facts);
// What the alarm will do about the output so it is heard (unmute it, raise it); empty when
// nothing.
QString hearingPlans(const HearingFacts &facts);
// Both, as the check ahead finds them.
struct Heard {
    QString problems;
    QString plans;
};

// Watches the clock for the alarm: every second since the last look is looked at, so a late
// look (a busy program, a suspended machine) neither skips the alarm nor rings it twice. A
// day's alarm is decided once: when the clock is set back across it, it does not ring again.
class Trigger
{
public:
    enum class Outcome { Nothing, Ring, Missed };
    struct Decision {
        Outcome outcome = Outcome::Nothing;
        QDateTime instant; // the alarm's instant, for Ring and Missed
    };

    // Armed at `now`: the first look includes the arming second itself, so an alarm set a
    // moment before the machine stops still rings when it goes on.
    void arm(const QDateTime &now);
    void disarm();
    bool isArmed() const { return m_lastExamined.isValid(); }

    // A look at the clock at `now` for the alarm time `time` in `zone`.
    Decision examine(const QDateTime &now, const QTime &time, const QTimeZone &zone)
    {
        return examine(now, Schedule{time, Days::Every, QDate()}, zone);
    }
    // The same for an alarm that rings on some days only (`exact` to the millisecond).
    Decision examine(const QDateTime &exact, const Schedule &schedule, const QTimeZone &zone);

private:
    QDateTime m_lastExamined; // the last whole second looked at
    QDateTime m_decided;      // the instant of the last alarm rung or missed
};

} // namespace AlarmRules
