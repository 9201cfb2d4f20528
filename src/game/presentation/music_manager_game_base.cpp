/*
 * Plays music, effects and UI sounds through a source for each, with the player's switches
 * deciding many of the calls. Sounds asked for by name also pass a cool-down kept in `clips`:
 * playing starts it, and ClipDelayHandle must be called each frame to run it down. PlayMusic and
 * RandomizeMusic share SwitchMusic, which remembers the track so that asking for it again does not
 * restart it.
 */
#include "game/presentation/music_manager_game_base.h"

#include <stdexcept>

#include "engine/core/random.h"
#include "engine/prefs/preference_store.h"
#include "engine/time/time.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

void Play(AudioSource& source, const ClipPtr& clip) {
  source.clip = clip;
  source.Play();
}

// The result refers into the caller's list, which must outlive its use. An empty list has no index
// to draw, hence the exception.
const ClipPtr& PickOne(std::span<const ClipPtr> choices) {
  if (choices.empty()) throw std::invalid_argument("pass at least one clip to choose from");
  return choices[Random::Range(0, static_cast<int>(choices.size()))];
}

}  // namespace

void MusicManagerGameBase::Init() {
  ApplyMusicSwitch(UseProfile::OnMusic());
  ApplySoundSwitch(UseProfile::OnSound());
  PlayBGMusic();
}

float MusicManagerGameBase::MusicVolume() const { return IsSwitchedOn(SourceAudio::Music) ? 1 : 0; }

float MusicManagerGameBase::SoundVolume() const {
  return IsSwitchedOn(SourceAudio::Effect) ? 1 : 0;
}

float MusicManagerGameBase::MasterVolume() const { return Prefs().GetFloat(MASTER_KEY, 0); }

bool MusicManagerGameBase::IsSwitchedOn(SourceAudio source) const {
  // Effect and UI share the sound switch.
  return source == SourceAudio::Music ? UseProfile::OnMusic() : UseProfile::OnSound();
}

AudioSource& MusicManagerGameBase::SourceOf(SourceAudio source) const {
  if (source == SourceAudio::Music) return *musicSource;
  return source == SourceAudio::Effect ? *effectSource : *soundUISource;
}

void MusicManagerGameBase::PlaySingle(const ClipPtr& clip, SourceAudio source) {
  if (clip && IsSwitchedOn(source)) Play(SourceOf(source), clip);
}

void MusicManagerGameBase::PlayOneShot(const ClipPtr& clip, SourceAudio source) {
  if (source != SourceAudio::UI && IsSwitchedOn(source)) SourceOf(source).PlayOneShot(clip);
}

void MusicManagerGameBase::PlaySound(const ClipPtr& clip) {
  if (IsSwitchedOn(SourceAudio::Music)) PlaySingle(clip, SourceAudio::Effect);
}

void MusicManagerGameBase::RandomizeSfx(std::span<const ClipPtr> choices) {
  // Picked first, so that an empty list throws before the pitch is changed.
  const ClipPtr& clip = PickOne(choices);
  effectSource->SetPitch(Random::Range(lowPitchRange, highPitchRange));
  Play(*effectSource, clip);
}

void MusicManagerGameBase::PlayOneShot(NameMusic name) {
  // BeginCoolDown has found the name in `clips`, so at() does not throw.
  if (BeginCoolDown(name)) Play(*effectSource, clips.at(name).audioClip);
}

void MusicManagerGameBase::PlayOneShot(NameMusic name, const ClipPtr& clip) {
  // The name only selects the cool-down; the clip that plays is the caller's.
  if (BeginCoolDown(name)) Play(*effectSource, clip);
}

void MusicManagerGameBase::PlayOneShot(NameMusic name, const ClipPtr& clip, AudioSource& source) {
  if (BeginCoolDown(name)) PlayOneShot(clip, source, 1);
}

void MusicManagerGameBase::PlayOneShot(const ClipPtr& clip, AudioSource& source, float volume) {
  if (!IsSwitchedOn(SourceAudio::Effect)) return;
  // Stopped first, so that the old sound does not swell to the new volume as it fades.
  source.Stop();
  source.SetVolume(volume);
  Play(source, clip);
}

bool MusicManagerGameBase::BeginCoolDown(NameMusic name) {
  // Tested before the timer is touched, so a sound that is switched off starts no cool-down. With
  // a spaceDelayTime of 0.2 the first call plays, and later ones are refused, without prolonging
  // the wait, until 0.2 s have been counted off.
  if (!IsSwitchedOn(SourceAudio::Effect) || !clips.contains(name)) return false;
  MusicData& entry = clips.at(name);
  if (entry.timmer > 0) return false;
  entry.timmer = entry.spaceDelayTime;
  entry.isActiving = true;
  return true;
}

void MusicManagerGameBase::ClipDelayHandle() {
  for (auto& [name, entry] : clips) {
    if (!entry.isActiving) continue;
    entry.timmer -= Time::Delta();
    if (entry.timmer >= 0) continue;
    // A frame can overshoot: 0.03 - 0.05 leaves -0.02, which is set back to 0.
    entry.timmer = 0;
    entry.isActiving = false;
  }
}

void MusicManagerGameBase::PlayBGMusic() { Play(*musicSource, BGMusic); }

void MusicManagerGameBase::PlayMusic(const ClipPtr& clip) {
  // A null clip or the present track leaves the volumes alone too.
  if (!SwitchMusic(clip)) return;
  SetMusicVolume(MusicVolume());
  SetSoundVolume(SoundVolume());
}

void MusicManagerGameBase::RandomizeMusic(std::span<const ClipPtr> choices) {
  SwitchMusic(PickOne(choices));
}

bool MusicManagerGameBase::SwitchMusic(const ClipPtr& clip) {
  if (!clip || clip == _currentMusic) return false;
  _currentMusic = clip;
  musicSource->clip = clip;
  musicSource->PlayDelayed(delayTime);
  return true;
}

}  // namespace kestrum
