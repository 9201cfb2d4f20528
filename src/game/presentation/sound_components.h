#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kestrum {

// These let a layout play sounds through the hub's sound manager.

// Switches the music as the component starts.
class PlayMusic final : public Component {
 public:
  ClipPtr musicClip;

 private:
  void Started() override;
};

// An effect, each time the component is enabled.
class PlayOnAwake final : public Component {
 public:
  ClipPtr audioClip;

 private:
  void Enabled() override;
};

// An effect, each time the Button on this node is clicked or the Toggle on it changes.
class PlaySoundOnClick final : public Component {
 public:
  ClipPtr sound;
  bool isEnableSoundToggle = true;

  void PlaySound();

 private:
  void Created() override;
};

}  // namespace kestrum
