#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/presentation/money_effect.h"

namespace kestrum {

// Short notices and flying icons, in front of every popup. `isSpawnItemPlayer` asks for the brief
// motion. Positions are in the main camera's world: convert a point of an overlay canvas with
// Camera::ScreenToWorld.
class MoneyEffectController final : public Component {
 public:
  using TypeMoveEffect = MoneyEffect::TypeMoveEffect;

  void SpawnEffectText_FlyUp(Vec3 position, std::string text, Color color,
                             bool isSpawnItemPlayer = false, bool isFollowObject = false,
                             Ref<Node> follow = nullptr);
  // The notice hangs under `parent`, so it moves, hides and dies with it. `position` is in the
  // parent's world, whichever kind of canvas that is on.
  void SpawnEffectText_FlyUp_UI(Node& parent, Vec3 position, std::string text, Color color,
                                bool isSpawnItemPlayer = false, bool isFollowObject = false,
                                Ref<Node> follow = nullptr);
  // The item's icon beside "+value".
  void SpawnEffect_FlyUp(Vec3 position, GiftType item, int value, Color color,
                         bool isSpawnItemPlayer = false, bool isFollowObject = false,
                         Ref<Node> follow = nullptr);

  // Seven to nine icons fly to `target`; `come` runs as each arrives.
  void SpawnEffect_GoDestination(Vec3 spawn, GiftType item, int value, Action come, Vec3 target,
                                 bool isFollowObject = false, Ref<Node> follow = nullptr);
  // `count` icons do; `come` runs as the first arrives.
  void SpawnEffect_GoDestination2(Vec3 spawn, GiftType item, int value, Action come, Vec3 target,
                                  bool isFollowObject, Ref<Node> follow, int count);

  // An effect of that kind that is not in use; a new one when there is none.
  MoneyEffect& GetPool(TypeMoveEffect kind) { return FreeEffect(poolEffect, kind); }
  MoneyEffect& GetPool_UI(TypeMoveEffect kind) { return FreeEffect(poolEffect_UI, kind); }

  TemplatePtr moneyEffectPrefab;
  // On an overlay canvas.
  Ref<Node> parentPool;

  // Not used.
  void InitState(Vec3 energy, Vec3 coin, Vec3 gem);
  Vec3 posDestination_Enegry{0};
  Vec3 posDestination_Coin{0};
  Vec3 posDestination_Gem{0};

 private:
  struct Burst;
  using EffectPool = std::vector<Ref<MoneyEffect>>;

  MoneyEffect& FreeEffect(EffectPool& pool, TypeMoveEffect kind);
  MoneyEffect& SpawnAt(Vec3 position, TypeMoveEffect kind);
  Routine SendIcons(Burst burst);

  EffectPool poolEffect;
  EffectPool poolEffect_UI;
};

}  // namespace kestrum
