// SPDX-License-Identifier: GPL-3.0-or-later
// The list of alarms and how it is stored: the other alarms under keys of their own, Alarm
// Setup's alarm untouched until its days or label are changed, a value that does not read kept
// as it is with the alarm off, and the next alarm of them all.
#include "alarm/AlarmList.h"
#include "core/SettingsCatalogue.h"
#include "core/modRegSettings.h"
#include "settings/RegistryHive.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

using settings::HKEY_LOCAL_MACHINE;
using settings::RegistryHive;
using namespace AlarmRules;

namespace
{

QByteArray fileText(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

QString key(int n)
{
    return AlarmList::AlarmsKey + QLatin1Char('\\') + QString::number(n);
}

} // namespace

class tst_alarmlist : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    // Stored as they were set, read back as they were, in a form no locale changes.
    void storedAndReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.reg"));
        {
            RegistryHive hive(path);
            modRegSettings settings(hive);
            AlarmList list(settings);
            list.load();
            const int work = list.add();
            Alarm a = *list.find(work);
            a.time = QTime(6, 30);
            a.days = Days::Weekdays;
            a.label = QStringLiteral("Work");
            a.sound = QStringLiteral("/home/me/rooster.mp3");
            a.snoozeMinutes = 7;
            list.update(a);
            const int market = list.add();
            a = *list.find(market);
            a.time = QTime(9, 0);
            a.days = Days::of(6);
            a.label = QStringLiteral("Market");
            list.update(a);
            QCOMPARE(work, 1);
            QCOMPARE(market, 2);
        }
        const QByteArray text = fileText(path);
        for (const char *line :
             {"[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\Alarms\\1]",
              "\"Enabled\"=\"True\"", "\"Time\"=\"06:30:00\"", "\"Days\"=\"31\"",
              "\"Label\"=\"Work\"", "\"SnoozeMinutes\"=\"7\"", "\"Days\"=\"32\""})
            QVERIFY2(text.contains(line), line);
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany)); // read elsewhere
        RegistryHive hive(path);
        QVERIFY(hive.load(QStringLiteral("x")).ok);
        modRegSettings settings(hive);
        AlarmList list(settings);
        list.load();
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        QCOMPARE(list.alarms().size(), 3);
        const Alarm &work = *list.find(1);
        QCOMPARE(work.time, QTime(6, 30));
        QCOMPARE(work.days, int(Days::Weekdays));
        QCOMPARE(work.label, QStringLiteral("Work"));
        QCOMPARE(work.sound, QStringLiteral("/home/me/rooster.mp3"));
        QCOMPARE(work.snoozeMinutes, 7);
        QVERIFY(work.armed());
        QCOMPARE(list.find(2)->label, QStringLiteral("Market"));
        // Removed: its key goes, the others stay as they are.
        list.remove(1);
        QVERIFY(!settings.RegKeyExists(HKEY_LOCAL_MACHINE, key(1)));
        QVERIFY(settings.RegKeyExists(HKEY_LOCAL_MACHINE, key(2)));
    }

    // Alarm Setup's alarm: nothing of it is written by the list until its days or label are
    // changed, and only those then.
    void theFirstAlarmWritesOnlyItsOwnExtras()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.reg"));
        RegistryHive hive(path);
        modRegSettings settings(hive);
        settings.CreateRegKey(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain);
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                               QStringLiteral("AlarmTime"), QStringLiteral("7:00:00 AM"));
        const QByteArray before = fileText(path);
        AlarmList list(settings);
        list.load();
        list.setFirst(true, QTime(7, 0), QString(), 10);
        QCOMPARE(list.first().days, int(Days::Every));
        QCOMPARE(fileText(path), before);
        QSignalSpy edited(&list, &AlarmList::firstEdited);
        Alarm first = list.first();
        first.days = Days::Weekdays;
        first.label = QStringLiteral("Work");
        list.update(first);
        QCOMPARE(edited.size(), 0); // nothing of Alarm Setup's changed
        QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                       QStringLiteral("AlarmDays")),
                 QStringLiteral("31"));
        QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                       QStringLiteral("AlarmLabel")),
                 QStringLiteral("Work"));
        QVERIFY(!settings.RegKeyExists(HKEY_LOCAL_MACHINE, AlarmList::AlarmsKey));
        // Its time changed in the list goes to Alarm Setup, its owner.
        first = list.first();
        first.time = QTime(6, 45);
        list.update(first);
        QCOMPARE(edited.size(), 1);
        QCOMPARE(edited[0][0].value<Alarm>().time, QTime(6, 45));
    }

    // How an alarm rings is stored only once it differs from the plain way (a first run and an
    // untouched alarm write none of it), read back as stored, and for Alarm Setup's alarm under
    // its own names; a bad value of the first alarm leaves it ringing the plain way.
    void ringingValues()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.reg"));
        {
            RegistryHive hive(path);
            modRegSettings settings(hive);
            settings.CreateRegKey(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain); // as seeded
            AlarmList list(settings);
            list.load();
            Alarm a = *list.find(list.add());
            QVERIFY(!fileText(path).contains("RiseSeconds"));
            a.riseSeconds = 60;
            a.ringMinutes = 10;
            a.autoSnoozes = 0;
            a.snoozeLimit = 2;
            list.update(a);
            Alarm first = list.first();
            first.label = QStringLiteral("Work");
            list.update(first);
            QVERIFY(!fileText(path).contains("AlarmRiseSeconds"));
            first.riseSeconds = 30;
            list.update(first);
        }
        const QByteArray text = fileText(path);
        for (const char *line :
             {"\"RiseSeconds\"=\"60\"", "\"RingMinutes\"=\"10\"", "\"AutoSnoozes\"=\"0\"",
              "\"SnoozeLimit\"=\"2\"", "\"AlarmRiseSeconds\"=\"30\""})
            QVERIFY2(text.contains(line), line);
        QVERIFY(!text.contains("AlarmRingMinutes"));
        RegistryHive hive(path);
        QVERIFY(hive.load(QStringLiteral("x")).ok);
        modRegSettings settings(hive);
        AlarmList list(settings);
        list.load();
        const Alarm &a = *list.find(1);
        QCOMPARE(QList<int>({a.riseSeconds, a.ringMinutes, a.autoSnoozes, a.snoozeLimit}),
                 QList<int>({60, 10, 0, 2}));
        QCOMPARE(list.first().riseSeconds, 30);
        // Back to the plain way: stored as such, since a value was there.
        Alarm plain = *list.find(1);
        plain.riseSeconds = 0;
        list.update(plain);
        QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, key(1), QStringLiteral("RiseSeconds")),
                 QStringLiteral("0"));
        settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                               QStringLiteral("AlarmRingMinutes"), QStringLiteral("often"));
        list.load();
        QCOMPARE(list.first().ringMinutes, 0);
        QVERIFY(list.first().problem.isEmpty());
        Alarm first = list.first();
        first.label = QStringLiteral("Early");
        list.update(first); // the bad value is not the user's change: kept as it is
        QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                       QStringLiteral("AlarmRingMinutes")),
                 QStringLiteral("often"));
    }

    // A stored alarm whose values do not read is shown off with the value named, and its key
    // stays in the file as it was, through loads and other alarms' saves.
    void aValueThatDoesNotReadIsKeptAsItIs_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("value");
        QTest::newRow("time") << "Time"
                              << "25:99";
        QTest::newRow("time in a locale's form") << "Time"
                                                 << "7:00 AM";
        QTest::newRow("days") << "Days"
                              << "200";
        QTest::newRow("enabled") << "Enabled"
                                 << "maybe";
        QTest::newRow("snooze") << "SnoozeMinutes"
                                << "0";
        QTest::newRow("skip date") << "SkipDate"
                                   << "tomorrow";
        QTest::newRow("rise") << "RiseSeconds"
                              << "slow";
        QTest::newRow("ringing time") << "RingMinutes"
                                      << "-5";
        QTest::newRow("self-snoozes") << "AutoSnoozes"
                                      << "11";
    }
    void aValueThatDoesNotReadIsKeptAsItIs()
    {
        QFETCH(QString, name);
        QFETCH(QString, value);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.reg"));
        RegistryHive hive(path);
        modRegSettings settings(hive);
        settings.CreateRegKey(HKEY_LOCAL_MACHINE, key(3));
        const auto write = [&](const QString &n, const QString &v) {
            settings.WriteRegValue(HKEY_LOCAL_MACHINE, key(3), n, v);
        };
        write(QStringLiteral("Enabled"), QStringLiteral("True"));
        write(QStringLiteral("Time"), QStringLiteral("05:15:00"));
        write(QStringLiteral("SkipDate"), QStringLiteral("2026-12-01")); // a skip long past
        write(name, value);
        const QByteArray stored = fileText(path);
        AlarmList list(settings);
        list.load();
        const Alarm *a = list.find(3);
        QVERIFY(a);
        QVERIFY(!a->armed());
        QVERIFY2(a->problem.contains(QStringLiteral("\"%1\" (\"%2\")").arg(name, value)),
                 qPrintable(a->problem));
        QVERIFY(
            !list.next(QDateTime(QDate(2026, 12, 14), QTime(0, 0)), QTimeZone::systemTimeZone()));
        // Another alarm is added, rings and forgets its past skip: this one is left exactly as
        // it is stored, and off.
        QCOMPARE(list.add(), 1); // the lowest free number
        list.rang(1, QDate(2026, 12, 14));
        list.forgetPastSkips(QDate(2026, 12, 14));
        QCOMPARE(settings.ReadRegValue(HKEY_LOCAL_MACHINE, key(3), name), value);
        const QByteArray after = fileText(path);
        const QByteArray ownKey = "[HKEY_LOCAL_MACHINE\\Software\\Quennick\\Rousewick\\Alarms\\3]";
        const auto section = [&](const QByteArray &text) {
            const qsizetype at = text.indexOf(ownKey);
            return text.mid(at, text.indexOf("\r\n\r\n", at) - at);
        };
        QVERIFY(stored.contains(ownKey));
        QCOMPARE(section(after), section(stored));
        QVERIFY(!list.find(3)->armed());
    }

    // The next alarm of them all; several due at one instant are one ring. "Skip Next" leaves out
    // one ring and is forgotten once its day has passed; a once alarm switches itself off.
    void nextSkipAndOnce()
    {
        QTemporaryDir dir;
        RegistryHive hive(dir.filePath(QStringLiteral("registry.reg")));
        modRegSettings settings(hive);
        AlarmList list(settings);
        list.load();
        list.setFirst(true, QTime(6, 30), QString(), 10); // Alarm Setup's, every day
        const int work = list.add();                      // 7:00 on work days
        Alarm w = *list.find(work);
        w.time = QTime(6, 30);
        w.label = QStringLiteral("Work");
        list.update(w);
        const int train = list.add();
        Alarm t = *list.find(train);
        t.time = QTime(5, 15);
        t.days = Days::Once;
        t.label = QStringLiteral("Train");
        list.update(t);
        const QTimeZone zone = QTimeZone::systemTimeZone();
        const QDateTime monday(QDate(2026, 12, 14), QTime(0, 30)); // a Monday
        auto next = list.next(monday, zone);
        QCOMPARE(next->instant, QDateTime(QDate(2026, 12, 14), QTime(5, 15)));
        QCOMPARE(next->ids, QList<int>{train});
        list.rang(train, monday.date());
        QVERIFY(!list.find(train)->enabled);
        next = list.next(monday, zone);
        QCOMPARE(next->ids, (QList<int>{0, work})); // two at once
        QCOMPARE(list.nextText(monday), QStringLiteral("Mon 6:30:00 AM Work (in 6 h 0 min)"));
        list.skipNext(work, monday);
        QCOMPARE(list.find(work)->skipDate, monday.date());
        QCOMPARE(list.next(monday, zone)->ids, QList<int>{0});
        list.unskip(work);
        QCOMPARE(list.next(monday, zone)->ids, (QList<int>{0, work}));
        list.skipNext(work, monday);
        list.forgetPastSkips(monday.date().addDays(1));
        QVERIFY(!list.find(work)->skipDate.isValid());
        list.setFirst(false, QTime(6, 30), QString(), 10);
        for (const Alarm &a : list.alarms())
            if (a.id != 0) {
                Alarm off = a;
                off.enabled = false;
                list.update(off);
            }
        QCOMPARE(list.nextText(monday), QStringLiteral("No alarm is set."));
    }

    // Whatever was stored is read back at the next start: every numbered alarm, however high
    // its number (none is left unwatched), Alarm Setup's alarm from its own names, its skip
    // included; and a number freed is taken again.
    void everythingStoredIsReadBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("registry.reg"));
        const QDateTime monday(QDate(2026, 12, 14), QTime(0, 30));
        {
            RegistryHive hive(path);
            modRegSettings settings(hive);
            const auto batch = settings.batch();
            for (const int n : {2, 99, 100, 1000}) {
                settings.CreateRegKey(HKEY_LOCAL_MACHINE, key(n));
                settings.WriteRegValue(HKEY_LOCAL_MACHINE, key(n), QStringLiteral("Enabled"),
                                       QStringLiteral("True"));
                settings.WriteRegValue(HKEY_LOCAL_MACHINE, key(n), QStringLiteral("Time"),
                                       QStringLiteral("%1:00:00").arg(n % 24, 2, 10, QChar('0')));
            }
            settings.CreateRegKey(HKEY_LOCAL_MACHINE, key(1) + QStringLiteral("x")); // not ours
            settings.CreateRegKey(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain);
            settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                   QStringLiteral("AlarmTime"), QStringLiteral("6:45:00 AM"));
            settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                   QStringLiteral("SleepTimer"), QStringLiteral("7"));
        }
        {
            RegistryHive hive(path);
            QVERIFY(hive.load(QStringLiteral("x")).ok);
            modRegSettings settings(hive);
            AlarmList list(settings);
            list.load();
            QList<int> ids;
            for (const Alarm &a : list.alarms())
                ids << a.id;
            QCOMPARE(ids, (QList<int>{0, 2, 99, 100, 1000}));
            QVERIFY(list.find(1000)->armed());
            // Alarm Setup's alarm, from its stored names, before Alarm Setup is loaded.
            QVERIFY(list.first().armed());
            QCOMPARE(list.first().time, QTime(6, 45));
            QCOMPARE(list.first().snoozeMinutes, 7);
            list.skipNext(0, monday);
            QCOMPARE(list.add(), 1);
            QCOMPARE(list.add(), 3);
        }
        RegistryHive hive(path);
        QVERIFY(hive.load(QStringLiteral("x")).ok);
        modRegSettings settings(hive);
        AlarmList list(settings);
        list.load();
        QCOMPARE(list.first().skipDate, monday.date());
        QCOMPARE(list.alarms().size(), 7);
    }
};

QTEST_MAIN(tst_alarmlist)
#include "tst_alarmlist.moc"
