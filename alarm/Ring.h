// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/Countdown.h"
#include "core/MTimer.h"
#include "core/STimer.h"

#include <QDateTime>
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

class AlarmPlayer;
class TimeSource;

// One ringing, from the alarm's second until it ends. It owns every timer of it (the replay
// check STimer1, the snooze MTimer1, the gentle rise and the ringing time) and what it has
// counted, so a ring that ends takes all of them with it: no way of stopping an alarm can
// leave a snooze or a replay running. The engine starts the sound; the ring pauses, resumes
// and turns it up.
class Ring : public QObject
{
    Q_OBJECT
public:
    // How the leading alarm of those due rings.
    struct How {
        QList<int> ids;    // the alarms ringing together, the leader first
        QDateTime instant; // their second
        QString what;      // "7:00:00 AM Work"
        QString sound;     // as the alarm has it ("" or "None": Rousewick's own)
        int snoozeMinutes = 10;
        int riseSeconds = 0;
        int ringMinutes = 0;
        int autoSnoozes = 3;
        int snoozeLimit = -1;
        int volume = 100; // percent: full, and where a rise ends
    };
    Ring(const TimeSource &time, AlarmPlayer &player, How how, QObject *parent = nullptr);
    ~Ring() override;

    // A gentle rise starts this far below full volume, and steps up this often.
    static constexpr double RiseFromDb = -40.0;
    static constexpr int RiseStepMs = 100;
    // The volume (0 to 1000, as the player takes it) `ms` into a rise of `seconds`: even to the
    // ear, in decibels, from RiseFromDb to full.
    static int riseVolume(qint64 ms, int seconds);

    const How &how() const { return m_how; }
    // The file a folder's ring chose, played again at each replay.
    void setSound(const QString &file) { m_how.sound = file; }
    int leader() const { return m_how.ids.constFirst(); }
    // The replay check is on (the sound is started again when it ends), a snooze is counting,
    // the sound is rising to full.
    bool replaying() const { return STimer1.Enabled(); }
    bool snoozing() const { return MTimer1.Enabled(); }
    bool rising() const { return m_riseStep.isActive(); }
    // The volume the sound is to have now (the alarm's, but while it rises), 0 to 1000.
    int volumeNow() const;
    QDateTime snoozeDue() const { return MTimer1.due(); }
    // When it snoozes itself (invalid: never, or snoozing).
    QDateTime limitDue() const;
    // Snoozes a press may still ask for (-1: no limit).
    int snoozesLeft() const;
    int selfSnoozed() const { return m_selfSnoozed; }

    // Starts the replay check, the rise and the ringing time.
    void start();
    // Stops every timer of the ring at once (it is deleted a moment later).
    void end();
    // "Accept Settings" while it rings: the replay check goes on.
    void replayOn() { STimer1.setEnabled(true); }
    // A snooze pressed: refused (false) past the alarm's limit. Space keeps the replay check
    // on (it waits for the snooze); the menu switches it off until the snooze ends.
    bool snooze(bool keepReplay);
    // The timers' own handlers; tests call them after moving the clock.
    void STimer1_Timer();
    void MTimer1_Timer();
    void checkSnoozeDue() { MTimer1.checkDue(); }
    void checkLimitDue() { m_limit.checkDue(); }

signals:
    // The replay check came round while not snoozed: the sound may have ended.
    void replayCheck();
    // Snoozed (by a press or by itself), or back from a snooze.
    void changed();
    // Rang unanswered for its time after its last snooze of its own: it is over, missed.
    void ranOut();

private:
    void pause();
    void startRise();
    void riseStep();
    void limitReached();

    const TimeSource &m_time;
    AlarmPlayer &m_player;
    How m_how;
    STimer STimer1;    // the replay check, 2 s
    MTimer MTimer1;    // the snooze
    Countdown m_limit; // wall-clock minutes of ringing unanswered
    QTimer m_riseStep; // steps the volume up while the sound rises
    QElapsedTimer m_riseClock;
    int m_selfSnoozed = 0;
    int m_pressed = 0;
};
