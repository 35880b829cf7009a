#pragma once

#include <string>

// Sounds the project makes itself: the default alarm and test tones.
namespace SoundGen
{

// The format follows the extension: ".mp3" is MPEG layer III, anything else 16-bit WAV.
// Returns an error text, empty on success.
std::string writeTone(const std::string &path, double frequency, double seconds,
                      int sampleRate = 44100, int channels = 1);

// The program's own alarm: bursts of four short, bright beeps, about 2.4 s in all.
std::string writeAlarm(const std::string &path);

} // namespace SoundGen
