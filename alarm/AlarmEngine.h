// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "alarm/AlarmRules.h"
#include "alarm/Ring.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <map>
#include <optional>
#include <utility>

class AlarmList;
class AlarmPlayer;
class QThread;
class TimeSource;

// Rings the alarms: decides when, starts the sound, and keeps the ring (Ring) that owns the
// replay check, the snooze, the rise and the ringing time until the ring ends. It reads every
// alarm, Alarm Setup's included, from the list and writes nothing of them but what ringing
// changes (a once alarm switched off, a skip that passed). The program owns the engine; the
// windows ask the program to run its commands.
class AlarmEngine : public QObject
{
    Q_OBJECT
public:
    // What the engine asks of the desktop, looked up when needed.
    struct Parts {
        std::function<bool()> soundOutput; // whether a sound device can be heard
        // What would keep the sound at `path` from being heard now, and what the alarm will do
        // about the output, for the user. Called on a thread of its own, a couple of minutes
        // before the alarm.
        std::function<AlarmRules::Heard(const QString &path)> preflight;
        // Wake a suspended computer for the alarm at this instant; an invalid one: no more.
        std::function<void(const QDateTime &instant)> wakeFor;
        // The output the alarm plays to, brought up for the ring (muted or below the floor: to
        // the alarm's volume, in percent) and put back after; nothing waits for either.
        std::function<void(int volumePercent)> raiseOutput;
        std::function<void()> restoreOutput;
        // Media players that play are paused for the ring; those, and only those, play again
        // after it.
        std::function<void()> pausePlayers;
        std::function<void()> resumePlayers;
    };
    AlarmEngine(const TimeSource &time, AlarmList &alarms, AlarmPlayer &player, Parts parts,
                QObject *parent = nullptr);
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
    static int riseVolume(qint64 ms, int seconds) { return Ring::riseVolume(ms, seconds); }

    // Whether Alarm Setup's alarm is set.
    bool armed() const;
    // Whether any alarm is watched for (Alarm Setup's or another).
    bool watching() const { return Timer1.isActive(); }
    // The alarms of the list changed (added, removed, switched, retimed): each is watched from
    // now on as it now is; a ring whose alarms were all removed ends.
    void alarmsChanged();
    // What rings now, as "7:00:00 AM Work"; empty when nothing rings.
    QString ringingText() const { return m_ring ? m_ring->how().what : QString(); }
    // The snooze's length in minutes: the ringing alarm's, else Alarm Setup's.
    int snoozeMinutes() const;
    // The ringing now, if any (tests and the notices read its state).
    const Ring *ringing() const { return m_ring; }
    // Whether the sound is started again when it ends, and whether a snooze is counting.
    bool replaying() const { return m_ring && m_ring->replaying(); }
    bool snoozing() const { return m_ring && m_ring->snoozing(); }
    // Whether a snooze may be asked for now, and how many are left (-1: no limit).
    bool maySnooze() const { return snoozesLeft() != 0; }
    int snoozesLeft() const { return m_ring ? m_ring->snoozesLeft() : -1; }
    QDateTime snoozeDue() const { return m_ring ? m_ring->snoozeDue() : QDateTime(); }
    // The alarm that leads what rings now (0: Alarm Setup's), while something rings.
    int ringingAlarm() const { return m_ring ? m_ring->leader() : 0; }
    bool rising() const { return m_ring && m_ring->rising(); }
    QDateTime ringLimitDue() const { return m_ring ? m_ring->limitDue() : QDateTime(); }
    // Looks back over the time the program was not running (since `lastSeen`, when it last
    // looked at the clock): an alarm due since then rings when it is at most MaxLateSeconds
    // late, and is told as missed when older. Once, at the start.
    void lookBack(const QDateTime &lastSeen);
    // A snooze or a ringing time whose minutes have passed ends (their own polls do this; a
    // caller that moved the clock may ask at once).
    void checkSnoozeDue();
    void checkRingLimitDue();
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
    // The ring's replay check, as its timer runs it.
    void STimer1_Timer();
    void StartAlarmSound();
    // Why a sound cannot be played, for the user: it is not there, or it does not decode.
    static QString unplayableReason(bool found);
    // Why a sound under MinSoundMs does not count as one that plays.
    static QString tooShortReason();

    // The alarm commands. A snooze past the alarm's limit is refused (false): the alarm goes on
    // ringing. Every way to stop (Shut Off, Esc, the notice, the command line, the clock's
    // unload) ends the whole ring, its snooze included.
    bool snoozeFromMenu();
    bool snoozeFromKey();
    void shutOff();
    void escape() { shutOff(); }
    void clockUnloaded() { shutOff(); }
    // "Accept Settings": a sound at its end restarts from now on.
    void settingsAccepted();

signals:
    // The check ahead found what the alarm will do so it is heard ("At 7:00:00 AM the output
    // "Speakers" is muted: the alarm will unmute it while it rings").
    void plan(const QString &text);
    // The alarm second came: the sound was started (tests and the windows watch this).
    void rang(const QString &timeText);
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
    // snooze, a snooze was refused, or it ended.
    void ringStateChanged();
    // The engine looked at the clock at `now`; `decided` when an alarm rang, was missed or the
    // alarms watched changed, so the instant must be kept now (the program keeps it to look back
    // from after a restart).
    void looked(const QDateTime &now, bool decided);

private:
    void ring(const QList<int> &ids, const QDateTime &instant);
    void endRing();
    // Ends the ring's timers and lets it go, leaving the sound as it is.
    void dropRing();
    void ranOut();
    void replayCheck();
    bool snooze(bool keepReplay);
    void updateWatch();
    // The next ring of every watched alarm strictly after `after`, and its sound.
    std::optional<std::pair<QDateTime, QString>> nextRing(const QDateTime &after) const;
    void armWake(const QDateTime &now);
    QString playSound(const QString &path);
    QString playFromFolder(const QString &folder);
    void preflight(const QDateTime &alarm);

    QTimer Timer1;      // the trigger, a safety tick; on = armed
    QTimer m_alarmWake; // wakes the trigger on the next alarm second; runs while armed

    const TimeSource &m_time;
    AlarmList &m_alarms;
    AlarmPlayer &m_player;
    Parts m_parts;
    QDateTime m_aimedWall;   // the wall clock when the wake was last aimed...
    QElapsedTimer m_aimedAt; // ...and the monotonic time since then
    QTimer m_preflightWake;  // wakes the check ahead of the alarm
    QString m_reportedSound; // what the user was last told about unplayable sounds
    QDateTime m_preflighted; // the alarm second last checked ahead
    QThread *m_preflight = nullptr;
    std::map<int, AlarmRules::Trigger> m_watched; // every alarm watched, by id
    QString m_nextSound;   // the sound of the alarm that rings next, for the check ahead
    bool m_audible = true; // whether the ringing sound could be heard at the last check
    QPointer<Ring> m_ring; // what rings now; gone (with all its timers) when it ends
    QHash<QString, QString> m_lastFromFolder; // the file each folder's last ring played
};
