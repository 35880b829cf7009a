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
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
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
    std::atomic<bool> *usable = nullptr; // the server's, cleared with `lost`

    void lose()
    {
        lost = true;
        *usable = false;
    }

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

    // Runs `task` on PipeWire's thread, after the tasks handed over before it, without waiting.
    void post(std::function<void()> task)
    {
        {
            std::lock_guard lock(m_tasksMutex);
            m_tasks.push_back(std::move(task));
        }
        pw_loop_signal_event(pw_thread_loop_get_loop(m_loop), m_wake);
    }

    // With the lock held: a connection to the daemon, made now if there is none that works, or
    // none when the daemon cannot be reached.
    std::shared_ptr<Connection> connection()
    {
        if (m_connection && !m_connection->lost)
            return m_connection;
        m_connection.reset();
        if (!m_context)
            return nullptr;
        m_usable = false;
        auto connection = std::make_shared<Connection>();
        connection->usable = &m_usable;
        connection->core = pw_context_connect(m_context, nullptr, 0);
        if (!connection->core)
            return nullptr;
        static const pw_core_events events = [] {
            pw_core_events e{};
            e.version = PW_VERSION_CORE_EVENTS;
            e.error = [](void *data, uint32_t id, int, int res, const char *) {
                if (id == PW_ID_CORE && res == -EPIPE)
                    static_cast<Connection *>(data)->lose();
            };
            return e;
        }();
        pw_core_add_listener(connection->core, &connection->listener, &events, connection.get());
        m_connection = connection;
        m_usable = true;
        return connection;
    }

    // From any thread: whether there is a connection, as far as is known.
    bool usable() const { return m_usable.load(); }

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
        m_wake =
            pw_loop_add_event(pw_thread_loop_get_loop(m_loop), &PipeWireServer::runTasks, this);
        pw_thread_loop_start(m_loop);
    }
    ~PipeWireServer()
    {
        pw_thread_loop_stop(m_loop);
        runTasks(this, 0); // what is still handed over lets go of its streams
        m_connection.reset();
        if (m_context)
            pw_context_destroy(m_context);
        pw_thread_loop_destroy(m_loop);
    }

    static void runTasks(void *self, uint64_t)
    {
        auto *server = static_cast<PipeWireServer *>(self);
        std::deque<std::function<void()>> tasks;
        {
            std::lock_guard lock(server->m_tasksMutex);
            tasks.swap(server->m_tasks);
        }
        for (auto &task : tasks)
            task();
    }

    pw_thread_loop *m_loop = nullptr;
    pw_context *m_context = nullptr;
    spa_source *m_wake = nullptr;
    std::shared_ptr<Connection> m_connection;
    std::atomic<bool> m_usable{false};
    std::mutex m_tasksMutex;
    std::deque<std::function<void()>> m_tasks;
};

using Lock = PipeWireServer::Lock;

// A playback stream fed from its process callback on PipeWire's data thread: each cycle of the
// graph it is asked for what the next cycle plays, and the cycle is 100 ms, as PipeWire's own
// player asks, so the graph wakes ten times a second for it rather than fifty.
//
// The stream is made, and taken down, on PipeWire's thread: both take PipeWire some milliseconds,
// which the caller (the thread that draws the clock among them) does not wait for. Nothing of the
// stream is left to PipeWire's library to call later either: Debian 12's (0.3.65) runs calls it
// queued for a stream (process without PW_STREAM_FLAG_RT_PROCESS, the drained event) even after
// the stream is destroyed. So the source is pulled on the data thread, and the end is seen from
// the stream's clock rather than from a drain.
class PipeWireStream
{
public:
    PipeWireStream(int rate, FrameSource &source) : m_rate(rate), m_source(&source) {}

