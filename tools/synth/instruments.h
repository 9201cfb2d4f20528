#pragma once

#include <cmath>
#include <string_view>
#include <vector>

namespace kestrum::synth {

inline constexpr int kSampleRate = 44100;

using Samples = std::vector<float>;

inline size_t SampleCount(double seconds) {
  return static_cast<size_t>(std::lround(seconds * kSampleRate));
}

struct Instrument;

// Null for an unknown name.
const Instrument* FindInstrument(std::string_view name);

struct Note {
  const Instrument* instrument = nullptr;
  // In seconds.
  double start = 0;
  double length = 0;
  // In hertz; the pitch slides from one to the other over the note's length.
  double pitch = 0;
  double endPitch = 0;
  double gain = 1;
};

// Adds the note, with its ring, to `track`, which grows to hold it.
void PlayNote(const Note& note, Samples& track);

}  // namespace kestrum::synth
