#pragma once

#include <memory>
#include <utility>

#include "engine/audio/mixer.h"
#include "engine/time/time.h"

namespace kestrum {

// What moves a Mixer's sounds on.
class AudioOutput {
 public:
  virtual ~AudioOutput() = default;

  // Called before each use of the mixer.
  virtual void CatchUp() {}
  virtual void SetSuspended(bool /*suspended*/) {}
};

// Plays nothing; sounds last as long on the real clock as they would on a device.
class SilentOutput final : public AudioOutput {
 public:
  explicit SilentOutput(Mixer& source) : mixer(source) {}

  void CatchUp() override { mixer.Skip(Time::Real() - std::exchange(reached, Time::Real())); }

 private:
  Mixer& mixer;
  double reached = Time::Real();
};

// The machine's default sound device, suspended; null, with a line in the log, when there is none.
// This can take seconds: call it on a thread of its own.
std::unique_ptr<AudioOutput> OpenDeviceOutput(Mixer& mixer);

// The running Application's mixer. It is silent on virtual time, without a sound device, and
// while the device is still being opened.
Mixer& CurrentMixer();

}  // namespace kestrum
