// SPDX-License-Identifier: GPL-3.0-or-later
#include "SoundGen.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace SoundGen
{

namespace
{

std::string write(const std::string &path, const std::vector<float> &mono, int rate, int channels)
{
    // A path counts as MP3 only if it ends in lowercase ".mp3" and has at least one character
    // before it, so "x.MP3" and ".mp3" both become 16-bit WAV.
    const bool mp3 = path.size() > 4 && path.compare(path.size() - 4, 4, ".mp3") == 0;
    // Copies each mono sample into every channel, interleaved: mono {a, b} with 2 channels gives
    // {a, a, b, b}.
    std::vector<float> frames(mono.size() * size_t(channels));
    for (size_t i = 0; i < mono.size(); ++i)
        for (int c = 0; c < channels; ++c)
            frames[i * size_t(channels) + size_t(c)] = mono[i];
    return writeFrames(path, frames, rate, channels,
                       mp3 ? (SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III)
                           : (SF_FORMAT_WAV | SF_FORMAT_PCM_16));
}

} // namespace

std::string writeFrames(const std::string &path, const std::vector<float> &frames, int sampleRate,
                        int channels, int format)
{
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = channels;
    info.format = format;
    // On success libsndfile fills `info` further; on failure sf_strerror(nullptr) reports why the
    // last open failed.
    SNDFILE *file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return std::string("cannot write ") + path + ": " + sf_strerror(nullptr);
    // A trailing partial frame (a size not divisible by `channels`) is not written.
    const sf_count_t count = sf_count_t(frames.size() / size_t(channels));
    const sf_count_t written = sf_writef_float(file, frames.data(), count);
    // The file is closed before the count is checked, so it is closed on a short write too; an
    // empty return means success.
    sf_close(file);
    if (written != count)
        return "short write to " + path;
    return {};
}

std::vector<float> tone(double frequency, double seconds, int sampleRate)
{
    // The sample count truncates: 1.5 s at 44100 Hz gives 66150 samples. The amplitude is half of
    // full scale.
    std::vector<float> mono(size_t(seconds * sampleRate));
    for (size_t i = 0; i < mono.size(); ++i)
        mono[i] = float(0.5 * std::sin(2.0 * M_PI * frequency * double(i) / sampleRate));
    return mono;
}

std::vector<float> varied(double seconds, int sampleRate)
{
    std::vector<float> mono = tone(440, seconds, sampleRate);
    // A fixed seed, so the noise, and the file made from it, is the same on every run.
    uint32_t noise = 12345;
    const size_t quarter = size_t(sampleRate / 4);
    for (size_t i = 0; i < mono.size(); ++i) {
        // With quarter = 11025 at 44100 Hz, samples 11025–22049, 33075–44099 and so on become
        // noise, and the rest stay the 440 Hz tone.
        if ((i / quarter) % 2 == 1) {
            noise = noise * 1664525u + 1013904223u;
            // The 32-bit state read as signed and divided by 2^31 lies in [-1, 1), scaled to
            // [-0.5, 0.5) to match the tone's level.
            mono[i] = float(int32_t(noise) / 2147483648.0 * 0.5);
        }
    }
    return mono;
}

std::string writeTone(const std::string &path, double frequency, double seconds, int sampleRate,
                      int channels)
{
    return write(path, tone(frequency, seconds, sampleRate), sampleRate, channels);
}

std::string writeAlarm(const std::string &path)
{
    constexpr int Rate = 44100;
    constexpr double Beep = 0.09, Gap = 0.06, Rest = 0.5;
    std::vector<float> mono;
    const auto silence = [&](double seconds) {
        mono.insert(mono.end(), size_t(seconds * Rate), 0.0f);
    };
    for (int burst = 0; burst < 3; ++burst) {
        for (int beep = 0; beep < 4; ++beep) {
            // 0.09 s at 44100 Hz is 3969 samples per beep, and the fade is 220 samples (44100 /
            // 200, truncated).
            const size_t n = size_t(Beep * Rate);
            const size_t fade = Rate / 200; // 5 ms, so the beeps do not click
            for (size_t i = 0; i < n; ++i) {
                const double t = double(i) / Rate;
                // Rises linearly over the first 220 samples, holds at 1, and falls over the last
                // 220: at i = 110 the envelope is 0.5.
                const double envelope =
                    std::min({1.0, double(i) / double(fade), double(n - i) / double(fade)});
                // A 2 kHz tone with a little of its third harmonic: the bright beep of a bedside
                // alarm clock.
                const double v =
                    std::sin(2 * M_PI * 2000 * t) + 0.3 * std::sin(2 * M_PI * 6000 * t);
                // |v| is at most 1.3, so the scaled sample stays within ±0.78 and never clips.
                mono.push_back(float(0.6 * envelope * v));
            }
            // Each beep is followed by 2646 silent samples, and each burst of four by 22050 more.
            silence(Gap);
        }
        silence(Rest);
    }
    return write(path, mono, Rate, 1);
}

} // namespace SoundGen
