#pragma once

#include "engine/skeleton/skeleton_component.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// Shows one of the game's finished pictures; each new ad shows another.
class AdPicture final : public Component {
 public:
  void ShowNext();

  Ref<Image> thumbnail;
  // Optional, together. The thumbnail fades to show the moving picture behind it when the
  // level's bundle has loaded; without the bundle the thumbnail stays.
  Ref<SkeletonGraphic> moving;
  Ref<Text> title;

 private:
  void Created() override { ShowNext(); }
  Routine BringToLife(int level);
};

}  // namespace kestrum
