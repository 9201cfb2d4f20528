/*
 * Takes effects from two pools, places them and starts their motion. For the ordinary pool a world
 * position becomes a screen position, while an effect of the UI pool is placed directly under the
 * node it is given. An effect is free once its node is inactive, and it deactivates itself, so
 * nothing has to be handed back. A burst of icons is a routine that launches them one after
 * another.
 */
#include "game/presentation/money_effect_controller.h"

#include "engine/core/random.h"

namespace kestrum {
namespace {

constexpr int kFewestIcons = 7;
constexpr int kMostIcons = 9;
// In world units.
constexpr float kScatter = 0.3f;
constexpr float kSecondsBetweenIcons = 0.04f;

auto TextMotion(bool isSpawnItemPlayer) {
  return isSpawnItemPlayer ? &MoneyEffect::SetMoveTextFlyUpTypePlayer
                           : &MoneyEffect::SetMoveTextFlyUp;
}

}  // namespace

// Handed to the routine by value, since the routine goes on after the spawning call has returned
// and its arguments are gone.
struct MoneyEffectController::Burst {
  Vec3 spawn;
  GiftType item;
  int value;
  Action come;
  Vec3 target;
  bool isFollowObject;
  Ref<Node> follow;
  int count;
  bool everyIconCalls;
};

void MoneyEffectController::SpawnEffectText_FlyUp(Vec3 position, std::string text, Color color,
                                                  bool isSpawnItemPlayer, bool isFollowObject,
                                                  Ref<Node> follow) {
  MoneyEffect& effect = SpawnAt(position, TypeMoveEffect::FlyUp);
  (effect.*TextMotion(isSpawnItemPlayer))(std::move(text), color, isFollowObject, follow);
}

void MoneyEffectController::SpawnEffectText_FlyUp_UI(Node& parent, Vec3 position, std::string text,
                                                     Color color, bool isSpawnItemPlayer,
                                                     bool isFollowObject, Ref<Node> follow) {
  // These effects stay under the last parent they were given, and SpawnAt sets no parent, so they
  // need a pool of their own.
  MoneyEffect& effect = GetPool_UI(TypeMoveEffect::FlyUp);
  Node& root = effect.GetNode();
  root.SetActive(true);
  // It takes its parent's scale: a unit of the world is a pixel only on an overlay canvas.
  root.SetParent(parent, Keep::Local);
  // Set after SetParent, which keeps the local place and so can change the world position.
  root.SetPosition(position);
  (effect.*TextMotion(isSpawnItemPlayer))(std::move(text), color, isFollowObject, follow);
}

void MoneyEffectController::SpawnEffect_FlyUp(Vec3 position, GiftType item, int value, Color color,
                                              bool isSpawnItemPlayer, bool isFollowObject,
                                              Ref<Node> follow) {
  MoneyEffect& effect = SpawnAt(position, TypeMoveEffect::FlyUp);
  if (isSpawnItemPlayer) {
    effect.SetMoveFlyUpCoinPlayer(item, value, color, isFollowObject, follow);
  } else {
    effect.SetMoveFlyUp(item, value, color, isFollowObject, follow);
  }
}

void MoneyEffectController::SpawnEffect_GoDestination(Vec3 spawn, GiftType item, int value,
                                                      Action come, Vec3 target, bool isFollowObject,
                                                      Ref<Node> follow) {
  // The upper bound is exclusive: 10 gives 7, 8 or 9.
  const int count = Random::Range(kFewestIcons, kMostIcons + 1);
  StartRoutine(SendIcons(
      {spawn, item, value, std::move(come), target, isFollowObject, follow, count, true}));
}

void MoneyEffectController::SpawnEffect_GoDestination2(Vec3 spawn, GiftType item, int value,
                                                       Action come, Vec3 target,
                                                       bool isFollowObject, Ref<Node> follow,
                                                       int count) {
  StartRoutine(SendIcons(
      {spawn, item, value, std::move(come), target, isFollowObject, follow, count, false}));
}

Routine MoneyEffectController::SendIcons(Burst burst) {
  for (int i = 0; i < burst.count; ++i) {
    const Vec3 scatter{Random::Range(0.0f, kScatter), Random::Range(0.0f, kScatter), 0};
    SpawnAt(burst.spawn + scatter, TypeMoveEffect::MoveToCome)
        .SetUpMoveCome(burst.target, burst.item, burst.value, burst.come, burst.isFollowObject,
                       burst.follow);
    // The first icon has its own copy, so emptying this one leaves the later icons with nothing to
    // call. With a count of 0 no icon flies and `come` does not run.
    if (!burst.everyIconCalls) burst.come = nullptr;
    // Real time, like the tweens, so a burst goes on while game time stands still. The ninth icon
    // starts about 8 * 0.04 = 0.32 s after the first.
    co_await RealSeconds(kSecondsBetweenIcons);
  }
}

MoneyEffect& MoneyEffectController::SpawnAt(Vec3 position, TypeMoveEffect kind) {
  MoneyEffect& effect = GetPool(kind);
  effect.GetNode().SetActive(true);
  effect.GetNode().SetPosition(MoneyEffect::ScreenPoint(position));
  return effect;
}

MoneyEffect& MoneyEffectController::FreeEffect(EffectPool& pool, TypeMoveEffect kind) {
  // An effect can die with the parent it hangs under, so dead ones are dropped before the loop
  // looks into them.
  std::erase_if(pool, [](Ref<MoneyEffect> effect) { return !effect; });
  for (const Ref<MoneyEffect> effect : pool) {
    // The caller must activate the result before asking again, or it would get the same effect
    // twice.
    if (effect->typeMoveEffect == kind && !effect->GetNode().ActiveSelf()) return *effect;
  }
  auto& effect = Instantiate<MoneyEffect>(moneyEffectPrefab, &*parentPool);
  effect.typeMoveEffect = kind;
  pool.emplace_back(effect);
  return effect;
}

void MoneyEffectController::InitState(Vec3 energy, Vec3 coin, Vec3 gem) {
  posDestination_Enegry = energy;
  posDestination_Coin = coin;
  posDestination_Gem = gem;
}

}  // namespace kestrum
