#include "SoundDevice.h"

#include <QFileInfo>

#include <samplerate.h>
#include <sndfile.h>

#include <algorithm>
#include <vector>

namespace platform
{

namespace
{
constexpr int64_t BlockFrames = 4096; // about 93 ms at 44.1 kHz
constexpr int64_t PullFrames = 512;

int64_t msToFrames(int64_t ms, int rate)
{
    return ms * rate / 1000;
}
int64_t framesToMs(int64_t frames, int rate)
{
    return frames * 1000 / rate;
}
} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open(const QString &path, const AudioSinkFactory &sinks,
                                               OpenError *error)
{
    *error = OpenError::None;
    const QFileInfo info(path);
    if (!info.isFile()) {
        *error = OpenError::NotFound;
        return nullptr;
    }
    SF_INFO sf{};
    SNDFILE *file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &sf);
    if (!file || sf.channels < 1 || sf.samplerate < 1 || sf.frames < 0) {
        if (file)
            sf_close(file);
        *error = OpenError::NotDecodable;
        return nullptr;
    }
    // libsndfile has the length from the header (or, for MP3, from its info frame or an
    // estimate); nothing is decoded here.
    return std::unique_ptr<SoundDevice>(
        new SoundDevice(path, file, sf.channels, sf.samplerate, sf.frames, sinks));
}

SoundDevice::SoundDevice(QString path, SNDFILE *file, int channels, int rate, int64_t frames,
                         AudioSinkFactory sinks)
    : m_path(std::move(path)), m_file(file), m_fileChannels(channels), m_rate(rate),
      m_frames(frames), m_sinkFactory(std::move(sinks)), m_pullBuffer(new float[PullFrames * 2])
{
    m_sink = m_sinkFactory(m_rate);
    m_audible = m_sink->audible();
    m_marks.push_back({0, 0});
    m_thread = std::thread([this] { run(); });
}

