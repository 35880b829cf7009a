// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

// Sounds the project makes itself: the default alarm and test tones.
namespace SoundGen
{

// The format follows the extension: ".mp3" is MPEG layer III, anything else 16-bit WAV.
// Returns an error text, empty on success.
std::string writeTone(const std::string &path, double frequency, double seconds,
                      int sampleRate = 44100, int channels = 1);

// `frames` interleaved frames of `channels` channels, in a libsndfile format (SF_FORMAT_...).
std::string writeFrames(const std::string &path, const std::vector<float> &frames, int sampleRate,
                        int channels, int format);

// A tone, one channel.
std::vector<float> tone(double frequency, double seconds, int sampleRate);
// Loud all through, but alternately plain (a tone) and busy (noise) every quarter second, so a
// variable-bit-rate encoder varies the size of its frames.
std::vector<float> varied(double seconds, int sampleRate);

// The program's own alarm: bursts of four short, bright beeps, about 2.4 s in all.
std::string writeAlarm(const std::string &path);

} // namespace SoundGen
