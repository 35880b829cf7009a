// SPDX-License-Identifier: GPL-3.0-or-later
#include "AudioSink.h"

#include "sound/PipeWireOutput.h"
#include "sound/PulseServer.h"

#include <QCoreApplication>

#include <pulse/pulseaudio.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>

namespace sound
{

namespace
{

constexpr int Channels = 2;
constexpr int FrameBytes = Channels * sizeof(float);
// How the server is asked to buffer a stream: it keeps `queue` of the sound queued for us and asks
// for more in steps of `request`, a few times a second, as a player of files does. Without early
// requests the server hands the output what the queue leaves over, queue - 2 * request: what is
// past the queue cannot be taken back on an output that does not rewind, while the queue itself
// is thrown away by a pause or a close (cork and flush), so its length is never heard as a delay.
struct Buffering {
    pa_usec_t queue;
    pa_usec_t request;
};
// PulseAudio: 20 ms past the queue, so a pause is silent within it even on an output that cannot
// rewind, and a queue deep enough to ride out a busy machine that keeps the feeding thread from
// running for a while.
constexpr Buffering PulseAudioBuffering{400 * PA_USEC_PER_MSEC, 190 * PA_USEC_PER_MSEC};
// PipeWire makes what is past the queue the graph's cycle (node.latency), and every client of the
// server runs at the shortest cycle any stream asks for: 100 ms, as PipeWire's own player asks,
// which the graph caps at its longest cycle. What the graph already holds is one cycle at most.
constexpr Buffering PipeWireBuffering{600 * PA_USEC_PER_MSEC, 250 * PA_USEC_PER_MSEC};
// Playing starts as soon as this much is queued, for a quick start.
constexpr pa_usec_t StartAfter = 20 * PA_USEC_PER_MSEC;

// A playback stream on the server, fed from its write callback on the connection's thread.
class PulseOutput final : public AudioOutput
{
public:
    static std::unique_ptr<AudioOutput> open(int sampleRate, FrameSource &source)
    {
        PulseServer &server = PulseServer::instance();
        if (!server.ready())
            return nullptr;
        PulseServer::Lock lock;
        pa_context *context = server.readyContext();
        if (!context)
            return nullptr;
        pa_sample_spec spec{};
        spec.format = PA_SAMPLE_FLOAT32NE;
        spec.rate = uint32_t(sampleRate);
        spec.channels = Channels;
        pa_proplist *props = pa_proplist_new();
        const QByteArray name = alarmStreamName().toUtf8();
        pa_proplist_sets(props, PA_PROP_MEDIA_NAME, name.constData());
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "alarm");
        pa_stream *stream =
            pa_stream_new_with_proplist(context, name.constData(), &spec, nullptr, props);
        pa_proplist_free(props);
        if (!stream)
            return nullptr;
        std::unique_ptr<PulseOutput> output(new PulseOutput(stream, sampleRate, source));
        pa_buffer_attr attr;
        attr.maxlength = uint32_t(-1);
        const Buffering buffering = server.pipeWire() ? PipeWireBuffering : PulseAudioBuffering;
        attr.tlength = uint32_t(pa_usec_to_bytes(buffering.queue, &spec));
        attr.prebuf = uint32_t(pa_usec_to_bytes(StartAfter, &spec));
        attr.minreq = uint32_t(pa_usec_to_bytes(buffering.request, &spec));
        attr.fragsize = uint32_t(-1);
        // A mute or a low volume once set on one of our streams is remembered by the server
        // (stream-restore, or PipeWire's session manager) and would be put on the next one: an
        // alarm starts unmuted at its full stream volume, whatever was remembered.
        // What has been heard is known from the server's timing, asked for when playing starts
        // or starts again after running dry, and followed on our clock in between: asking every
        // second (PA_STREAM_AUTO_TIMING_UPDATE) wakes the server for nothing while a sound rings.
        const auto flags =
            pa_stream_flags_t(PA_STREAM_INTERPOLATE_TIMING | PA_STREAM_START_UNMUTED);
        pa_cvolume volume;
        pa_cvolume_reset(&volume, Channels);
        if (pa_stream_connect_playback(stream, nullptr, &attr, flags, &volume, nullptr) < 0)
            return nullptr;
        return output;
    }

