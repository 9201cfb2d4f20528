#pragma once

#include <istream>
#include <vector>

#include "synth/instruments.h"

namespace kestrum::synth {

// A sound as written in a .score file; docs/sounds.md gives the notation.
struct Score {
  std::vector<Note> notes;
  // Of the longest track, in seconds.
  double length = 0;
  bool loops = false;
  // Of the loudest tenth of a second, in decibels from full scale.
  double loudness = -20;
  // Seconds for the reverberation to fall by 60 dB, and its level beside the dry sound.
  double roomDecay = 0.5;
  double roomLevel = 0;
};

// Throws std::runtime_error, naming the line.
Score ReadScore(std::istream& text);

}  // namespace kestrum::synth
