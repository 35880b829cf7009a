// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudioSink.h"
#include "sound/SoundDecoder.h"

#include <QString>

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct SRC_STATE_tag;

namespace sound
{

// One open sound file. While it plays, an output pulls it from the decoder on the output's own
// thread, a few milliseconds ahead of the speaker; every member may be called from the
// user-interface thread and none waits for more than it takes to start or drop an output.
// When the output fails (the sound server went away) the sound goes on in real time on a silent
// output, and back to a real one as soon as one is there again.
class SoundDevice final : private FrameSource
{
public:
    enum class Mode { NotReady, Playing, Paused, Stopped };
    using OpenError = SoundDecoder::Error;

    static std::unique_ptr<SoundDevice> open(const QString &path, AudioOutputs outputs,
                                             OpenError *error);
    ~SoundDevice() override;
    SoundDevice(const SoundDevice &) = delete;
    SoundDevice &operator=(const SoundDevice &) = delete;

    QString path() const { return m_path; }
    int sampleRate() const { return m_rate; }
    int64_t lengthMs() const;
    int64_t positionMs() const;
    Mode mode() const;
    // Whether what plays now (or would play now) is heard from a real device.
    bool audible() const;

    // Starts at the current position (from the start when the sound is at its end), or at `ms`.
    void play();
    void playFrom(int64_t ms);
    void pause();
    void resume();
    void stop();
    void seek(int64_t ms);

    // 0 to 1000 each.
    int leftVolume() const;
    int rightVolume() const;
    void setVolume(int left, int right);
    void setChannelOn(bool left, bool on);
    void setMuted(bool muted);
    // 1000 is normal speed.
    int speed() const;
    void setSpeed(int speed);

private:
    SoundDevice(QString path, std::unique_ptr<SoundDecoder> decoder, AudioOutputs outputs);

    // The output's thread.
    int64_t pull(float *out, int64_t count) override;
    void finished() override;
    void failed() override;

    // With m_outputMutex held.
    void startOutput();
    void dropOutput(Mode then);
    void jumpTo(int64_t ms, Mode mode);
    // The watcher's thread: replaces a failed or silent output with a real one when it can.
    void watch();

    int64_t decode(float *out, int64_t count);
    int64_t fileFrameAt(int64_t outputFrame) const;

    const QString m_path;
    const int m_rate;
    const int64_t m_frames;
    const AudioOutputs m_outputs;

    // Held while an output is made, asked or dropped; taken before m_mutex, never inside it.
    mutable std::mutex m_outputMutex;
    std::unique_ptr<AudioOutput> m_output;

    mutable std::mutex m_mutex; // everything below
    std::condition_variable m_wake;
    bool m_outputAudible = false;
    Mode m_mode = Mode::Stopped;
    bool m_quit = false;
    bool m_outputFailed = false;
    int64_t m_position = 0; // the file frame where a stopped or paused sound stands
    int m_left = 1000, m_right = 1000, m_speed = 1000;
    bool m_leftOn = true, m_rightOn = true, m_muted = false;

    // The current output's run: where it started and how its frames map back to the file.
    struct Mark {
        int64_t output; // from this output frame on...
        int64_t file;   // ...the file frame was this...
        int speed;      // ...and moved at this speed
    };
    std::vector<Mark> m_marks;
    int64_t m_pulled = 0;
    std::unique_ptr<SoundDecoder> m_decoder;
    int64_t m_decodeFrame = 0;
    SRC_STATE_tag *m_resampler = nullptr;
    std::unique_ptr<float[]> m_resampleInput;

    std::thread m_watcher;
};

} // namespace sound
