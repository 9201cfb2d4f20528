/*
 * Ties a skeleton and its animation state to a node. The skeleton is built when first needed, by
 * Enabled, Update or an accessor, and Initialize then also poses it. Each Update advances the
 * state and poses the skeleton, and Paint draws the result.
 */
#include "engine/skeleton/skeleton_component.h"

#include "engine/time/time.h"
#include "engine/ui/painter.h"

namespace kestrum {

void SkeletonComponent::Initialize(bool overwrite) {
  if (skeleton && !overwrite) return;
  // Done even without new data, so that no track outlives the skeleton it played on.
  state.Reset(skeletonData);
  skeleton.reset();
  if (!skeletonData) return;
  skeleton.emplace(skeletonData);
  Restart();
}

Skeleton& SkeletonComponent::GetSkeleton() {
  Initialize(false);
  if (!skeleton)
    throw std::logic_error(GetNode().Path() + " has no skeletonData; set it in its layout");
  return *skeleton;
}

AnimationState& SkeletonComponent::State() {
  // Building resets the state, so it must happen before the caller sets an animation that would
  // otherwise be lost.
  GetSkeleton();
  return state;
}

void SkeletonComponent::Paint(Painter& painter) const {
  if (!skeleton) return;
  skeleton->ForEachPicture([&](const PlacedSprite& picture, const Mat4& bone, Color tint) {
    const Rect bounds = picture.Bounds();
    const auto corner = [&](float x, float y) {
      return Transformed(bone, bounds.At({x, y})) * scale;
    };
    // The corners go round the rectangle in order, after the bone's matrix and the unit scale.
    painter.Draw(*picture.sprite, {corner(0, 0), corner(1, 0), corner(1, 1), corner(0, 1)}, tint);
  });
}

void SkeletonComponent::Enabled() {
  // A skeleton built just below is restarted by Initialize itself, so this is only for one that
  // already stands.
  if (skeleton) Restart();
  Initialize(false);
}

void SkeletonComponent::Update() {
  Initialize(false);
  // A completion listener may take the skeleton away.
  state.Advance(unscaledTime ? Time::RealDelta() : Time::Delta());
  if (skeleton) state.Pose(*skeleton);
}

void SkeletonComponent::Restart() {
  if (!startingAnimation.empty()) state.SetAnimation(0, startingAnimation, true);
  // Poses at once, so that a Paint before the next Update does not show the old pose.
  state.Pose(*skeleton);
}

}  // namespace kestrum
