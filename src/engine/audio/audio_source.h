#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/scene/component.h"

namespace kestrum {

// Plays its clip and any number of one-shots, on real time whatever the time scale. Volume, pitch
// and pause apply to all of them, at once. It falls silent when it is disabled or destroyed.
class AudioSource final : public Component {
 public:
  // Both are read when the clip starts.
  ClipPtr clip;
  bool loop = false;

  // From 0 to 1.
  float Volume() const { return settings.volume; }
  void SetVolume(float value);
  // 2 is twice as fast and an octave up.
  float Pitch() const { return settings.pitch; }
  void SetPitch(float value);

  // Both cut whatever the source was playing, and end a pause.
  void Play();
  void PlayDelayed(float seconds);
  // Over whatever is playing; `clip` stays as it is.
  void PlayOneShot(const ClipPtr& sound);

  void Stop();
  void Pause() { SetPaused(true); }
  void UnPause() { SetPaused(false); }

  // True while a delayed start is waiting too, and false while paused.
  bool IsPlaying() const;

 private:
  void Update() override;
  void Disabled() override { Stop(); }
  void Destroyed() override { Stop(); }

  void Start(const ClipPtr& sound, bool looping);
  void SetPaused(bool value);

  ChannelSettings settings;
  std::optional<float> delayLeft;
};

}  // namespace kestrum
