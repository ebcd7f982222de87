// The WAVE file form of a sound: RIFF, PCM, 16-bit, mono.
#pragma once

#include "resources/generators/synth/synth.h"

#include <cstdint>
#include <vector>

namespace falbrin::synth {

/// The bytes of a 16-bit PCM mono WAVE file of the buffer (samples clipped to -1..1).
std::vector<std::uint8_t> EncodeWave(const Buffer& samples, int sampleRate = kSampleRate);

}  // namespace falbrin::synth
