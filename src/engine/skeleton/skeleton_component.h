#pragma once

#include <optional>
#include <string>

#include "engine/skeleton/animation_state.h"
#include "engine/ui/graphic.h"

namespace kestrum {

// Plays a skeleton on game time and draws it about its node's pivot.
class SkeletonComponent : public Graphic {
 public:
  // Builds the skeleton from `skeletonData`, in the first pose of the starting animation. One that
  // is already built is replaced, with all that plays on it, only when `overwrite` is set.
  void Initialize(bool overwrite);

  // Both build the skeleton if need be, and throw std::logic_error when there is no data.
  Skeleton& GetSkeleton();
  AnimationState& State();

  void Paint(Painter& painter) const override;

  SkeletonDataPtr skeletonData;
  // Loops on track 0, from its beginning each time the component is enabled.
  std::string startingAnimation;
  // Plays on real time instead.
  bool unscaledTime = false;

 protected:
  explicit SkeletonComponent(float localUnitsPerUnit) : scale(localUnitsPerUnit) {}

  void Enabled() override;
  void Update() override;

 private:
  void Restart();

  const float scale;
  std::optional<Skeleton> skeleton;
  AnimationState state;
};

// For a canvas: a unit of the skeleton is a canvas unit.
class SkeletonGraphic final : public SkeletonComponent {
 public:
  SkeletonGraphic() : SkeletonComponent(1) {}
};

// For the world, outside any canvas.
class WorldSkeleton final : public SkeletonComponent {
 public:
  static constexpr float kUnitsPerWorldUnit = 100;

  WorldSkeleton() : SkeletonComponent(1 / kUnitsPerWorldUnit) {}
};

}  // namespace kestrum
