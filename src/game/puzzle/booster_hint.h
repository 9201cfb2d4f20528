#pragma once

#include "engine/scene/template.h"

namespace kestrum {

class Button;
class Goals;
class HandHint;
class Text;

// The hint button. A press spends a stored hint on a hand that points from a piece to its goal
// until the next placement; with none left, it offers a video for more.
class BoosterHint final : public Component {
 public:
  void Init();
  // Wires the button and its badge.
  void HandleUnlock();

  void HandleHint_Booster();
  // Shows the hand for the current layer's first open goal, after scrolling to its piece if need
  // be.
  void HandleHint();
  // Brings the badge up to date.
  void ChangeText();
  // Takes the hand away.
  void ChangeCurrentHand();

  Ref<Button> btnHint_Booster;
  Ref<Text> tvNum;
  // The badge behind the number, and the mark that replaces both when no hint is left.
  Ref<Node> objNum;
  Ref<Node> objAds;
  // Its root has a HandHint.
  TemplatePtr handTut;
  Ref<Node> postCanvas;
  Ref<HandHint> currentHandHint;

  // Not used.
  void HandleLock();
  void HandleLockBtn();
  bool wasUseHint_Booster = false;

 private:
  void ShowHand(const Goals& goal);
  void OfferVideo();
  static void GrantVideoReward();
  void ShowNotice(const std::string& text) const;
};

}  // namespace kestrum
