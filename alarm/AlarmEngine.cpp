// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmEngine.h"

#include "alarm/AlarmList.h"
#include "alarm/AlarmPlayer.h"
#include "core/TimeSource.h"
#include "core/TimeText.h"

#include "sound/DataFolder.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QRandomGenerator>
#include <QScopeGuard>
#include <QThread>
#include <QTimeZone>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <memory>

AlarmEngine::AlarmEngine(const TimeSource &time, AlarmList &alarms, AlarmPlayer &player,
                         Parts parts, QObject *parent)
    : QObject(parent), m_time(time), m_alarms(alarms), m_player(player), m_parts(std::move(parts))
{
    Timer1.setObjectName(QStringLiteral("Timer1"));
    // Only a safety net: the alarm's second is met by m_alarmWake, a clock that is set by the
    // program's clock-change watch, a resume by the sleep watch, and a wall clock that moved
    // otherwise by the clock's own tick. Waking every 750 ms for the rare miss cost more than
    // the clock itself.
    Timer1.setInterval(SafetyTickMs);
    connect(&Timer1, &QTimer::timeout, this, &AlarmEngine::Timer1_Timer);
    m_alarmWake.setSingleShot(true);
    m_alarmWake.setTimerType(Qt::PreciseTimer);
    connect(&m_alarmWake, &QTimer::timeout, this, &AlarmEngine::Timer1_Timer);
    m_preflightWake.setSingleShot(true);
    connect(&m_preflightWake, &QTimer::timeout, this, [this] { armWake(m_time.now()); });
    alarmsChanged();
}

AlarmEngine::~AlarmEngine()
{
    if (m_preflight)
        m_preflight->wait();
}

bool AlarmEngine::armed() const
{
    return m_alarms.first().armed();
}

int AlarmEngine::snoozeMinutes() const
{
    return m_ring ? m_ring->how().snoozeMinutes : m_alarms.first().snoozeMinutes;
}

void AlarmEngine::alarmsChanged()
{
    std::map<int, AlarmRules::Trigger> watched;
    for (const Alarm &a : m_alarms.alarms()) {
        if (!a.armed())
            continue;
        if (auto it = m_watched.find(a.id); it != m_watched.end())
            watched[a.id] = it->second; // already watched: no second looked at twice
        else
            watched[a.id].arm(m_time.now());
    }
    m_watched = std::move(watched);
    // Switched off, an alarm that rings goes on ringing until it is answered; removed, it is
    // gone, and so is its ringing.
    if (m_ring && std::none_of(m_ring->how().ids.begin(), m_ring->how().ids.end(),
                               [this](int id) { return m_alarms.find(id) != nullptr; }))
        endRing();
    updateWatch();
}

