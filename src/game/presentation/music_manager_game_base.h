#pragma once

#include <map>
#include <span>

#include "engine/audio/audio_source.h"

namespace kestrum {

enum class NameMusic { None, Fly, FlyOut, Idle, Beep, Friction };

// A named clip. Requests for it are dropped while its cool-down runs, on game time.
struct MusicData {
  NameMusic name = NameMusic::None;
  float spaceDelayTime = 0;
  // What is left of the cool-down.
  float timmer = 0;
  bool isActiving = false;
  ClipPtr audioClip;
};

// Every sound of the game passes through here, under the player's music and sound switches. The
// volumes of the music and effect sources follow the switches, so what is playing obeys them too.
class MusicManagerGameBase final : public Component {
 public:
  enum class SourceAudio { Music, Effect, UI };

  // The music source's volume while music is on.
  static constexpr float kBackgroundVolume = 0.15f;
  static constexpr char MASTER_KEY[] = "MASTER_KEY";

  std::map<NameMusic, MusicData> clips;
  Ref<AudioSource> effectSource;
  Ref<AudioSource> musicSource;
  Ref<AudioSource> soundUISource;
  float lowPitchRange = 0.95f;
  float highPitchRange = 1.05f;
  // The silence between one piece of music and the next.
  float delayTime = 0.5f;
  ClipPtr winMusic;
  ClipPtr loseMusic;
  ClipPtr BGMusic;
  ClipPtr clickSound;
  ClipPtr startLevel;

  // Applies the switches and starts the music.
  void Init();

  // The switches, as 1 or 0.
  float MusicVolume() const;
  float SoundVolume() const;
  void ApplyMusicSwitch(bool on) { SetMusicVolume(on ? kBackgroundVolume : 0); }
  void ApplySoundSwitch(bool on) { SetSoundVolume(on ? 1 : 0); }
  // Of the music source, and of the effect source.
  void SetMusicVolume(float volume) { musicSource->SetVolume(volume); }
  void SetSoundVolume(float volume) { effectSource->SetVolume(volume); }

  // --- Sounds. A null clip is ignored.

  // Cuts what the source was playing.
  void PlaySingle(const ClipPtr& clip, SourceAudio source);
  // Over what the source is playing. On the UI source it does nothing.
  void PlayOneShot(const ClipPtr& clip, SourceAudio source);

  void PlayClickSound() { PlaySingle(clickSound, SourceAudio::UI); }
  void PlayStartLevelSound() { PlaySingle(startLevel, SourceAudio::UI); }
  // A jingle, which needs both switches on.
  void PlaySound(const ClipPtr& clip);
  void PlayWinSound() { PlaySound(winMusic); }
  void PlayLoseSound() { PlaySound(loseMusic); }

  // One of at least one, at a random pitch, which the effect source then keeps.
  void RandomizeSfx(std::span<const ClipPtr> choices);

  // --- Sounds under the cool-down of a name in `clips`. Each cuts what its source was playing.

  void PlayOneShot(NameMusic name);
  void PlayOneShot(NameMusic name, const ClipPtr& clip);
  void PlayOneShot(NameMusic name, const ClipPtr& clip, AudioSource& source);
  // This one has no cool-down.
  void PlayOneShot(const ClipPtr& clip, AudioSource& source, float volume);

  // --- Music

  void PlayBGMusic();
  // After `delayTime`, at full volume. The clip that was last switched to is ignored.
  void PlayMusic(const ClipPtr& clip);
  // Likewise with one of at least one, but the volume stays.
  void RandomizeMusic(std::span<const ClipPtr> choices);

  void PauseMusic() { musicSource->Pause(); }
  void UnPauseMusic() { musicSource->UnPause(); }
  void PauseBGMusic() { PauseMusic(); }
  void ResumeBGMusic() { UnPauseMusic(); }
  void StopMusic() { musicSource->Stop(); }
  bool IsMusicPlaying() const { return musicSource->IsPlaying(); }

  // --- Without effect on any sound

  Ref<Object> mixer;
  float MasterVolume() const;
  void SetMasterVolume(float /*volume*/) {}

 private:
  void Update() override { ClipDelayHandle(); }

  void ClipDelayHandle();
  // False when the name may not play now.
  bool BeginCoolDown(NameMusic name);
  bool IsSwitchedOn(SourceAudio source) const;
  AudioSource& SourceOf(SourceAudio source) const;
  // False when there is nothing to switch to.
  bool SwitchMusic(const ClipPtr& clip);

  ClipPtr _currentMusic;
};

using SourceAudio = MusicManagerGameBase::SourceAudio;

}  // namespace kestrum
