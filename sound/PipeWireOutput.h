// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sound/AudioSink.h"

#include <memory>

namespace sound
{

// A playback stream in PipeWire's own protocol, for when the sound server is PipeWire: its
// PulseAudio service wakes on every cycle of the graph for each stream that speaks PulseAudio's
// protocol, so a stream of its own costs the server what a player of PipeWire's costs.
// None when PipeWire cannot be reached; the caller then plays through PulseAudio's protocol.
std::unique_ptr<AudioOutput> openPipeWireOutput(int sampleRate, FrameSource &source);
// Connects to PipeWire ahead of the first stream, so that no caller waits for it.
void preparePipeWire();

} // namespace sound
