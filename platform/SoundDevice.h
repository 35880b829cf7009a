#pragma once

#include "platform/AudioSink.h"

#include <QString>

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

struct sf_private_tag;
struct SRC_STATE_tag;

namespace platform
{

// One open sound file, decoded a little at a time on a thread of its own and written to an
// audio output. Every member may be called from the user-interface thread; none blocks for
// longer than it takes the player thread to finish one block.
class SoundDevice
{
public:
    enum class Mode { NotReady, Playing, Paused, Stopped };
    enum class OpenError { None, NotFound, NotDecodable };

    static std::unique_ptr<SoundDevice> open(const QString &path, const AudioSinkFactory &sinks,
                                             OpenError *error);
    ~SoundDevice();
    SoundDevice(const SoundDevice &) = delete;
    SoundDevice &operator=(const SoundDevice &) = delete;

    QString path() const { return m_path; }
    int sampleRate() const { return m_rate; }
    int64_t lengthMs() const;
    int64_t positionMs() const;
    Mode mode() const;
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
    SoundDevice(QString path, sf_private_tag *file, int channels, int rate, int64_t frames,
                AudioSinkFactory sinks);
    void jumpTo(int64_t ms, Mode mode);
    void run();
    void jumpLocked(int64_t frame);
    int64_t decode(float *stereo, int64_t frames);
    int64_t fillBlock(float *out, int64_t frames, double ratio);
    void publishPlayedLocked(int64_t pending);

    const QString m_path;
    sf_private_tag *m_file;
    const int m_fileChannels;
    const int m_rate;
    const int64_t m_frames;
    AudioSinkFactory m_sinkFactory;

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;
    Mode m_mode = Mode::Stopped;
    bool m_quit = false;
    bool m_jump = false; // the player thread must restart decoding at m_jumpFrame
    int64_t m_jumpFrame = 0;
    int64_t m_position = 0;                             // the frame of the file being heard now...
    std::chrono::steady_clock::time_point m_positionAt; // ...as of then (unset: not moving)
    int64_t m_positionCap = 0;                          // no further than what has been decoded
    bool m_audible = false;
    int m_left = 1000, m_right = 1000, m_speed = 1000;
    bool m_leftOn = true, m_rightOn = true, m_muted = false;

    // Player thread only: how output frames map back to file frames.
    struct Mark {
        int64_t outputEnd;
        int64_t fileEnd;
    };
    std::deque<Mark> m_marks;
    int64_t m_outputWritten = 0;
    int64_t m_decodeFrame = 0;
    SRC_STATE_tag *m_resampler = nullptr;
    std::unique_ptr<float[]> m_pullBuffer;
    std::vector<float> m_raw; // a block as the file has it, before it is made stereo
    std::unique_ptr<AudioSink> m_sink;

    std::thread m_thread;
};

} // namespace platform
