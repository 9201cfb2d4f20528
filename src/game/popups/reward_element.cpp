/*
 * Fills and animates the cells that show a reward. An Init overload with an amount calls Begin to
 * empty the cell, set the amount and start the scale-in, and only then adds the icon or the
 * animation, since Begin clears both. None of this activates the cell's own node, so a cell hidden
 * by Init(int) must be activated elsewhere. The amount kept by Begin is what MakeX2 later counts
 * up from.
 */
#include "game/popups/reward_element.h"

#include <algorithm>
#include <vector>

#include "engine/time/time.h"
#include "engine/tweens/node_tweens.h"
#include "game/framework/simple_pool.h"

namespace kestrum {
namespace {

constexpr float kAuraDegreesPerSecond = 30;
constexpr float kScaleInSeconds = 0.3f;
constexpr int kCountingSteps = 10;
constexpr float kCountingStepSeconds = 0.02f;
constexpr float kPulseScale = 1.1f;
constexpr float kPulseSeconds = 0.01f;

}  // namespace

void RewardCell::Init(int /*playerId*/) {
  iconImg->GetNode().SetActive(false);
  valueTxt->GetNode().SetActive(false);
  GetNode().SetActive(false);
}

void RewardCell::Begin(int amount, bool isAnim) {
  std::vector<Ref<Node>> animations;
  for (Node& child : animParent->Children()) animations.emplace_back(child);
  // The children were collected first, because despawning may change the child list being walked.
  for (const Ref<Node> animation : animations) SimplePool::Despawn(*animation);
  if (iconImg) iconImg->GetNode().SetActive(false);

  value = amount;
  if (valueTxt) {
    valueTxt->GetNode().SetActive(true);
    valueTxt->text = value == 0 ? "" : std::to_string(value);
  }
  GetNode().SetScale(isAnim ? 0 : 1);
  if (isAnim) ScaleIn();
}

void RewardCell::ScaleIn() {
  Tween::KillAll(GetNode());
  // InBack dips slightly below the starting scale before it grows. Unscaled keeps it running while
  // game time is stopped.
  TweenScale(GetNode(), 1, kScaleInSeconds)
      .SetEase(Ease::InBack)
      .Unscaled()
      .OnComplete(this, [this] {
        if (rotateObj) rotateObj->SetActive(true);
      });
}

void RewardCell::ShowIcon(const SpritePtr& sprite) const {
  if (!iconImg || !sprite) return;
  iconImg->sprite = sprite;
  iconImg->GetNode().SetActive(true);
}

Node& RewardCell::SpawnAnimation(const TemplatePtr& rewardAnim) const {
  Node& animation = SimplePool::Spawn(rewardAnim);
  animation.SetParent(*animParent, Keep::Local);
  animation.SetLocalPosition(Vec3(0));
  return animation;
}

void RewardCell::SpinAura() {
  if (!aura) return;
  const Quat turn = RotationZ(kAuraDegreesPerSecond * Time::Delta());
  // A frame of 0.02 seconds turns the glow by 0.6 degrees. Normalizing keeps rounding errors from
  // building up over many frames.
  aura->SetLocalRotation(glm::normalize(aura->LocalRotation() * turn));
}

void RewardCell::MakeX2() { StartRoutine(CountUpToDouble()); }

Routine RewardCell::CountUpToDouble() {
  // Doubling in 64 bits can't overflow. An amount of 25 has a step of 2, so it reaches 49 after
  // twelve steps and the thirteenth is cut to 50. Zero never enters the loop, and the label stays
  // empty.
  const int64_t target = 2 * int64_t{value};
  const int step = std::max(value / kCountingSteps, 1);
  for (int64_t current = value; current < target;) {
    current = std::min(current + step, target);
    Node& label = valueTxt->GetNode();
    Tween::Sequence(label)
        .Append(TweenScale(label, kPulseScale, kPulseSeconds))
        .Append(TweenScale(label, 1, kPulseSeconds));
    valueTxt->text = std::to_string(current);
    co_await Seconds(kCountingStepSeconds);
  }
}

void RewardElement::Init(const SpritePtr& iconSpr, int amount, const TemplatePtr& rewardAnim,
                         bool isAnim) {
  smallRewardElement = false;
  Begin(amount, isAnim);
  if (rewardAnim) {
    SpawnAnimation(rewardAnim);
  } else {
    ShowIcon(iconSpr);
  }
}

void RewardIAPElement::Init(const SpritePtr& iconSpr, int amount, const TemplatePtr& rewardAnim,
                            bool isAnim) {
  RewardElement::Init(iconSpr, amount, rewardAnim, isAnim);
  // Set last, as the base Init clears it.
  smallRewardElement = true;
}

void RewardPackElement::Init(const SpritePtr& iconSpr, int amount, const TemplatePtr& rewardAnim,
                             bool isAnim) {
  Begin(amount, isAnim);
  ShowIcon(iconSpr);
  if (!rewardAnim) return;
  Node& animation = SpawnAnimation(rewardAnim);
  animation.SetScale(1);
  animation.SetAnchoredPosition(Vec2(0));
}

}  // namespace kestrum
