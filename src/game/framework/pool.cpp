/*
 * Reuses copies of templates instead of destroying and rebuilding them. A PoolSet finds or makes
 * the pool for a template; the pool hands out its longest idle copy, or builds one when none is
 * left, and takes copies back switched off. A pool knows its copies by id, which is how a returned
 * node finds its way back.
 */
#include "game/framework/pool.h"

#include <algorithm>

#include "engine/core/log.h"

namespace kestrum {

Node& Pool::MakeCopy(Node* parent, const std::function<void(Node&)>& prepare) {
  const TemplatePtr source(prefab);
  // Forgets copies that have been destroyed, which would otherwise pile up in the set.
  std::erase_if(memberIds, [](ObjectId id) { return !Object::Find(id); });
  // Through a template of its own, the copy has its name and place before its first hook runs.
  const auto build = [&](Node& copy) {
    memberIds.insert(copy.Id());
    source->build(copy);
    prepare(copy);
  };
  return Instantiate(MakeTemplate(fmt::format("{} ({})", source->name, nextId++), build), parent);
}

void Pool::Preload(int quantity, Node* parent) {
  for (int i = 0; i < quantity; ++i) {
    inactive.emplace_back(MakeCopy(parent, [](Node& copy) { copy.SetActive(false); }));
  }
}

Node& Pool::Spawn(Vec3 position, Quat rotation) {
  const auto place = [&](Node& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
    copy.SetActive(true);
  };
  while (!inactive.empty()) {
    Node* copy = inactive.front().Get();
    inactive.pop_front();
    // A copy can be destroyed while it waits in the queue; such entries are dropped and the next
    // is tried.
    if (!copy) continue;
    place(*copy);
    return *copy;
  }
  return MakeCopy(nullptr, place);
}

void Pool::Despawn(Node& copy) {
  // Without this, a second return would queue the copy twice, and two later spawns would share one
  // node.
  if (!copy.ActiveSelf()) return;
  copy.SetActive(false);
  inactive.emplace_back(copy);
}

bool Pool::IsAbandoned() const {
  // A living copy keeps its pool even after the template is gone, since it may still be returned.
  return prefab.expired() && std::ranges::none_of(memberIds, &Object::Find);
}

Pool& PoolSet::For(const TemplatePtr& source) {
  if (!source) throw std::logic_error("the template to pool is unset; set it in the layout");
  if (Pool* pool = Find(source)) return *pool;
  std::erase_if(pools, [](const auto& pool) { return pool->IsAbandoned(); });
  // Pools are held by pointer, so a reference given out earlier stays valid when the list grows.
  return *pools.emplace_back(std::make_unique<Pool>(source));
}

Pool* PoolSet::Find(const TemplatePtr& source) const {
  if (!source) return nullptr;
  const auto found = std::ranges::find_if(pools, [&](auto& pool) { return pool->IsFor(source); });
  return found == pools.end() ? nullptr : found->get();
}

void PoolSet::Despawn(Node& node, const Action& beforeDespawn) {
  const auto maker = std::ranges::find_if(pools, [&](auto& pool) { return pool->Made(node); });
  if (maker == pools.end()) {
    Log::Info("Object '{}' wasn't spawned from a pool. Destroying it instead.", node.Name());
    node.Destroy();
    return;
  }
  Pool& pool = **maker;
  // Runs while the node is still active, and not at all for a node that no pool made.
  if (beforeDespawn) beforeDespawn();
  pool.Despawn(node);
}

std::vector<Ref<Node>> PoolSet::Preload(const TemplatePtr& source, int quantity, Node* parent) {
  Pool& pool = For(source);
  std::vector<Ref<Node>> copies;
  for (int i = 0; i < quantity; ++i) {
    // All copies are taken before any is returned. Returning each at once would let the next Spawn
    // hand out the same one, and a quantity of 3 could yield one node three times.
    Node& copy = pool.Spawn(Vec3(0), kNoRotation);
    if (parent) copy.SetParent(parent, Keep::World);
    copies.emplace_back(copy);
  }
  for (const Ref<Node> copy : copies) pool.Despawn(*copy);
  return copies;
}

}  // namespace kestrum
