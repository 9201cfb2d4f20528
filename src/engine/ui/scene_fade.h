#pragma once

#include <string>

#include "engine/ui/image.h"

namespace kestrum {

// Covers the screen with a colour, changes the scene, and uncovers it again, on real time. The
// pointer passes through the cover.
class SceneFade : public Component {
 public:
  // Each half takes 1 / `rate` seconds. A request made during either half is ignored.
  static void To(const std::string& scene, Color color, float rate);
  static bool IsFading() { return static_cast<bool>(current); }

 private:
  Routine Run(std::string scene, float rate);
  Routine Shade(float alpha, float rate);

  static inline Ref<SceneFade> current;
  Ref<Image> cover;
};

}  // namespace kestrum
