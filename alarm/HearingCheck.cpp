// SPDX-License-Identifier: GPL-3.0-or-later
#include "HearingCheck.h"

#include "alarm/AlarmEngine.h"
#include "alarm/AlarmRules.h"
#include "sound/DataFolder.h"
#include "sound/OutputLevel.h"
#include "sound/SoundDecoder.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace HearingCheck
{

// What would keep the alarm sound at `path` from being heard: a file that does not decode or is
// too short to wake anyone, no sound server, an output that is a stand-in, unplugged, muted or
// at zero volume. Runs on a thread of its own.
AlarmRules::Heard ahead(const QString &path)
{
    const auto trouble = [](const QString &name) -> QString {
        sound::SoundDecoder::Error error;
        QElapsedTimer took;
        took.start();
        const auto decoder = sound::SoundDecoder::open(sound::findSound(name), &error);
        // Opened at the alarm second on the thread that draws the clock: a file that takes long
        // to read (a slow network folder, a huge file) would start the alarm late.
        if (took.elapsed() > SlowSoundMs)
            return QCoreApplication::translate(
                       "HearingCheck", "it takes %1 seconds to read, so the alarm would start late")
                .arg(double(took.elapsed()) / 1000.0, 0, 'f', 1);
        if (!decoder)
            return AlarmEngine::unplayableReason(error != sound::SoundDecoder::Error::NotFound);
        if (decoder->frames() * 1000 < qint64(AlarmEngine::MinSoundMs) * decoder->rate())
            return AlarmEngine::tooShortReason();
        return QString();
    };
    AlarmRules::HearingFacts facts;
    facts.sound = path;
    facts.soundTrouble = trouble(path);
    if (path != AlarmEngine::DefaultSound)
        facts.defaultTrouble = trouble(AlarmEngine::DefaultSound);
    const sound::OutputCheck output = sound::checkDefaultOutput(2000);
    facts.server = output.server;
    facts.outputKnown = output.known;
    facts.outputName = output.outputName;
    facts.dummyOutput = output.dummy;
    facts.unplugged = output.unplugged;
    facts.muted = output.muted;
    facts.volumePercent = output.volumePercent;
    return {AlarmRules::hearingProblems(facts), AlarmRules::hearingPlans(facts)};
}

} // namespace HearingCheck
