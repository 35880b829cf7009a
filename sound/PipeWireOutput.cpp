// SPDX-License-Identifier: GPL-3.0-or-later
#include "PipeWireOutput.h"

#include <pipewire/pipewire.h>
#include <spa/param/audio/format-utils.h>
#include <spa/param/props.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <ctime>
#include <memory>
#include <vector>

namespace sound
{

namespace
{

constexpr int Channels = 2;
constexpr int FrameBytes = Channels * sizeof(float);

// One connection to the PipeWire daemon. When the daemon goes away the connection is marked lost
// and a new one is made for the next stream; the streams still on the old one fail and keep it
// until they go.
struct Connection {
    pw_core *core = nullptr;
    spa_hook listener{};
    bool lost = false;

    ~Connection()
    {
        if (!core)
            return;
        spa_hook_remove(&listener);
        pw_core_disconnect(core);
    }
};

// The thread that runs every PipeWire stream of the program, and the connection they share.
class PipeWireServer
{
public:
    static PipeWireServer &instance()
    {
        static PipeWireServer server;
        return server;
    }

    // Holds the thread's lock for a scope: no stream's callback runs while it is held.
    class Lock
    {
    public:
        Lock() : m_loop(instance().m_loop) { pw_thread_loop_lock(m_loop); }
        ~Lock() { pw_thread_loop_unlock(m_loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pw_thread_loop *m_loop;
    };

    // With the lock held: a connection to the daemon, made now if there is none that works, or
    // none when the daemon cannot be reached.
    std::shared_ptr<Connection> connection()
    {
        if (m_connection && !m_connection->lost)
            return m_connection;
        m_connection.reset();
        if (!m_context)
            return nullptr;
        auto connection = std::make_shared<Connection>();
        connection->core = pw_context_connect(m_context, nullptr, 0);
        if (!connection->core)
            return nullptr;
        static const pw_core_events events = [] {
            pw_core_events e{};
            e.version = PW_VERSION_CORE_EVENTS;
            e.error = [](void *data, uint32_t id, int, int res, const char *) {
                if (id == PW_ID_CORE && res == -EPIPE)
                    static_cast<Connection *>(data)->lost = true;
            };
            return e;
        }();
        pw_core_add_listener(connection->core, &connection->listener, &events, connection.get());
        m_connection = connection;
        return connection;
    }

private:
    PipeWireServer()
    {
        pw_init(nullptr, nullptr);
        m_loop = pw_thread_loop_new("rousewick-pipewire", nullptr);
        // What the desktop's sound settings show for the program, as on its PulseAudio streams.
        pw_properties *props =
            pw_properties_new(PW_KEY_APP_NAME, ApplicationName, PW_KEY_APP_ID, ApplicationId,
                              PW_KEY_APP_ICON_NAME, ApplicationIcon, nullptr);
        m_context = pw_context_new(pw_thread_loop_get_loop(m_loop), props, 0);
        pw_thread_loop_start(m_loop);
    }
    ~PipeWireServer()
    {
        pw_thread_loop_stop(m_loop);
        m_connection.reset();
        if (m_context)
            pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
    }

    pw_thread_loop *m_loop = nullptr;
    pw_context *m_context = nullptr;
    std::shared_ptr<Connection> m_connection;
};

using Lock = PipeWireServer::Lock;

// A playback stream fed from its process callback on PipeWire's data thread: each cycle of the
// graph it is asked for what the next cycle plays, and the cycle is 100 ms, as PipeWire's own
// player asks, so the graph wakes ten times a second for it rather than fifty.
//
// Nothing of the stream is handed to PipeWire's other thread: its library (0.3.65, Debian 12)
// queues calls to a stream there (process without PW_STREAM_FLAG_RT_PROCESS, the drained event)
// that still run after the stream is destroyed. So the source is pulled on the data thread, and
// the end is seen from the stream's clock rather than from a drain.
class PipeWireOutput final : public AudioOutput
{
public:
    static std::unique_ptr<AudioOutput> open(int sampleRate, FrameSource &source)
    {
        Lock lock;
        std::shared_ptr<Connection> connection = PipeWireServer::instance().connection();
        if (!connection)
            return nullptr;
        char latency[32];
        std::snprintf(latency, sizeof latency, "%d/%d", sampleRate / 10, sampleRate);
        const QByteArray name = alarmStreamName().toUtf8();
        // A mute or a low volume once set on one of our streams is not remembered by the session
        // manager for the next one (state.restore-props): an alarm starts unmuted at its full
        // stream volume.
        pw_properties *props = pw_properties_new(
            PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE,
            "alarm", PW_KEY_MEDIA_NAME, name.constData(), PW_KEY_NODE_LATENCY, latency,
            PW_KEY_APP_NAME, ApplicationName, PW_KEY_APP_ID, ApplicationId, PW_KEY_APP_ICON_NAME,
            ApplicationIcon, "state.restore-props", "false", nullptr);
        pw_stream *stream = pw_stream_new(connection->core, name.constData(), props);
        if (!stream)
            return nullptr;
        std::unique_ptr<PipeWireOutput> output(
            new PipeWireOutput(stream, std::move(connection), sampleRate, source));
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        spa_audio_info_raw info{};
        info.format = SPA_AUDIO_FORMAT_F32;
        info.rate = uint32_t(sampleRate);
        info.channels = Channels;
        info.position[0] = SPA_AUDIO_CHANNEL_FL;
        info.position[1] = SPA_AUDIO_CHANNEL_FR;
        const spa_pod *params[] = {
            spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
        const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                           PW_STREAM_FLAG_RT_PROCESS);
        if (pw_stream_connect(stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) < 0)
            return nullptr;
        return output;
    }

