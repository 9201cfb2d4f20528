#pragma once

#include "engine/scene/component.h"

namespace kestrum {

// The root component of a scene.
class BaseScene : public Component {
 public:
  // The back key, when no box is open and none is saved.
  virtual void OnEscapeWhenStackBoxEmpty() = 0;
};

}  // namespace kestrum