// The trigger's safety tick runs while any alarm is watched; the wake is aimed at the earliest.
void AlarmEngine::updateWatch()
{
    emit looked(m_time.now(), true);
    if (!m_watched.empty()) {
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
    // Every watched alarm is looked at; those due in this look ring once, together.
    using Outcome = AlarmRules::Trigger::Outcome;
    QList<int> due;
    QDateTime dueAt;
    bool decided = false;
    for (auto &[id, trigger] : m_watched) {
        const Alarm *a = m_alarms.find(id);
        if (!a)
            continue;
        const auto d = trigger.examine(now, a->schedule(), zone);
        decided = decided || d.outcome != Outcome::Nothing;
        if (d.outcome == Outcome::Missed)
            emit missed(id, AlarmRules::dayTimeLabel(d.instant, a->label.trimmed()),
                        tr("Rousewick missed the alarm set for %1: the computer was "
                           "off or asleep, or Rousewick was not running, at that "
                           "time (%2). A computer that hibernates (as "
                           "suspend-then-hibernate does after its delay) cannot be "
                           "woken by any timer.")
                            .arg(a->timeAndLabel(), QLocale().toString(d.instant.toLocalTime(),
                                                                       QLocale::ShortFormat)));
        else if (d.outcome == Outcome::Ring) {
            due << id;
            dueAt = std::max(dueAt, d.instant);
        }
    }
    // The sound first: aiming the next wake (the helper, the check ahead) can wait a moment.
    const auto aimAfter = qScopeGuard([this, now] { armWake(now); });
    if (!due.isEmpty())
        ring(due, dueAt);
    for (const int id : due)
        m_alarms.rang(id, now.date());
    m_alarms.forgetPastSkips(now.date());
    emit looked(now, decided);
}

void AlarmEngine::lookBack(const QDateTime &lastSeen)
{
    const QDateTime now = m_time.now();
    if (!lastSeen.isValid() || lastSeen >= now || !watching())
        return;
    const QDateTime from = lastSeen.addSecs(1);
    for (auto &[id, trigger] : m_watched)
        trigger.arm(from);
    Timer1_Timer();
}

// Wakes the trigger on the alarm second itself, so the sound starts then and not up to a tick
// later. Set again at every tick, so a clock that jumps or a machine that slept is caught up.
std::optional<std::pair<QDateTime, QString>> AlarmEngine::nextRing(const QDateTime &after) const
{
    std::optional<std::pair<QDateTime, QString>> best;
    for (const auto &[id, trigger] : m_watched) {
        const Alarm *a = m_alarms.find(id);
        if (!a)
            continue;
        const auto at = AlarmRules::nextRingInstant(after, a->schedule(), after.timeZone());
        if (at && (!best || *at < best->first))
            best = std::make_pair(*at, a->sound);
    }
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
    checkSnoozeDue();
    checkRingLimitDue();
}

void AlarmEngine::checkSnoozeDue()
{
    if (m_ring)
        m_ring->checkSnoozeDue();
}

void AlarmEngine::checkRingLimitDue()
{
    if (m_ring)
        m_ring->checkLimitDue();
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
    auto heard = std::make_shared<AlarmRules::Heard>();
    m_preflight =
        QThread::create([check = m_parts.preflight, path, heard] { *heard = check(path); });
    m_preflight->setParent(this); // gone with the engine, which waits for it
    connect(m_preflight, &QThread::finished, this, [this, heard, alarm] {
        m_preflight->deleteLater();
        m_preflight = nullptr;
        if (!watching())
            return;
        const QString at = TimeText::timeOfDay(alarm.time());
        if (!heard->problems.isEmpty())
            emit notice(tr("The alarm at %1 may not be heard: %2").arg(at, heard->problems), true);
        emit plan(heard->plans.isEmpty() ? QString() : tr("At %1 %2.").arg(at, heard->plans));
    });
    m_preflight->start();
}

// An alarm rings again and again until it is silenced. A ring that comes while another rings or
// snoozes takes its place whole: the new alarm is not held back by the old one's snooze.
void AlarmEngine::ring(const QList<int> &ids, const QDateTime &instant)
{
    // The first of the alarms due leads: its sound, its snooze length and how it rings.
    const Alarm *leader = m_alarms.find(ids.constFirst());
    const Alarm plain;
    const Alarm &how = leader ? *leader : plain;
    const QString timeText = TimeText::timeOfDay(instant.toLocalTime().time());
    QStringList what = {timeText};
    for (const int id : ids)
        if (const Alarm *a = m_alarms.find(id); a && !a->label.trimmed().isEmpty())
            what << a->label.trimmed();
    dropRing(); // the sound is opened anew just below
    m_ring = new Ring(m_time, m_player,
                      Ring::How{ids, instant, what.join(QLatin1Char(' ')), how.sound,
                                how.snoozeMinutes, how.riseSeconds, how.ringMinutes,
                                how.autoSnoozes, how.snoozeLimit, how.volume},
                      this);
    connect(m_ring, &Ring::replayCheck, this, &AlarmEngine::replayCheck);
    connect(m_ring, &Ring::changed, this, &AlarmEngine::ringStateChanged);
    connect(m_ring, &Ring::ranOut, this, &AlarmEngine::ranOut);
    emit ringingChanged(m_ring->how().what);
    m_ring->start();
    StartAlarmSound();
    // A muted or quiet output, or music playing, would drown the alarm: dealt with once the
    // sound is on its way (none of it waits).
    if (m_parts.raiseOutput)
        m_parts.raiseOutput(how.volume);
    if (m_parts.pausePlayers)
        m_parts.pausePlayers();
    emit rang(timeText);
    emit ringStateChanged();
    m_audible = !m_parts.soundOutput || m_parts.soundOutput();
    if (!m_audible)
        emit notice(tr("Alarm: it is %1. No sound device is available, so the "
                       "alarm cannot be heard.")
                        .arg(timeText),
                    true, HearingNotice);
}

void AlarmEngine::dropRing()
{
    if (!m_ring)
        return;
    Ring *ended = m_ring;
    m_ring = nullptr;
    ended->end();
    ended->disconnect(this);
    ended->deleteLater(); // it may be what called
}

// However a ring ends, it ends whole: its sound, and every timer it owns.
void AlarmEngine::endRing()
{
    if (!m_ring)
        return;
    dropRing();
    m_player.stop();
    if (m_parts.restoreOutput)
        m_parts.restoreOutput();
    if (m_parts.resumePlayers)
        m_parts.resumePlayers();
    emit ringingChanged(QString());
    emit ringStateChanged();
}

void AlarmEngine::STimer1_Timer()
{
    if (m_ring)
        m_ring->STimer1_Timer();
}

void AlarmEngine::replayCheck()
{
    // The sound server went away while the alarm rings (it restarts, or crashed): say so at
    // once. The player keeps trying to reach it, and the sound is heard again when it is back.
    const bool audible = !m_parts.soundOutput || m_parts.soundOutput();
    if (m_audible && !audible)
        emit notice(tr("Alarm: the sound server went away, so the alarm cannot "
                       "be heard. Rousewick keeps trying to reach it."),
                    true, HearingNotice);
    else if (!m_audible && audible)
        emit notice(tr("Alarm: the sound is back, and the alarm can be heard "
                       "again."),
                    false, HearingNotice);
    m_audible = audible;
    if (m_player.finished())
        StartAlarmSound();
}

// Rang out its time and its own snoozes unanswered: it stops, and the sleeper is told it was
// missed.
void AlarmEngine::ranOut()
{
    const Ring::How how = m_ring->how();
    const Alarm *a = m_alarms.find(how.ids.constFirst());
    const QString what =
        tr("%1 (rang %2, snoozed %3)")
            .arg(AlarmRules::dayTimeLabel(how.instant, a ? a->label.trimmed() : QString()),
                 AlarmRules::minutesText(how.ringMinutes),
                 m_ring->selfSnoozed() == 1 ? tr("1 time")
                                            : tr("%n times", nullptr, m_ring->selfSnoozed()));
    const int id = m_ring->leader();
    endRing();
    emit missed(id, what,
                tr("Missed alarm: %1. Nobody silenced it, so it stopped by itself.").arg(what));
}

// Opens and plays `path`; empty when it plays, else why not. A sound heard for under a second
// would leave the alarm as good as silent, so it counts as one that cannot be played.
QString AlarmEngine::playSound(const QString &path)
{
    const AlarmPlayer::Opened opened = m_player.open(path, m_ring->volumeNow());
    if (opened.playing && opened.lengthMs >= MinSoundMs)
        return QString();
    m_player.stop();
    if (opened.playing)
        return tooShortReason();
    return unplayableReason(QFileInfo::exists(sound::findSound(path)));
}

QString AlarmEngine::tooShortReason()
{
    return tr("it plays for less than a second");
}

QString AlarmEngine::unplayableReason(bool found)
{
    return found ? tr("it is not a sound file that can be played") : tr("the file cannot be found");
}

// A folder as the sound: each ring plays one of its sound files, at random, never the one the
// last ring from that folder played (where there are two or more); the ring keeps it for its
// replays.
QString AlarmEngine::playFromFolder(const QString &folder)
{
    static const QStringList Sounds = {QStringLiteral("*.wav"),  QStringLiteral("*.mp3"),
                                       QStringLiteral("*.ogg"),  QStringLiteral("*.oga"),
                                       QStringLiteral("*.flac"), QStringLiteral("*.opus")};
    QStringList files;
    for (const QFileInfo &file : QDir(folder).entryInfoList(Sounds, QDir::Files | QDir::Readable))
        files << file.absoluteFilePath();
    const QString last = m_lastFromFolder.value(folder);
    if (files.size() > 1)
        files.removeAll(last);
    while (!files.isEmpty()) {
        const QString file = files.takeAt(QRandomGenerator::global()->bounded(files.size()));
        if (playSound(file).isEmpty()) {
            m_lastFromFolder[folder] = file;
            m_ring->setSound(file);
            return QString();
        }
    }
    return tr("the folder holds no sound file that can be played");
}

void AlarmEngine::StartAlarmSound()
{
    const QString path = soundToPlay(m_ring->how().sound);
    const QString why = QFileInfo(path).isDir() ? playFromFolder(path) : playSound(path);
    if (m_ring->leader() == 0) // Alarm Setup's alarm keeps what played as its choice
        m_alarms.firstSoundPlayed(path);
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
        told << tr("The alarm sound \"%1\" cannot be played (%2). Rousewick's own "
                   "alarm sound is playing instead.")
                    .arg(path, why);
    bool playing = defaultWhy.isEmpty();
    if (!playing) {
        const QString builtIn = sound::builtinAlarmSound();
        playing = !builtIn.isEmpty() && playSound(builtIn).isEmpty();
        told << tr("Rousewick's alarm sound \"%1\" cannot be played (%2): the "
                   "installation is damaged.%3 Reinstalling Rousewick mends it.")
                    .arg(sound::findSound(DefaultSound), defaultWhy,
                         playing ? QLatin1Char(' ') + tr("The sound built into the program is "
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
        emit notice(tr("Rousewick's own alarm sound cannot be played either: the "
                       "alarm is silent. Check the installation."),
                    true);
}

bool AlarmEngine::snooze(bool keepReplay)
{
    if (!m_ring)
        return true; // nothing rings: nothing to snooze
    if (!m_ring->snooze(keepReplay)) {
        emit ringStateChanged(); // the notice says there is none left
        return false;
    }
    return true;
}

bool AlarmEngine::snoozeFromKey()
{
    return snooze(true);
}

bool AlarmEngine::snoozeFromMenu()
{
    return snooze(false);
}

void AlarmEngine::shutOff()
{
    if (m_ring)
        endRing();
    else
        m_player.stop();
}

// The replay check has work only while the alarm rings: started by "Accept Settings" while
// nothing rings it would wake the program every two seconds all day (the ringing starts it).
void AlarmEngine::settingsAccepted()
{
    if (m_ring)
        m_ring->replayOn();
}
