// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm's rules on their own: typed times, the ring instant of a day in a time zone, and
// what each look at the clock decides.
#include "alarm/AlarmRules.h"

#include <QtTest>

// Registers HearingFacts with Qt's meta-type system; QTest::addColumn in hearingProblems_data can
// only take a type known there.
Q_DECLARE_METATYPE(AlarmRules::HearingFacts)

using AlarmRules::Trigger;
using Outcome = AlarmRules::Trigger::Outcome;

namespace
{

// Builds an instant from calendar fields read as UTC, with seconds defaulting to 0. Every expected
// instant in the tables is written this way, so it compares exactly against a toUTC() result. For
// example, utc(2026, 10, 24, 5, 0) is 05:00:00 UTC.
QDateTime utc(int y, int mo, int d, int h, int mi, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s), Qt::UTC);
}

} // namespace

class tst_alarmrules : public QObject
{
    Q_OBJECT
private slots:
    // Each row pairs a typed text and the locale it is read under with the time expected. The rows
    // read with the German locale show that AM/PM text, "Uhr", "h" and "u" are all read there too,
    // not only the locale's own format.
    void readTypedTime_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<QTime>("time"); // invalid: not a time
        const QLocale us(QLocale::English, QLocale::UnitedStates);
        const QLocale de(QLocale::German, QLocale::Germany);
        const QTime seven(7, 0), nineteen(19, 0);
        QTest::newRow("the clock's own") << "7:00:00 AM" << us << seven;
        QTest::newRow("no seconds") << "7:00 AM" << us << seven;
        QTest::newRow("lower case") << "7:00:00 am" << us << seven;
        // A pm suffix adds twelve hours to hours 1 to 11, so "7pm" reads as 19:00.
        QTest::newRow("no space, pm") << "7pm" << us << nineteen;
        QTest::newRow("dotted") << "7:00 p.m." << us << nineteen;
        QTest::newRow("hour alone") << "7" << us << seven;
        QTest::newRow("24-hour with zero") << "07:00:00" << us << seven;
        QTest::newRow("24-hour evening") << "19:30" << us << QTime(19, 30);
        QTest::newRow("seconds kept") << "19:30:15" << us << QTime(19, 30, 15);
        // The 12-hour clock's 12 goes opposite ways: 12 AM is 0:00 and 12 pm is 12:00.
        QTest::newRow("midnight") << "12:00:00 AM" << us << QTime(0, 0);
        QTest::newRow("noon") << "12 pm" << us << QTime(12, 0);
        // U+202F, the narrow no-break space, must count as a separator between the time and AM,
        // just as a plain space does.
        QTest::newRow("narrow no-break space")
            << QString::fromUtf8("7:05\u202fAM") << us << QTime(7, 5);
        QTest::newRow("blanks around") << "  7:05 AM " << us << QTime(7, 5);
        QTest::newRow("German clock's own") << "07:05:09" << de << QTime(7, 5, 9);
        QTest::newRow("German short") << "19:05" << de << QTime(19, 5);
        QTest::newRow("stored under US settings, read in Germany")
            << "7:00:00 PM" << de << nineteen;
        QTest::newRow("French style") << "7h30" << de << QTime(7, 30);
        // As people write a time after the hour's own word.
        QTest::newRow("German with Uhr") << "7.30 Uhr" << de << QTime(7, 30);
        QTest::newRow("German evening with Uhr") << "19:30 Uhr" << de << QTime(19, 30);
        QTest::newRow("French with h") << "19 h" << de << nineteen;
        QTest::newRow("Dutch with u") << "7.30 u" << de << QTime(7, 30);
        // Each of these texts is expected to give no time at all. The row name carries the text so
        // a failure says which one. "13 pm" and "0 am" fall outside 1 to 12 once a suffix is
        // given; "25:00" and "7:60" are out of range.
        for (const char *no : {"None", "Disabled", "", "Choose Alarm Time", "25:00", "7:60",
                               "13 pm", "0 am", "7 xyz", "7.5", "-7"})
            QTest::newRow(qPrintable(QStringLiteral("no time: '%1'").arg(no)))
                << QString::fromLatin1(no) << us << QTime();
    }
    void readTypedTime()
    {
        QFETCH(QString, text);
        QFETCH(QLocale, locale);
        QFETCH(QTime, time);
        // readTypedTime returns an optional: empty when the text is no time.
        const auto read = AlarmRules::readTypedTime(text, locale);
        // value_or(QTime()) turns an empty result into an invalid QTime. One comparison then
        // covers both times read and texts refused.
        QCOMPARE(read.value_or(QTime()), time);
    }

    // The instant of an alarm time on a day, compared as instants (UTC), so the first and the
    // second 2:30 of an autumn night are told apart.
    void ringInstant_data()
    {
        // An IANA zone id, as QTimeZone takes it.
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDate>("day");
        QTest::addColumn<QTime>("time");
        QTest::addColumn<QDateTime>("instant");
        // Berlin is UTC+2 in summer (CEST) and UTC+1 in winter (CET). So 7:00 is 05:00 UTC on the
        // 24th and 06:00 UTC on the 26th.
        QTest::newRow("Berlin, an ordinary summer day")
            << QByteArray("Europe/Berlin") << QDate(2026, 10, 24) << QTime(7, 0)
            << utc(2026, 10, 24, 5, 0);
        QTest::newRow("Berlin, an ordinary winter day")
            << QByteArray("Europe/Berlin") << QDate(2026, 10, 26) << QTime(7, 0)
            << utc(2026, 10, 26, 6, 0);
        // On 25 October 2026, 3:00 CEST turns back to 2:00 CET, so 2:30 comes twice. The expected
        // 00:30 UTC is the first one (2:30 − 2 h); the second would be 01:30 UTC.
        QTest::newRow("Berlin, autumn: the first 2:30 (CEST)")
            << QByteArray("Europe/Berlin") << QDate(2026, 10, 25) << QTime(2, 30)
            << utc(2026, 10, 25, 0, 30);
        QTest::newRow("Berlin, autumn: 7:00 that day is in winter time")
            << QByteArray("Europe/Berlin") << QDate(2026, 10, 25) << QTime(7, 0)
            << utc(2026, 10, 25, 6, 0);
        // On 29 March 2026, 2:00 CET jumps to 3:00 CEST, so 2:30 never happens. The expected 01:00
        // UTC is 3:00 CEST, the instant the clocks land.
        QTest::newRow("Berlin, spring: 2:30 is skipped, rings at 3:00 CEST")
            << QByteArray("Europe/Berlin") << QDate(2026, 3, 29) << QTime(2, 30)
            << utc(2026, 3, 29, 1, 0);
        // 1:30 EDT (UTC−4) is 05:30 UTC; the second 1:30, in EST, would be 06:30 UTC.
        QTest::newRow("New York, autumn: the first 1:30 (EDT)")
            << QByteArray("America/New_York") << QDate(2026, 11, 1) << QTime(1, 30)
            << utc(2026, 11, 1, 5, 30);
        // 07:00 UTC is 3:00 EDT, where the clock lands after skipping 2:00 to 3:00.
        QTest::newRow("New York, spring: 2:30 is skipped, rings at 3:00 EDT")
            << QByteArray("America/New_York") << QDate(2026, 3, 8) << QTime(2, 30)
            << utc(2026, 3, 8, 7, 0);
        // Lord Howe Island moves its clocks by half an hour.
        QTest::newRow("Lord Howe, autumn: the first 1:45 (+11:00)")
            << QByteArray("Australia/Lord_Howe") << QDate(2026, 4, 5) << QTime(1, 45)
            << utc(2026, 4, 4, 14, 45);
        // Lord Howe goes from +10:30 to +11:00 by jumping from 2:00 to 2:30. The expected instant
        // is 2:30 at +11:00, which is 15:30 UTC the day before.
        QTest::newRow("Lord Howe, spring: 2:15 is skipped, rings at 2:30 (+11:00)")
            << QByteArray("Australia/Lord_Howe") << QDate(2026, 10, 4) << QTime(2, 15)
            << utc(2026, 10, 3, 15, 30);
        // Kolkata keeps +5:30 all year, so 2:30 is 21:00 UTC on the previous day.
        QTest::newRow("Kolkata, no summer time")
            << QByteArray("Asia/Kolkata") << QDate(2026, 10, 25) << QTime(2, 30)
            << utc(2026, 10, 24, 21, 0);
        QTest::newRow("UTC") << QByteArray("UTC") << QDate(2026, 10, 25) << QTime(2, 30)
                             << utc(2026, 10, 25, 2, 30);
    }
    // Checks the ring instant of one day, then that nextRingInstant from one second before that
    // instant finds the same instant.
    void ringInstant()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDate, day);
        QFETCH(QTime, time);
        QFETCH(QDateTime, instant);
        const QTimeZone tz(zone);
        // A zone missing from the system's database fails here, instead of letting an invalid zone
        // produce misleading instants.
        QVERIFY(tz.isValid());
        const auto ring = AlarmRules::ringInstant(day, time, tz);
        // ringInstant returns an optional; every row here expects a result, including the skipped
        // spring times.
        QVERIFY(ring);
        QCOMPARE(ring->toUTC(), instant);
        // And the next ring after the moment before it is this one.
        QCOMPARE(AlarmRules::nextRingInstant(instant.addSecs(-1), time, tz)->toUTC(), instant);
    }

    // Looks at the clock at the given instants (seconds after the arming moment) for an alarm at
    // 7:00:00 in Berlin, armed at 6:59:59.900 local on 20 October 2026 (04:59:59.900 UTC).
    void trigger_data()
    {
        // Offsets in seconds from the arming second; a negative one models the clock set back.
        QTest::addColumn<QList<qint64>>("looks");
        QTest::addColumn<QList<int>>("outcomes"); // one per look: 0 nothing, 1 ring, 2 missed
        // Each look lands 950 ms into its second. Look 0 (6:59:59.950) is before the alarm and
        // does nothing. Look 1 (7:00:00.950) rings. The repeated look at that same second gives
        // nothing, so a ring is reported only once.
        QTest::newRow("a look at the alarm second rings once")
            << QList<qint64>{0, 1, 1, 2} << QList<int>{0, 1, 0, 0};
        QTest::newRow("stopped right after arming, looked at 5 s late: rings")
            << QList<qint64>{6} << QList<int>{1};
        // These two rows bracket the grace for a late look: 15 minutes after 7:00 still rings, 16
        // minutes after reports Missed.
        QTest::newRow("15 minutes late still rings")
            << QList<qint64>{qint64(15) * 60} << QList<int>{1};
        QTest::newRow("16 minutes late is missed")
            << QList<qint64>{qint64(16) * 60} << QList<int>{2};
        // After ringing at +1, the clock goes back to 6:58:59.950 and passes 7:00 again. No look
        // rings, because the trigger remembers the ring it already gave.
        QTest::newRow("the clock set back across a rung alarm")
            << QList<qint64>{1, 300, -60, 0, 1, 2} << QList<int>{1, 0, 0, 0, 0, 0};
        // 86400 − 10 is 6:59:49.950 on the 21st, still before that day's alarm; 86401 is
        // 7:00:00.950 that day and rings.
        QTest::newRow("next day rings again")
            << QList<qint64>{1, 3600, 86400 - 10, 86401} << QList<int>{1, 0, 0, 1};
        // Summer time ended meanwhile: 7:00 comes an hour later by the UTC clock.
        QTest::newRow("a week asleep: the last day is the one that counts")
            << QList<qint64>{7 * 86400 + 3600 + 30} << QList<int>{1};
        // +7 days +30 s is 05:00:29.950 UTC on 27 October, which is 6:00:29 CET. That day's 7:00
        // is still an hour ahead, and the 26th's 7:00 is more than 15 minutes past, so it counts
        // as Missed. In the row above, an hour later it is 7:00:29 CET and rings.
        QTest::newRow("a week asleep, woken an hour before the alarm: the day before's is missed")
            << QList<qint64>{7 * 86400 + 30} << QList<int>{2};
    }
    void trigger()
    {
        QFETCH(QList<qint64>, looks);
        QFETCH(QList<int>, outcomes);
        const QTimeZone berlin("Europe/Berlin");
        // Armed 100 ms before 7:00 local time. Each look below is taken at .950, 50 ms past the
        // same base second plus its offset.
        const QDateTime armed = utc(2026, 10, 20, 4, 59, 59).addMSecs(900);
        Trigger trigger;
        trigger.arm(armed);
        for (qsizetype i = 0; i < looks.size(); ++i) {
            const QDateTime at = utc(2026, 10, 20, 4, 59, 59).addSecs(looks[i]).addMSecs(950);
            // The outcome enum is compared as an int against the column's 0/1/2 codes; the failure
            // text gives the look's Berlin time.
            const auto decision = trigger.examine(at, QTime(7, 0), berlin);
            QVERIFY2(int(decision.outcome) == outcomes[i],
                     qPrintable(QStringLiteral("look %1 at %2: outcome %3")
                                    .arg(i)
                                    .arg(at.toTimeZone(berlin).toString(Qt::ISODate))
                                    .arg(int(decision.outcome))));
        }
    }

    // The autumn night, looked at every 10 s from 1:50 CEST until 3:10 CET: one ring, at the
    // first 2:30, and nothing at the second.
    void autumnNightRingsAtTheFirstOccurrence()
    {
        const QTimeZone berlin("Europe/Berlin");
        Trigger trigger;
        // 23:50 UTC on 24 October is 1:50 CEST. The loop ends at 02:10 UTC, which is 3:10 CET, so
        // it covers both 2:30s.
        const QDateTime start = utc(2026, 10, 24, 23, 50);
        trigger.arm(start);
        QList<QDateTime> rings;
        for (QDateTime at = start; at <= utc(2026, 10, 25, 2, 10); at = at.addSecs(10)) {
            const auto decision = trigger.examine(at, QTime(2, 30), berlin);
            // No look may report Missed, not even during the repeated hour after the first 2:30
            // has rung.
            QVERIFY(decision.outcome != Outcome::Missed);
            if (decision.outcome == Outcome::Ring)
                rings << decision.instant.toUTC();
        }
        // Exactly one ring, at 00:30 UTC (2:30 CEST); the looks around 01:30 UTC (2:30 CET) give
        // nothing.
        QCOMPARE(rings, QList<QDateTime>{utc(2026, 10, 25, 0, 30)});
    }

    // The next ring of an alarm on some days, over both nights the clocks change in three time
    // zones (Berlin and New York in the north, Sydney in the south), once, and a skipped day.
    void nextRingOnItsDays_data()
    {
        QTest::addColumn<QByteArray>("zone");
        QTest::addColumn<QDateTime>("after"); // UTC
        QTest::addColumn<QTime>("time");
        // A bitmask of weekdays, built from Days values.
        QTest::addColumn<int>("days");
        // An invalid date means no day is skipped.
        QTest::addColumn<QDate>("skip");
        QTest::addColumn<QDateTime>("ring"); // UTC
        using namespace AlarmRules;
        // By the rows here and in shortDays, Days::of(n) is the bit for weekday n, with 1 Monday
        // and 7 Sunday; ORing bits combines days.
        const int sunday = Days::of(7), monWedFri = Days::of(1) | Days::of(3) | Days::of(5);
        const QByteArray berlin = "Europe/Berlin", newYork = "America/New_York",
                         sydney = "Australia/Sydney";
        // Friday 23 October 2026, 8:00 in Berlin; Berlin's clocks go back on Sunday the 25th.
        const QDateTime friday = utc(2026, 10, 23, 6, 0);
        // Friday at 8:00 CEST, the next work day is Monday the 26th, after the change. 6:30 CET is
        // 05:30 UTC.
        QTest::newRow("Berlin work days, Friday evening: Monday, in winter time")
            << berlin << friday << QTime(6, 30) << int(Days::Weekdays) << QDate()
            << utc(2026, 10, 26, 5, 30);
        QTest::newRow("Berlin weekend: Saturday, in summer time")
            << berlin << friday << QTime(9, 0) << int(Days::Weekend) << QDate()
            << utc(2026, 10, 24, 7, 0);
        QTest::newRow("Berlin Sunday 2:30, the hour that comes twice: the first")
            << berlin << friday << QTime(2, 30) << sunday << QDate() << utc(2026, 10, 25, 0, 30);
        // Friday's 7:00 is an hour gone, so the next ring is Saturday's 7:00 CEST, 05:00 UTC.
        QTest::newRow("Berlin every day: the next morning")
            << berlin << friday << QTime(7, 0) << int(Days::Every) << QDate()
            << utc(2026, 10, 24, 5, 0);
        // Friday's 7:00 has passed, so the next ring is Monday's 7:00 CET, 06:00 UTC.
        QTest::newRow("Berlin Mon, Wed, Fri, on Friday after its time: Monday")
            << berlin << friday << QTime(7, 0) << monWedFri << QDate() << utc(2026, 10, 26, 6, 0);
        QTest::newRow("Berlin spring: Sunday 2:30 is skipped by the clocks, rings at 3:00")
            << berlin << utc(2026, 3, 28, 12, 0) << QTime(2, 30) << sunday << QDate()
            << utc(2026, 3, 29, 1, 0);
        QTest::newRow("New York spring: Sunday 2:30 rings as the clocks land at 3:00")
            << newYork << utc(2026, 3, 7, 17, 0) << QTime(2, 30) << sunday << QDate()
            << utc(2026, 3, 8, 7, 0);
        QTest::newRow("New York autumn: Sunday 1:30, the first of the two")
            << newYork << utc(2026, 10, 31, 16, 0) << QTime(1, 30) << sunday << QDate()
            << utc(2026, 11, 1, 5, 30);
        // Friday 30 October 16:00 UTC is 12:00 EDT. New York's clocks go back on 1 November, so
        // Monday's 6:30 EST (UTC−5) is 11:30 UTC.
        QTest::newRow("New York work days over the autumn weekend")
            << newYork << utc(2026, 10, 30, 16, 0) << QTime(6, 30) << int(Days::Weekdays) << QDate()
            << utc(2026, 11, 2, 11, 30);
        // Sydney jumps from 2:00 AEST (+10) to 3:00 AEDT (+11) on 4 October. 3:00 at +11 is 16:00
        // UTC on the 3rd.
        QTest::newRow("Sydney spring (October): Sunday 2:30 rings at 3:00")
            << sydney << utc(2026, 10, 3, 2, 0) << QTime(2, 30) << sunday << QDate()
            << utc(2026, 10, 3, 16, 0);
        // On 5 April Sydney goes back from 3:00 +11 to 2:00 +10. The first 2:30, at +11, is 15:30
        // UTC on the 4th.
        QTest::newRow("Sydney autumn (April): Sunday 2:30, the first of the two")
            << sydney << utc(2026, 4, 4, 2, 0) << QTime(2, 30) << sunday << QDate()
            << utc(2026, 4, 4, 15, 30);
        // 1 October 02:00 UTC is Thursday noon in Sydney. Saturday 9:00 AEST is 23:00 UTC on
        // Friday the 2nd.
        QTest::newRow("Sydney weekend") << sydney << utc(2026, 10, 1, 2, 0) << QTime(9, 0)
                                        << int(Days::Weekend) << QDate() << utc(2026, 10, 2, 23, 0);
        // At 8:00 CEST the 5:15 of that day is gone, so a once alarm takes the next day's 5:15,
        // 03:15 UTC.
        QTest::newRow("once: the next 5:15 to come")
            << berlin << utc(2026, 10, 21, 6, 0) << QTime(5, 15) << int(Days::Once) << QDate()
            << utc(2026, 10, 22, 3, 15);
        QTest::newRow("once, later the same day")
            << berlin << utc(2026, 10, 21, 6, 0) << QTime(23, 0) << int(Days::Once) << QDate()
            << utc(2026, 10, 21, 21, 0);
        // The skipped Thursday is passed over, so the ring is Friday's 6:30 CEST, 04:30 UTC.
        QTest::newRow("work days, Thursday skipped: Friday")
            << berlin << utc(2026, 10, 21, 6, 0) << QTime(6, 30) << int(Days::Weekdays)
            << QDate(2026, 10, 22) << utc(2026, 10, 23, 4, 30);
        // The skip date lies before `after`, so Thursday's ring stands.
        QTest::newRow("a skip already past changes nothing")
            << berlin << utc(2026, 10, 21, 6, 0) << QTime(6, 30) << int(Days::Weekdays)
            << QDate(2026, 10, 20) << utc(2026, 10, 22, 4, 30);
        // With its only day skipped, the alarm waits a week: 1 November 9:00 CET, 08:00 UTC.
        QTest::newRow("Sunday only, that Sunday skipped: a week later")
            << berlin << friday << QTime(9, 0) << sunday << QDate(2026, 10, 25)
            << utc(2026, 11, 1, 8, 0);
    }
    void nextRingOnItsDays()
    {
        QFETCH(QByteArray, zone);
        QFETCH(QDateTime, after);
        QFETCH(QTime, time);
        QFETCH(int, days);
        QFETCH(QDate, skip);
        QFETCH(QDateTime, ring);
        const QTimeZone tz(zone);
        // Schedule bundles time, days and skip date in that order.
        const AlarmRules::Schedule schedule{time, days, skip};
        const auto next = AlarmRules::nextRingInstant(after, schedule, tz);
        QVERIFY(next);
        QCOMPARE(next->toUTC(), ring);
        // The trigger, looking at every minute from `after`, rings there and nowhere before.
        Trigger trigger;
        trigger.arm(after);
        QDateTime rang;
        // Looks each whole minute from `after` up to one minute past the expected ring, stopping
        // at the first ring. An early ring or no ring at all leaves `rang` different from `ring`.
        for (QDateTime at = after; at <= ring.addSecs(60) && !rang.isValid(); at = at.addSecs(60))
            if (const auto d = trigger.examine(at, schedule, tz); d.outcome == Outcome::Ring)
                rang = d.instant.toUTC();
        QCOMPARE(rang, ring);
    }

    // An alarm follows the wall clock: moved to another zone between two alarms, 7:00 is the
    // new zone's 7:00.
    void aZoneChangeBetweenTwoAlarms()
    {
        const AlarmRules::Schedule work{QTime(7, 0), AlarmRules::Days::Weekdays, QDate()};
        // 07:00 UTC is 8:00 CET in Berlin but 3:00 EDT in New York, which keeps summer time until
        // 1 November.
        const QDateTime monday = utc(2026, 10, 26, 7, 0); // 8:00 in Berlin
        const auto berlin = AlarmRules::nextRingInstant(monday, work, QTimeZone("Europe/Berlin"));
        const auto newYork =
            AlarmRules::nextRingInstant(monday, work, QTimeZone("America/New_York"));
        // Berlin's Monday 7:00 has passed, so Tuesday's 7:00 CET, 06:00 UTC.
        QCOMPARE(berlin->toUTC(), utc(2026, 10, 27, 6, 0));
        QCOMPARE(newYork->toUTC(), utc(2026, 10, 26, 11, 0)); // still Monday morning there
    }

    // Judging by the rows, three or more days in a row are joined with an en dash ("Mon–Wed"), and
    // other days are listed with ", ". The two weekend days stay listed as "Sat, Sun".
    void shortDays_data()
    {
        QTest::addColumn<int>("days");
        QTest::addColumn<QString>("text");
        using namespace AlarmRules;
        QTest::newRow("every day") << int(Days::Every) << "Every day";
        QTest::newRow("work days") << int(Days::Weekdays) << QString::fromUtf8("Mon–Fri");
        QTest::newRow("weekend") << int(Days::Weekend) << "Sat, Sun";
        QTest::newRow("once") << int(Days::Once) << "Once";
        QTest::newRow("Mon, Wed, Fri")
            << (Days::of(1) | Days::of(3) | Days::of(5)) << "Mon, Wed, Fri";
        QTest::newRow("a run and one more")
            << (Days::of(1) | Days::of(2) | Days::of(3) | Days::of(6))
            << QString::fromUtf8("Mon–Wed, Sat");
        QTest::newRow("Saturday") << Days::of(6) << "Sat";
    }
    void shortDays()
    {
        QFETCH(int, days);
        QFETCH(QString, text);
        // The locale is given explicitly, so the names do not depend on the default locale.
        QCOMPARE(AlarmRules::shortDays(days, QLocale(QLocale::English, QLocale::UnitedStates)),
                 text);
    }

    void nextAlarmText()
    {
        // nextAlarmText takes no locale, so the default is set for its day names and times.
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        const QDateTime now(QDate(2026, 12, 14), QTime(23, 48));
        // Monday 23:48 to Tuesday 7:00 is 7 h 12 min.
        QCOMPARE(AlarmRules::nextAlarmText(now, QDateTime(QDate(2026, 12, 15), QTime(7, 0)),
                                           QStringLiteral("Work")),
                 QStringLiteral("Tue 7:00:00 AM Work (in 7 h 12 min)"));
        // 17 minutes away shows no hours. With an empty label, the time is followed directly by
        // the countdown.
        QCOMPARE(AlarmRules::nextAlarmText(now, QDateTime(QDate(2026, 12, 15), QTime(0, 5)), {}),
                 QStringLiteral("Tue 12:05:00 AM (in 17 min)"));
        // From Monday 23:48 to Saturday 9:00 is 4 d 9 h 12 min; once days are shown, the minutes
        // are left out.
        QCOMPARE(AlarmRules::nextAlarmText(now, QDateTime(QDate(2026, 12, 19), QTime(9, 0)),
                                           QStringLiteral("Market")),
                 QStringLiteral("Sat 9:00:00 AM Market (in 4 d 9 h)"));
    }

    // What the check before an alarm tells, for each thing between the sound and the ear: what
    // would keep it from being heard, and what the alarm will do about the output itself.
    void hearingProblems_data()
    {
        QTest::addColumn<AlarmRules::HearingFacts>("facts");
        QTest::addColumn<QString>("told");    // a part of the message; empty: nothing told
        QTest::addColumn<QString>("planned"); // a part of the plans; empty: none
        // A baseline with nothing wrong. Each row copies it and changes one or two fields, so each
        // row tests only what it changes.
        AlarmRules::HearingFacts fine;
        fine.sound = QStringLiteral("wake.mp3");
        fine.server = true;
        fine.outputKnown = true;
        fine.outputName = QStringLiteral("Speakers");
        fine.volumePercent = 80;
        QTest::newRow("all well") << fine << QString() << QString();
        auto f = fine;
        f.muted = true;
        QTest::newRow("muted output")
            << f << QString() << "\"Speakers\" is muted: the alarm will unmute it while it rings";
        f = fine;
        f.volumePercent = 0;
        QTest::newRow("output at zero")
            << f << QString() << "\"Speakers\" is at 0 %: the alarm will turn it up";
        // Going by 29 % and 30 %, a volume below 30 % is planned to be turned up; 30 % is left
        // alone.
        f.volumePercent = 29;
        QTest::newRow("output below the floor") << f << QString() << "is at 29 %";
        f.volumePercent = 30;
        QTest::newRow("output at the floor") << f << QString() << QString();
        f = fine;
        // With nothing plugged in, the problem is told and no unmute is planned, although the
        // output is also muted.
        f.unplugged = true;
        f.muted = true;
        QTest::newRow("nothing plugged in")
            << f << "nothing is plugged into the sound output" << QString();
        f = fine;
        f.dummyOutput = true;
        f.outputName = QStringLiteral("Dummy Output");
        QTest::newRow("no sound card") << f << "has no sound card to play on" << QString();
        f = fine;
        f.server = false;
        f.outputKnown = false;
        QTest::newRow("no server") << f << "no sound server answers" << QString();
        f = fine;
        // A server that answers but gives no word on its output leads to nothing told and nothing
        // planned.
        f.outputKnown = false;
        QTest::newRow("server without word on its output") << f << QString() << QString();
        f = fine;
        f.soundTrouble = QStringLiteral("it plays for less than a second");
        QTest::newRow("a sound too short")
            << f << "\"wake.mp3\" cannot be played (it plays for less than a second)" << QString();
        f = fine;
        f.defaultTrouble = QStringLiteral("the file cannot be found");
        QTest::newRow("own sound gone") << f << "the installation is damaged" << QString();
    }
    void hearingProblems()
    {
        QFETCH(AlarmRules::HearingFacts, facts);
        QFETCH(QString, told);
        QFETCH(QString, planned);
        const QString problems = AlarmRules::hearingProblems(facts);
        // An empty expectation demands no message at all. Otherwise the expected text need only
        // appear within the message.
        if (told.isEmpty())
            QVERIFY2(problems.isEmpty(), qPrintable(problems));
        else
            QVERIFY2(problems.contains(told), qPrintable(problems));
        const QString plans = AlarmRules::hearingPlans(facts);
        if (planned.isEmpty())
            QVERIFY2(plans.isEmpty(), qPrintable(plans));
        else
            QVERIFY2(plans.contains(planned), qPrintable(plans));
    }
};

// Runs the tests without a GUI application, since the rules need no widgets.
QTEST_GUILESS_MAIN(tst_alarmrules)
#include "tst_alarmrules.moc"
