#include "synth/instruments.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <random>

namespace kestrum::synth {

struct Instrument {
  // A sine wave at a multiple of the note's pitch.
  struct Partial {
    double ratio;
    double level;
    // Seconds to fall by 60 dB.
    double decay;
  };

  std::string_view name;
  // Seconds to fade in, and to fade out once the note's length is over.
  double attack;
  double release;
  std::vector<Partial> partials;
  // The level of a band of noise around the note's pitch.
  double breath = 0;
};

namespace {

using std::numbers::pi;

constexpr double kHeld = 1000;
constexpr double kHighestPartial = 12000;
// A slide is tuned anew this often.
constexpr size_t kSlideSamples = 16;

// A struck tine or bar has overtones that are not whole multiples, and that die first. Pairs of
// nearly equal ratios beat slowly, which warms a held tone.
const Instrument kInstruments[] = {
    {"kalimba", 0.003, 1.8, {{1, 1, 2.8}, {2, 0.12, 1.1}, {3, 0.04, 0.5}, {5.9, 0.1, 0.16}}},
    {"musicbox", 0.002, 1.6, {{1, 1, 2.2}, {1.003, 0.25, 2.2}, {2, 0.15, 1}, {4.1, 0.08, 0.35}}},
    {"bell", 0.002, 1.5, {{1, 1, 1.8}, {1.004, 0.3, 1.8}, {2.76, 0.2, 0.7}, {5.4, 0.06, 0.3}}},
    {"marimba", 0.002, 0.5, {{1, 1, 0.6}, {3.98, 0.22, 0.14}, {9.2, 0.04, 0.05}}},
    {"wood", 0.001, 0.1, {{1, 1, 0.11}, {2.57, 0.3, 0.05}, {4.3, 0.1, 0.025}}},
    {"bubble", 0.006, 0.07, {{1, 1, 0.4}, {2, 0.1, 0.15}}},
    {"harp", 0.006, 1.2, {{1, 1, 2.6}, {2, 0.35, 1.5}, {3, 0.14, 0.8}, {4, 0.05, 0.45}}},
    {"bass", 0.02, 0.35, {{1, 1, 7}, {2, 0.5, 4}, {3, 0.18, 2}, {4, 0.05, 1}}},
    {"flute", 0.025, 0.09, {{1, 1, kHeld}, {2, 0.14, kHeld}, {3, 0.05, kHeld}}, 0.03},
    {"pad",
     0.7,
     0.9,
     {{1, 1, kHeld},
      {1.003, 0.35, kHeld},
      {1.997, 0.22, kHeld},
      {2.004, 0.12, kHeld},
      {3.002, 0.07, kHeld}}},
    {"air", 0.12, 0.18, {}, 1},
    {"brush", 0.03, 0.07, {}, 1},
};

double PitchAt(const Note& note, size_t sample) {
  const double progress = std::min(static_cast<double>(sample) / kSampleRate / note.length, 1.0);
  return note.pitch * std::pow(note.endPitch / note.pitch, progress);
}

void AddPartial(const Note& note, const Instrument::Partial& partial, Samples& tone) {
  if (std::max(note.pitch, note.endPitch) * partial.ratio > kHighestPartial) return;
  const double shrink = std::pow(0.001, 1 / (partial.decay * kSampleRate));
  std::complex<double> phasor = partial.level;
  std::complex<double> turn;
  for (size_t i = 0; i < tone.size(); ++i) {
    if (i == 0 || (note.endPitch != note.pitch && i % kSlideSamples == 0)) {
      turn = std::polar(shrink, 2 * pi * PitchAt(note, i) * partial.ratio / kSampleRate);
    }
    tone[i] += static_cast<float>(phasor.imag());
    phasor *= turn;
  }
}

// White noise through two state-variable band-pass filters in a row.
void AddBreath(const Note& note, Samples& tone) {
  constexpr double kWidth = 0.6;
  constexpr double kMakeUpGain = 3;
  // The standard fixes this generator's output, so every build makes the same sound.
  std::minstd_rand random(static_cast<unsigned>(SampleCount(note.start)) + 1);
  struct {
    double low = 0;
    double band = 0;
  } stages[2];
  for (size_t i = 0; i < tone.size(); ++i) {
    const double tuning = std::min(2 * std::sin(pi * PitchAt(note, i) / kSampleRate), 1.0);
    double signal = 2.0 * static_cast<double>(random()) / std::minstd_rand::max() - 1;
    for (auto& [low, band] : stages) {
      low += tuning * band;
      band += tuning * (signal - low - kWidth * band);
      signal = band * kWidth;
    }
    tone[i] += static_cast<float>(signal * kMakeUpGain * note.instrument->breath);
  }
}

double SmoothRise(double progress) { return progress >= 1 ? 1 : (1 - std::cos(pi * progress)) / 2; }

}  // namespace

const Instrument* FindInstrument(std::string_view name) {
  const auto* found = std::ranges::find(kInstruments, name, &Instrument::name);
  return found == std::end(kInstruments) ? nullptr : found;
}

void PlayNote(const Note& note, Samples& track) {
  const Instrument& instrument = *note.instrument;
  const double duration = note.length + instrument.release;
  Samples tone(SampleCount(duration));
  for (const auto& partial : instrument.partials) AddPartial(note, partial, tone);
  if (instrument.breath > 0) AddBreath(note, tone);

  const size_t first = SampleCount(note.start);
  track.resize(std::max(track.size(), first + tone.size()));
  for (size_t i = 0; i < tone.size(); ++i) {
    const double time = static_cast<double>(i) / kSampleRate;
    const double envelope =
        SmoothRise(time / instrument.attack) * SmoothRise((duration - time) / instrument.release);
    track[first + i] += static_cast<float>(tone[i] * envelope * note.gain);
  }
}

}  // namespace kestrum::synth
