/*
 * Runs component hooks in batches and takes nodes apart in stages, because a hook may itself add
 * or destroy things. Wake gathers new components in `built`, and the end of the outermost Build
 * wakes them. Components in `listed` get Started and Update from the two frame passes. Destroy
 * marks nodes, calls their hooks, retires and detaches them, and parks them in `dead` until
 * FreeDead.
 */
#include "engine/scene/world.h"

#include <utility>

namespace kestrum {

void World::Build(const std::function<void()>& build) {
  const size_t builtBefore = built.size();
  ++buildDepth;
  try {
    build();
  } catch (...) {
    // Half-wired components never wake.
    --buildDepth;
    // Drops just what this build added: if an outer build had added 3 and this one 2 more, the 3
    // stay.
    built.resize(builtBefore);
    throw;
  }
  if (--buildDepth == 0) WakeBuilt();
}

void World::Wake(Component& component) {
  built.emplace_back(component);
  if (buildDepth == 0) WakeBuilt();
}

void World::WakeBuilt() {
  // The batch is taken out first, since a Created hook may call Wake and so change `built`. The
  // Refs are tested in both loops because an earlier hook may have destroyed a later component.
  const auto waking = std::exchange(built, {});
  for (const Ref<Component> component : waking) {
    if (!component) continue;
    component->created = true;
    component->Call(&Component::Created);
  }
  for (const Ref<Component> component : waking) {
    if (component) component->SyncRunning();
  }
}

void World::List(Component& component) {
  // The flag keeps a component from being entered twice, even if it stops and runs again before
  // RunUpdates drops its entry.
  if (component.listed || !component.updates) return;
  component.listed = true;
  listed.emplace_back(component);
}

void World::RunStarted() {
  // NOLINTNEXTLINE(modernize-loop-convert): hooks add to the list.
  for (size_t i = 0; i < listed.size(); ++i) {
    Component* component = listed[i].Get();
    if (!component || !component->running || component->started) continue;
    // Set before the call, so that a pass begun from inside the hook would not call it again.
    component->started = true;
    component->Call(&Component::Started);
  }
}

void World::RunUpdates() {
  // The count is fixed up front, so components that an Update adds to the list wait for the next
  // pass.
  for (size_t i = 0, count = listed.size(); i < count; ++i) {
    Component* component = listed[i].Get();
    if (component && component->running && component->started) component->Call(&Component::Update);
  }
  std::erase_if(listed, [](Ref<Component> entry) {
    Component* component = entry.Get();
    if (!component) return true;
    // Writing the flag back lets List enter a dropped component again later.
    component->listed = component->running && component->updates;
    return !component->listed;
  });
}

void World::Destroy(const std::vector<Node*>& nodes) {
  std::vector<Node*> mine;
  for (Node* node : nodes) {
    // A node that is already dying is left to the Destroy call that marked it.
    if (!node->dying) mine.push_back(node);
  }
  // A hook may put something new under a dying node; it goes in another round.
  for (;;) {
    std::vector<Component*> components;
    for (Node* node : mine) MarkDying(*node, components);
    // MarkDying gathers only components not yet destroyed, so a round that finds none means the
    // hooks have added no more.
    if (components.empty()) break;
    for (Component* component : components) component->SyncRunning();
    for (Component* component : components) {
      if (std::exchange(component->destroyed, true)) continue;
      // A component destroyed before its Created ran gets no Destroyed either.
      if (component->created) component->Call(&Component::Destroyed);
    }
  }
  for (Node* node : mine) {
    Retire(*node);
    // Ownership moves to `dead` instead of ending here, as a hook of this very node may still be
    // on the call stack.
    dead.push_back(node->Detach());
  }
}

void World::MarkDying(Node& node, std::vector<Component*>& components) {
  node.dying = true;
  node.active = false;
  for (Component& component : node.Components()) {
    component.StopAllRoutines();
    if (!component.destroyed) components.push_back(&component);
  }
  for (Node& child : node.Children()) MarkDying(child, components);
}

void World::Retire(Node& node) {
  node.Retire();
  for (Component& component : node.Components()) component.Retire();
  for (Node& child : node.Children()) Retire(child);
}

void World::DestroyDoomed() {
  while (!doomed.empty()) {
    // The list is swapped out before the loop, so a node doomed by a hook goes in the next round.
    // The test skips nodes that an earlier entry took along.
    for (const Ref<Node> node : std::exchange(doomed, {})) {
      if (node) Destroy({node.Get()});
    }
  }
}

void World::DestroyScene() {
  std::vector<Node*> roots;
  for (Node& root : top.Children()) {
    if (!root.persistent) roots.push_back(&root);
  }
  Destroy(roots);
}

void World::DestroyEverything() {
  // The scene's last hooks may still need what is kept across scenes, and may make new roots.
  DestroyScene();
  // Catches roots that the first pass's hooks made, while the persistent ones still stand.
  DestroyScene();
  while (!top.children.empty()) {
    // Without the mark, DestroyScene takes these too. The loop repeats for roots made by their
    // last hooks.
    for (Node& root : top.Children()) root.persistent = false;
    DestroyScene();
  }
}

}  // namespace kestrum
