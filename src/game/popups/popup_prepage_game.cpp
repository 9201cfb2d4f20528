/*
 * Plays the level banner as a chain of tweens, each of which starts the next when it completes:
 * fade in, grow, linger, fade out. The two Init overloads differ only in whether the first step is
 * played. The callback is handed down the chain and runs once, at its end.
 */
#include "game/popups/popup_prepage_game.h"

#include "engine/tweens/node_tweens.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/game_controller.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

constexpr float kFadeSeconds = 0.5f;
constexpr float kGrowSeconds = 0.5f;
constexpr float kLingerSeconds = 1.5f;

}  // namespace

void PopupPrepageGame::Init(Action callBack) {
  // The fade starts from the current alpha, so it is cleared first.
  canvasGroup->alpha = 0;
  TweenFade(*canvasGroup, 1, kFadeSeconds).OnComplete(this, [this, callBack = std::move(callBack)] {
    Announce(callBack);
  });
}

void PopupPrepageGame::Init(Action callBack, bool /*noCanvas*/) {
  canvasGroup->alpha = 1;
  Announce(std::move(callBack));
}

void PopupPrepageGame::Announce(Action callBack) {
  tvLevel->text = fmt::format("LEVEL {}", UseProfile::CurrentLevel());
  TweenScale(*parent, 1, kGrowSeconds)
      .SetEase(Ease::OutBack)
      .OnComplete(this, [this, callBack = std::move(callBack)] { HandleOff(callBack); });
}

void PopupPrepageGame::HandleOff(Action callBack) {
  const auto finish = [this, callBack = std::move(callBack)] {
    if (callBack) callBack();
    GetNode().SetActive(false);
    GameController::Instance()->musicManager->PlayOneShot(tingTing, SourceAudio::Effect);
  };
  // The callback runs 2 seconds after this call: 1.5 of lingering and 0.5 of fading. Counted from
  // an Init with the fade-in, that makes 3 seconds.
  TweenFade(*canvasGroup, 0, kFadeSeconds).SetDelay(kLingerSeconds).OnComplete(this, finish);
}

}  // namespace kestrum
