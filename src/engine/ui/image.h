#pragma once

#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"

namespace kestrum {

// Fills its node's rectangle with a sprite, or with its colour when it has none. The borders of a
// sprite that has them keep their size.
class Image : public Graphic {
 public:
  void Paint(Painter& painter) const override;

  void SetNativeSize();

  SpritePtr sprite;
  // The sprite is made as large as fits, and centred.
  bool preserveAspect = false;
  // Leaves out the middle of a sliced sprite, which costs time to draw even when it is clear.
  bool hollow = false;
  // A filled image shows only the share `fillAmount` of its width, from the left.
  bool filled = false;
  float fillAmount = 1;
};

}  // namespace kestrum
