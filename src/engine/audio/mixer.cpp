/*
 * Adds the playing sounds up, one voice at a time, at 44100 samples a second. Each voice keeps its
 * own place in its wave and its own gain. Start, Adjust and Stop only change the list or a voice's
 * target; the next Mix walks the gain there, drops the voices that are over and limits the sum.
 * One mutex guards the list, and the Voice methods and DropEnded rely on their caller to hold it.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <cmath>

namespace kestrum {
namespace {

constexpr float kFullRampSeconds = 0.015f;
// A full ramp takes 0.015 * 44100 = 661.5 samples, so a stop from volume 0.5 fades out in about
// 331.
constexpr float kGainStep = 1 / (kFullRampSeconds * Mixer::kSampleRate);
constexpr float kFullScale = 32768;

// Leaves ordinary levels alone and bends a pile-up of sounds smoothly towards 1.
float Limit(float sample) {
  constexpr float kKnee = 0.8f;
  const float excess = std::abs(sample) - kKnee;
  if (excess <= 0) return sample;
  // The slope is 1 at the knee, so the curve joins the straight part without a corner. A sum of
  // 1.2 has an excess of 0.4 and gives 0.8 + 0.2 * tanh(2), about 0.993.
  return std::copysign(kKnee + (1 - kKnee) * std::tanh(excess / (1 - kKnee)), sample);
}

}  // namespace

void Mixer::Voice::Render(std::span<float> output) {
  const float target = stopped || settings.paused ? 0 : settings.volume;
  const double step = SamplesPerSecond() / kSampleRate;
  const auto samples = wave.samples;
  for (float& sum : output) {
    // A paused voice moves on until its fade is done, then holds its position.
    if (IsOver() || (settings.paused && gain == 0)) return;
    const auto index = static_cast<size_t>(position);
    const float here = samples[index];
    const float next = index + 1 < samples.size() ? samples[index + 1] : loop ? samples[0] : 0;
    const auto between = static_cast<float>(position - static_cast<double>(index));
    sum += gain * (here + (next - here) * between) / kFullScale;
    // Clamping the target lands exactly on it, which the tests for a gain of 0 need.
    gain = std::clamp(target, gain - kGainStep, gain + kGainStep);
    Advance(step);
  }
}

void Mixer::Voice::Advance(double samples) {
  const auto length = static_cast<double>(wave.samples.size());
  position += samples;
  // Skip can pass the end many times over: position 2500 in a loop of 1000 becomes 500. A one-shot
  // stays past its end, where IsOver finds it.
  if (loop && position >= length) position = std::fmod(position, length);
}

bool Mixer::Voice::IsOver() const {
  return (stopped && gain == 0) || position >= static_cast<double>(wave.samples.size());
}

void Mixer::Start(ObjectId channel, const ChannelSettings& settings, Waveform wave, bool loop) {
  if (wave.samples.empty()) return;
  const std::scoped_lock lock(mutex);
  if (voices.size() == kMostVoices) {
    // New voices go to the back, so the first match is the oldest. When all 32 are loops that
    // still play, the new sound is dropped.
    const auto oldest = std::ranges::find_if(
        voices, [](const Voice& voice) { return voice.stopped || !voice.loop; });
    if (oldest == voices.end()) return;
    voices.erase(oldest);
  }
  // A one-shot begins in silence, but a loop begins under the ring of its own end.
  const float gain = loop || settings.paused ? 0 : settings.volume;
  voices.push_back({channel, settings, std::move(wave), loop, gain});
}

void Mixer::Adjust(ObjectId channel, const ChannelSettings& settings) {
  const std::scoped_lock lock(mutex);
  for (Voice& voice : voices) {
    if (voice.channel == channel && !voice.stopped) voice.settings = settings;
  }
}

void Mixer::Stop(ObjectId channel) {
  const std::scoped_lock lock(mutex);
  for (Voice& voice : voices) {
    if (voice.channel == channel) voice.stopped = true;
  }
}

bool Mixer::HasSound(ObjectId channel) const {
  const std::scoped_lock lock(mutex);
  return std::ranges::any_of(
      voices, [&](const Voice& voice) { return voice.channel == channel && !voice.stopped; });
}

void Mixer::Mix(std::span<float> output) {
  std::ranges::fill(output, 0.0f);
  const std::scoped_lock lock(mutex);
  for (Voice& voice : voices) voice.Render(output);
  DropEnded();
  std::ranges::transform(output, output.begin(), Limit);
}

void Mixer::Skip(double seconds) {
  if (seconds <= 0) return;
  const std::scoped_lock lock(mutex);
  for (Voice& voice : voices) {
    // Should it be heard again, it fades in from the middle of its wave.
    voice.gain = 0;
    if (!voice.settings.paused) voice.Advance(seconds * voice.SamplesPerSecond());
  }
  // A stopped voice now has no gain left, so it goes without finishing its fade.
  DropEnded();
}

void Mixer::DropEnded() {
  std::erase_if(voices, [](const Voice& voice) { return voice.IsOver(); });
}

}  // namespace kestrum
