/*
 * Tracks which goals of a layer are still open, and marks the layer done when none is left.
 */
#include "game/puzzle/grass.h"

#include <algorithm>

#include "engine/ui/ui_tweens.h"
#include "game/puzzle/goals.h"

namespace kestrum {
namespace {

constexpr float kFadeInSeconds = 1;

}  // namespace

Ref<Goals> Grass::GetGoals() const {
  // The order of lsGoals decides which open goal comes first.
  const auto open = std::ranges::find(lsGoals, false, &Goals::isComplete);
  return open == lsGoals.end() ? nullptr : *open;
}

bool Grass::HandleCheckDone() {
  // An empty layer has no open goal, so it counts as done.
  if (GetGoals()) return false;
  isDone = true;
  return true;
}

void Grass::HandleFadeIn() {
  for (const Ref<Goals> goal : lsGoals) TweenFade(*goal->thumnails, 1, kFadeInSeconds);
}

}  // namespace kestrum
