// SPDX-License-Identifier: GPL-3.0-or-later
#include "OutputLevel.h"

#include "sound/PulseServer.h"

#include <memory>

namespace sound
{

// Asks the server for its information, then from inside that callback asks for the default sink by
// name, and waits on this thread until the chain is over or `timeoutMs` has passed. Each step
// keeps the request in flight in `operation` so that a timeout can cancel whichever step is
// pending.
OutputCheck checkDefaultOutput(int timeoutMs)
{
    // `done` is set by whichever callback ends the chain, and read by the wait below under the
    // lock.
    struct Query {
        OutputCheck result;
        bool done = false;
        pa_operation *operation = nullptr;
    };
    auto query = std::make_shared<Query>();
    PulseServer &server = PulseServer::instance();
    // ready() waits up to about a second for the first connection attempt; with no server, the
    // result keeps `server` false.
    if (!server.ready())
        return query->result;
    {
        PulseServer::Lock lock;
        pa_context *context = server.readyContext();
        if (!context)
            return query->result;
        query->result.server = true;
        query->operation = pa_context_get_server_info(
            context,
            [](pa_context *c, const pa_server_info *info, void *data) {
                auto *q = static_cast<Query *>(data);
                // The server-info request is over once its callback runs, so it is released here,
                // and a timeout will not try to cancel it.
                pa_operation_unref(q->operation);
                q->operation = nullptr;
                if (!info || !info->default_sink_name) {
                    q->done = true;
                    return;
                }
                // Chained from inside the callback: `operation` now names the sink lookup, so a
                // timeout cancels that step instead.
                q->operation = pa_context_get_sink_info_by_name(
                    c, info->default_sink_name,
                    [](pa_context *, const pa_sink_info *sink, int eol, void *data) {
                        auto *q = static_cast<Query *>(data);
                        if (sink) {
                            q->result.known = true;
                            q->result.outputName = QString::fromUtf8(
                                sink->description ? sink->description : sink->name);
                            q->result.muted = sink->mute != 0;
                            // What PulseAudio and PipeWire call their output when there
                            // is no card.
                            q->result.dummy = qstrcmp(sink->name, "auto_null") == 0;
                            q->result.unplugged =
                                sink->active_port &&
                                sink->active_port->available == PA_PORT_AVAILABLE_NO;
                            // This takes the loudest channel and rounds to the nearest percent of
                            // PA_VOLUME_NORM. For example, 32768 gives (3276800 + 32768) / 65536 =
                            // 50. The 64-bit product keeps volumes above normal from overflowing.
                            q->result.volumePercent =
                                int((uint64_t(pa_cvolume_max(&sink->volume)) * 100 +
                                     PA_VOLUME_NORM / 2) /
                                    PA_VOLUME_NORM);
                        }
                        // A nonzero `eol` ends the listing. If no sink came before it, `known`
                        // stays false.
                        if (eol) {
                            pa_operation_unref(q->operation);
                            q->operation = nullptr;
                            q->done = true;
                        }
                    },
                    q);
                // The sink lookup could not be sent, so the answer ends with `server` true and
                // `known` false.
                if (!q->operation)
                    q->done = true;
            },
            query.get());
        if (!query->operation)
            return query->result;
    }
    // The lock is needed because `done` is written on the connection's thread.
    const bool answered = pollFor(timeoutMs, [&] {
        PulseServer::Lock lock;
        return query->done;
    });
    PulseServer::Lock lock;
    // On timeout the pending step is cancelled so its callback no longer runs, and the answer is
    // marked as not known.
    if (!answered && query->operation) {
        pa_operation_cancel(query->operation);
        pa_operation_unref(query->operation);
        query->operation = nullptr;
        query->result.known = false;
    }
    return query->result;
}

namespace
{

// Uses the same rounding as in checkDefaultOutput: the loudest channel, to the nearest percent of
// normal.
int percentOf(const pa_cvolume &volume)
{
    return int((uint64_t(pa_cvolume_max(&volume)) * 100 + PA_VOLUME_NORM / 2) / PA_VOLUME_NORM);
}

} // namespace

// What a raise found and did, shared with the server's callbacks (which may come after the
// OutputRaise that asked is gone). Touched only with the connection's lock held.
struct OutputRaise::State {
    bool busy = false;       // a raise or a restore is under way
    bool raised = false;     // the output is ours to put back
    bool raiseAfter = false; // a ring began while its output was being put back
    // The index of the raised output, which restore() looks up again by index.
    uint32_t sink = PA_INVALID_INDEX;
    int wasMuted = 0;
    pa_cvolume was{}; // as the user had it
    pa_cvolume set{}; // as the alarm set it
    int floorPercent = 0;
    int targetPercent = 100;
    // The request in flight, which is cancelled when a restore overtakes a raise.
    pa_operation *operation = nullptr;
    // Called by finish() on the connection's thread with the lock held.
    OutputRaise::Done done;
};

namespace
{

using State = std::shared_ptr<OutputRaise::State>;

// Keeps the state alive for one callback; the callback takes it back.
void *hold(const State &state)
{
    // A heap copy of the shared pointer travels as the callback's `data`. Each hold() is paired
    // with one take() in the callback that ends that request.
    return new State(state);
}
State take(void *data)
{
    State *held = static_cast<State *>(data);
    State state = *held;
    delete held;
    return state;
}

void finish(const State &s, const QString &what)
{
    if (s->operation) {
        pa_operation_unref(s->operation);
        s->operation = nullptr;
    }
    s->busy = false;
    if (s->done)
        s->done(what);
}

// Called once per sink and then once with `eol`. Only the `eol` call releases the held state; the
// earlier calls copy it.
void sinkToRaise(pa_context *c, const pa_sink_info *sink, int eol, void *data)
{
    if (eol) {
        State s = take(data);
        if (s->busy && !s->raised)
            finish(s, QString());
        return;
    }
    State s = *static_cast<State *>(data);
    if (!sink || s->raised)
        return;
    // For example, with a floor of 30, a sink at 20 % is quiet and gets raised, while one at 40 %
    // and unmuted is left as it is.
    const bool quiet = percentOf(sink->volume) < s->floorPercent;
    if (!sink->mute && !quiet)
        return;
    s->raised = true;
    s->sink = sink->index;
    s->wasMuted = sink->mute;
    s->was = sink->volume;
    s->set = sink->volume;
    // All channels get the target level: 80 % sets each to 65536 × 80 / 100 = 52428. When the
    // output is only muted, its volume and balance are kept and it is just unmuted.
    if (quiet)
        pa_cvolume_set(&s->set, sink->volume.channels,
                       pa_volume_t(uint64_t(PA_VOLUME_NORM) * uint64_t(s->targetPercent) / 100));
    // These requests are released at once, and their results are not waited for.
    pa_operation_unref(pa_context_set_sink_mute_by_index(c, sink->index, 0, nullptr, nullptr));
    pa_operation_unref(
        pa_context_set_sink_volume_by_index(c, sink->index, &s->set, nullptr, nullptr));
    // For a muted sink at 20 %, this builds: the output "X" was muted and at 20 %.
    QString what = QStringLiteral("the output \"%1\"")
                       .arg(QString::fromUtf8(sink->description ? sink->description : sink->name));
    what += sink->mute ? QStringLiteral(" was muted") : QString();
    if (quiet)
        what += QStringLiteral("%1 at %2 %")
                    .arg(sink->mute ? QStringLiteral(" and") : QStringLiteral(" was"))
                    .arg(percentOf(sink->volume));
    // It finishes here rather than at `eol`; because `raised` is now set, the `eol` call does not
    // finish a second time.
    finish(s, what);
}

// Server info arrives in a single call, so the held state is taken back here.
void serverToRaise(pa_context *c, const pa_server_info *info, void *data)
{
    State s = take(data);
    pa_operation_unref(s->operation);
    s->operation = nullptr;
    if (!info || !info->default_sink_name) {
        finish(s, QString());
        return;
    }
    s->operation =
        pa_context_get_sink_info_by_name(c, info->default_sink_name, sinkToRaise, hold(s));
    if (!s->operation)
        finish(s, QString());
}

// Asks for the default output, to raise it.
void startRaise(pa_context *c, const State &s)
{
    s->busy = true;
    s->operation = pa_context_get_server_info(c, serverToRaise, hold(s));
    if (!s->operation)
        s->busy = false;
}

// A restore is over: a ring that began meanwhile gets its output raised now.
void restored(pa_context *c, const State &s, const QString &what)
{
    // The owner is told first, then a deferred raise starts.
    finish(s, what);
    if (s->raiseAfter) {
        s->raiseAfter = false;
        startRaise(c, s);
    }
}

void sinkToRestore(pa_context *c, const pa_sink_info *sink, int eol, void *data)
{
    // If `raised` is still set at the end of the listing, the sink was never listed, meaning it no
    // longer exists.
    if (eol) {
        State s = take(data);
        // No such output any more: nothing to put back. (Once put back, a raise may be under
        // way already, and is its own.)
        if (s->busy && s->raised) {
            s->raised = false;
            restored(c, s, QString());
        }
        return;
    }
    State s = *static_cast<State *>(data);
    if (!sink || !s->raised)
        return;
    // This is cleared before anything else so that the `eol` call that follows does nothing more.
    s->raised = false;
    // The user turned it meanwhile: theirs stays.
    if (!pa_cvolume_equal(&sink->volume, &s->set) || sink->mute) {
        restored(c, s, QString());
        return;
    }
    pa_operation_unref(
        pa_context_set_sink_volume_by_index(c, sink->index, &s->was, nullptr, nullptr));
    pa_operation_unref(
        pa_context_set_sink_mute_by_index(c, sink->index, s->wasMuted, nullptr, nullptr));
    restored(c, s, QStringLiteral("put back"));
}

} // namespace

OutputRaise::OutputRaise() : m_state(std::make_shared<State>()) {}

// This waits up to 500 ms for the put-back. It then drops `done` so that callbacks arriving later,
// which still hold the state, call nothing of this object.
OutputRaise::~OutputRaise()
{
    restoreNow(500);
    PulseServer::Lock lock;
    m_state->done = nullptr;
}

void OutputRaise::setDone(Done done)
{
    PulseServer::Lock lock;
    m_state->done = std::move(done);
}

void OutputRaise::raise(int floorPercent, int targetPercent)
{
    PulseServer &server = PulseServer::instance();
    PulseServer::Lock lock;
    pa_context *context = server.readyContext();
    if (!context)
        return;
    // These are stored even when the raise is deferred, so the later raise uses the latest values.
    m_state->floorPercent = floorPercent;
    m_state->targetPercent = targetPercent;
    // The output of the ring before is still being put back: raised again once it is.
    if (m_state->busy && m_state->raised) {
        m_state->raiseAfter = true;
        return;
    }
    // `busy` alone means a raise is under way; `raised` alone means the output is already up.
    // Either way, nothing new is started.
    if (m_state->busy || m_state->raised)
        return;
    startRaise(context, m_state);
}

void OutputRaise::restore()
{
    PulseServer &server = PulseServer::instance();
    PulseServer::Lock lock;
    pa_context *context = server.readyContext();
    // Any deferred raise is dropped whenever a restore is asked for.
    m_state->raiseAfter = false;
    if (!context || !m_state->raised)
        return;
    m_state->busy = true;
    if (m_state->operation) { // a raise still under way is overtaken
        pa_operation_cancel(m_state->operation);
        pa_operation_unref(m_state->operation);
    }
    m_state->operation =
        pa_context_get_sink_info_by_index(context, m_state->sink, sinkToRestore, hold(m_state));
    if (!m_state->operation)
        m_state->busy = false;
}

bool OutputRaise::restoreNow(int timeoutMs)
{
    restore();
    // If nothing was raised, restore() returns at once with `busy` false, so this returns true
    // immediately.
    return pollFor(timeoutMs, [this] {
        PulseServer::Lock lock;
        return !m_state->busy;
    });
}

bool OutputRaise::raised() const
{
    PulseServer::Lock lock;
    return m_state->raised;
}

} // namespace sound
