// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmEngine.h"

#include "alarm/AlarmList.h"
#include "audio/MusicModule.h"
#include "core/MTimer.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"

#include "sound/DataFolder.h"

#include <QFileInfo>
#include <QLocale>
#include <QScopeGuard>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>

AlarmEngine::AlarmEngine(const TimeSource &time, Parts parts, QObject *parent)
    : QObject(parent), STimer1(time), MTimer1(time), m_time(time), m_parts(std::move(parts)),
      m_ringLimit(time, [this] { ringLimitReached(); })
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Only a safety net: the alarm's second is met by m_alarmWake, a clock that is set by the
    // program's clock-change watch, a resume by the sleep watch, and a wall clock that moved
    // otherwise by the clock's own tick. Waking every 750 ms for the rare miss cost more than
    // the clock itself.
    Timer1.setInterval(SafetyTickMs);
    connect(&Timer1, &QTimer::timeout, this, &AlarmEngine::Timer1_Timer);
    STimer1.setObjectName(QStringLiteral("STimer1"));
    STimer1.setInterval(2);
    connect(&STimer1, &STimer::Tick, this, &AlarmEngine::STimer1_Timer);
    MTimer1.setObjectName(QStringLiteral("MTimer1"));
    connect(&MTimer1, &MTimer::Tick, this, &AlarmEngine::MTimer1_Timer);
    m_alarmWake.setSingleShot(true);
    m_alarmWake.setTimerType(Qt::PreciseTimer);
    connect(&m_alarmWake, &QTimer::timeout, this, &AlarmEngine::Timer1_Timer);
    m_riseStep.setInterval(RiseStepMs);
    connect(&m_riseStep, &QTimer::timeout, this, &AlarmEngine::riseStep);
    m_preflightWake.setSingleShot(true);
    connect(&m_preflightWake, &QTimer::timeout, this, [this] { armWake(m_time.now()); });
}

void AlarmEngine::setArmed(bool on)
{
    // Armed again (a new time set): the wake is aimed at the new time at once.
    if (on == m_firstArmed) {
        if (on) {
            emit looked(m_time.now(), true); // a new time: nothing before it is to look back on
            armWake(m_time.now());
        }
        return;
    }
    m_firstArmed = on;
    if (on)
        m_trigger.arm(m_time.now());
    else
        m_trigger.disarm();
    updateWatch();
}

void AlarmEngine::alarmsChanged()
{
    AlarmList *list = alarmList();
    if (!list)
        return;
    std::map<int, AlarmRules::Trigger> watched;
    for (const Alarm &a : list->alarms()) {
        if (a.id == 0 || !a.armed())
            continue;
        if (auto it = m_more.find(a.id); it != m_more.end())
            watched[a.id] = it->second; // already watched: no second looked at twice
        else
            watched[a.id].arm(m_time.now());
    }
    m_more = std::move(watched);
    updateWatch();
}

// The trigger's safety tick runs while any alarm is watched; the wake is aimed at the earliest.
void AlarmEngine::updateWatch()
{
    emit looked(m_time.now(), true);
    if (m_firstArmed || !m_more.empty()) {
        if (!Timer1.isActive())
            Timer1.start();
        armWake(m_time.now());
        return;
    }
    Timer1.stop();
    m_alarmWake.stop();
    m_preflightWake.stop();
    if (m_parts.wakeFor)
        m_parts.wakeFor(QDateTime());
    emit nextChanged();
}

AlarmRules::Schedule AlarmEngine::firstSchedule(const QTime &time) const
{
    AlarmList *list = alarmList();
    if (!list)
        return {time, AlarmRules::Days::Every, QDate()};
    return {time, list->first().days, list->first().skipDate};
}

void AlarmEngine::setSnoozeMinutes(int16_t minutes)
{
    m_firstSnooze = minutes;
    if (!m_ringSound)
        MTimer1.setInterval(minutes);
}

void AlarmEngine::setRinging(const QString &what)
{
    if (m_ringingText == what)
        return;
    m_ringingText = what;
    emit ringingChanged(what);
}

AlarmList *AlarmEngine::alarmList() const
{
    return m_parts.alarms ? m_parts.alarms() : nullptr;
}

QString AlarmEngine::alarmTimeText() const
{
    return m_parts.alarmTimeText ? m_parts.alarmTimeText() : QString();
}

QString AlarmEngine::chosenSound() const
{
    if (m_ringSound)
        return *m_ringSound;
    return m_parts.soundPath ? m_parts.soundPath() : QString();
}

