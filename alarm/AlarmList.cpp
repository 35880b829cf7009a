// SPDX-License-Identifier: GPL-3.0-or-later
#include "AlarmList.h"

#include "core/SettingText.h"
#include "core/SettingsCatalogue.h"
#include "core/TimeText.h"
#include "core/modRegSettings.h"

#include <QTimeZone>

#include <algorithm>
#include <cstdio>
#include <limits>

using settings::HKEY_LOCAL_MACHINE;

namespace
{

// Times are stored with seconds, in this form, so a time that is read back equals the one that was
// stored.
const QString TimeForm = QStringLiteral("HH:mm:ss");
const QString DateForm = QStringLiteral("yyyy-MM-dd");

std::optional<int> wholeIn(const QString &text, int low, int high)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < low || n > high)
        return std::nullopt;
    return n;
}

} // namespace

AlarmList::AlarmList(modRegSettings &settings, QObject *parent)
    : QObject(parent), m_settings(settings)
{
    // The list is never empty, because the first alarm (id 0) exists from construction on. This
    // lets setFirst(), firstSoundPlayed() and first() use m_alarms.first() even before load().
    m_alarms << Alarm();
}

QString AlarmList::keyOf(int id) const
{
    // For example, id 3 gives AlarmsKey followed by "\3".
    return AlarmsKey + QLatin1Char('\\') + QString::number(id);
}

// The pointer points into m_alarms, so callers copy the alarm before calling update(), which
// overwrites it; skipNext, unskip and rang all do this.
const Alarm *AlarmList::find(int id) const
{
    for (const Alarm &a : m_alarms)
        if (a.id == id)
            return &a;
    return nullptr;
}

Alarm AlarmList::readFirst() const
{
    Alarm first;
    const auto main = [this](const char *name) {
        return m_settings.ReadRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain,
                                       QLatin1String(name));
    };
    // Alarm Setup arms a stored time that reads as one at every start, and so does the list:
    // "rousewick --next" answers from the first moment.
    first.time = AlarmRules::readTypedTime(main("AlarmTime")).value_or(QTime());
    first.enabled = first.time.isValid();
    first.sound = main("AlarmSound");
    // A value that is absent, unreadable or outside 1..32767 keeps Alarm's default snooze.
    first.snoozeMinutes = wholeIn(main("SleepTimer"), 1, 32767).value_or(first.snoozeMinutes);
    // Absent (as on every first run) or unreadable: every day, as Alarm Setup's alarm always was.
    first.days =
        wholeIn(main("AlarmDays"), 0, AlarmRules::Days::Every).value_or(AlarmRules::Days::Every);
    first.label = main("AlarmLabel");
    // An absent or bad date gives an invalid QDate, which means no skip. Unlike in read(), it is
    // not reported as bad.
    first.skipDate = QDate::fromString(main("AlarmSkipDate"), DateForm);
    QStringList bad;
    // The first alarm's ringing values are stored under SettingsMain with the prefix, e.g.
    // "AlarmVolume".
    readRinging(first, Catalogue::SettingsMain, QStringLiteral("Alarm"), bad);
    // Alarm Setup's alarm rings whatever else is stored: the plain way, where a value is bad.
    if (!bad.isEmpty())
        std::fprintf(stderr, "rousewick: %s\n",
                     qPrintable(tr("the stored value %1 does not read; Alarm Setup's alarm rings "
                                   "the plain way until it is changed in the Alarms window.")
                                    .arg(bad.join(QStringLiteral(", ")))));
    return first;
}

void AlarmList::load()
{
    // The list is reset to the first alarm alone, so a reload drops alarms whose keys are gone.
    m_alarms = {readFirst()};
    // Every stored alarm, however many: numbers are not bounded, and none is left unwatched.
    QList<int> ids;
    // A key name counts only when it is the plain decimal form of a positive int. "3" is kept, but
    // "03", "+3" and " 3" pass wholeIn and then fail the comparison with QString::number; "0" is
    // out of range.
    for (const QString &name : m_settings.hive().subkeyNames(HKEY_LOCAL_MACHINE, AlarmsKey))
        if (const auto id = wholeIn(name, 1, std::numeric_limits<int>::max());
            id && QString::number(*id) == name)
            ids << *id;
    // Sorting makes the list follow the numbers rather than the order in which the hive returns
    // names.
    std::sort(ids.begin(), ids.end());
    for (const int id : ids)
        m_alarms << read(id);
    emit changed();
}

