#pragma once

#include <deque>
#include <memory>
#include <set>
#include <vector>

#include "engine/core/signal.h"
#include "engine/scene/template.h"

namespace kestrum {

// The copies of one template. Those that are not in use wait, inactive, to be used again in the
// order in which they came back.
class Pool {
 public:
  explicit Pool(const TemplatePtr& source) : prefab(source) {}

  void Preload(int quantity, Node* parent = nullptr);
  // A new copy is a root; a used one stays under the parent that it had.
  Node& Spawn(Vec3 position, Quat rotation);
  // Leaves an inactive copy alone, so that none waits twice.
  void Despawn(Node& copy);

  int StackCount() const { return static_cast<int>(inactive.size()); }
  bool IsFor(const TemplatePtr& source) const { return prefab.lock() == source; }
  bool Made(const Node& node) const { return memberIds.contains(node.Id()); }
  // True once the template and every copy have gone.
  bool IsAbandoned() const;

 private:
  Node& MakeCopy(Node* parent, const std::function<void(Node&)>& prepare);

  // Weak, so that a pool does not keep the pictures of a finished level in memory.
  std::weak_ptr<const Template> prefab;
  int nextId = 1;
  std::deque<Ref<Node>> inactive;
  std::set<ObjectId> memberIds;
};

// Pools by their templates.
class PoolSet {
 public:
  // Makes the pool on first use. Throws for a null template.
  Pool& For(const TemplatePtr& source);
  // Null when the template has no pool.
  Pool* Find(const TemplatePtr& source) const;

  void Despawn(Node& node, const Action& beforeDespawn);
  std::vector<Ref<Node>> Preload(const TemplatePtr& source, int quantity, Node* parent);
  void Clear() { pools.clear(); }

 private:
  // A copy's hooks may make further pools while its own is at work.
  std::vector<std::unique_ptr<Pool>> pools;
};

}  // namespace kestrum