// The text is turned into a time of day once, when it changes, not at every tick.
std::optional<QTime> AlarmEngine::alarmTime()
{
    const QString text = alarmTimeText();
    if (m_parsedText != text || !m_parsed) {
        m_parsed = true;
        m_parsedText = text;
        m_alarmTime = AlarmRules::readTypedTime(text);
    }
    return m_alarmTime;
}

QString AlarmEngine::soundToPlay(const QString &path)
{
    if (path.isEmpty() || path.compare(QLatin1String("None"), Qt::CaseInsensitive) == 0)
        return DefaultSound;
    return path;
}

// A tick can come late: the program was busy, or the machine was suspended. The rules look at
// every second since the last look, so the alarm is neither skipped nor rung twice; one that
// lies too far back gives the "missed" notice instead.
void AlarmEngine::Timer1_Timer()
{
    const QDateTime now = m_time.now();
    const QTimeZone zone = now.timeZone();
    AlarmList *list = alarmList();
    // Every watched alarm is looked at; those due in this look ring once, together.
    using Outcome = AlarmRules::Trigger::Outcome;
    QList<int> due;
    QDateTime dueAt;
    bool decided = false;
    const auto take = [&](int id, const AlarmRules::Trigger::Decision &d, const QString &what) {
        decided = decided || d.outcome != Outcome::Nothing;
        if (d.outcome == Outcome::Missed)
            emit missed(
                id, dayAndName(id, d.instant),
                QStringLiteral("Rousewick missed the alarm set for %1: the computer was "
                               "off or asleep, or Rousewick was not running, at that "
                               "time (%2). A computer that hibernates (as "
                               "suspend-then-hibernate does after its delay) cannot be "
                               "woken by any timer.")
                    .arg(what, QLocale().toString(d.instant.toLocalTime(), QLocale::ShortFormat)));
        else if (d.outcome == Outcome::Ring) {
            due << id;
            dueAt = std::max(dueAt, d.instant);
        }
    };
    if (m_firstArmed)
        take(0, m_trigger.examine(now, firstSchedule(alarmTime().value_or(QTime())), zone),
             alarmTimeText());
    for (auto &[id, trigger] : m_more)
        if (const Alarm *a = list ? list->find(id) : nullptr)
            take(id, trigger.examine(now, a->schedule(), zone),
                 (TimeText::timeOfDay(a->time) + QLatin1Char(' ') + a->label).trimmed());
    // The sound first: aiming the next wake (the helper, the check ahead) can wait a moment.
    const auto aimAfter = qScopeGuard([this, now] { armWake(now); });
    if (!due.isEmpty())
        ring(TimeText::timeOfDay(dueAt.toLocalTime().time()), due, dueAt);
    if (list) {
        for (const int id : due)
            list->rang(id, now.date());
        list->forgetPastSkips(now.date());
    }
    emit looked(now, decided);
}

void AlarmEngine::lookBack(const QDateTime &lastSeen)
{
    const QDateTime now = m_time.now();
    if (!lastSeen.isValid() || lastSeen >= now || !watching())
        return;
    const QDateTime from = lastSeen.addSecs(1);
    if (m_firstArmed)
        m_trigger.arm(from);
    for (auto &[id, trigger] : m_more)
        trigger.arm(from);
    Timer1_Timer();
}

QString AlarmEngine::labelOf(int id) const
{
    const AlarmList *list = alarmList();
    const Alarm *a = list ? list->find(id) : nullptr;
    return a ? a->label.trimmed() : QString();
}

QString AlarmEngine::dayAndName(int id, const QDateTime &instant) const
{
    return AlarmRules::dayTimeLabel(instant, labelOf(id));
}

// Wakes the trigger on the alarm second itself, so the sound starts then and not up to a tick
// later. Set again at every tick, so a clock that jumps or a machine that slept is caught up.
std::optional<std::pair<QDateTime, QString>> AlarmEngine::nextRing(const QDateTime &after)
{
    std::optional<std::pair<QDateTime, QString>> best;
    const auto consider = [&best](const std::optional<QDateTime> &at, const QString &sound) {
        if (at && (!best || *at < best->first))
            best = std::make_pair(*at, sound);
    };
    if (m_firstArmed)
        if (const auto time = alarmTime())
            consider(AlarmRules::nextRingInstant(after, firstSchedule(*time), after.timeZone()),
                     m_parts.soundPath ? m_parts.soundPath() : QString());
    AlarmList *list = alarmList();
    for (const auto &[id, trigger] : m_more)
        if (const Alarm *a = list ? list->find(id) : nullptr)
            consider(AlarmRules::nextRingInstant(after, a->schedule(), after.timeZone()), a->sound);
    return best;
}

