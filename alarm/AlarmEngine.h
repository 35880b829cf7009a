// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmRules.h"
#include "core/Countdown.h"
#include "core/MTimer.h"
#include "core/STimer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTimer>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>

class AlarmList;
class MusicModule;
class QTimeZone;
class QThread;
class TimeSource;

// Rings the alarm: decides when, starts the sound, starts it again each time it ends, pauses it
// for a snooze and silences it. Its state is the trigger (Timer1), the replay check (STimer1),
// the snooze timer (MTimer1) and the player, all its own. The alarm's time and sound are the
// set-up window's settings, which the engine reads and never writes. The program owns the
// engine; the windows ask the program to arm it and to run its commands.
class AlarmEngine : public QObject
{
    Q_OBJECT
public:
    // Where the engine reaches what it does not own, looked up when needed.
    struct Parts {
        std::function<MusicModule &()> player;
        // The armed alarm time as text, and the chosen sound ("" or "None": no choice).
        std::function<QString()> alarmTimeText;
        std::function<QString()> soundPath;
        std::function<bool()> soundOutput; // whether a sound device can be heard
        // What would keep the sound at `path` from being heard now, for the user; empty when
        // nothing. Called on a thread of its own, a couple of minutes before the alarm.
        std::function<QString(const QString &path)> preflight;
        // Wake a suspended computer for the alarm at this instant; an invalid one: no more.
        std::function<void(const QDateTime &instant)> wakeFor;
        // Every alarm: the first alarm's days, and the user's other alarms. None: the first
        // alarm alone, every day.
        std::function<AlarmList *()> alarms;
    };
    AlarmEngine(const TimeSource &time, Parts parts, QObject *parent = nullptr);
    ~AlarmEngine() override;

    // The name played when no sound was chosen, looked up in the program's data folder.
    static inline const QString DefaultSound = QStringLiteral("Alarm.wav");
    // An alarm second up to this long ago still rings, late; an older one gives a notice.
    static constexpr qint64 MaxLateSeconds = AlarmRules::MaxLateSeconds;
    // How long before the alarm the sound and the output are checked.
    static constexpr qint64 PreflightSeconds = 120;
    // A sound shorter than this cannot wake anyone: it counts as one that cannot be played.
    static constexpr int MinSoundMs = 1000;
    // How often the trigger looks at the clock when nothing else wakes it.
    static constexpr int SafetyTickMs = 60 * 1000;
    // The key of the notices about whether the alarm can be heard.
    static inline const QString HearingNotice = QStringLiteral("hearing");
    // A gentle rise starts this far below full volume, and steps up this often.
    static constexpr double RiseFromDb = -40.0;
    static constexpr int RiseStepMs = 100;
    // The volume (0 to 1000, as the player takes it) `ms` into a rise of `seconds`: even to the
    // ear, in decibels, from RiseFromDb to full.
    static int riseVolume(qint64 ms, int seconds);

    // Whether Alarm Setup's alarm is set.
    bool armed() const { return m_firstArmed; }
    // Whether any alarm is watched for (Alarm Setup's or another).
    bool watching() const { return Timer1.isActive(); }
    // Armed again while armed: the wake is aimed at the (new) alarm time at once.
    void setArmed(bool on);
    // The alarms of the list changed (added, removed, switched, retimed): each is watched from
    // now on as it now is.
    void alarmsChanged();
    // What rings now, as "7:00:00 AM Work"; empty when nothing rings.
    QString ringingText() const { return m_ringingText; }
    // The armed text as a time of day; none when it is no time ("None", "Disabled", empty).
    std::optional<QTime> alarmTime();
    // The snooze's length in minutes.
    int16_t snoozeMinutes() const { return MTimer1.Interval(); }
    void setSnoozeMinutes(int16_t minutes);
    // Whether the sound is started again when it ends (the replay check is on), and whether a
    // snooze is counting.
    bool replaying() const { return STimer1.Enabled(); }
    bool snoozing() const { return MTimer1.Enabled(); }
    // Whether a snooze may be asked for now (an alarm's snooze limit may be used up), and how
    // many are left (-1: no limit).
    bool maySnooze() const;
    int snoozesLeft() const;
    // When a counting snooze ends.
    QDateTime snoozeDue() const { return MTimer1.due(); }
    // The alarm that leads what rings now (0: Alarm Setup's), while something rings.
    int ringingAlarm() const { return m_ring.id; }
    // Whether the ringing is rising to full now, and when the ring stops by itself (invalid:
    // never, or not ringing).
    bool rising() const { return m_riseStep.isActive(); }
    QDateTime ringLimitDue() const;
    // Looks back over the time the program was not running (since `lastSeen`, when it last
    // looked at the clock): an alarm due since then rings when it is at most MaxLateSeconds
    // late, and is told as missed when older. Once, at the start.
    void lookBack(const QDateTime &lastSeen);
    // Ends a snooze whose minutes have passed (the snooze's own poll does this; a caller that
    // moved the clock may ask at once).
    void checkSnoozeDue() { MTimer1.checkDue(); }
    // The same for the ringing's own limit.
    void checkRingLimitDue() { m_ringLimit.checkDue(); }
    // Milliseconds until the trigger is woken for the next alarm second; -1 when it is not.
    int msToAlarmWake() const { return m_alarmWake.remainingTime(); }
    // How often the trigger looks at the clock on its own.
    int triggerIntervalMs() const { return Timer1.interval(); }
    // The sound a stored or chosen path stands for: no choice ("" or the first run's "None")
    // is the default sound.
    static QString soundToPlay(const QString &path);

