#include "game/puzzle/goals.h"

#include "engine/tweens/node_tweens.h"
#include "game/puzzle/bar_percent.h"
#include "game/puzzle/game_play_controller.h"
#include "game/puzzle/game_scene.h"
#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/player_contain.h"

namespace kestrum {
namespace {

// The pulse and the flash each take this long to rise, and as long again to fall.
constexpr float kPulseSeconds = 0.175f;
constexpr float kFlashSeconds = 0.325f;
constexpr Vec3 kPulseScale{1.07f, 1.07f, 1};
constexpr float kFlashPeak = 0.55f;
constexpr float kDissolvePerFrame = 0.025f;
constexpr float kReindexDelay = 0.4f;

}  // namespace

void Goals::CheckComplete() {
  const auto play = GamePlayController::Instance();
  thumnails->sprite = target;
  play->gameScene->barPercent->HandleSubtract();
  thumnails->material = play->playerContain->_colorChange;
  ColorChange();
  StartRoutine(CheckViewIndex());
}

void Goals::ColorChange() {
  // The silhouette may still be fading in.
  Tween::KillAll(thumnails);
  thumnails->color = kWhite;
  // The goal before this one left the shared material at the peak of its flash.
  SetTint(colorValue);
  Tween::Sequence(this).Append(Pulse()).Join(Flash()).OnComplete(this, [this] { StartDissolve(); });
}

Tween Goals::Pulse() {
  return TweenScale(thumnails->GetNode(), kPulseScale, kPulseSeconds)
      .SetEase(Ease::OutQuad)
      .OnComplete(thumnails, [image = thumnails] {
        TweenScale(image->GetNode(), 1, kPulseSeconds).SetEase(Ease::InQuad);
      });
}

Tween Goals::Flash() {
  return TweenTint(kFlashPeak).OnComplete(this, [this] { TweenTint(0); });
}

Tween Goals::TweenTint(float value) {
  return Tween::To(
      this, value, kFlashSeconds, [this] { return colorValue; },
      [this](float tint) { SetTint(tint); });
}

void Goals::SetTint(float value) {
  colorValue = value;
  thumnails->material->Set(PropertyNamed(kTintProperty), value);
}

void Goals::StartDissolve() {
  const MaterialPtr& dissolve = GamePlayController::Instance()->playerContain->_shaderChange;
  thumnails->material = std::make_shared<Material>(*dissolve);
  // Carries the flash over, or it would go out for this one frame.
  SetTint(colorValue);
  fadePropertyID = PropertyNamed(kDissolveProperty);
  fadeValue = 0;
  goalsPostCoroutine.Stop();
  goalsPostCoroutine = StartRoutine(ShaderChange());
}

Routine Goals::ShaderChange() {
  GamePlayController::Instance()->gameScene->blockRaycast->SetActive(false);
  while ((fadeValue += kDissolvePerFrame) < 1) {
    thumnails->material->Set(fadePropertyID, fadeValue);
    co_await NextFrame();
  }
}

Routine Goals::CheckViewIndex() {
  const auto tray = GamePlayController::Instance()->playerContain->hScrollController;
  tray->currentClickScroll = nullptr;
  co_await Seconds(kReindexDelay);
  tray->currentClickScroll = nullptr;
  tray->Reindex();
  tray->EnableLayout();
  co_await Seconds(HScrollController::kLayoutSeconds);
  tray->currentClickScroll = nullptr;
  tray->DisableLayout();
}

}  // namespace kestrum