Alarm AlarmList::read(int id) const
{
    const QString key = keyOf(id);
    const auto value = [&](const char *name) {
        return m_settings.ReadRegValue(HKEY_LOCAL_MACHINE, key, QLatin1String(name));
    };
    Alarm a;
    a.id = id;
    QStringList bad;
    // Names a bad value together with its raw stored text. For example, Time stored as "25:00" is
    // recorded as "Time" ("25:00").
    const auto refuse = [&](const char *name) {
        bad << QStringLiteral("\"%1\" (\"%2\")").arg(QLatin1String(name), value(name));
    };
    // An absent Enabled leaves the alarm off. Only a value that is present but unreadable is a
    // problem.
    const QString enabled = value("Enabled");
    if (const auto on = SettingText::toBool(enabled))
        a.enabled = *on;
    else if (!enabled.isEmpty())
        refuse("Enabled");
    // A missing Time fails to parse too, so it is reported the same way as a bad one.
    a.time = QTime::fromString(value("Time"), TimeForm);
    if (!a.time.isValid())
        refuse("Time");
    // An absent Days value keeps the default of every day.
    if (!value("Days").isEmpty()) {
        if (const auto days = wholeIn(value("Days"), 0, AlarmRules::Days::Every))
            a.days = *days;
        else
            refuse("Days");
    }
    a.label = value("Label");
    a.sound = value("Sound");
    if (!value("SnoozeMinutes").isEmpty()) {
        if (const auto minutes = wholeIn(value("SnoozeMinutes"), 1, 32767))
            a.snoozeMinutes = *minutes;
        else
            refuse("SnoozeMinutes");
    }
    if (!value("SkipDate").isEmpty()) {
        a.skipDate = QDate::fromString(value("SkipDate"), DateForm);
        if (!a.skipDate.isValid())
            refuse("SkipDate");
    }
    readRinging(a, key, QString(), bad);
    // Any bad value sets problem, which keeps armed() false. The values that did read stay in the
    // alarm, and the bad ones keep their defaults.
    if (!bad.isEmpty())
        a.problem = tr("Alarm %1 is off: its stored value %2 does not read. It is "
                       "kept as it is until you change the alarm.")
                        .arg(id)
                        .arg(bad.join(QStringLiteral(", ")));
    return a;
}

// A ringing value that does not read is left as it is stored, and the alarm rings the plain way
// in its stead (the first alarm) or is kept off (the others, as any value of theirs).
void AlarmList::readRinging(Alarm &a, const QString &key, const QString &prefix,
                            QStringList &bad) const
{
    for (const Alarm::RingingValue &v : Alarm::RingingValues) {
        const QString name = prefix + QLatin1String(v.name);
        const QString text = m_settings.ReadRegValue(HKEY_LOCAL_MACHINE, key, name);
        // An absent value keeps the alarm's default.
        if (text.isEmpty())
            continue;
        // The value is written through the member pointer. For example, Volume "80" sets volume to
        // 80, while "150" is outside 0..100, goes to bad and leaves 100.
        if (const auto n = wholeIn(text, v.low, v.high))
            a.*v.member = *n;
        else
            bad << QStringLiteral("\"%1\" (\"%2\")").arg(name, text);
    }
}

void AlarmList::storeRinging(const Alarm &a, const Alarm *was, const QString &key,
                             const QString &prefix)
{
    // plain holds the defaults, which is what an absent stored value stands for.
    const Alarm plain;
    const Alarm &old = was ? *was : plain;
    for (const Alarm::RingingValue &v : Alarm::RingingValues) {
        const int value = a.*v.member;
        // With `was` given, a value equal to its old in-memory value is skipped. A stored text
        // that did not read (its in-memory value is the default) is therefore only overwritten
        // once the user changes that value.
        if (was && value == old.*v.member)
            continue; // unchanged: a value that did not read stays as it is
        const QString name = prefix + QLatin1String(v.name);
        const QString stored = m_settings.ReadRegValue(HKEY_LOCAL_MACHINE, key, name);
        const QString text = QString::number(value);
        // Nothing is written when the stored text already matches, or when nothing is stored and
        // the value is the default. For example, volume 100 with no stored Volume writes nothing.
        if (stored == text || (stored.isEmpty() && value == plain.*v.member))
            continue;
        m_settings.WriteRegValue(HKEY_LOCAL_MACHINE, key, name, text);
    }
}

