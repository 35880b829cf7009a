#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <memory>

namespace platform
{

// Where decoded sound goes: interleaved stereo float frames at the sound's own rate. All calls
// come from one thread, the sound's player thread.
class AudioSink
{
public:
    virtual ~AudioSink() = default;
    // Blocks while the output is full, so the caller is paced by the output.
    virtual bool write(const float *frames, int64_t count) = 0;
    // Frames written but not yet heard.
    virtual int64_t pendingFrames() = 0;
    // Drops what is pending (a pause or a jump must not play the old sound on).
    virtual void flush() = 0;
    // Waits until everything written has been heard.
    virtual void drain() = 0;
    // Whether a real sound device is behind this output.
    virtual bool audible() const = 0;
};

using AudioSinkFactory = std::function<std::unique_ptr<AudioSink>(int sampleRate)>;

// PulseAudio when a server answers, otherwise a silent output that keeps real-time pace.
std::unique_ptr<AudioSink> openDefaultSink(int sampleRate);
// The silent output alone.
std::unique_ptr<AudioSink> openSilentSink(int sampleRate);

// Whether a sound server answers right now.
bool soundServerAvailable();

} // namespace platform
