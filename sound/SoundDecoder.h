// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

namespace sound
{

// A sound file opened for decoding: MPEG audio through libmpg123 (so its length and seeks are
// exact whatever its headers say), everything else through libsndfile.
class SoundDecoder
{
public:
    enum class Error { None, NotFound, NotDecodable };

    static std::unique_ptr<SoundDecoder> open(const QString &path, Error *error);
    virtual ~SoundDecoder() = default;

    int channels() const { return m_channels; }
    int rate() const { return m_rate; }
    int64_t frames() const { return m_frames; }

    // Reads up to `count` frames as stereo (a mono file is doubled, more channels are mixed
    // down); fewer at the end of the sound.
    int64_t readStereo(float *out, int64_t count);
    // Sample-exact.
    virtual void seek(int64_t frame) = 0;

protected:
    SoundDecoder(int channels, int rate, int64_t frames)
        : m_channels(channels), m_rate(rate), m_frames(frames)
    {
    }
    // Reads up to `count` frames of the file's own channels, interleaved.
    virtual int64_t read(float *out, int64_t count) = 0;

private:
    const int m_channels;
    const int m_rate;
    const int64_t m_frames;
    std::unique_ptr<float[]> m_raw; // a block as the file has it, before it is made stereo
    std::vector<float> m_gains;
};

// How much of each of `channels` channels (in the WAV order: front left and right, centre,
// low-frequency, back or side left and right, ...) goes to the left and to the right, two
// numbers per channel: no channel is lost, and a full-scale signal cannot clip.
std::vector<float> stereoGains(int channels);
void mixToStereo(const float *in, int channels, const float *gains, float *out, int64_t count);

} // namespace sound
