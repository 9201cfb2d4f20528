#pragma once

#include <concepts>
#include <string_view>

#include "engine/scene/template.h"
#include "game/framework/service.h"

namespace kestrum {

class ApplicationStart {
 public:
  // Once a run, before the first scene.
  static void OnStartBeforeSceneLoad();

  // Starts the one T, a SingletonClass.
  template <std::derived_from<IService> T>
  static T& RegisterService() {
    T& service = T::Instance();
    service.Init();
    return service;
  }

  // A new T on a node of its own, which is kept across scenes.
  template <std::derived_from<Component> T>
  static T& RegisterMonoService() {
    Node& node = Node::Create(TypeName(typeid(T)));
    node.KeepAcrossScenes();
    return node.Add<T>();
  }

  // The T on a new copy of the template at `path`.
  template <std::derived_from<Component> T>
  static T& RegisterPrefabService(std::string_view path) {
    return Instantiate<T>(path);
  }

 private:
  static void RegisterSceneEvent();
  static void RegisterServices();
};

}  // namespace kestrum
