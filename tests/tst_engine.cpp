// SPDX-License-Identifier: GPL-3.0-or-later
// The alarm engine on its own: an alarm list in memory, the fake clock and a player that only
// remembers what it was told. One table walks the alarm through its states (armed, ringing,
// snoozed, stopped) by every way of snoozing and stopping, with a second alarm due meanwhile.
#include "FakeTime.h"

#include "alarm/AlarmEngine.h"
#include "alarm/AlarmList.h"
#include "alarm/AlarmPlayer.h"
#include "core/modRegSettings.h"
#include "settings/RegistryHive.h"

#include <QtTest>

namespace
{

// Every "at H:mm" step and the fake clock's start use this one date, so only the time of day
// changes from step to step.
const QDate Monday(2026, 12, 14);

// What the engine told the player, as a person at the speaker would hear it.
struct HeardPlayer : AlarmPlayer {
    // Takes only "closed", "playing" or "paused", and state() reports it word for word.
    QString state = QStringLiteral("closed");
    int opens = 0;
    bool atEnd = false;
    // Each call counts as one more opening and clears atEnd, so a sound just started is never
    // already finished; file and volume are ignored and the same answer comes back every time.
    Opened open(const QString &, int) override
    {
        ++opens;
        atEnd = false;
        state = QStringLiteral("playing");
        return {true, 5000};
    }
    void setVolume(int) override {}
    // Pausing a closed player leaves it closed, so a snooze with nothing ringing still reads
    // "closed".
    void pause() override
    {
        if (state == QLatin1String("playing"))
            state = QStringLiteral("paused");
    }
    void resume() override
    {
        if (state == QLatin1String("paused"))
            state = QStringLiteral("playing");
    }
    void stop() override { state = QStringLiteral("closed"); }
    // A paused sound never counts as finished even after "end", which is why a snooze caught
    // between repetitions keeps the count of openings at one.
    bool finished() override { return state == QLatin1String("playing") && atEnd; }
};

struct Engine {
    // The clock starts at 6:00, before both alarms, so the "armed" row hears nothing.
    FakeTime time{QDateTime(Monday, QTime(6, 0))};
    settings::RegistryHive hive;
    modRegSettings settings{hive};
    AlarmList list{settings};
    HeardPlayer player;
    std::unique_ptr<AlarmEngine> engine;

    Engine()
    {
        list.load();
        // Alarm 1 at 7:00 with a 5-minute snooze, alarm 2 at 7:03: inside 1's snooze.
        for (const QTime &t : {QTime(7, 0), QTime(7, 3)}) {
            // The "remove 1" and "off 2" style steps assume the two alarms get ids 1 and 2 in the
            // order they are added here.
            Alarm a = *list.find(list.add());
            a.time = t;
            a.days = AlarmRules::Days::Every;
            a.snoozeMinutes = 5;
            list.update(a);
        }
        // The engine is built and connected only after both alarms are set up, so those setup
        // updates never reach alarmsChanged.
        engine = std::make_unique<AlarmEngine>(time, list, player, AlarmEngine::Parts{});
        // Later "remove" and "off" steps reach the engine only through this connection.
        QObject::connect(&list, &AlarmList::changed, engine.get(), &AlarmEngine::alarmsChanged);
    }

