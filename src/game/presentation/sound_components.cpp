/*
 * Passes component events on to the musicManager of the GameController, which must be set before
 * the first of them arrives. Effects go out as one-shots, so they mix with what is already
 * playing.
 */
#include "game/presentation/sound_components.h"

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/framework/game_controller.h"
#include "game/presentation/music_manager_game_base.h"

namespace kestrum {

void PlayMusic::Started() { GameController::Instance()->musicManager->PlayMusic(musicClip); }

void PlayOnAwake::Enabled() {
  GameController::Instance()->musicManager->PlayOneShot(audioClip, SourceAudio::Effect);
}

void PlaySoundOnClick::Created() {
  if (auto* button = GetNode().Get<Button>()) {
    button->onClick.Connect(this, &PlaySoundOnClick::PlaySound);
  }
  // `isEnableSoundToggle` is read just once, here, and has no say over the Button.
  if (auto* toggle = GetNode().Get<Toggle>(); toggle && isEnableSoundToggle) {
    toggle->onValueChanged.Connect(this, [this](bool) { PlaySound(); });
  }
}

void PlaySoundOnClick::PlaySound() {
  GameController::Instance()->musicManager->PlayOneShot(sound, SourceAudio::Effect);
}

}  // namespace kestrum
