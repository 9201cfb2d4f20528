/*
 * Drives the mixer's sounds for one component, under its Id. Setters store into `settings` and
 * pass them on at once, so sounds already playing change too. Clips and one-shots both begin in
 * Start; a delayed clip gets there from Update.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>

#include "engine/audio/audio_output.h"
#include "engine/audio/sound_started.h"
#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace kestrum {

void AudioSource::SetVolume(float value) {
  settings.volume = std::clamp(value, 0.0f, 1.0f);
  CurrentMixer().Adjust(Id(), settings);
}

void AudioSource::SetPitch(float value) {
  // Only negative values are cut off; there is no upper limit.
  settings.pitch = std::max(value, 0.0f);
  CurrentMixer().Adjust(Id(), settings);
}

void AudioSource::SetPaused(bool value) {
  settings.paused = value;
  CurrentMixer().Adjust(Id(), settings);
}

void AudioSource::Play() {
  // Also drops a waiting delay and ends a pause.
  Stop();
  Start(clip, loop);
}

void AudioSource::PlayDelayed(float seconds) {
  Stop();
  delayLeft = seconds;
}

void AudioSource::PlayOneShot(const ClipPtr& sound) { Start(sound, false); }

void AudioSource::Stop() {
  delayLeft.reset();
  settings.paused = false;
  CurrentMixer().Stop(Id());
}

bool AudioSource::IsPlaying() const {
  return !settings.paused && (delayLeft || CurrentMixer().HasSound(Id()));
}

void AudioSource::Update() {
  // A pause holds the countdown as well as the sounds.
  if (!delayLeft || settings.paused) return;
  *delayLeft -= Time::RealDelta();
  // A remainder within the tolerance counts as over, so rounding doesn't cost another frame.
  if (*delayLeft > Time::kTolerance) return;
  delayLeft.reset();
  // The clip is read now, so one assigned during the delay is what plays.
  Start(clip, loop);
}

void AudioSource::Start(const ClipPtr& sound, bool looping) {
  // Not IsRunning: another component's Created hook may start a sound before this one's Enabled.
  if (!sound || !IsEnabled() || !GetNode().IsActive()) return;
  CurrentMixer().Start(Id(), settings, sound->Wave(), looping);
  // Sent only for a sound that was handed to the mixer, not for one dropped above.
  SoundStarted().Emit(sound->Name());
}

}  // namespace kestrum
