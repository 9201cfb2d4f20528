#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace kestrum {

class CanvasGroup;
class Goals;

// One layer of the picture. Its goals are its node's children, and take pieces while it is active.
class Grass final : public Component {
 public:
  // The first goal that is still open.
  Ref<Goals> GetGoals() const;
  // True once every goal is filled, which also sets `isDone`.
  bool HandleCheckDone();
  void HandleFadeIn();

  std::vector<Ref<Goals>> lsGoals;
  bool isDone = false;

  // Not used.
  Ref<CanvasGroup> canvasGroup;
};

}  // namespace kestrum
