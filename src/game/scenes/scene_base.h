#pragma once

#include "engine/scene/component.h"

namespace kestrum {

// A page of the paged home.
class SceneBase : public Component {
 public:
  // Once, by whatever holds the page.
  virtual void Init() = 0;
};

// --- Not used

class AvatarBar final : public Component {
 public:
  void Init() {}
};

class NewBehaviourScript final : public Component {};

}  // namespace kestrum
