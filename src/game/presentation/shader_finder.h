#pragma once

#include <string_view>

#include "engine/core/type_name.h"
#include "engine/render/material.h"
#include "engine/scene/scenes.h"
#include "engine/skeleton/skeleton_shaders.h"

namespace kestrum {

// What ShaderManager and ShaderLoader share. One T lives for the run, across scenes; any later one
// destroys its own node.
template <class T>
class ShaderFinder : public Component {
 public:
  // Makes one, on a node named after the class, when the scene has none.
  static Ref<T> Instance() {
    if (_instance) return _instance;
    if (T* placed = Scenes::FindActive<T>()) return placed;
    return Node::Create(TypeName(typeid(T))).template Add<T>();
  }

 protected:
  // The shaders that can draw a SkeletonGraphic, the best first.
  static constexpr std::string_view kStartUpNames[] = {
      SkeletonShaders::kGraphic, SkeletonShaders::kPremultiplied, SkeletonShaders::kStraightAlpha,
      Shader::kDefaultUi, Shader::kDefaultSprite};

  // Runs for the one that stays.
  virtual void StartUp() = 0;

 private:
  void Created() final {
    if (_instance) return GetNode().Destroy();
    _instance = static_cast<T*>(this);
    GetNode().KeepAcrossScenes();
    StartUp();
  }

  static inline Ref<T> _instance;
};

}  // namespace kestrum