void AlarmEngine::armWake(const QDateTime &now)
{
    m_alarmWake.stop();
    m_preflightWake.stop();
    emit nextChanged();
    if (!Timer1.isActive())
        return;
    const QDateTime whole = now.addMSecs(-now.time().msec());
    const auto ahead = nextRing(whole);
    if (!ahead)
        return;
    const QDateTime &next = ahead->first;
    m_nextSound = ahead->second;
    // A little past the second's start, so the clock read then is inside it.
    const qint64 ms = now.msecsTo(next) + 2;
    if (ms > 0)
        m_alarmWake.start(int(std::min<qint64>(ms, std::numeric_limits<int>::max())));
    m_aimedWall = now;
    m_aimedAt.start();
    if (m_parts.wakeFor)
        m_parts.wakeFor(next);
    if (whole.secsTo(next) <= PreflightSeconds)
        preflight(next);
    else // and the check ahead on its own second
        m_preflightWake.start(
            int(std::min<qint64>(ms - PreflightSeconds * 1000, std::numeric_limits<int>::max())));
}

// The wall clock moved against the monotonic one since the wake was aimed (it was set, stepped,
// or a test moved it): look again now.
void AlarmEngine::wallClockCheck()
{
    if (!watching() || !m_aimedAt.isValid())
        return;
    const qint64 drift = m_aimedWall.msecsTo(m_time.now()) - m_aimedAt.elapsed();
    if (std::abs(drift) <= 1000)
        return;
    Timer1_Timer();
    // A snooze or a ringing time that the clock's move ended ends now, not at their next poll.
    MTimer1.checkDue();
    m_ringLimit.checkDue();
}

AlarmEngine::~AlarmEngine()
{
    if (m_preflight)
        m_preflight->wait();
}

// A couple of minutes ahead, while there is still time to act: can the sound be decoded, is
// there a sound server, and is its output neither muted nor silent? What is wrong is told on
// top. Asking the server can take a moment, so it is done on a thread of its own.
void AlarmEngine::preflight(const QDateTime &alarm)
{
    if (!m_parts.preflight || m_preflighted == alarm || m_preflight)
        return;
    m_preflighted = alarm;
    const QString path = soundToPlay(m_nextSound);
    auto problem = std::make_shared<QString>();
    m_preflight =
        QThread::create([check = m_parts.preflight, path, problem] { *problem = check(path); });
    m_preflight->setParent(this); // gone with the engine, which waits for it
    connect(m_preflight, &QThread::finished, this, [this, problem, alarm] {
        m_preflight->deleteLater();
        m_preflight = nullptr;
        if (!problem->isEmpty() && watching())
            emit notice(QStringLiteral("The alarm at %1 may not be heard: %2")
                            .arg(TimeText::timeOfDay(alarm.time()), *problem),
                        true);
    });
    m_preflight->start();
}

// An alarm rings again and again until it is silenced, every day: the replay check goes on
// with the ringing, whatever a Shut Off the day before left it at.
void AlarmEngine::ring(const QString &timeText, const QList<int> &ids, const QDateTime &instant)
{
    // The first of the alarms due leads: its sound, its snooze length and how it rings.
    AlarmList *list = alarmList();
    const Alarm *leader = list ? list->find(ids.constFirst()) : nullptr;
    const Alarm plain;
    const Alarm &how = leader ? *leader : plain;
    m_ring = Ringing{ids.constFirst(),
                     instant,
                     how.riseSeconds,
                     how.ringMinutes,
                     how.autoSnoozes,
                     how.snoozeLimit,
                     0,
                     0};
    QStringList what = {timeText};
    m_ringSound.reset();
    MTimer1.setInterval(m_firstSnooze);
    for (const int id : ids) {
        const Alarm *a = list ? list->find(id) : nullptr;
        if (id == 0) {
            if (a && !a->label.trimmed().isEmpty())
                what << a->label.trimmed();
            continue;
        }
        if (!a)
            continue;
        if (ids.constFirst() == id) {
            m_ringSound = a->sound;
            MTimer1.setInterval(int16_t(a->snoozeMinutes));
        }
        if (!a->label.trimmed().isEmpty())
            what << a->label.trimmed();
    }
    setRinging(what.join(QLatin1Char(' ')));
    STimer1.setEnabled(true);
    startRise();
    StartAlarmSound();
    emit rang(timeText);
    m_ringing = true;
    m_ringLimit.stop();
    if (m_ring.ringMinutes > 0) {
        m_ringLimit.setSpanMs(qint64(m_ring.ringMinutes) * 60 * 1000);
        m_ringLimit.start();
    }
    emit ringStateChanged();
    m_audible = m_parts.soundOutput();
    if (!m_audible)
        emit notice(QStringLiteral("Alarm: it is %1. No sound device is available, so the "
                                   "alarm cannot be heard.")
                        .arg(timeText),
                    true, HearingNotice);
}

