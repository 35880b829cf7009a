// SPDX-License-Identifier: GPL-3.0-or-later
#include "Ring.h"

#include "alarm/AlarmPlayer.h"

#include <algorithm>
#include <cmath>

Ring::Ring(const TimeSource &time, AlarmPlayer &player, How how, QObject *parent)
    : QObject(parent), m_time(time), m_player(player), m_how(std::move(how)), STimer1(time),
      MTimer1(time), m_limit(time, [this] { limitReached(); })
{
    STimer1.setObjectName(QStringLiteral("STimer1"));
    STimer1.setInterval(2);
    connect(&STimer1, &STimer::Tick, this, &Ring::STimer1_Timer);
    MTimer1.setObjectName(QStringLiteral("MTimer1"));
    // The snooze length is clamped to 1–32767 so it fits the int16_t the timer takes; a snooze of
    // 0 minutes becomes 1.
    MTimer1.setInterval(int16_t(std::clamp(m_how.snoozeMinutes, 1, 32767)));
    connect(&MTimer1, &MTimer::Tick, this, &Ring::MTimer1_Timer);
    m_riseStep.setInterval(RiseStepMs);
    connect(&m_riseStep, &QTimer::timeout, this, &Ring::riseStep);
    // A span is set only for a positive ringing time; start() and MTimer1_Timer() start the limit
    // under the same test, so with 0 it never runs.
    if (m_how.ringMinutes > 0)
        m_limit.setSpanMs(qint64(m_how.ringMinutes) * 60 * 1000);
}

Ring::~Ring() = default;

int Ring::riseVolume(qint64 ms, int seconds)
{
    // No rise time, or a moment past its end, gives full volume (1000); a negative elapsed time
    // counts as the start.
    if (seconds <= 0 || ms >= qint64(seconds) * 1000)
        return 1000;
    // The level climbs from RiseFromDb decibels to 0 dB in a straight line over the rise, so
    // halfway through it is at half of RiseFromDb.
    const double db = RiseFromDb * (1.0 - double(std::max<qint64>(ms, 0)) / (seconds * 1000.0));
    return std::clamp(int(std::lround(1000.0 * std::pow(10.0, db / 20.0))), 0, 1000);
}

int Ring::volumeNow() const
{
    const int full = std::clamp(m_how.volume, 0, 100) * 10;
    // The alarm's volume (0–100) becomes 0–1000, and the rise scales it: volume 80 gives 800, and
    // a rise factor of 500 gives 400.
    return rising() ? riseVolume(m_riseClock.elapsed(), m_how.riseSeconds) * full / 1000 : full;
}

QDateTime Ring::limitDue() const
{
    return m_limit.isActive() ? m_limit.due() : QDateTime();
}

int Ring::snoozesLeft() const
{
    // A negative snooze limit means no limit and is returned as -1; a limit used up gives 0, never
    // less.
    if (m_how.snoozeLimit < 0)
        return -1;
    return std::max(0, m_how.snoozeLimit - m_pressed);
}

void Ring::start()
{
    STimer1.setEnabled(true);
    startRise();
    if (m_how.ringMinutes > 0)
        m_limit.start();
}

void Ring::end()
{
    STimer1.setEnabled(false);
    MTimer1.setEnabled(false);
    m_limit.stop();
    m_riseStep.stop();
}

void Ring::startRise()
{
    if (m_how.riseSeconds <= 0) {
        m_riseStep.stop();
        return;
    }
    m_riseClock.start();
    m_riseStep.start();
}

void Ring::riseStep()
{
    // This is read before the volume is set, so the step that reaches full volume still sets it
    // before the timer stops.
    const bool risen = riseVolume(m_riseClock.elapsed(), m_how.riseSeconds) >= 1000;
    m_player.setVolume(volumeNow());
    if (risen)
        m_riseStep.stop();
}

void Ring::pause()
{
    m_player.pause();
    m_riseStep.stop();
    m_limit.stop();
    MTimer1.setEnabled(true);
}

bool Ring::snooze(bool keepReplay)
{
    if (snoozesLeft() == 0)
        return false;
    // Only a snooze begun while ringing counts; pressing again during a snooze uses up none.
    if (!MTimer1.Enabled())
        ++m_pressed;
    pause();
    if (!keepReplay)
        STimer1.setEnabled(false);
    emit changed();
    return true;
}

void Ring::STimer1_Timer()
{
    // Space snoozes without switching the replay check off. A snooze that caught the sound
    // between two repetitions would otherwise be undone by the next check.
    if (!MTimer1.Enabled())
        emit replayCheck();
}

// Back from a snooze: the alarm rises again, and may ring unanswered for its time again.
void Ring::MTimer1_Timer()
{
    MTimer1.setEnabled(false);
    startRise();
    // When there is no rise, the player keeps the volume it had before the pause.
    if (rising())
        m_player.setVolume(volumeNow());
    if (m_how.ringMinutes > 0)
        m_limit.start();
    m_player.resume();
    STimer1.setEnabled(true);
    emit changed();
}

// Nobody answered for the alarm's ringing time: it snoozes itself, and after its last snooze
// it is over.
void Ring::limitReached()
{
    m_limit.stop();
    // Self-snoozes are counted apart from m_pressed, so they leave snoozesLeft() as it was.
    if (m_selfSnoozed < m_how.autoSnoozes) {
        ++m_selfSnoozed;
        pause();
        STimer1.setEnabled(false);
        emit changed();
        return;
    }
    STimer1.setEnabled(false);
    emit ranOut();
}
