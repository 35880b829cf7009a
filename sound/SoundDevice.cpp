// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundDevice.h"

#include <samplerate.h>

#include <algorithm>
#include <chrono>

namespace sound
{

namespace
{
// Each time the resampler asks for input, the decoder reads this many frames into m_resampleInput,
// which holds two floats per frame.
constexpr long ResampleFrames = 512;

// Truncates: 1500 ms at 44100 Hz is 1500 * 44100 / 1000 = 66150 frames, and framesToMs turns 66150
// back into 1500.
int64_t msToFrames(int64_t ms, int rate)
{
    return ms * rate / 1000;
}
int64_t framesToMs(int64_t frames, int rate)
{
    return frames * 1000 / rate;
}
} // namespace

std::unique_ptr<SoundDevice> SoundDevice::open(const QString &path, AudioOutputs outputs,
                                               OpenError *error)
{
    // A decoder error reaches the caller through `error`, since OpenError is SoundDecoder::Error.
    auto decoder = SoundDecoder::open(path, error);
    if (!decoder)
        return nullptr;
    return std::unique_ptr<SoundDevice>(
        new SoundDevice(path, std::move(decoder), std::move(outputs)));
}

SoundDevice::SoundDevice(QString path, std::unique_ptr<SoundDecoder> decoder, AudioOutputs outputs)
    : m_path(std::move(path)), m_rate(decoder->rate()), m_frames(decoder->frames()),
      m_outputs(std::move(outputs)), m_decoder(std::move(decoder)),
      m_resampleInput(new float[ResampleFrames * 2])
{
    // Started last, once every member is set. The watcher waits on m_wake for as long as the mode
    // is not Playing, and it starts out Stopped.
    m_watcher = std::thread([this] { watch(); });
}

SoundDevice::~SoundDevice()
{
    {
        // m_quit is set under m_mutex, so the watcher sees it either before it waits or in the
        // notify that follows.
        std::lock_guard lock(m_mutex);
        m_quit = true;
    }
    m_wake.notify_all();
    // Joined before the output goes, so the watcher cannot start a new output after this point.
    // The output is released before the resampler, which pull uses.
    m_watcher.join();
    {
        std::lock_guard lock(m_outputMutex);
        m_output.reset();
    }
    if (m_resampler)
        src_delete(m_resampler);
}

int64_t SoundDevice::lengthMs() const
{
    return framesToMs(m_frames, m_rate);
}

int64_t SoundDevice::positionMs() const
{
    // Locks are taken in the header's order, output first. While playing, the frames the output
    // has made heard are mapped back to a file frame through m_marks.
    std::lock_guard outputLock(m_outputMutex);
    const int64_t heard = m_output ? m_output->heardFrames() : 0;
    std::lock_guard lock(m_mutex);
    if (m_mode != Mode::Playing || !m_output)
        return framesToMs(m_position, m_rate);
    return framesToMs(fileFrameAt(heard), m_rate);
}

SoundDevice::Mode SoundDevice::mode() const
{
    std::lock_guard lock(m_mutex);
    return m_mode;
}

bool SoundDevice::audible() const
{
    {
        std::lock_guard outputLock(m_outputMutex);
        std::lock_guard lock(m_mutex);
        if (m_output && m_mode == Mode::Playing)
            return m_outputAudible && !m_outputFailed;
    }
    // When nothing is playing, the question is whether a real output could be opened now.
    return m_outputs.available();
}

void SoundDevice::play()
{
    std::lock_guard outputLock(m_outputMutex);
    {
        std::lock_guard lock(m_mutex);
        if (m_mode == Mode::Playing)
            return;
    }
    // finished() sets Stopped but leaves its output open, so any output still there is closed
    // before a new one starts.
    dropOutput(Mode::Stopped);
    {
        std::lock_guard lock(m_mutex);
        if (m_position >= m_frames)
            m_position = 0;
        m_mode = Mode::Playing;
    }
    startOutput();
}

void SoundDevice::playFrom(int64_t ms)
{
    jumpTo(ms, Mode::Playing);
}

// Seeking stops the sound, as the media-control interface has it.
void SoundDevice::seek(int64_t ms)
{
    jumpTo(ms, Mode::Stopped);
}

void SoundDevice::jumpTo(int64_t ms, Mode mode)
{
    std::lock_guard outputLock(m_outputMutex);
    // The old output is dropped first; otherwise dropOutput would overwrite the new position with
    // the old one. A negative `ms` clamps to frame 0, and one past the end clamps to m_frames.
    dropOutput(Mode::Stopped);
    {
        std::lock_guard lock(m_mutex);
        m_position = std::clamp<int64_t>(msToFrames(ms, m_rate), 0, m_frames);
        m_mode = mode;
    }
    if (mode == Mode::Playing)
        startOutput();
}

void SoundDevice::pause()
{
    std::lock_guard outputLock(m_outputMutex);
    if (mode() == Mode::Playing)
        dropOutput(Mode::Paused);
}

void SoundDevice::resume()
{
    std::lock_guard outputLock(m_outputMutex);
    {
        std::lock_guard lock(m_mutex);
        if (m_mode != Mode::Paused)
            return;
        m_mode = Mode::Playing;
    }
    startOutput();
}

void SoundDevice::stop()
{
    std::lock_guard outputLock(m_outputMutex);
    if (mode() != Mode::NotReady)
        dropOutput(Mode::Stopped);
}

// Silences the sound where it is heard now and leaves it there, in `then`. A sound that has
// played to its end stays at its end.
void SoundDevice::dropOutput(Mode then)
{
    // With no output, only the mode changes, and m_position stays where it was.
    if (!m_output) {
        std::lock_guard lock(m_mutex);
        if (m_mode != Mode::NotReady)
            m_mode = then;
        return;
    }
    // The heard count has to be read before the output is released. m_mutex is taken only after
    // the output is gone.
    int64_t heard = m_output->heardFrames();
    m_output.reset();
    std::lock_guard lock(m_mutex);
    if (m_mode == Mode::Playing) {
        // A failed output cannot say what it played; go on from what it was given.
        if (m_outputFailed)
            heard = std::max(heard, m_pulled);
        m_position = fileFrameAt(heard);
    }
    m_mode = then;
}

// Starts a new output at m_position.
void SoundDevice::startOutput()
{
    {
        std::lock_guard lock(m_mutex);
        // Everything the output thread reads is reset together. There is one mark at output frame
        // 0, and the resampler drops any input it still holds from the previous run.
        m_decoder->seek(m_position);
        m_decodeFrame = m_position;
        m_pulled = 0;
        m_marks.assign(1, Mark{0, m_position, m_speed});
        m_outputFailed = false;
        if (m_resampler)
            src_reset(m_resampler);
    }
    // m_mutex is not held here, because the new output is given *this as the frame source it pulls
    // from.
    m_output = m_outputs.open(m_rate, *this);
    {
        std::lock_guard lock(m_mutex);
        m_outputAudible = m_output->audible();
    }
    m_wake.notify_all(); // the watcher looks whether this output is one it should replace
}

int64_t SoundDevice::fileFrameAt(int64_t outputFrame) const
{
    // Picks the last mark starting at or before `outputFrame`. With marks {0, 1000, 1000} and
    // {4410, 5410, 500}, output frame 8820 maps to 5410 + 4410 * 500 / 1000 = 7615.
    auto mark = std::upper_bound(m_marks.begin(), m_marks.end(), outputFrame,
                                 [](int64_t frame, const Mark &m) { return frame < m.output; });
    if (mark != m_marks.begin())
        --mark;
    const int64_t file = mark->file + (outputFrame - mark->output) * mark->speed / 1000;
    // The result is capped at what was actually decoded and at the length, so a position never
    // runs ahead of the decoder.
    return std::clamp<int64_t>(file, 0, std::min(m_frames, std::max(mark->file, m_decodeFrame)));
}

void SoundDevice::watch()
{
    constexpr auto Step = std::chrono::milliseconds(5);
    constexpr int StepsBetweenTries = 20; // 100 ms
    std::unique_lock lock(m_mutex);
    int steps = 0;
    while (!m_quit) {
        const bool failed = m_outputFailed;
        // Sleeps until notified unless it is playing on a failed or silent output.
        if (m_mode != Mode::Playing || (!failed && m_outputAudible)) {
            steps = 0;
            m_wake.wait(lock);
            continue;
        }
        // Playing, but not to be heard: at once after a failure, otherwise as soon as a real
        // output is there again.
        lock.unlock();
        std::this_thread::sleep_for(Step);
        const bool retry = failed || (++steps % StepsBetweenTries == 0 && m_outputs.available());
        if (retry) {
            std::lock_guard outputLock(m_outputMutex);
            if (mode() == Mode::Playing) {
                // Keeps playing: the position moves to what was heard, and a new output opens
                // there.
                dropOutput(Mode::Playing);
                startOutput();
            }
        }
        lock.lock();
    }
}

int64_t SoundDevice::pull(float *out, int64_t count)
{
    std::lock_guard lock(m_mutex);
    if (m_speed != m_marks.back().speed) {
        const Mark mark{m_pulled, fileFrameAt(m_pulled), m_speed};
        // A speed change that comes before any frame is pulled at the old speed replaces that mark
        // rather than adding an empty one.
        if (m_marks.back().output == m_pulled)
            m_marks.back() = mark;
        else
            m_marks.push_back(mark);
    }
    int64_t n = 0;
    if (m_speed == 1000) {
        n = decode(out, count);
    } else {
        if (!m_resampler) {
            int error = 0;
            // Made on the first pull at a speed other than 1000. Its callback runs inside
            // src_callback_read while m_mutex is still held, and decodes stereo frames.
            m_resampler = src_callback_new(
                [](void *self, float **data) -> long {
                    auto *device = static_cast<SoundDevice *>(self);
                    *data = device->m_resampleInput.get();
                    return long(device->decode(*data, ResampleFrames));
                },
                SRC_SINC_FASTEST, 2, &error, this);
        }
        // The ratio is output frames per input frame. At speed 2000 the ratio is 0.5, so the file
        // moves twice as fast.
        n = m_resampler ? std::max<long>(
                              0, src_callback_read(m_resampler, 1000.0 / m_speed, long(count), out))
                        : decode(out, count); // normal speed rather than not at all
    }
    // Volume is applied after resampling. A value of 1000 gives a gain of 1.0, and a muted or
    // switched-off side gives 0.
    const float left = m_muted || !m_leftOn ? 0.0f : float(m_left) / 1000.0f;
    const float right = m_muted || !m_rightOn ? 0.0f : float(m_right) / 1000.0f;
    for (int64_t i = 0; i < n; ++i) {
        out[2 * i] *= left;
        out[2 * i + 1] *= right;
    }
    // Output frames handed out. Marks and positions are measured in these frames.
    m_pulled += n;
    return n;
}

int64_t SoundDevice::decode(float *out, int64_t count)
{
    const int64_t n = m_decoder->readStereo(out, count);
    // The decoder's read position in file frames, which fileFrameAt uses as its cap.
    m_decodeFrame += n;
    return n;
}

// The end: the sound stays open, at its length, until closed or played again.
void SoundDevice::finished()
{
    std::lock_guard lock(m_mutex);
    // Only a playing sound moves to its end; a sound that was stopped or paused meanwhile keeps
    // its position.
    if (m_mode == Mode::Playing) {
        m_mode = Mode::Stopped;
        m_position = m_frames;
    }
}

void SoundDevice::failed()
{
    {
        std::lock_guard lock(m_mutex);
        m_outputFailed = true;
    }
    // Wakes the watcher so it replaces the failed output after a single 5 ms step.
    m_wake.notify_all();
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
    // Takes effect at the next pull, which records a mark so that positions map correctly across
    // the change.
    m_speed = speed;
}

} // namespace sound
