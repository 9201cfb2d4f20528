/*
 * Turns a score into samples, and samples into the bytes of a WAV file. Render adds up the notes,
 * then the room's echoes, then folds a loop's tail onto its start; only then is the loudness set,
 * since each of these steps changes the peaks. A sound that does not loop is trimmed last, because
 * the trimming threshold is an absolute level.
 */
#include "synth/render.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace kestrum::synth {
namespace {

constexpr double kHighestPeak = -1.5;
constexpr double kInaudible = -60;
constexpr double kLoudnessWindow = 0.1;
constexpr double kClosingFade = 0.02;

double Amplitude(double decibels) { return std::pow(10, decibels / 20); }

// A feedback delay network: echoes of unrelated lengths, mixed into one another and dulled a
// little on every round.
void AddRoom(const Score& score, Samples& sound) {
  constexpr std::array<size_t, 8> kDelays = {1049, 1327, 1637, 1979, 2333, 2741, 3167, 3613};
  constexpr float kBrightness = 0.55f;
  struct Echo {
    Samples line;
    float feedback;
    float output = 0;
  };
  std::vector<Echo> echoes;
  for (const size_t delay : kDelays) {
    // The part of the 60 dB fall that one pass takes: 1049 samples last 0.024 s, which in a decay
    // of 0.5 s is 0.048 of it, or 2.9 dB, so the feedback is about 0.72.
    const double share = static_cast<double>(delay) / kSampleRate / score.roomDecay;
    echoes.push_back({Samples(delay), static_cast<float>(Amplitude(-60 * share))});
  }

  const auto level = static_cast<float>(score.roomLevel / std::sqrt(kDelays.size()));
  sound.resize(sound.size() + SampleCount(score.roomDecay));
  for (size_t i = 0; i < sound.size(); ++i) {
    float sum = 0;
    for (auto& [line, feedback, output] : echoes) {
      // A low-pass filter. The slot read here is overwritten in the next loop, so it holds what
      // went in line.size() samples ago.
      output += kBrightness * (line[i % line.size()] * feedback - output);
      sum += output;
    }
    float input = sound[i];
    for (auto& [line, feedback, output] : echoes) {
      // Taking a quarter of the sum from each of the eight outputs mixes them without changing
      // their total energy, so the decay is left to the feedback and the filter.
      line[i % line.size()] = input + output - sum * 2 / kDelays.size();
      input = -input;
    }
    sound[i] += sum * level;
  }
}

void WrapRound(size_t length, Samples& sound) {
  // With a length of 3, sample 7 is added to sample 1; a tail longer than the loop goes round more
  // than once.
  for (size_t i = length; i < sound.size(); ++i) sound[i % length] += sound[i];
  sound.resize(length);
}

void SetLoudness(double loudness, Samples& sound) {
  const size_t window = SampleCount(kLoudnessWindow);
  double energy = 0;
  double mostEnergy = 0;
  double peak = 0;
  for (size_t i = 0; i < sound.size(); ++i) {
    const double leaving = i < window ? 0 : sound[i - window];
    // A running sum over the last 4410 samples: the newest enters as the oldest leaves.
    energy += double{sound[i]} * sound[i] - leaving * leaving;
    mostEnergy = std::max(mostEnergy, energy);
    peak = std::max(peak, double{std::abs(sound[i])});
  }
  const double loudest = std::sqrt(mostEnergy / static_cast<double>(window));
  // The smaller gain wins: a target of 0.1 over a loudest 0.05 asks for 2, but a peak of 0.5
  // allows only 0.84 / 0.5 = 1.68.
  const double gain = std::min(Amplitude(loudness) / loudest, Amplitude(kHighestPeak) / peak);
  for (float& sample : sound) sample *= static_cast<float>(gain);
}

void TrimTail(Samples& sound) {
  const double floor = Amplitude(kInaudible);
  while (!sound.empty() && std::abs(sound.back()) < floor) sound.pop_back();
  const size_t fade = std::min(SampleCount(kClosingFade), sound.size());
  for (size_t i = 0; i < fade; ++i) {
    // Counts back from the end, so the last sample becomes exactly 0.
    sound[sound.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
  }
}

}  // namespace

Samples Render(const Score& score) {
  Samples sound;
  for (const Note& note : score.notes) PlayNote(note, sound);
  if (score.roomLevel > 0) AddRoom(score, sound);
  if (score.loops) WrapRound(SampleCount(score.length), sound);
  SetLoudness(score.loudness, sound);
  if (!score.loops) TrimTail(sound);
  return sound;
}

std::string EncodeWav(const Samples& samples) {
  constexpr int kSampleBytes = 2;
  std::string file;
  const auto put = [&file](int bytes, uint64_t value) {
    // Lowest byte first, as WAV requires; a negative sample keeps its two's complement bytes.
    for (int i = 0; i < bytes; ++i) file += static_cast<char>(value >> (8 * i));
  };
  const size_t dataBytes = samples.size() * kSampleBytes;
  file += "RIFF";
  // What follows this field: 4 bytes of "WAVE", 24 of format record, 8 of data heading, and the
  // samples.
  put(4, 36 + dataBytes);
  file += "WAVEfmt ";
  put(4, 16);  // The size of the format record
  put(2, 1);   // Plain samples
  put(2, 1);   // Channels
  put(4, kSampleRate);
  put(4, uint64_t{kSampleRate} * kSampleBytes);
  put(2, kSampleBytes);
  put(2, uint64_t{kSampleBytes} * 8);
  file += "data";
  put(4, dataBytes);
  for (const float sample : samples) put(kSampleBytes, std::lround(sample * INT16_MAX));
  return file;
}

}  // namespace kestrum::synth
