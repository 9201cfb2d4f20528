#pragma once

#include <string>

#include "synth/score.h"

namespace kestrum::synth {

// Plays the score in its room, at its loudness or as near as the peaks allow. What rings on past
// the end of a loop is added to its beginning, so that the seam is like any other moment.
Samples Render(const Score& score);

// The bytes of a 16-bit mono WAV file.
std::string EncodeWav(const Samples& samples);

}  // namespace kestrum::synth
