#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/scene/node.h"

namespace kestrum {

// Owns the nodes and runs their hooks. The game goes through Node, Template and Scenes instead.
class World {
 public:
  // The hidden parent of the roots.
  Node& Top() { return top; }

  // Hooks of the components that `build` adds wait until it, and any build around it, has returned.
  // Then all their Created run, in the order added, and then all their Enabled.
  void Build(const std::function<void()>& build);
  void Wake(Component& component);
  // Takes a running component into the frame's Started and Update.
  void List(Component& component);

  void RunStarted();
  void RunUpdates();

  // All Disabled hooks run, then all Destroyed hooks, and only then do the Refs turn false.
  void Destroy(const std::vector<Node*>& nodes);
  void Doom(Node& node) { doomed.emplace_back(node); }
  void DestroyDoomed();
  void DestroyScene();
  void DestroyEverything();
  void FreeDead() { dead.clear(); }

 private:
  void WakeBuilt();
  static void MarkDying(Node& node, std::vector<Component*>& components);
  static void Retire(Node& node);

  Node top{""};
  int buildDepth = 0;
  std::vector<Ref<Component>> built;
  std::vector<Ref<Component>> listed;
  std::vector<Ref<Node>> doomed;
  std::vector<std::unique_ptr<Node>> dead;
};

}  // namespace kestrum
