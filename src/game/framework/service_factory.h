#pragma once

#include <concepts>
#include <map>
#include <memory>
#include <optional>
#include <typeindex>

#include "engine/core/type_name.h"
#include "game/framework/service.h"
#include "game/framework/singleton.h"

namespace kestrum {

// The service locator. A singleton is made once and shared; a transient is made for each request.
// A registration replaces an earlier one of its kind.
class ServiceFactory : public SingletonClass<ServiceFactory> {
 public:
  // A Concrete that is a component is made on a node of its own, in the current scene.
  template <class Abstract, std::derived_from<Abstract> Concrete = Abstract>
  void RegisterSingleton() {
    singletons[typeid(Abstract)] = &Make<Abstract, Concrete>;
  }

  template <class Concrete>
  void RegisterSingleton(std::shared_ptr<Concrete> instance) {
    singletons[typeid(Concrete)] = nullptr;
    singletonInstances[typeid(Concrete)] = Describe<Concrete>(std::move(instance));
  }

  template <class Abstract, std::derived_from<Abstract> Concrete>
  void RegisterTransient() {
    static_assert(!std::derived_from<Concrete, Component>, "register a component as a singleton");
    transients[typeid(Abstract)] = &Make<Abstract, Concrete>;
  }

  // Null for a type that is not registered, and with `onlyExisting` for a singleton that has not
  // been made yet. A component belongs to its node, not to the pointer: keep a Ref to it instead.
  template <class T>
  std::shared_ptr<T> Resolve(bool onlyExisting = false) {
    return std::static_pointer_cast<T>(Resolve(typeid(T), onlyExisting));
  }

  // Drops every registration and instance but the instances that are an IMultiSceneSingleton.
  void Reset();
  // Starts the routine of each IMultiSceneSingleton that is a component.
  void HandleNewSceneLoaded();

  bool IsEmpty() const { return singletons.empty() && transients.empty(); }

 private:
  struct Service;
  using Factory = Service (*)();

  struct Service {
    // Points at the type that was asked for.
    std::shared_ptr<void> object;
    IMultiSceneSingleton* multiScene = nullptr;
    std::optional<Ref<Component>> component;
    Factory madeBy = nullptr;

    bool IsAlive() const { return !component || *component; }
  };

  template <class Abstract, class Concrete>
  static Service Describe(std::shared_ptr<Concrete> instance) {
    Service service{std::shared_ptr<Abstract>(instance)};
    if constexpr (std::is_polymorphic_v<Concrete>) {
      service.multiScene = dynamic_cast<IMultiSceneSingleton*>(instance.get());
    }
    if constexpr (std::derived_from<Concrete, Component>) service.component = instance.get();
    return service;
  }

  template <class Abstract, class Concrete>
  static Service Make() {
    if constexpr (std::derived_from<Concrete, Component>) {
      Node& node = Node::Create(TypeName(typeid(Abstract)) + " (singleton)");
      return Describe<Abstract>(std::shared_ptr<Concrete>(&node.Add<Concrete>(), [](auto*) {}));
    } else {
      return Describe<Abstract>(std::make_shared<Concrete>());
    }
  }

  std::shared_ptr<void> Resolve(std::type_index type, bool onlyExisting);
  void ForgetDestroyed();

  std::map<std::type_index, Factory> singletons;
  std::map<std::type_index, Factory> transients;
  std::map<std::type_index, Service> singletonInstances;
};

}  // namespace kestrum
