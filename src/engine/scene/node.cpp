/*
 * Keeps the tree of nodes, in which each parent owns its children. SetActive and SetParent both
 * end in RefreshActive, which settles the flags of the subtree and then lets the affected
 * components run their hooks. Destroying nodes and waking new components is left to the World,
 * whose hidden top node also serves as the parent when none is given.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <limits>

#include "engine/core/app_local.h"
#include "engine/scene/world.h"

namespace kestrum {

Node& Node::Create(std::string name, Node* parent) {
  if (!parent) parent = &AppState<World>().Top();
  if (!parent->IsAlive()) throw DeadReference(typeid(Node*));
  Node& node = *parent->children.emplace_back(new Node(std::move(name)));
  node.parent = parent;
  node.active = parent->active;
  return node;
}

std::string Node::Path() const { return Parent() ? Parent()->Path() + '/' + name : name; }

void Node::SetActive(bool value) {
  activeSelf = value;
  RefreshActive();
}

void Node::RefreshActive() {
  // Every flag is settled before the first hook runs, and a hook may change any of them again.
  std::vector<Component*> affected;
  PropagateActive(affected);
  for (Component* component : affected) component->SyncRunning();
}

void Node::PropagateActive(std::vector<Component*>& affected) {
  // Needs a parent whose own flag is already settled, so the walk goes downwards and can't start
  // at the hidden top node.
  const bool shouldBeActive = activeSelf && !dying && parent->active;
  // Flags further down depend on this one and their own switches, so if it stays the same the walk
  // can end.
  if (active == shouldBeActive) return;
  active = shouldBeActive;
  for (Component& component : Components()) {
    if (!active) component.StopAllRoutines();
    affected.push_back(&component);
  }
  for (Node& child : Children()) child.PropagateActive(affected);
}

void Node::Destroy() { AppState<World>().Doom(*this); }

void Node::DestroyNow() { AppState<World>().Destroy({this}); }

void Node::SetParent(Node* newParent, Keep keep) {
  if (dying) return;
  if (!newParent) newParent = &AppState<World>().Top();
  if (!newParent->IsAlive()) throw DeadReference(typeid(Node*));
  for (const Node* above = newParent; above; above = above->parent) {
    if (above == this) throw std::logic_error(Path() + " can't be put inside itself");
  }

  // Read before the move, while they still follow from the old parent.
  const Vec3 position = keep == Keep::World ? Position() : LocalPosition();
  const Quat worldRotation = Rotation();
  const Vec3 worldScale = WorldScale();
  auto self = Detach();
  newParent->children.push_back(std::move(self));
  parent = newParent;
  Invalidate();

  if (keep == Keep::World) {
    const Vec3 inherited = parent->WorldScale();
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under an inherited 2 gives 3. Nothing can make up for an inherited 0,
      // so that axis keeps its local scale.
      if (inherited[axis] != 0) scale[axis] = worldScale[axis] / inherited[axis];
    }
    SetRotation(worldRotation);
    SetPosition(position);
  } else if (anchorMin == anchorMax) {
    // A stretched node keeps its offsets instead: it is there to follow its parent's edges.
    SetLocalPosition(position);
  }
  RefreshActive();
}

// The caller must put the node back under a parent, or it is freed with the returned pointer.
// Until then, parent still points to the old one.
std::unique_ptr<Node> Node::Detach() {
  const auto place = parent->children.begin() + SiblingIndex();
  auto self = std::move(*place);
  parent->children.erase(place);
  return self;
}

int Node::SiblingIndex() const {
  const auto& siblings = parent->children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) -
                          siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (dying) return;
  auto self = Detach();
  auto& siblings = parent->children;
  // The place is counted without the node itself: moving a to 1 in a, b, c gives b, a, c.
  const int place = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + place, std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

Node* Node::Find(std::string_view wanted) const {
  for (Node& child : Children()) {
    if (child.name == wanted) return &child;
    if (Node* found = child.Find(wanted)) return found;
  }
  return nullptr;
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  if (!IsAlive()) throw DeadReference(typeid(Node*));
  Component& added = *components.emplace_back(std::move(component));
  // Set before Wake, since hooks that run there reach the node through it.
  added.node = this;
  AppState<World>().Wake(added);
  return added;
}

}  // namespace kestrum