    // On PipeWire's thread. False when no stream could be made.
    bool make(const std::shared_ptr<Connection> &connection)
    {
        char latency[32];
        std::snprintf(latency, sizeof latency, "%d/%d", m_rate / 10, m_rate);
        const QByteArray name = alarmStreamName().toUtf8();
        // A mute or a low volume once set on one of our streams is not remembered by the session
        // manager for the next one (state.restore-props): an alarm starts unmuted at its full
        // stream volume.
        pw_properties *props = pw_properties_new(
            PW_KEY_MEDIA_TYPE, "Audio", PW_KEY_MEDIA_CATEGORY, "Playback", PW_KEY_MEDIA_ROLE,
            "alarm", PW_KEY_MEDIA_NAME, name.constData(), PW_KEY_NODE_LATENCY, latency,
            PW_KEY_APP_NAME, ApplicationName, PW_KEY_APP_ID, ApplicationId, PW_KEY_APP_ICON_NAME,
            ApplicationIcon, "state.restore-props", "false", nullptr);
        m_stream = pw_stream_new(connection->core, name.constData(), props);
        if (!m_stream)
            return false;
        m_connection = connection;
        static const pw_stream_events events = [] {
            pw_stream_events e{};
            e.version = PW_VERSION_STREAM_EVENTS;
            e.state_changed = &PipeWireStream::stateChanged;
            e.process = &PipeWireStream::process;
            e.control_info = &PipeWireStream::controlKnown;
            return e;
        }();
        pw_stream_add_listener(m_stream, &m_listener, &events, this);
        uint8_t buffer[1024];
        spa_pod_builder builder = SPA_POD_BUILDER_INIT(buffer, sizeof buffer);
        spa_audio_info_raw info{};
        info.format = SPA_AUDIO_FORMAT_F32;
        info.rate = uint32_t(m_rate);
        info.channels = Channels;
        info.position[0] = SPA_AUDIO_CHANNEL_FL;
        info.position[1] = SPA_AUDIO_CHANNEL_FR;
        const spa_pod *params[] = {
            spa_format_audio_raw_build(&builder, SPA_PARAM_EnumFormat, &info)};
        const auto flags = pw_stream_flags(PW_STREAM_FLAG_AUTOCONNECT | PW_STREAM_FLAG_MAP_BUFFERS |
                                           PW_STREAM_FLAG_RT_PROCESS);
        return pw_stream_connect(m_stream, PW_DIRECTION_OUTPUT, PW_ID_ANY, flags, params, 1) == 0;
    }

    // On PipeWire's thread: what the stream still holds is dropped, then it leaves the graph.
    // Once disconnected, the data thread has let go of it and calls nothing more.
    void takeDown()
    {
        if (!m_stream)
            return;
        pw_stream_flush(m_stream, false);
        pw_stream_disconnect(m_stream);
        spa_hook_remove(&m_listener);
        pw_stream_destroy(m_stream);
        m_stream = nullptr;
        m_connection.reset();
    }

    // From any thread: the source is called no more, and no call to it is under way.
    void close()
    {
        std::lock_guard lock(m_sourceMutex);
        m_source = nullptr;
    }

    // From any thread: tells the source its output is over, once, unless it is closed.
    void end(void (FrameSource::*how)())
    {
        std::lock_guard lock(m_sourceMutex);
        if (m_source && !m_over) {
            m_over = true;
            (m_source->*how)();
        }
    }

    // From any thread.
    int64_t heardFrames() const
    {
        std::lock_guard lock(m_clockMutex);
        if (!m_clock.known)
            return 0;
        timespec now{};
        clock_gettime(CLOCK_MONOTONIC, &now);
        // Followed on our clock between the graph's cycles, and not past a stalled graph.
        const int64_t sinceNs = std::clamp<int64_t>(SPA_TIMESPEC_TO_NSEC(&now) - m_clock.atNs, 0,
                                                    200 * SPA_NSEC_PER_MSEC);
        const int64_t heard = m_clock.heard + sinceNs * m_rate / int64_t(SPA_NSEC_PER_SEC);
        return std::clamp<int64_t>(heard, 0, std::min(m_clock.pulled, m_clock.given));
    }

private:
    // On the data thread.
    static void process(void *self)
    {
        auto *stream = static_cast<PipeWireStream *>(self);
        pw_buffer *buffer = pw_stream_dequeue_buffer(stream->m_stream);
        if (!buffer)
            return;
        spa_data &data = buffer->buffer->datas[0];
        if (!data.data) {
            pw_stream_queue_buffer(stream->m_stream, buffer);
            return;
        }
        int64_t wanted = data.maxsize / FrameBytes;
        if (buffer->requested)
            wanted = std::min<int64_t>(wanted, int64_t(buffer->requested));
        auto *frames = static_cast<float *>(data.data);
        int64_t n = stream->pull(frames, wanted);
        // Past the end, or once closed, the stream plays silence until it is taken down.
        if (n == 0) {
            std::fill(frames, frames + wanted * Channels, 0.0F);
            n = wanted;
        }
        data.chunk->offset = 0;
        data.chunk->stride = FrameBytes;
        data.chunk->size = uint32_t(n * FrameBytes);
        buffer->size = uint64_t(n);
        pw_stream_queue_buffer(stream->m_stream, buffer);
        stream->m_given += n;
        if (stream->timed() && stream->m_ended)
            stream->end(&FrameSource::finished);
    }

    int64_t pull(float *out, int64_t count)
    {
        std::lock_guard lock(m_sourceMutex);
        if (!m_source || m_ended)
            return 0;
        const int64_t n = std::max<int64_t>(0, m_source->pull(out, count));
        m_pulled += n;
        m_ended = n == 0;
        return n;
    }

