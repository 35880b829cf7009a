// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace sound
{

// What an output plays: it pulls interleaved stereo float frames, at the sound's own rate, on a
// thread of its own, a few milliseconds ahead of what is heard.
class FrameSource
{
public:
    virtual ~FrameSource() = default;
    // Fills `out` with up to `count` frames; 0 means there is nothing more.
    virtual int64_t pull(float *out, int64_t count) = 0;
    // Everything pulled has been heard and there is nothing more. Called at most once.
    virtual void finished() = 0;
    // The output can no longer be heard (the sound server went away). Called at most once.
    virtual void failed() = 0;
};

// One run of sound from a source to the speakers, started when made. Destroying it silences it
// at once, without waiting for the output's thread, and no call to the source follows.
class AudioOutput
{
public:
    virtual ~AudioOutput() = default;
    // How many of the frames pulled have been heard by now.
    virtual int64_t heardFrames() const = 0;
    // Whether a real sound device is behind this output.
    virtual bool audible() const = 0;
};

// Where sounds are played.
struct AudioOutputs {
    std::function<std::unique_ptr<AudioOutput>(int sampleRate, FrameSource &source)> open;
    // Whether open() would give an audible output now.
    std::function<bool()> available;
};

// The sound server's default output when a server is connected, otherwise a silent output.
AudioOutputs defaultOutputs();
// Silent outputs only: they play nothing, but pull at the pace a sound card would, so
// positions, lengths and the end of a sound behave as they do with a device.
AudioOutputs silentOutputs();
std::unique_ptr<AudioOutput> openSilentOutput(int sampleRate, FrameSource &source);

// The stream's name in the desktop's sound settings, in the user's language, and what they show
// for the program.
QString alarmStreamName();
inline constexpr const char *ApplicationName = "Rousewick";
inline constexpr const char *ApplicationId = "com.quennick.Rousewick";
inline constexpr const char *ApplicationIcon = "rousewick";

// The one connection to the sound server (PulseAudio, or PipeWire's PulseAudio service), kept
// on a thread of its own and made again by itself whenever the server goes away and comes back.
// The first call waits up to a second for the server to answer; later ones do not wait.
bool soundServerAvailable();

} // namespace sound