    // Every libpulse call here is one the stream's state allows: the stream may still be being
    // made, may have failed, or its server may be gone, and an operation may be refused.
    ~PulseOutput() override
    {
        PulseServer::Lock lock;
        if (m_drain) {
            pa_operation_cancel(m_drain);
            pa_operation_unref(m_drain);
        }
        pa_stream_set_write_callback(m_stream, nullptr, nullptr);
        pa_stream_set_started_callback(m_stream, nullptr, nullptr);
        pa_stream_set_underflow_callback(m_stream, nullptr, nullptr);
        const pa_stream_state_t state = pa_stream_get_state(m_stream);
        // A stream still being made cannot be disconnected yet, and one that is never
        // disconnected stays on the server until the program ends: it is given back once made.
        if (state == PA_STREAM_CREATING) {
            pa_stream_set_state_callback(m_stream, &PulseOutput::giveBackWhenMade, nullptr);
            return; // our reference goes with it, in the callback
        }
        pa_stream_set_state_callback(m_stream, nullptr, nullptr);
        if (state == PA_STREAM_READY) {
            // Stops it where it is and drops what the server still holds, then goes.
            if (pa_operation *cork = pa_stream_cork(m_stream, 1, nullptr, nullptr))
                pa_operation_unref(cork);
            if (pa_operation *flush = pa_stream_flush(m_stream, nullptr, nullptr))
                pa_operation_unref(flush);
        }
        if (PA_STREAM_IS_GOOD(state))
            pa_stream_disconnect(m_stream);
        pa_stream_unref(m_stream);
    }

    int64_t heardFrames() const override
    {
        PulseServer::Lock lock;
        pa_usec_t usec = 0;
        if (pa_stream_get_time(m_stream, &usec) < 0)
            return 0;
        return std::min<int64_t>(m_pulled, int64_t(usec * uint64_t(m_rate) / PA_USEC_PER_SEC));
    }
    bool audible() const override { return true; }

private:
    PulseOutput(pa_stream *stream, int rate, FrameSource &source)
        : m_stream(stream), m_rate(rate), m_source(source)
    {
        pa_stream_set_write_callback(m_stream, &PulseOutput::writable, this);
        pa_stream_set_state_callback(m_stream, &PulseOutput::stateChanged, this);
        pa_stream_set_started_callback(m_stream, &PulseOutput::askTiming, nullptr);
        pa_stream_set_underflow_callback(m_stream, &PulseOutput::askTiming, nullptr);
    }

    static void askTiming(pa_stream *stream, void *)
    {
        if (pa_operation *op = pa_stream_update_timing_info(stream, nullptr, nullptr))
            pa_operation_unref(op);
    }

    static void writable(pa_stream *stream, size_t bytes, void *self)
    {
        auto *output = static_cast<PulseOutput *>(self);
        while (bytes >= FrameBytes && !output->m_ended) {
            void *data = nullptr;
            size_t size = bytes;
            if (pa_stream_begin_write(stream, &data, &size) < 0 || size < FrameBytes)
                return;
            const int64_t n =
                output->m_source.pull(static_cast<float *>(data), int64_t(size / FrameBytes));
            if (n <= 0) {
                pa_stream_cancel_write(stream);
                output->ended();
                return;
            }
            pa_stream_write(stream, data, size_t(n) * FrameBytes, nullptr, 0, PA_SEEK_RELATIVE);
            output->m_pulled += n;
            bytes -= std::min(bytes, size_t(n) * FrameBytes);
        }
    }

    // Nothing more to play: let what is queued be heard (even if it never filled the buffer
    // enough to start), then tell the source.
    void ended()
    {
        m_ended = true;
        m_drain = pa_stream_drain(
            m_stream,
            [](pa_stream *, int success, void *self) {
                auto *output = static_cast<PulseOutput *>(self);
                pa_operation_unref(output->m_drain);
                output->m_drain = nullptr;
                if (success)
                    output->m_source.finished();
                else
                    output->fail();
            },
            this);
        // Refused: the stream is going. Go on without it rather than wait for an end that never
        // comes.
        if (!m_drain)
            fail();
    }

    void fail()
    {
        if (m_failed)
            return;
        m_failed = true;
        m_source.failed();
    }

    // PipeWire's session manager puts a remembered mute and volume on a new stream whatever the
    // flags it was made with asked for; by the time the stream is ready that is done, and this
    // undoes it.
    static void unmute(pa_stream *stream)
    {
        pa_context *context = pa_stream_get_context(stream);
        const uint32_t index = pa_stream_get_index(stream);
        pa_cvolume full;
        pa_cvolume_reset(&full, Channels);
        if (pa_operation *op =
                pa_context_set_sink_input_volume(context, index, &full, nullptr, nullptr))
            pa_operation_unref(op);
        if (pa_operation *op = pa_context_set_sink_input_mute(context, index, 0, nullptr, nullptr))
            pa_operation_unref(op);
    }

