#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace kestrum {

class AudioClip;
// Null stands for "no sound".
using ClipPtr = std::shared_ptr<const AudioClip>;

// One channel of 16-bit samples.
struct Waveform {
  std::span<const int16_t> samples;
  int sampleRate = 0;
  // Keeps the samples alive.
  std::shared_ptr<const void> storage;
};

class AudioClip {
 public:
  // The sound made from assets/sounds/NAME.score; one name gives one object for the whole run.
  // Throws std::runtime_error when the build has made no such sound.
  static ClipPtr Load(std::string_view name);

  explicit AudioClip(std::string clipName) : name(std::move(clipName)) {}

  const std::string& Name() const { return name; }
  // Read from the file at the first call. A damaged file is logged and gives no samples.
  const Waveform& Wave() const;

 private:
  std::string name;
  mutable Waveform wave;
  mutable bool wasRead = false;
};

}  // namespace kestrum
