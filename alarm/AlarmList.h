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
    int volume = 100;     // percent of the sound's own; a gentle rise rises to it
    // A stored value that does not read: the alarm stays off and its values stay as they are
    // in the file until the user changes it.
    QString problem;

    // The ringing values, described once: their stored names (after "Alarm" for Alarm
    // Setup's alarm), where they live in an alarm, and the range a stored text must be in.
    struct RingingValue {
        const char *name;
        int Alarm::*member;
        int low, high;
    };
    static constexpr RingingValue RingingValues[] = {
        {"RiseSeconds", &Alarm::riseSeconds, 0, 3600},
        {"RingMinutes", &Alarm::ringMinutes, 0, 24 * 60},
        {"AutoSnoozes", &Alarm::autoSnoozes, 0, 10},
        {"SnoozeLimit", &Alarm::snoozeLimit, -1, 99},
        {"Volume", &Alarm::volume, 0, 100},
    };

    AlarmRules::Schedule schedule() const { return {time, days, skipDate}; }
    // The choices the Alarms window offers (a stored value between them is kept as it is).
    static constexpr int RiseChoices[] = {0, 15, 30, 60, 120, 300};
    static constexpr int RingChoices[] = {0, 5, 10, 15, 30};
    static constexpr int MaxAutoSnoozes = 10;
    static constexpr int MaxSnoozeLimit = 10;
    bool armed() const { return enabled && problem.isEmpty() && time.isValid(); }
    // "7:00:00 AM Work", as the user is told what rings.
    QString timeAndLabel() const;
};
Q_DECLARE_METATYPE(Alarm)

// Every alarm, kept in one place and nowhere else: Alarm Setup's alarm first (its time, sound
// and snooze stored under SettingsMain by Alarm Setup, its editor, and its days, label, skip and
// ringing values beside them), then the user's other alarms, each stored under a key of its own
// and saved whole as it changes. Windows change alarms here; the engine reads them here.
class AlarmList : public QObject
{
    Q_OBJECT
public:
    static inline const QString AlarmsKey = QStringLiteral("Software\\Quennick\\Rousewick\\Alarms");

    explicit AlarmList(modRegSettings &settings, QObject *parent = nullptr);

    // Reads every alarm from the settings: Alarm Setup's from its stored names (armed when its
    // stored time reads as one, as Alarm Setup arms it at a start) and every Alarms\<n>.
    void load();
    const QList<Alarm> &alarms() const { return m_alarms; }
    const Alarm *find(int id) const;
    const Alarm &first() const { return m_alarms.constFirst(); }

    // Alarm Setup, the first alarm's editor, sets its own values (on, time, sound, snooze);
    // Alarm Setup stores them itself, under their names, when it saves. Set again unchanged
    // (the same time set twice), the alarm is looked at again all the same.
    void setFirst(bool enabled, const QTime &time, const QString &sound, int snoozeMinutes);
    // A new alarm (7:00 on work days, on) stored at once under the lowest free number; its id.
    int add();
    // Stores what changed. For the first alarm, what is Alarm Setup's (on, time, sound, snooze)
    // is taken here and told to Alarm Setup (firstEdited()), which saves it.
    void update(const Alarm &changed);
    void remove(int id);
    // Leaves out the next ring of the alarm after `now` (the day it falls on), or puts it back.
    void skipNext(int id, const QDateTime &now);
    void unskip(int id);
    // A "once" alarm rang: it switches itself off. A skipped day that has passed is forgotten.
    // An alarm whose stored values do not read is left as it is stored.
    void rang(int id, const QDate &today);
    void forgetPastSkips(const QDate &today);
    // The first alarm rang with `path` where it had no sound chosen: that stays its choice.
    void firstSoundPlayed(const QString &path);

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
    // The first alarm's own values (on, time, sound, snooze) were changed by another window than
    // Alarm Setup: Alarm Setup shows and saves them.
    void firstEdited(const Alarm &alarm);

private:
    Alarm read(int id) const;
    Alarm readFirst() const;
    // The ringing values of an alarm, named with `prefix` ("" for Alarms\<n>, "Alarm" for the
    // first alarm's under SettingsMain); a value that does not read is named in `bad`.
    void readRinging(Alarm &alarm, const QString &key, const QString &prefix,
                     QStringList &bad) const;
    // Writes those that differ from what is stored, and are not a default never stored; with
    // `was` (the first alarm), only those changed from it.
    void storeRinging(const Alarm &alarm, const Alarm *was, const QString &key,
                      const QString &prefix);
    void store(const Alarm &alarm);
    void storeFirstExtras(const Alarm &changed, const Alarm &was);
    QString keyOf(int id) const;

    modRegSettings &m_settings;
    QList<Alarm> m_alarms;
};
