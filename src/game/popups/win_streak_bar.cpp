/*
 * Blinks one step's image between white and a dimmed colour, half a second each way, and plays a
 * closing flash on request.
 */
#include "game/popups/win_streak_bar.h"

#include "engine/time/time.h"
#include "engine/ui/ui_tweens.h"

namespace kestrum {
namespace {

constexpr Color kDimmed{80 / 255.0f};
constexpr float kBlinkSeconds = 0.5f;
constexpr float kFlashSeconds = 0.3f;

}  // namespace

void WinStreakBar::Init() {
  blinking = brightening = true;
  start = image->color;
  elapsed = 0;
}

void WinStreakBar::Update() {
  if (!blinking) return;
  elapsed += Time::Delta();
  const Color end = brightening ? kWhite : kDimmed;
  image->color = glm::mix(start, end, Eased(Ease::OutQuad, Clamp01(elapsed / kBlinkSeconds)));
  // The tolerance lets a blink end in the frame that reaches half a second despite rounding.
  if (elapsed + Time::kTolerance < kBlinkSeconds) return;
  brightening = !brightening;
  start = end;
  elapsed = 0;
}

void WinStreakBar::Scale(Action callBack) {
  const Tween flashes = Tween::Sequence(this);
  // Four changes of 0.3 seconds and a last one of 0.5 take 1.7 seconds before `callBack` runs.
  for (const Color color : {kWhite, kDimmed, kWhite, kDimmed}) {
    flashes.Append(TweenColor(*image, color, kFlashSeconds));
  }
  flashes.Append(TweenColor(*image, kWhite, kBlinkSeconds));
  if (callBack) flashes.OnComplete(this, std::move(callBack));
}

}  // namespace kestrum
