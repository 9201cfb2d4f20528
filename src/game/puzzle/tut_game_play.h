#pragma once

#include "game/puzzle/tutorial.h"

namespace kestrum {

class Button;

class TutGamePlay final : public TutorialFunController {};

// On level 1, hides the home button and presses the hint button for the player, which spends a
// hint. It never marks itself done, so it does that on every load of the level.
class TutGamePlay_Step_1 final : public TutorialBase {
 public:
  void SetNameTut() override {}
  void StartTut() override;
  bool IsCanEndTut() override;
  void OnEndTut() override {}

  static Routine SpawnHand();

  // If set, it is destroyed as the step ends.
  Ref<Node> currentHand;
  Ref<Button> btnHome;
};

}  // namespace kestrum