void AlarmEngine::STimer1_Timer()
{
    // The sound server went away while the alarm rings (it restarts, or crashed): say so at
    // once. The player keeps trying to reach it, and the sound is heard again when it is back.
    // (The replay check runs all day; a server restarting while no alarm rings is no news.)
    if (m_ringing) {
        const bool audible = m_parts.soundOutput();
        if (m_audible && !audible)
            emit notice(QStringLiteral("Alarm: the sound server went away, so the alarm cannot "
                                       "be heard. Rousewick keeps trying to reach it."),
                        true, HearingNotice);
        else if (!m_audible && audible)
            emit notice(QStringLiteral("Alarm: the sound is back, and the alarm can be heard "
                                       "again."),
                        false, HearingNotice);
        m_audible = audible;
    }
    // Space snoozes without switching the replay check off. A snooze that caught the sound
    // between two repetitions would otherwise be undone by the next check.
    if (MTimer1.Enabled())
        return;
    if (m_parts.player().EndOfSong())
        StartAlarmSound();
}

void AlarmEngine::MTimer1_Timer()
{
    // Back from a snooze: the alarm rises again, and may ring unanswered for its time again.
    if (m_ringing) {
        startRise();
        if (rising())
            m_parts.player().SetVolume(riseVolume(0, m_ring.riseSeconds));
        if (m_ring.ringMinutes > 0)
            m_ringLimit.start();
    }
    m_parts.player().ResumePlay();
    STimer1.setEnabled(true);
    MTimer1.setEnabled(false);
    if (m_ringing)
        emit ringStateChanged();
}

int AlarmEngine::riseVolume(qint64 ms, int seconds)
{
    if (seconds <= 0 || ms >= qint64(seconds) * 1000)
        return 1000;
    const double db = RiseFromDb * (1.0 - double(std::max<qint64>(ms, 0)) / (seconds * 1000.0));
    return std::clamp(int(std::lround(1000.0 * std::pow(10.0, db / 20.0))), 0, 1000);
}

void AlarmEngine::startRise()
{
    if (m_ring.riseSeconds <= 0) {
        m_riseStep.stop();
        return;
    }
    m_riseClock.start();
    m_riseStep.start();
}

void AlarmEngine::riseStep()
{
    const int volume = riseVolume(m_riseClock.elapsed(), m_ring.riseSeconds);
    m_parts.player().SetVolume(volume);
    if (volume >= 1000)
        m_riseStep.stop();
}

QDateTime AlarmEngine::ringLimitDue() const
{
    return m_ringLimit.isActive() ? m_ringLimit.due() : QDateTime();
}

bool AlarmEngine::maySnooze() const
{
    return snoozesLeft() != 0;
}

int AlarmEngine::snoozesLeft() const
{
    if (!m_ringing || m_ring.snoozeLimit < 0)
        return -1;
    return std::max(0, m_ring.snoozeLimit - m_ring.pressed);
}

void AlarmEngine::pause()
{
    m_parts.player().Pause();
    m_riseStep.stop();
    m_ringLimit.stop();
    MTimer1.setEnabled(true);
}

// Nobody answered for the alarm's ringing time: it snoozes itself, and after its last snooze it
// stops, and the sleeper is told it was missed.
void AlarmEngine::ringLimitReached()
{
    m_ringLimit.stop();
    if (!m_ringing)
        return;
    if (m_ring.selfSnoozed < m_ring.autoSnoozes) {
        ++m_ring.selfSnoozed;
        pause();
        STimer1.setEnabled(false);
        emit ringStateChanged();
        return;
    }
    const auto count = [](int n, const char *one) {
        return n == 1 ? QStringLiteral("1 %1").arg(QLatin1String(one))
                      : QStringLiteral("%1 %2s").arg(n).arg(QLatin1String(one));
    };
    const QString what =
        QStringLiteral("%1 (rang %2, snoozed %3)")
            .arg(dayAndName(m_ring.id, m_ring.instant), count(m_ring.ringMinutes, "minute"),
                 count(m_ring.selfSnoozed, "time"));
    const int id = m_ring.id;
    stopRinging();
    m_parts.player().CloseAudio();
    STimer1.setEnabled(false);
    MTimer1.setEnabled(false);
    emit missed(
        id, what,
        QStringLiteral("Missed alarm: %1. Nobody silenced it, so it stopped by itself.").arg(what));
}

