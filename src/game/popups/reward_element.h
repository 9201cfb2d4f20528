#pragma once

#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// What every cell that shows a reward has: a picture or an animation, an amount and a turning glow.
class RewardCell : public Component {
 public:
  // Hides the cell.
  void Init(int playerId);
  // Counts the shown amount up to its double. The amount itself stays.
  void MakeX2();

  Ref<Node> animParent;
  Ref<Image> iconImg;
  Ref<Text> valueTxt;
  // Shown once the cell has scaled in.
  Ref<Node> rotateObj;
  Ref<Node> aura;

 protected:
  virtual void SpinAura();

  // Empties the cell, then shows the amount and scales the cell in.
  void Begin(int amount, bool isAnim);
  void ShowIcon(const SpritePtr& sprite) const;
  Node& SpawnAnimation(const TemplatePtr& rewardAnim) const;

 private:
  void Update() override { SpinAura(); }
  void ScaleIn();
  Routine CountUpToDouble();

  int value = 0;
};

// A large cell of a reward popup.
class RewardElement : public RewardCell {
 public:
  using RewardCell::Init;
  // An animation takes the icon's place.
  virtual void Init(const SpritePtr& iconSpr, int amount, const TemplatePtr& rewardAnim = nullptr,
                    bool isAnim = true);

  bool smallRewardElement = false;

  // Not used.
  Ref<Image> branchIcon;
};

// A small one.
class RewardIAPElement final : public RewardElement {
 public:
  using RewardElement::Init;
  void Init(const SpritePtr& iconSpr, int amount, const TemplatePtr& rewardAnim = nullptr,
            bool isAnim = true) override;
};

// A cell that shows its icon and its animation together.
class RewardPackElement final : public RewardCell {
 public:
  using RewardCell::Init;
  void Init(const SpritePtr& iconSpr, int amount, const TemplatePtr& rewardAnim = nullptr,
            bool isAnim = true);
};

}  // namespace kestrum