    // A closed stream that was still being made: disconnected as soon as it is ready, and let
    // go when the server has deleted it (or it failed, or the server went).
    static void giveBackWhenMade(pa_stream *stream, void *)
    {
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            if (pa_stream_disconnect(stream) == 0)
                break; // the server's answer ends it
            [[fallthrough]];
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            pa_stream_set_state_callback(stream, nullptr, nullptr);
            pa_stream_unref(stream);
            break;
        default:
            break;
        }
    }

    static void stateChanged(pa_stream *stream, void *self)
    {
        auto *output = static_cast<PulseOutput *>(self);
        const pa_stream_state_t state = pa_stream_get_state(stream);
        if (state == PA_STREAM_FAILED || state == PA_STREAM_TERMINATED)
            output->fail();
        if (state == PA_STREAM_READY)
            unmute(stream);
    }

    pa_stream *m_stream;
    const int m_rate;
    FrameSource &m_source;
    // Touched with the connection's lock held only.
    int64_t m_pulled = 0;
    bool m_ended = false;
    bool m_failed = false;
    pa_operation *m_drain = nullptr;
};

class SilentOutput final : public AudioOutput
{
public:
    SilentOutput(int sampleRate, FrameSource &source) : m_rate(sampleRate), m_source(source)
    {
        m_thread = std::thread([this] { run(); });
    }
    ~SilentOutput() override
    {
        m_quit = true;
        m_thread.join();
    }
    int64_t heardFrames() const override { return std::min(m_pulled.load(), elapsedFrames()); }
    bool audible() const override { return false; }

private:
    int64_t elapsedFrames() const
    {
        const auto us =
            std::chrono::duration_cast<std::chrono::microseconds>(SteadyClock::now() - m_start)
                .count();
        return us * m_rate / 1000000;
    }

    void run()
    {
        constexpr auto Step = std::chrono::milliseconds(4);
        std::unique_ptr<float[]> block(new float[size_t(m_rate) * Channels / 50]); // 20 ms
        const int64_t ahead = m_rate / 100; // keep 10 ms ahead, as a sound card's buffer would
        bool ended = false;
        while (!m_quit) {
            if (!ended) {
                const int64_t due = elapsedFrames() + ahead;
                while (m_pulled < due) {
                    const int64_t n =
                        m_source.pull(block.get(), std::min<int64_t>(due - m_pulled, m_rate / 50));
                    if (n <= 0) {
                        ended = true;
                        break;
                    }
                    m_pulled += n;
                }
            } else if (elapsedFrames() >= m_pulled) {
                m_source.finished();
                return;
            }
            std::this_thread::sleep_for(Step);
        }
    }

    const int m_rate;
    FrameSource &m_source;
    const SteadyClock::time_point m_start = SteadyClock::now();
    std::atomic<int64_t> m_pulled{0};
    std::atomic<bool> m_quit{false};
    std::thread m_thread;
};

// Whether the PulseAudio server we are connected to is PipeWire's on this machine, whose daemon a
// stream in PipeWire's own protocol reaches (not a server named by a network address).
bool localPipeWire()
{
    PulseServer &server = PulseServer::instance();
    if (!server.ready() || !server.pipeWire())
        return false;
    const QByteArray named = qgetenv("PULSE_SERVER");
    return named.isEmpty() || named.startsWith("unix:") || named.startsWith('/');
}

} // namespace

std::unique_ptr<AudioOutput> openSilentOutput(int sampleRate, FrameSource &source)
{
    return std::make_unique<SilentOutput>(sampleRate, source);
}

QString alarmStreamName()
{
    return QCoreApplication::translate("AudioSink", "Alarm sound");
}

AudioOutputs defaultOutputs()
{
    return {[](int sampleRate, FrameSource &source) {
                if (localPipeWire())
                    if (auto output = openPipeWireOutput(sampleRate, source))
                        return output;
                if (auto output = PulseOutput::open(sampleRate, source))
                    return output;
                return openSilentOutput(sampleRate, source);
            },
            soundServerAvailable};
}

AudioOutputs silentOutputs()
{
    return {openSilentOutput, [] { return false; }};
}

bool soundServerAvailable()
{
    return PulseServer::instance().ready();
}

} // namespace sound
