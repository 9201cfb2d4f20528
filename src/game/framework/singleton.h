#pragma once

#include "engine/core/app_local.h"
#include "engine/scene/node.h"

namespace kestrum {

// A base for a component T of which one lives at a time. The first to be created wins; while it
// lives, any other destroys its own node at once.
template <class T>
class Singleton : public Component {
 public:
  // False while there is none.
  static Ref<T> Instance() { return instance; }

  // Keeps the winner across scenes, provided that its node is a root.
  bool m_DontDestroyOnLoad = true;

 protected:
  // Takes the place of Created, and runs for the winner only.
  virtual void OnAwake() {}

 private:
  void Created() final {
    if (instance) return GetNode().DestroyNow();
    instance = static_cast<T*>(this);
    if (m_DontDestroyOnLoad && !GetNode().Parent()) GetNode().KeepAcrossScenes();
    OnAwake();
  }

  static inline Ref<T> instance;
};

// A base for a plain object T that is made on first use and lasts for the run.
template <class T>
class SingletonClass {
 public:
  static T& Instance() { return AppState<T>(); }
};

}  // namespace kestrum