SoundDevice::~SoundDevice()
{
    {
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    m_thread.join();
    m_sink.reset();
    if (m_resampler)
        src_delete(m_resampler);
    sf_close(m_file);
}

int64_t SoundDevice::lengthMs() const
{
    return framesToMs(m_frames, m_rate);
}

int64_t SoundDevice::positionMs() const
{
    std::lock_guard lock(m_mutex);
    int64_t frame = m_position;
    // Between two blocks the position moves on with the clock.
    if (m_mode == Mode::Playing && m_positionAt != std::chrono::steady_clock::time_point()) {
        const auto us = std::chrono::duration_cast<std::chrono::microseconds>(
                            std::chrono::steady_clock::now() - m_positionAt)
                            .count();
        frame = std::min(m_positionCap, frame + us * m_rate / 1000000 * m_speed / 1000);
    }
    return framesToMs(frame, m_rate);
}

SoundDevice::Mode SoundDevice::mode() const
{
    std::lock_guard lock(m_mutex);
    return m_mode;
}

bool SoundDevice::audible() const
{
    std::lock_guard lock(m_mutex);
    return m_audible;
}

void SoundDevice::play()
{
    std::lock_guard lock(m_mutex);
    if (m_mode == Mode::Playing)
        return;
    if (m_position >= m_frames) {
        m_jump = true;
        m_jumpFrame = 0;
        m_position = 0;
        m_positionAt = {};
    }
    m_mode = Mode::Playing;
    m_wake.notify_all();
}

void SoundDevice::playFrom(int64_t ms)
{
    jumpTo(ms, Mode::Playing);
}

// Asks the player thread to go on from `ms`, in `mode`; the position reads as `ms` at once.
void SoundDevice::jumpTo(int64_t ms, Mode mode)
{
    std::lock_guard lock(m_mutex);
    m_jump = true;
    m_jumpFrame = std::clamp<int64_t>(msToFrames(ms, m_rate), 0, m_frames);
    m_position = m_jumpFrame;
    m_positionAt = {};
    m_mode = mode;
    m_wake.notify_all();
}

void SoundDevice::pause()
{
    std::lock_guard lock(m_mutex);
    if (m_mode == Mode::Playing)
        m_mode = Mode::Paused;
    m_wake.notify_all();
}

void SoundDevice::resume()
{
    std::lock_guard lock(m_mutex);
    if (m_mode == Mode::Paused)
        m_mode = Mode::Playing;
    m_wake.notify_all();
}

void SoundDevice::stop()
{
    std::lock_guard lock(m_mutex);
    if (m_mode != Mode::NotReady)
        m_mode = Mode::Stopped;
    m_wake.notify_all();
}

// Seeking stops the sound, as the media-control interface has it.
void SoundDevice::seek(int64_t ms)
{
    jumpTo(ms, Mode::Stopped);
}

int SoundDevice::leftVolume() const
{
    std::lock_guard lock(m_mutex);
    return m_left;
}

int SoundDevice::rightVolume() const
{
    std::lock_guard lock(m_mutex);
    return m_right;
}

void SoundDevice::setVolume(int left, int right)
{
    std::lock_guard lock(m_mutex);
    m_left = left;
    m_right = right;
}

void SoundDevice::setChannelOn(bool left, bool on)
{
    std::lock_guard lock(m_mutex);
    (left ? m_leftOn : m_rightOn) = on;
}

void SoundDevice::setMuted(bool muted)
{
    std::lock_guard lock(m_mutex);
    m_muted = muted;
}

int SoundDevice::speed() const
{
    std::lock_guard lock(m_mutex);
    return m_speed;
}

void SoundDevice::setSpeed(int speed)
{
    std::lock_guard lock(m_mutex);
    m_speed = speed;
}

// Player thread. Decoding and writing happen outside the lock; every state change is made
// under it and picked up at the top of the loop.
void SoundDevice::run()
{
    std::vector<float> block(BlockFrames * 2);
    std::unique_lock lock(m_mutex);
    bool settled = true; // the output holds nothing that should not be heard
    while (!m_quit) {
        if (m_jump) {
            m_jump = false;
            jumpLocked(m_jumpFrame);
            settled = true;
        }
        if (m_mode != Mode::Playing) {
            if (!settled) {
                // Paused or stopped: keep the frame being heard right now, drop the rest, and
                // carry on from exactly there.
                publishPlayedLocked(m_sink->pendingFrames());
                jumpLocked(m_position);
                settled = true;
            }
            m_wake.wait(lock);
            continue;
        }
        settled = false;
        const bool silent = m_muted;
        const float left = silent || !m_leftOn ? 0.0f : float(m_left) / 1000.0f;
        const float right = silent || !m_rightOn ? 0.0f : float(m_right) / 1000.0f;
        const double ratio = 1000.0 / double(m_speed);
        lock.unlock();

        const int64_t n = fillBlock(block.data(), BlockFrames, ratio);
        if (n > 0) {
            for (int64_t i = 0; i < n; ++i) {
                block[2 * i] *= left;
                block[2 * i + 1] *= right;
            }
            if (!m_sink->write(block.data(), n)) {
                // The sound server went away. Keep real time on the silent output, so the
                // sound still ends, repeats and reports its position as it would; sysinfo
                // now says no device can be heard.
                m_sink = openSilentSink(m_rate);
                m_sink->write(block.data(), n);
                std::lock_guard relock(m_mutex);
                m_audible = false;
            }
        } else {
            m_sink->drain();
        }

        lock.lock();
        if (m_jump)
            continue; // a new position was asked for while this block played
        if (n > 0) {
            m_outputWritten += n;
            m_marks.push_back({m_outputWritten, m_decodeFrame});
            publishPlayedLocked(m_sink->pendingFrames());
        } else if (m_mode == Mode::Playing) {
            // The end: the sound stays open, at its length, until closed or played again.
            m_mode = Mode::Stopped;
            m_position = m_frames;
            jumpLocked(m_frames);
            settled = true;
        }
    }
}

void SoundDevice::jumpLocked(int64_t frame)
{
    m_sink->flush();
    sf_seek(m_file, frame, SEEK_SET);
    m_decodeFrame = frame;
    m_position = frame;
    m_positionAt = {};
    m_outputWritten = 0;
    m_marks.clear();
    m_marks.push_back({0, frame});
    if (m_resampler)
        src_reset(m_resampler);
}

void SoundDevice::publishPlayedLocked(int64_t pending)
{
    const int64_t heard = std::max<int64_t>(0, m_outputWritten - pending);
    while (m_marks.size() > 1 && m_marks[1].outputEnd <= heard)
        m_marks.pop_front();
    const Mark &from = m_marks.front();
    int64_t frame = from.fileEnd;
    if (m_marks.size() > 1) {
        const Mark &to = m_marks[1];
        frame += (heard - from.outputEnd) * (to.fileEnd - from.fileEnd) /
                 std::max<int64_t>(1, to.outputEnd - from.outputEnd);
    }
    m_position = std::clamp<int64_t>(frame, 0, m_frames);
    m_positionAt = std::chrono::steady_clock::now();
    m_positionCap = std::max(m_position, m_decodeFrame);
}

int64_t SoundDevice::decode(float *stereo, int64_t frames)
{
    if (m_fileChannels == 2) {
        const int64_t n = std::max<int64_t>(0, sf_readf_float(m_file, stereo, frames));
        m_decodeFrame += n;
        return n;
    }
    // Other channel counts are read into a buffer kept between blocks, then made stereo.
    m_raw.resize(size_t(frames * m_fileChannels));
    const int64_t n = std::max<int64_t>(0, sf_readf_float(m_file, m_raw.data(), frames));
    for (int64_t i = 0; i < n; ++i) {
        const float *f = &m_raw[size_t(i * m_fileChannels)];
        stereo[2 * i] = f[0];
        stereo[2 * i + 1] = m_fileChannels == 1 ? f[0] : f[1];
    }
    m_decodeFrame += n;
    return n;
}

int64_t SoundDevice::fillBlock(float *out, int64_t frames, double ratio)
{
    if (ratio == 1.0)
        return decode(out, frames);
    if (!m_resampler) {
        int error = 0;
        m_resampler = src_callback_new(
            [](void *self, float **data) -> long {
                auto *device = static_cast<SoundDevice *>(self);
                *data = device->m_pullBuffer.get();
                return long(device->decode(*data, PullFrames));
            },
            SRC_SINC_FASTEST, 2, &error, this);
        if (!m_resampler)
            return decode(out, frames); // plays at normal speed rather than not at all
    }
    return std::max<long>(0, src_callback_read(m_resampler, ratio, long(frames), out));
}

} // namespace platform