    // On the data thread: where the stream's clock is now. True once every frame pulled has
    // been heard.
    bool timed()
    {
        pw_time time{};
        if (pw_stream_get_time_n(m_stream, &time, sizeof time) < 0 || time.rate.denom == 0)
            return false;
        // Given to the stream and not yet heard: queued in it, in its converter, and in the
        // graph down to the device.
        const auto graph = int64_t(time.delay * time.rate.num * m_rate / time.rate.denom);
        const int64_t onTheWay = int64_t(time.queued + time.buffered) + std::max<int64_t>(0, graph);
        std::lock_guard lock(m_clockMutex);
        m_clock = {true, m_given - onTheWay, m_given, m_pulled, time.now};
        return m_clock.heard >= m_pulled;
    }

    // On PipeWire's thread.
    static void stateChanged(void *self, pw_stream_state old, pw_stream_state state, const char *)
    {
        if (state == PW_STREAM_STATE_ERROR ||
            (state == PW_STREAM_STATE_UNCONNECTED && old != state))
            static_cast<PipeWireStream *>(self)->end(&FrameSource::failed);
    }

    // Another session manager may still put a remembered mute or volume on the new stream once
    // it is in the graph; the first the stream hears of each is undone. Later changes are the
    // user's, and stay.
    static void controlKnown(void *self, uint32_t id, const pw_stream_control *control)
    {
        auto *stream = static_cast<PipeWireStream *>(self);
        if (!control || control->n_values == 0)
            return;
        if (id == SPA_PROP_mute && !stream->m_muteSeen) {
            stream->m_muteSeen = true;
            float off = 0.0F;
            if (control->values[0] != off)
                pw_stream_set_control(stream->m_stream, id, 1, &off, 0);
        } else if (id == SPA_PROP_channelVolumes && !stream->m_volumeSeen) {
            stream->m_volumeSeen = true;
            std::vector<float> full(control->n_values, 1.0F);
            if (!std::equal(full.begin(), full.end(), control->values))
                pw_stream_set_control(stream->m_stream, id, uint32_t(full.size()), full.data(), 0);
        }
    }

    const int m_rate;
    // PipeWire's thread's, and the data thread's while connected.
    pw_stream *m_stream = nullptr;
    spa_hook m_listener{};
    std::shared_ptr<Connection> m_connection;
    bool m_muteSeen = false;
    bool m_volumeSeen = false;
    // The data thread's.
    int64_t m_given = 0;
    // The source, and whether it ended or was told the output is over.
    std::mutex m_sourceMutex;
    FrameSource *m_source;
    int64_t m_pulled = 0;
    bool m_ended = false;
    bool m_over = false;
    // The stream's clock as last read on the data thread.
    struct Clock {
        bool known = false;
        int64_t heard = 0;
        int64_t given = 0;
        int64_t pulled = 0;
        int64_t atNs = 0;
    };
    mutable std::mutex m_clockMutex;
    Clock m_clock;
};

// The caller's side: hands the stream to PipeWire's thread to be made and taken down.
class PipeWireOutput final : public AudioOutput
{
public:
    static std::unique_ptr<AudioOutput> open(int sampleRate, FrameSource &source)
    {
        PipeWireServer &server = PipeWireServer::instance();
        // Whether PipeWire is there is known before the caller goes on, without waiting for
        // PipeWire's thread unless there is no connection yet.
        if (!server.usable()) {
            const Lock lock; // a connection goes with the lock held, wherever it is let go
            if (!server.connection())
                return nullptr;
        }
        auto stream = std::make_shared<PipeWireStream>(sampleRate, source);
        server.post([stream] {
            std::shared_ptr<Connection> connection = PipeWireServer::instance().connection();
            if (!connection || !stream->make(connection)) {
                stream->takeDown();
                if (connection)
                    connection->lose(); // the next stream connects anew, or goes another way
                stream->end(&FrameSource::failed);
            }
        });
        return std::unique_ptr<AudioOutput>(new PipeWireOutput(std::move(stream)));
    }

    ~PipeWireOutput() override
    {
        m_stream->close();
        PipeWireServer::instance().post([stream = m_stream] { stream->takeDown(); });
    }

    int64_t heardFrames() const override { return m_stream->heardFrames(); }
    bool audible() const override { return true; }

private:
    explicit PipeWireOutput(std::shared_ptr<PipeWireStream> stream) : m_stream(std::move(stream)) {}

    std::shared_ptr<PipeWireStream> m_stream;
};

} // namespace

std::unique_ptr<AudioOutput> openPipeWireOutput(int sampleRate, FrameSource &source)
{
    return PipeWireOutput::open(sampleRate, source);
}

void preparePipeWire()
{
    const Lock lock;
    PipeWireServer::instance().connection();
}

} // namespace sound