void AlarmList::store(const Alarm &a)
{
    // The batch object lives until the function returns, so every write below falls within it.
    const auto batch = m_settings.batch();
    const QString key = keyOf(a.id);
    // Creating the key first also makes add() see this number as taken through RegKeyExists.
    m_settings.CreateRegKey(HKEY_LOCAL_MACHINE, key);
    const auto write = [&](const char *name, const QString &text) {
        m_settings.WriteRegValue(HKEY_LOCAL_MACHINE, key, QLatin1String(name), text);
    };
    write("Enabled", SettingText::fromBool(a.enabled));
    write("Time", a.time.toString(TimeForm));
    write("Days", QString::number(a.days));
    write("Label", a.label);
    write("Sound", a.sound);
    write("SnoozeMinutes", QString::number(a.snoozeMinutes));
    // An invalid skip date is stored as empty text, which read() takes as no skip.
    write("SkipDate", a.skipDate.isValid() ? a.skipDate.toString(DateForm) : QString());
    // Without `was`, each ringing value is compared only with what is stored.
    storeRinging(a, nullptr, key, QString());
}

void AlarmList::setFirst(bool enabled, const QTime &time, const QString &sound, int snoozeMinutes)
{
    Alarm &first = m_alarms.first();
    first.enabled = enabled;
    first.time = time;
    first.sound = sound;
    first.snoozeMinutes = snoozeMinutes;
    // Nothing is written here, because Alarm Setup stores these values itself. changed is emitted
    // even when the values are the same.
    emit changed();
}

void AlarmList::firstSoundPlayed(const QString &path)
{
    Alarm &first = m_alarms.first();
    // A sound counts as chosen when it is non-empty and is not "None" in any letter case.
    const bool chosen = !first.sound.isEmpty() &&
                        first.sound.compare(QLatin1String("None"), Qt::CaseInsensitive) != 0;
    if (chosen || first.sound == path)
        return; // a choice stays (a folder's, whatever file of it played)
    first.sound = path;
    emit changed();
}

int AlarmList::add()
{
    // The lowest number neither listed nor stored (a key that did not read is still there).
    int id = 1;
    // Skips ids that are either listed or have a stored key. For example, with alarms 1 and 3
    // listed and no key 2, the new id is 2.
    while (find(id) || m_settings.RegKeyExists(HKEY_LOCAL_MACHINE, keyOf(id)))
        ++id;
    Alarm a;
    a.id = id;
    a.enabled = true;
    a.time = QTime(7, 0);
    a.days = AlarmRules::Days::Weekdays;
    store(a);
    m_alarms << a;
    emit changed();
    return id;
}

// Only what is not Alarm Setup's is stored here, and nothing that did not change, so a first
// run and an untouched alarm keep the file as it was.
void AlarmList::storeFirstExtras(const Alarm &changed, const Alarm &was)
{
    // The batch object lives until the function returns, so the writes below fall within it.
    const auto batch = m_settings.batch();
    const auto write = [this](const char *name, const QString &text) {
        m_settings.WriteRegValue(HKEY_LOCAL_MACHINE, Catalogue::SettingsMain, QLatin1String(name),
                                 text);
    };
    // Each extra is written only when it differs from `was`.
    if (changed.days != was.days)
        write("AlarmDays", QString::number(changed.days));
    if (changed.label != was.label)
        write("AlarmLabel", changed.label);
    if (changed.skipDate != was.skipDate)
        write("AlarmSkipDate",
              changed.skipDate.isValid() ? changed.skipDate.toString(DateForm) : QString());
    storeRinging(changed, &was, Catalogue::SettingsMain, QStringLiteral("Alarm"));
}