    void Timer1_Timer();
    // Looks at the alarm again if the wall clock moved against the monotonic one (cheap; the
    // clock's tick asks every second while it is seen).
    void wallClockCheck();
    void STimer1_Timer();
    void MTimer1_Timer();
    void StartAlarmSound();
    // Why a sound cannot be played, for the user: it is not there, or it does not decode.
    static QString unplayableReason(bool found);
    // Why a sound under MinSoundMs does not count as one that plays.
    static QString tooShortReason();

    // The alarm commands of the clock window. A snooze past the alarm's limit is refused (false):
    // the alarm goes on ringing.
    bool snoozeFromMenu();
    bool snoozeFromKey();
    void shutOff();
    void escape();
    // "Accept Settings": a sound at its end restarts from now on.
    void settingsAccepted();
    void clockUnloaded();

signals:
    // The alarm second came: the sound was started (tests and the windows watch this).
    void rang(const QString &timeText);
    // The sound was started from `path`: the chosen one, or "Alarm.wav" when none was chosen
    // (the set-up window keeps that as its choice).
    void soundFileChanged(const QString &path);
    // What rings changed: the time and labels of the alarms ringing, or empty when silenced.
    void ringingChanged(const QString &what);
    // The next alarm to ring may have changed (armed, re-aimed, a minute passed).
    void nextChanged();
    // Something the user must be told, with the clock brought forward when `urgent`. Notices
    // with the same `key` are news about one matter: a later one replaces an earlier one.
    void notice(const QString &text, bool urgent, const QString &key = QString());
    // An alarm was missed: its time passed while the computer was off or asleep, or it rang
    // out its limit unheard. `what` is "Tue 7:00:00 AM Work", with "(rang 10 minutes, snoozed 3
    // times)" after it for the second; `explained` says the same at length, for a box.
    void missed(int id, const QString &what, const QString &explained);
    // The ringing changed: it started, was snoozed (by a press or by itself), came back from a
    // snooze, or a snooze was refused.
    void ringStateChanged();
    // The engine looked at the clock at `now`; `decided` when an alarm rang, was missed or the
    // alarms watched changed, so the instant must be kept now (the program keeps it to look back
    // from after a restart).
    void looked(const QDateTime &now, bool decided);

private:
    void ring(const QString &timeText, const QList<int> &ids, const QDateTime &instant);
    // What a ringing alarm does besides its sound: rise, stop by itself, snooze by itself.
    void startRise();
    void riseStep();
    void stopRinging();
    void ringLimitReached();
    void pause();
    // "Tue 7:00:00 AM Work" for the alarm `id` at `instant`.
    QString dayAndName(int id, const QDateTime &instant) const;
    QString labelOf(int id) const;
    void setRinging(const QString &what);
    void updateWatch();
    AlarmRules::Schedule firstSchedule(const QTime &time) const;
    // The next ring of every watched alarm strictly after `after`, and its sound.
    std::optional<std::pair<QDateTime, QString>> nextRing(const QDateTime &after);
    void armWake(const QDateTime &now);
    QString playSound(const QString &path);
    void preflight(const QDateTime &alarm);
    QString alarmTimeText() const;
    // Every alarm, when the program gave a list; none: Alarm Setup's alarm alone.
    AlarmList *alarmList() const;
    QString chosenSound() const;

    QTimer Timer1;      // the trigger, a safety tick; on = armed
    STimer STimer1;     // the replay check, 2 s
    MTimer MTimer1;     // the snooze, SleepMinutes long
    QTimer m_alarmWake; // wakes the trigger on the next alarm second; runs while armed

    const TimeSource &m_time;
    Parts m_parts;
    AlarmRules::Trigger m_trigger;
    QDateTime m_aimedWall;   // the wall clock when the wake was last aimed...
    QElapsedTimer m_aimedAt; // ...and the monotonic time since then
    QTimer m_preflightWake;  // wakes the check ahead of the alarm
    QString m_reportedSound; // what the user was last told about unplayable sounds
    QDateTime m_preflighted; // the alarm second last checked ahead
    QThread *m_preflight = nullptr;
    bool m_ringing = false; // rung, and not shut off since (a snooze is still ringing)
    bool m_firstArmed = false;
    std::map<int, AlarmRules::Trigger> m_more; // the other alarms watched, by id
    std::optional<QString> m_ringSound;        // another alarm's sound, while it is what rings
    int16_t m_firstSnooze = 10;
    QString m_ringingText;
    QString m_nextSound;   // the sound of the alarm that rings next, for the check ahead
    bool m_audible = true; // whether the ringing sound could be heard at the last check
    // The alarm time text as a time of day, worked out again when the text changes.
    bool m_parsed = false;
    QString m_parsedText;
    std::optional<QTime> m_alarmTime;

    // What rings now, and how: the leading alarm's ringing values.
    struct Ringing {
        int id = 0;
        QDateTime instant;
        int riseSeconds = 0;
        int ringMinutes = 0;
        int autoSnoozes = 3;
        int snoozeLimit = -1;
        int selfSnoozed = 0; // snoozes the alarm gave itself
        int pressed = 0;     // snoozes pressed
    };
    Ringing m_ring;
    Countdown m_ringLimit; // wall-clock minutes of ringing unanswered
    QTimer m_riseStep;     // steps the volume up while the ringing rises
    QElapsedTimer m_riseClock;
};
