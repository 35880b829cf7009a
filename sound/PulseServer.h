// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudioSink.h"
#include "sound/PipeWireOutput.h"

#include <pulse/pulseaudio.h>

#include <atomic>
#include <chrono>
#include <cstring>
#include <thread>

namespace sound
{

using SteadyClock = std::chrono::steady_clock;
constexpr pa_usec_t ReconnectInterval = 2 * PA_USEC_PER_SEC;

// Waits by sleeping in short steps: timed waits on condition variables are not safe under a
// faked clock, short sleeps are.
template <typename Done> bool pollFor(int timeoutMs, Done done)
{
    const auto until = SteadyClock::now() + std::chrono::milliseconds(timeoutMs);
    while (!done()) {
        if (SteadyClock::now() >= until)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// The connection, its thread, and the reconnection when the server goes away.
class PulseServer
{
public:
    static PulseServer &instance()
    {
        static PulseServer server;
        return server;
    }

    // Holds the connection's lock for a scope: callbacks never run while it is held.
    class Lock
    {
    public:
        Lock() : m_loop(instance().m_loop) { pa_threaded_mainloop_lock(m_loop); }
        ~Lock() { pa_threaded_mainloop_unlock(m_loop); }
        Lock(const Lock &) = delete;
        Lock &operator=(const Lock &) = delete;

    private:
        pa_threaded_mainloop *m_loop;
    };

    // With the lock held: the connected context, or none.
    pa_context *readyContext() const { return m_ready ? m_context : nullptr; }

    // Whether the server is PipeWire's PulseAudio service (known once ready).
    bool pipeWire() const { return m_pipeWire.load(); }

    // Waits for the first attempt to connect to end, at most once per process.
    bool ready()
    {
        if (!m_firstAttemptOver.load())
            pollFor(1000, [this] { return m_firstAttemptOver.load(); });
        return m_ready.load();
    }

private:
    PulseServer()
    {
        m_loop = pa_threaded_mainloop_new();
        pa_threaded_mainloop_set_name(m_loop, "rousewick-sound");
        pa_threaded_mainloop_start(m_loop);
        pa_threaded_mainloop_lock(m_loop);
        connect();
        pa_threaded_mainloop_unlock(m_loop);
    }
    ~PulseServer()
    {
        pa_threaded_mainloop_lock(m_loop);
        if (m_retry)
            pa_threaded_mainloop_get_api(m_loop)->time_free(m_retry);
        dropContext();
        pa_threaded_mainloop_unlock(m_loop);
        pa_threaded_mainloop_stop(m_loop);
        pa_threaded_mainloop_free(m_loop);
    }

    void connect()
    {
        dropContext();
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, ApplicationName);
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, ApplicationId);
        pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, ApplicationIcon);
        m_context = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(m_loop),
                                                 ApplicationName, props);
        pa_proplist_free(props);
        pa_context_set_state_callback(m_context, &PulseServer::stateChanged, this);
        if (pa_context_connect(m_context, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            lost();
    }

    void dropContext()
    {
        if (!m_context)
            return;
        m_ready = false;
        pa_context_set_state_callback(m_context, nullptr, nullptr);
        pa_context_disconnect(m_context);
        pa_context_unref(m_context);
        m_context = nullptr;
    }

    static void stateChanged(pa_context *context, void *self)
    {
        auto *server = static_cast<PulseServer *>(self);
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            // Ready once the server has said what it is: streams are asked for differently.
            if (pa_operation *op = pa_context_get_server_info(context, &PulseServer::named, self))
                pa_operation_unref(op);
            else
                server->named(context, nullptr, self);
            break;
        case PA_CONTEXT_FAILED:
        case PA_CONTEXT_TERMINATED:
            server->lost();
            break;
        default:
            break;
        }
    }

    static void named(pa_context *, const pa_server_info *info, void *self)
    {
        auto *server = static_cast<PulseServer *>(self);
        server->m_pipeWire =
            info && info->server_name && std::strstr(info->server_name, "PipeWire") != nullptr;
        server->m_ready = true;
        server->m_firstAttemptOver = true;
        if (server->m_pipeWire)
            preparePipeWire();
    }

    // The server is not there (any more): try again in a while. The old context goes then too,
    // not inside its own callback.
    void lost()
    {
        m_ready = false;
        m_firstAttemptOver = true;
        if (m_retry)
            return;
        // On the monotonic clock: a clock set back or forward does not delay it.
        m_retry = pa_context_rttime_new(
            m_context, pa_rtclock_now() + ReconnectInterval,
            [](pa_mainloop_api *a, pa_time_event *event, const timeval *, void *self) {
                auto *server = static_cast<PulseServer *>(self);
                a->time_free(event);
                server->m_retry = nullptr;
                server->connect();
            },
            this);
    }

    pa_threaded_mainloop *m_loop = nullptr;
    pa_context *m_context = nullptr;
    pa_time_event *m_retry = nullptr;
    std::atomic<bool> m_ready{false};
    std::atomic<bool> m_firstAttemptOver{false};
    std::atomic<bool> m_pipeWire{false};
};

} // namespace sound
