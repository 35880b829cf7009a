// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmRules.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QObject>
#include <QString>
#include <QTime>

#include <optional>

class modRegSettings;

// One alarm, as a value.
struct Alarm {
    int id = 0; // 0: Alarm Setup's alarm; n: the one stored under Alarms\<n>
    bool enabled = false;
    QTime time;
    int days = AlarmRules::Days::Every;
    QString label;
    QString sound; // "" (or "None"): Rousewick's own
    int snoozeMinutes = 10;
    QDate skipDate; // the day whose ring "Skip Next" leaves out
    // How it rings. None of these is stored until changed: absent, an alarm rings at full volume
    // at once and until it is silenced, and may be snoozed as often as its sleeper likes.
    int riseSeconds = 0;  // from quiet to full over this long; 0: full at once
    int ringMinutes = 0;  // snoozes itself after ringing this long; 0: never
    int autoSnoozes = 3;  // ...this many times, then stops and tells it was missed
    int snoozeLimit = -1; // how many snoozes a press may ask for; -1: no limit
    // A stored value that does not read: the alarm stays off and its values stay as they are
    // in the file until the user changes it.
    QString problem;

    AlarmRules::Schedule schedule() const { return {time, days, skipDate}; }
    // The choices the Alarms window offers (a stored value between them is kept as it is).
    static constexpr int RiseChoices[] = {0, 15, 30, 60, 120, 300};
    static constexpr int RingChoices[] = {0, 5, 10, 15, 30};
    static constexpr int MaxAutoSnoozes = 10;
    static constexpr int MaxSnoozeLimit = 10;
    bool armed() const { return enabled && problem.isEmpty() && time.isValid(); }
};
Q_DECLARE_METATYPE(Alarm)

// Every alarm, kept in one place: Alarm Setup's alarm first (its time, sound, snooze and
// whether it is set are Alarm Setup's, mirrored here; its days and label are stored beside
// them), then the user's other alarms, each stored under a key of its own and saved whole as it
// changes. Windows change alarms here; the engine reads them here.
class AlarmList : public QObject
{
    Q_OBJECT
public:
    static inline const QString AlarmsKey = QStringLiteral("Software\\Quennick\\Rousewick\\Alarms");
    static constexpr int MaxStored = 99;

    explicit AlarmList(modRegSettings &settings, QObject *parent = nullptr);

    // Reads the first alarm's days and label and every other alarm from the settings.
    void load();
    const QList<Alarm> &alarms() const { return m_alarms; }
    const Alarm *find(int id) const;
    const Alarm &first() const { return m_alarms.constFirst(); }

    // Alarm Setup's alarm as Alarm Setup has it: mirrored, not stored here.
    void mirrorFirst(bool enabled, const QTime &time, const QString &sound, int snoozeMinutes);
    // A new alarm (7:00 on work days, on) stored at once; its id.
    int add();
    // Stores what changed (for the first alarm only its days and label; Alarm Setup takes the
    // rest through firstEdited()).
    void update(const Alarm &changed);
    void remove(int id);
    // Leaves out the next ring of the alarm after `now` (the day it falls on), or puts it back.
    void skipNext(int id, const QDateTime &now);
    void unskip(int id);
    // A "once" alarm rang: it switches itself off. A skipped day that has passed is forgotten.
    void rang(int id, const QDate &today);
    void forgetPastSkips(const QDate &today);

    // The next ring of all armed alarms strictly after `after`, and which alarms ring then.
    struct Next {
        QDateTime instant;
        QList<int> ids;
    };
    std::optional<Next> next(const QDateTime &after, const QTimeZone &zone) const;
    // "Tue 7:00:00 AM Work (in 7 h 12 min)", or "No alarm is set."
    QString nextText(const QDateTime &now) const;

signals:
    void changed();
    // The first alarm's own values (on, time, sound, snooze) were changed in the list: Alarm
    // Setup, their owner, takes them.
    void firstEdited(const Alarm &alarm);

private:
    Alarm read(int id) const;
    // The ringing values of an alarm, named with `prefix` ("" for Alarms\<n>, "Alarm" for the
    // first alarm's under SettingsMain); a value that does not read is named in `bad`.
    void readRinging(Alarm &alarm, const QString &key, const QString &prefix,
                     QStringList &bad) const;
    // Writes those that differ from what is stored, and are not a default never stored; with
    // `was` (the first alarm), only those changed from it.
    void storeRinging(const Alarm &alarm, const Alarm *was, const QString &key,
                      const QString &prefix);
    void store(const Alarm &alarm);
    QString keyOf(int id) const;

    modRegSettings &m_settings;
    QList<Alarm> m_alarms;
};