void AlarmList::update(const Alarm &changed)
{
    // An unknown id changes nothing and emits no signal.
    for (Alarm &a : m_alarms) {
        if (a.id != changed.id)
            continue;
        if (a.id == 0) {
            // This runs while `a` still holds the old values, because storeFirstExtras compares
            // against them.
            storeFirstExtras(changed, a);
            // own is computed before `a` is overwritten, since afterwards the difference would be
            // lost.
            const bool own = changed.enabled != a.enabled || changed.time != a.time ||
                             changed.sound != a.sound || changed.snoozeMinutes != a.snoozeMinutes;
            a = changed;
            // The edit replaces whatever did not read. For other alarms, store() then rewrites
            // every plain value.
            a.problem.clear();
            if (own)
                emit firstEdited(a);
        } else {
            a = changed;
            a.problem.clear();
            store(a);
        }
        // this-> is needed because the parameter `changed` hides the signal of the same name.
        emit this->changed();
        return;
    }
}

void AlarmList::remove(int id)
{
    if (id == 0)
        return; // Alarm Setup's alarm stays; it can be switched off
    for (qsizetype i = 0; i < m_alarms.size(); ++i) {
        if (m_alarms[i].id != id)
            continue;
        // Deleting the whole key removes every value stored for the alarm, the unreadable ones
        // included.
        m_settings.hive().deleteKey(HKEY_LOCAL_MACHINE, keyOf(id));
        m_alarms.removeAt(i);
        emit changed();
        return;
    }
}

void AlarmList::skipNext(int id, const QDateTime &now)
{
    const Alarm *found = find(id);
    if (!found || !found->time.isValid())
        return;
    Alarm a = *found;
    // The skip is cleared first, so the search finds the real next ring and not the ring after an
    // already skipped day.
    a.skipDate = QDate();
    const auto next = AlarmRules::nextRingInstant(now, a.schedule(), now.timeZone());
    if (!next)
        return;
    // The instant is converted to now's zone, so the stored date is the local day of the ring. For
    // example, a 07:00 ring tomorrow stores tomorrow's date.
    a.skipDate = next->toTimeZone(now.timeZone()).date();
    update(a);
}

void AlarmList::unskip(int id)
{
    if (const Alarm *found = find(id)) {
        Alarm a = *found;
        a.skipDate = QDate();
        update(a);
    }
}

void AlarmList::rang(int id, const QDate &today)
{
    const Alarm *found = find(id);
    // Only an enabled, readable once-alarm switches itself off. An alarm with a problem stays as
    // it is stored.
    if (found && found->problem.isEmpty() && found->days == AlarmRules::Days::Once &&
        found->enabled) {
        Alarm a = *found;
        a.enabled = false;
        update(a);
    }
    // This runs whether or not the id was found.
    forgetPastSkips(today);
}

void AlarmList::forgetPastSkips(const QDate &today)
{
    // The loop runs over a copy, because unskip() calls update(), which changes m_alarms.
    for (const Alarm &a : QList<Alarm>(m_alarms))
        if (a.problem.isEmpty() && a.skipDate.isValid() && a.skipDate < today)
            unskip(a.id);
}

std::optional<AlarmList::Next> AlarmList::next(const QDateTime &after, const QTimeZone &zone) const
{
    std::optional<Next> best;
    for (const Alarm &a : m_alarms) {
        // armed() leaves out alarms that are off, have a problem or have an invalid time.
        if (!a.armed())
            continue;
        const auto instant = AlarmRules::nextRingInstant(after, a.schedule(), zone);
        if (!instant)
            continue;
        // An earlier instant replaces best, and an equal one adds its id. For example, two alarms
        // set to 7:00 give ids {1, 2}.
        if (!best || *instant < best->instant)
            best = Next{*instant, {a.id}};
        else if (*instant == best->instant)
            best->ids << a.id;
    }
    return best;
}

QString AlarmList::nextText(const QDateTime &now) const
{
    const auto n = next(now, now.timeZone());
    if (!n)
        return tr("No alarm is set.");
    QStringList labels;
    // Labels are trimmed and blank ones are left out before joining.
    for (const int id : n->ids)
        if (const Alarm *a = find(id); a && !a->label.trimmed().isEmpty())
            labels << a->label.trimmed();
    return AlarmRules::nextAlarmText(now, n->instant, labels.join(QStringLiteral(", ")));
}

QString Alarm::timeAndLabel() const
{
    // The outer trim drops the trailing space when the label is blank.
    return (TimeText::timeOfDay(time) + QLatin1Char(' ') + label.trimmed()).trimmed();
}
