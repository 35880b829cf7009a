/*
 * Plays the alarm as interleaved stereo 32-bit float frames, through the PulseAudio simple API
 * when a server accepts a stream, and otherwise through a sink that only keeps time.
 * openDefaultSink tries PulseSink first and falls back to SilentSink, and audible() tells the
 * caller which one it got. Both sinks count in frames of two floats: write takes a frame count,
 * pendingFrames reports what has been written but not yet played, flush drops it and drain waits
 * it out.
 */
#include "AudioSink.h"

#include <pulse/error.h>
#include <pulse/simple.h>

#include <chrono>
#include <cstdio>
#include <thread>

namespace platform
{

namespace
{

constexpr int Channels = 2;

pa_sample_spec sampleSpec(int sampleRate)
{
    pa_sample_spec spec{};
    spec.format = PA_SAMPLE_FLOAT32NE;
    spec.rate = uint32_t(sampleRate);
    spec.channels = Channels;
    return spec;
}

class PulseSink final : public AudioSink
{
public:
    static std::unique_ptr<AudioSink> open(int sampleRate)
    {
        const pa_sample_spec spec = sampleSpec(sampleRate);
        // A short buffer: the alarm must start promptly, and a pause must silence it at once.
        const uint32_t frameBytes = sizeof(float) * Channels;
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        // Frames per millisecond are truncated first: at 44100 Hz this gives 44 * 250 = 11000
        // frames, or 88000 bytes; the uint32_t(-1) fields are left for the server to choose.
        attr.tlength = uint32_t(sampleRate / 1000 * 250) * frameBytes; // 250 ms
        attr.prebuf = uint32_t(sampleRate / 1000 * 10) * frameBytes;   // start after 10 ms
        attr.minreq = uint32_t(-1);
        attr.fragsize = uint32_t(-1);
        int error = 0;
        // This uses the default server and device; on failure it returns null, the error code goes
        // unused, and openDefaultSink falls back to the silent sink.
        pa_simple *s = pa_simple_new(nullptr, "Rousewick", PA_STREAM_PLAYBACK, nullptr,
                                     "Alarm sound", &spec, nullptr, &attr, &error);
        if (!s)
            return nullptr;
        return std::unique_ptr<AudioSink>(new PulseSink(s, sampleRate));
    }
    ~PulseSink() override { pa_simple_free(m_stream); }

    bool write(const float *frames, int64_t count) override
    {
        int error = 0;
        return pa_simple_write(m_stream, frames, size_t(count) * sizeof(float) * Channels,
                               &error) == 0;
    }
    int64_t pendingFrames() override
    {
        int error = 0;
        const pa_usec_t usec = pa_simple_get_latency(m_stream, &error);
        // A failed latency query counts as nothing pending.
        if (usec == pa_usec_t(-1))
            return 0;
        // Microseconds become frames: 250000 us at 48000 Hz is 12000 frames.
        return int64_t(usec * uint64_t(m_rate) / 1000000);
    }
    void flush() override
    {
        int error = 0;
        pa_simple_flush(m_stream, &error);
    }
    void drain() override
    {
        int error = 0;
        pa_simple_drain(m_stream, &error);
    }
    bool audible() const override { return true; }

private:
    PulseSink(pa_simple *stream, int rate) : m_stream(stream), m_rate(rate) {}
    pa_simple *m_stream;
    int m_rate;
};

// Plays nothing, but takes frames at the pace a sound card would, so positions, lengths and
// the end of a sound behave as they do with a device.
class SilentSink final : public AudioSink
{
    using Clock = std::chrono::steady_clock;

public:
    explicit SilentSink(int sampleRate) : m_rate(sampleRate) {}

    bool write(const float *, int64_t count) override
    {
        // When the imagined speaker has run dry, its clock starts again now, so the time spent
        // idle does not count as heard.
        if (m_written == 0 || pendingFrames() == 0)
            restart();
        m_written += count;
        // Keep at most 60 ms ahead of the imagined speaker.
        const int64_t ahead = m_written - heard() - m_rate * 60 / 1000;
        if (ahead > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(ahead * 1000000 / m_rate));
        return true;
    }
    int64_t pendingFrames() override { return std::max<int64_t>(0, m_written - heard()); }
    // With nothing written, the next write restarts the clock.
    void flush() override { m_written = 0; }
    void drain() override
    {
        const int64_t pending = pendingFrames();
        // Sleeps for as long as the pending frames take to play.
        std::this_thread::sleep_for(std::chrono::microseconds(pending * 1000000 / m_rate));
        m_written = 0;
    }
    bool audible() const override { return false; }

private:
    void restart()
    {
        m_start = Clock::now();
        m_written = 0;
    }
    int64_t heard() const
    {
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - m_start).count();
        // Elapsed microseconds become frames: 0.5 s at 48000 Hz is 24000 frames.
        return us * m_rate / 1000000;
    }

    int m_rate;
    Clock::time_point m_start = Clock::now();
    int64_t m_written = 0;
};

} // namespace

std::unique_ptr<AudioSink> openSilentSink(int sampleRate)
{
    return std::make_unique<SilentSink>(sampleRate);
}

std::unique_ptr<AudioSink> openDefaultSink(int sampleRate)
{
    if (auto sink = PulseSink::open(sampleRate))
        return sink;
    return openSilentSink(sampleRate);
}

bool soundServerAvailable()
{
    // This only checks that a stream opens, with default buffering, and it is closed at once.
    const pa_sample_spec spec = sampleSpec(44100);
    int error = 0;
    pa_simple *s = pa_simple_new(nullptr, "Rousewick", PA_STREAM_PLAYBACK, nullptr, "Sound check",
                                 &spec, nullptr, nullptr, &error);
    if (!s)
        return false;
    pa_simple_free(s);
    return true;
}

} // namespace platform
