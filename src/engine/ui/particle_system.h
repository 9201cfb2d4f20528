#pragma once

#include <vector>

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace kestrum {

// Copies of a sprite that are born anywhere in the node's rectangle, fly, and shrink away, on real
// time from the moment that the component is enabled. Each particle is a function of that time
// alone: nothing is simulated, and the game's random numbers are left undisturbed.
class ParticleSystem : public Graphic {
 public:
  // Each particle draws its own value.
  struct Range {
    float low = 0;
    float high = 0;
  };

  void Paint(Painter& painter) const override;

  SpritePtr sprite;
  int count = 20;
  float lifetime = 1;
  // Births are spread evenly and go on for ever. Otherwise all are born at once, and only once.
  bool loop = true;

  Range size{32, 32};
  // Degrees anticlockwise from the right.
  Range direction{0, 360};
  // Units and degrees a second.
  Range speed;
  Range spin;
  Vec2 gravity{0};
  // Taken in turn.
  std::vector<Color> colors{kWhite};

 protected:
  void Enabled() override;

 private:
  void PaintParticle(Painter& painter, int index, uint32_t birth, float age) const;

  double enabledAt = 0;
};

}  // namespace kestrum
