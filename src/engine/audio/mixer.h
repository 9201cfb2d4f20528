#pragma once

#include <mutex>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"

namespace kestrum {

// What all the sounds of one source have in common.
struct ChannelSettings {
  float volume = 1;
  // A factor on the speed, and so on the frequency.
  float pitch = 1;
  bool paused = false;
};

// Sums the playing sounds into one signal. Every change of loudness, a stop and a pause included,
// is a short ramp, so none of them clicks. Safe to call from any thread.
class Mixer {
 public:
  static constexpr int kSampleRate = 44100;
  static constexpr size_t kMostVoices = 32;

  Mixer() { voices.reserve(kMostVoices); }

  // When every voice is taken, the oldest sound that does not loop gives way.
  void Start(ObjectId channel, const ChannelSettings& settings, Waveform wave, bool loop);
  void Adjust(ObjectId channel, const ChannelSettings& settings);
  void Stop(ObjectId channel);
  // Paused sounds count too.
  bool HasSound(ObjectId channel) const;

  // Overwrites `output` with the next samples, all within [-1, 1].
  void Mix(std::span<float> output);
  // Lets that much time pass unheard.
  void Skip(double seconds);

 private:
  struct Voice {
    // Adds the voice to `output`.
    void Render(std::span<float> output);
    void Advance(double samples);
    double SamplesPerSecond() const { return wave.sampleRate * double{settings.pitch}; }
    bool IsOver() const;

    ObjectId channel;
    ChannelSettings settings;
    Waveform wave;
    bool loop = false;
    // Follows the volume at a limited rate.
    float gain = 0;
    double position = 0;
    bool stopped = false;
  };

  void DropEnded();

  mutable std::mutex mutex;
  std::vector<Voice> voices;
};

}  // namespace kestrum