    ~PipeWireOutput() override
    {
        Lock lock;
        m_closing = true;
        // What the stream still holds is dropped, then it leaves the graph: once disconnected,
        // the data thread has let go of it and calls nothing more.
        pw_stream_flush(m_stream, false);
        pw_stream_disconnect(m_stream);
        spa_hook_remove(&m_listener);
        pw_stream_destroy(m_stream);
        m_connection.reset();
    }

    int64_t heardFrames() const override
    {
        const int64_t given = m_given.load();
        return std::clamp<int64_t>(given - onTheWay(), 0, m_pulled.load());
    }
    bool audible() const override { return true; }

private:
    PipeWireOutput(pw_stream *stream, std::shared_ptr<Connection> connection, int rate,
                   FrameSource &source)
        : m_stream(stream), m_connection(std::move(connection)), m_rate(rate), m_source(source)
    {
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = &PipeWireOutput::stateChanged;
            e.process = &PipeWireOutput::process;
            e.control_info = &PipeWireOutput::controlKnown;
            return e;
        }();
        pw_stream_add_listener(m_stream, &m_listener, &events, this);
    }

    // Frames given to the stream and not yet heard: queued in it, in its converter, and in the
    // graph down to the device, less what the graph has played since it said so.
    int64_t onTheWay() const
    {
        pw_time time{};
        if (pw_stream_get_time_n(m_stream, &time, sizeof time) < 0 || time.rate.denom == 0)
            return m_given.load();
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        const int64_t sinceNs = std::max<int64_t>(0, SPA_TIMESPEC_TO_NSEC(&now) - time.now);
        const double graphSeconds =
            double(time.delay) * time.rate.num / time.rate.denom - double(sinceNs) / 1e9;
        return int64_t(time.queued + time.buffered) + int64_t(std::max(0.0, graphSeconds) * m_rate);
    }

    // On the data thread.
    static void process(void *self)
    {
        auto *output = static_cast<PipeWireOutput *>(self);
        pw_buffer *buffer = pw_stream_dequeue_buffer(output->m_stream);
        if (!buffer)
            return;
        spa_data &data = buffer->buffer->datas[0];
        if (!data.data) {
            pw_stream_queue_buffer(output->m_stream, buffer);
            return;
        }
        int64_t wanted = data.maxsize / FrameBytes;
        if (buffer->requested)
            wanted = std::min<int64_t>(wanted, int64_t(buffer->requested));
        auto *frames = static_cast<float *>(data.data);
        int64_t n = 0;
        if (!output->m_ended) {
            n = std::max<int64_t>(0, output->m_source.pull(frames, wanted));
            output->m_pulled += n;
            output->m_ended = n == 0;
        }
        // Past the end the stream plays silence until the graph has played the last frame.
        if (output->m_ended) {
            std::fill(frames + n * Channels, frames + wanted * Channels, 0.0F);
            n = wanted;
        }
        data.chunk->offset = 0;
        data.chunk->stride = FrameBytes;
        data.chunk->size = uint32_t(n * FrameBytes);
        buffer->size = uint64_t(n);
        pw_stream_queue_buffer(output->m_stream, buffer);
        output->m_given += n;
        if (output->m_ended && output->heardFrames() >= output->m_pulled)
            output->end(&FrameSource::finished);
    }

    // Tells the source its output is over, once, and never after the output is closed.
    void end(void (FrameSource::*how)())
    {
        bool expected = false;
        if (!m_closing && m_over.compare_exchange_strong(expected, true))
            (m_source.*how)();
    }

    // On PipeWire's thread, or in a call that holds its lock.
    static void stateChanged(void *self, pw_stream_state old, pw_stream_state state, const char *)
    {
        auto *output = static_cast<PipeWireOutput *>(self);
        if (state == PW_STREAM_STATE_ERROR ||
            (state == PW_STREAM_STATE_UNCONNECTED && old != state))
            output->end(&FrameSource::failed);
    }

    // Another session manager may still put a remembered mute or volume on the new stream once
    // it is in the graph; the first the stream hears of each is undone. Later changes are the
    // user's, and stay.
    static void controlKnown(void *self, uint32_t id, const pw_stream_control *control)
    {
        auto *output = static_cast<PipeWireOutput *>(self);
        if (!control || control->n_values == 0)
            return;
        if (id == SPA_PROP_mute && !output->m_muteSeen) {
            output->m_muteSeen = true;
            float off = 0.0F;
            if (control->values[0] != off)
                pw_stream_set_control(output->m_stream, id, 1, &off, 0);
        } else if (id == SPA_PROP_channelVolumes && !output->m_volumeSeen) {
            output->m_volumeSeen = true;
            std::vector<float> full(control->n_values, 1.0F);
            if (!std::equal(full.begin(), full.end(), control->values))
                pw_stream_set_control(output->m_stream, id, uint32_t(full.size()), full.data(), 0);
        }
    }

    pw_stream *const m_stream;
    spa_hook m_listener{};
    std::shared_ptr<Connection> m_connection;
    const int m_rate;
    FrameSource &m_source;
    // The data thread's.
    bool m_ended = false;
    // Written on the data thread, read anywhere.
    std::atomic<int64_t> m_pulled{0};
    std::atomic<int64_t> m_given{0};
    std::atomic<bool> m_over{false};
    std::atomic<bool> m_closing{false};
    // PipeWire's thread's.
    bool m_muteSeen = false;
    bool m_volumeSeen = false;
};

} // namespace

std::unique_ptr<AudioOutput> openPipeWireOutput(int sampleRate, FrameSource &source)
{
    return PipeWireOutput::open(sampleRate, source);
}

} // namespace sound
