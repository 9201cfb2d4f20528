#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/app_local.h"
#include "engine/skeleton/skeleton_component.h"

namespace kestrum {

// Shorthands for either kind of skeleton component. Animations play on track 1, over the starting
// one; `onComplete` may be empty, and runs at the end of every loop.
class SpineExtensions {
 public:
  using SkinMix = std::vector<std::string>;

  struct AnimInfo {
    std::string animName;
    bool loop = false;
    int priority = 0;
    float duration = 0;
  };

  // Ignored until the animation last started this way has completed, if that has the same name or
  // a higher priority. Returns the one that holds.
  static AnimInfo SetAnimation(SkeletonComponent& component, const std::string& nameAnim, bool loop,
                               Action onComplete, int priority);

  // These take no notice of priorities. The skeleton gets an empty skin, named after the first of
  // `skinMix`, and its slots go back to the setup pose.
  static void SetAnimation(SkeletonComponent& component, const std::string& nameAnim,
                           const SkinMix& skinMix, bool loop, Action onComplete);
  static void SetAnimation(SkeletonComponent& component, const std::string& nameAnim,
                           const SkinMix& skinMix, Color color, bool loop, Action onComplete);
  static void SetAnimation(SkeletonComponent& component, const SkinMix& skinMix);
  static void SetAnimation(SkeletonComponent& component, const SkinMix& skinMix, Color color);

  // Tints the slots of a stick figure's body.
  static void SetColor(SkeletonComponent& component, Color color);

  static void Initialize(SkeletonComponent& component, bool isOverride) {
    component.Initialize(isOverride);
  }

 private:
  static inline AppLocal<std::map<ObjectId, AnimInfo>> animDic;
};

}  // namespace kestrum