void AlarmEngine::stopRinging()
{
    const bool was = m_ringing;
    m_ringing = false;
    m_riseStep.stop();
    m_ringLimit.stop();
    setRinging(QString());
    if (was)
        emit ringStateChanged();
}

// Opens and plays `path`; empty when it plays, else why not. A sound heard for under a second
// would leave the alarm as good as silent, so it counts as one that cannot be played.
QString AlarmEngine::playSound(const QString &path)
{
    MusicModule &player = m_parts.player();
    player.CloseAudio();
    player.setFileName(path);
    if (rising()) // from the first sample at the rise's present volume
        player.PlayAtVolume(riseVolume(m_riseClock.elapsed(), m_ring.riseSeconds));
    else
        player.Play();
    if (player.IsPlaying() && player.GetDurationInMS() >= MinSoundMs)
        return QString();
    const bool played = player.IsPlaying();
    player.CloseAudio();
    if (played)
        return tooShortReason();
    return unplayableReason(QFileInfo::exists(sound::findSound(path)));
}

QString AlarmEngine::tooShortReason()
{
    return QStringLiteral("it plays for less than a second");
}

QString AlarmEngine::unplayableReason(bool found)
{
    return found ? QStringLiteral("it is not a sound file that can be played")
                 : QStringLiteral("the file cannot be found");
}

void AlarmEngine::StartAlarmSound()
{
    const QString path = soundToPlay(chosenSound());
    const QString why = playSound(path);
    if (!m_ringSound) // Alarm Setup's alarm: its window keeps what played as its choice
        emit soundFileChanged(path);
    if (why.isEmpty()) {
        m_reportedSound.clear();
        return;
    }

    // The chosen sound cannot be played: an alarm must never be silent, so ring with the
    // installed sound, and failing that with the one built into the program. The user's choice
    // stays as it is. Each trouble is told once, not at every replay.
    QStringList told;
    const bool chosenIsDefault = path == DefaultSound;
    const QString defaultWhy = chosenIsDefault ? why : playSound(DefaultSound);
    if (!chosenIsDefault)
        told << QStringLiteral("The alarm sound \"%1\" cannot be played (%2). Rousewick's own "
                               "alarm sound is playing instead.")
                    .arg(path, why);
    bool playing = defaultWhy.isEmpty();
    if (!playing) {
        const QString builtIn = sound::builtinAlarmSound();
        playing = !builtIn.isEmpty() && playSound(builtIn).isEmpty();
        told << QStringLiteral("Rousewick's alarm sound \"%1\" cannot be played (%2): the "
                               "installation is damaged.%3 Reinstalling Rousewick mends it.")
                    .arg(sound::findSound(DefaultSound), defaultWhy,
                         playing ? QStringLiteral(" The sound built into the program is "
                                                  "playing instead.")
                                 : QString());
    }
    const QString key = told.join(QLatin1Char('\n'));
    if (m_reportedSound == key && playing)
        return;
    m_reportedSound = key;
    for (const QString &text : told)
        emit notice(text, !playing);
    if (!playing)
        emit notice(QStringLiteral("Rousewick's own alarm sound cannot be played either: the "
                                   "alarm is silent. Check the installation."),
                    true);
}

bool AlarmEngine::snoozeFromKey()
{
    if (!maySnooze()) {
        emit ringStateChanged(); // the notice says there is none left
        return false;
    }
    if (m_ringing && !MTimer1.Enabled())
        ++m_ring.pressed;
    pause();
    if (m_ringing)
        emit ringStateChanged();
    return true;
}

bool AlarmEngine::snoozeFromMenu()
{
    if (!snoozeFromKey())
        return false;
    STimer1.setEnabled(false);
    return true;
}

void AlarmEngine::shutOff()
{
    stopRinging();
    m_parts.player().CloseAudio();
    STimer1.setEnabled(false);
}

void AlarmEngine::escape()
{
    stopRinging();
    m_parts.player().CloseAudio();
}

// The replay check has work only while the alarm rings: started by "Accept Settings" while
// nothing rings it would wake the program every two seconds all day (the ringing starts it).
void AlarmEngine::settingsAccepted()
{
    if (m_ringing)
        STimer1.setEnabled(true);
}

void AlarmEngine::clockUnloaded()
{
    stopRinging();
    m_parts.player().CloseAudio();
    MTimer1.setEnabled(false);
    STimer1.setEnabled(false);
}
