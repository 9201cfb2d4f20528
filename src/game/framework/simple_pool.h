#pragma once

#include "engine/core/app_local.h"
#include "game/framework/pool.h"

namespace kestrum {

// A registry of pools that lasts for the run. Registries share nothing: a copy must go back to the
// one that spawned it. Only the first registry runs an action as a copy goes back.
template <bool TakesDespawnAction>
class PoolRegistry {
 public:
  // Optional: a pool comes into being on first use.
  static void Init(const TemplatePtr& prefab = nullptr) {
    if (prefab) pools->For(prefab);
  }

  static Node& Spawn(const TemplatePtr& prefab, Vec3 position = Vec3(0),
                     Quat rotation = kNoRotation) {
    return pools->For(prefab).Spawn(position, rotation);
  }
  // Returns the T on the copy's root.
  template <class T>
  static T& Spawn(const TemplatePtr& prefab, Vec3 position = Vec3(0), Quat rotation = kNoRotation) {
    return Require<T>(Spawn(prefab, position, rotation));
  }

  // A node that this registry did not make is destroyed instead.
  static void Despawn(Node& node) { pools->Despawn(node, nullptr); }
  // `actionDespawn` runs first, and only for a node of this registry's.
  static void Despawn(Node& node, const Action& actionDespawn) requires TakesDespawnAction {
    pools->Despawn(node, actionDespawn);
  }

  // Adds `quantity` new copies to those that wait.
  static void PoolPreLoad(const TemplatePtr& prefab, int quantity, Node* parent = nullptr) {
    pools->For(prefab).Preload(quantity, parent);
  }
  // Spawns `quantity` copies and despawns them again.
  static std::vector<Ref<Node>> Preload(const TemplatePtr& prefab, int quantity = 1,
                                        Node* parent = nullptr) {
    return pools->Preload(prefab, quantity, parent);
  }

  // How many copies wait.
  static int GetStackCount(const TemplatePtr& prefab) {
    const Pool* pool = pools->Find(prefab);
    return pool ? pool->StackCount() : 0;
  }

  // Forgets every pool and leaves the copies as they are.
  static void ClearPool() { pools->Clear(); }

 private:
  static inline AppLocal<PoolSet> pools;
};

// Reward animations and effects.
using SimplePool = PoolRegistry<true>;
// Puzzle pieces and the pointing hand.
using SimplePool2 = PoolRegistry<false>;

}  // namespace kestrum
