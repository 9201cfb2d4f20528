#pragma once

#include <memory>
#include <string>

#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace kestrum {

// How far a scene load has come. Progress stands at 0.9 in the frame before the scene changes.
struct SceneLoad {
  std::string name;
  float progress = 0;
  bool isDone = false;
};

// One scene stands at a time, beside the roots that are kept across scenes.
class Scenes {
 public:
  // `build` makes the scene's roots with Node::Create; their hooks run when it has returned.
  static void Register(const std::string& name, Action build);

  // Replaces the scene at the start of the next frame. Both throw for an unknown name, and both
  // take the place of a load that is still under way.
  static void Load(const std::string& name);
  static std::shared_ptr<const SceneLoad> LoadAsync(const std::string& name);

  // Empty before the first scene.
  static const std::string& Current();

  // The roots, in hierarchy order.
  static auto Roots() { return Top().Children(); }
  // The first T on an active node, or null.
  template <class T>
  static T* FindActive() {
    return Top().GetInActiveChildren<T>();
  }

  // Each gives the scene's name: after the old scene's last hook, and after the new one's Enabled.
  static Signal<const std::string&>& Unloaded();
  static Signal<const std::string&>& Loaded();

  static void AdvanceLoad();

 private:
  static Node& Top();
};

}  // namespace kestrum