    // Steps take no time unless they say so: for example, "at 7:03" sets the clock to 7:03 and
    // runs one timer tick.
    void act(const QString &step)
    {
        if (step.startsWith(QLatin1String("at "))) {
            time.set(QDateTime(Monday, QTime::fromString(step.mid(3), QStringLiteral("H:mm"))));
            engine->Timer1_Timer();
        } else if (step == QLatin1String("+5m")) {
            // Five minutes is 300000 ms, exactly the snoozeMinutes set above, so this step is when
            // the snooze comes due.
            time.advanceMs(qint64(5) * 60 * 1000);
            engine->checkSnoozeDue();
        } else if (step == QLatin1String("space")) {
            engine->snoozeFromKey();
        } else if (step == QLatin1String("menu")) {
            engine->snoozeFromMenu();
        } else if (step == QLatin1String("stop")) {
            engine->shutOff();
        } else if (step == QLatin1String("esc")) {
            engine->escape();
        } else if (step == QLatin1String("unload")) {
            engine->clockUnloaded();
        } else if (step.startsWith(QLatin1String("remove "))) {
            list.remove(step.mid(7).toInt());
        } else if (step.startsWith(QLatin1String("off "))) {
            Alarm a = *list.find(step.mid(4).toInt());
            a.enabled = false;
            list.update(a);
        } else if (step == QLatin1String("end")) {
            // This only marks the sound as ended; the restart happens at the next "replay" step,
            // once STimer1_Timer sees finished().
            player.atEnd = true;
        } else if (step == QLatin1String("replay")) {
            engine->STimer1_Timer();
        } else {
            // QFAIL marks the row as failed and returns from act only; the caller's loop goes on.
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }
    // "ring 1 snoozing replaying paused opens 1", or "silent closed opens 0".
    QString state() const
    {
        QStringList s;
        // ringingAlarm() is printed as the alarm's id, which matches the order the alarms were
        // added in.
        s << (engine->ringing() ? QStringLiteral("ring %1").arg(engine->ringingAlarm())
                                : QStringLiteral("silent"));
        if (engine->snoozing())
            s << QStringLiteral("snoozing");
        if (engine->replaying())
            s << QStringLiteral("replaying");
        // The count of openings tells a restart apart from a resume: "at 7:00, end, replay" gives
        // 2 openings, while a snooze and its return keep 1.
        s << player.state << QStringLiteral("opens %1").arg(player.opens);
        return s.join(QLatin1Char(' '));
    }
};

} // namespace

class tst_engine : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void states_data()
    {
        // Steps are act() words joined by ", ", and an empty string means no step at all.
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("state");
        QTest::newRow("armed") << ""
                               << "silent closed opens 0";
        QTest::newRow("rings at its second") << "at 7:00"
                                             << "ring 1 replaying playing opens 1";
        QTest::newRow("the sound at its end starts again") << "at 7:00, end, replay"
                                                           << "ring 1 replaying playing opens 2";
        QTest::newRow("Space snoozes and keeps the replay check")
            << "at 7:00, space"
            << "ring 1 snoozing replaying paused opens 1";
        // Trace: "end" sets atEnd, Space pauses, finished() is then false, so "replay" opens
        // nothing and the count stays 1.
        QTest::newRow("a snooze caught between repetitions is not undone")
            << "at 7:00, end, space, replay"
            << "ring 1 snoozing replaying paused opens 1";
        QTest::newRow("the menu's snooze waits with the replay check off")
            << "at 7:00, menu"
            << "ring 1 snoozing paused opens 1";
        // After the menu's snooze, the replay check is back on and the same opened sound plays on,
        // so there is still only one opening.
        QTest::newRow("back from a snooze") << "at 7:00, menu, +5m"
                                            << "ring 1 replaying playing opens 1";
        // Every way to stop ends the ring whole, a snooze included.
        QTest::newRow("stop") << "at 7:00, stop"
                              << "silent closed opens 1";
        // Stopping must also cancel the pending snooze, or "+5m" would bring the ring back.
        QTest::newRow("stop during a snooze") << "at 7:00, space, stop, +5m"
                                              << "silent closed opens 1";
        QTest::newRow("esc during a snooze") << "at 7:00, menu, esc, +5m"
                                             << "silent closed opens 1";
        QTest::newRow("the clock unloads during a snooze") << "at 7:00, space, unload, +5m"
                                                           << "silent closed opens 1";
        // The next alarm after a snooze that was stopped rings and repeats in full.
        QTest::newRow("the next alarm after a stopped snooze repeats")
            << "at 7:00, space, stop, at 7:03, end, replay"
            << "ring 2 replaying playing opens 3";
        // An alarm due while another rings or snoozes takes its place whole.
        QTest::newRow("due during a ring") << "at 7:00, at 7:03"
                                           << "ring 2 replaying playing opens 2";
        // Trace: alarm 1 opens once, the menu pauses it, alarm 2 at 7:03 opens a second time, and
        // "end, replay" opens a third.
        QTest::newRow("due during a snooze") << "at 7:00, menu, at 7:03, end, replay"
                                             << "ring 2 replaying playing opens 3";
        // Removed while it rings, an alarm stops ringing; switched off, it rings on.
        QTest::newRow("removed while ringing") << "at 7:00, remove 1"
                                               << "silent closed opens 1";
        QTest::newRow("removed while snoozing") << "at 7:00, space, remove 1, +5m"
                                                << "silent closed opens 1";
        QTest::newRow("another removed") << "at 7:00, remove 2"
                                         << "ring 1 replaying playing opens 1";
        // Switching an alarm off edits only its future; the ring already going carries on.
        QTest::newRow("switched off while ringing") << "at 7:00, off 1"
                                                    << "ring 1 replaying playing opens 1";
        // Both the snooze and its due check must do nothing when no alarm rang.
        QTest::newRow("snooze with nothing ringing") << "space, +5m"
                                                     << "silent closed opens 0";
    }
    void states()
    {
        QFETCH(QString, steps);
        QFETCH(QString, state);
        // A fresh fixture for each row means no clock, list or player state carries over from one
        // row to the next.
        Engine e;
        // SkipEmptyParts turns the empty "armed" row into zero steps rather than one empty step
        // that act() would reject.
        for (const QString &step : steps.split(QStringLiteral(", "), Qt::SkipEmptyParts))
            e.act(step);
        QCOMPARE(e.state(), state);
    }
};

QTEST_MAIN(tst_engine)
#include "tst_engine.moc"
