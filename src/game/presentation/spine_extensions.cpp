/*
 * Starts animations and dresses skeletons. The overload with a priority keeps a record for each
 * component in animDic, and that record decides whether the next request is let through; the other
 * overloads neither read nor change it. The skin overloads build on one another: skin and setup
 * pose first, then the animation, then the colour, so that the return to the setup pose can't undo
 * the tint.
 */
#include "game/presentation/spine_extensions.h"

namespace kestrum {
namespace {

constexpr size_t kTrack = 1;
constexpr std::string_view kTintedSlots[] = {"Stickman/", "swordsman/stickman"};

}  // namespace

SpineExtensions::AnimInfo SpineExtensions::SetAnimation(SkeletonComponent& component,
                                                        const std::string& nameAnim, bool loop,
                                                        Action onComplete, int priority) {
  const ObjectId id = component.Id();
  if (const auto found = animDic->find(id); found != animDic->end()) {
    const AnimInfo& running = found->second;
    // While priority 2 runs, a request of 1 is dropped and another name at 2 takes over. The same
    // name is dropped even at a higher priority.
    if (running.animName == nameAnim || running.priority > priority) return running;
  }
  // Before the record is made, so that an unknown name can't block the animations that follow.
  TrackEntry& entry = component.State().SetAnimation(kTrack, nameAnim, loop);
  entry.completed.Connect(component, [id, onComplete = std::move(onComplete)] {
    // Erased before the callback runs, so that the callback can start the next animation, even the
    // same one, and keep its new record. A looping animation therefore blocks others only until
    // its first pass ends.
    animDic->erase(id);
    if (onComplete) onComplete();
  });
  // Components that are gone may never have completed their animation, so their records are
  // cleared here.
  std::erase_if(*animDic, [](const auto& record) { return !Object::Find(record.first); });
  return (*animDic)[id] = {nameAnim, loop, priority, entry.animation.duration};
}

void SpineExtensions::SetAnimation(SkeletonComponent& component, const std::string& nameAnim,
                                   const SkinMix& skinMix, bool loop, Action onComplete) {
  SetAnimation(component, skinMix);
  TrackEntry& entry = component.State().SetAnimation(kTrack, nameAnim, loop);
  if (onComplete) entry.completed.Connect(component, std::move(onComplete));
}

void SpineExtensions::SetAnimation(SkeletonComponent& component, const std::string& nameAnim,
                                   const SkinMix& skinMix, Color color, bool loop,
                                   Action onComplete) {
  SetAnimation(component, nameAnim, skinMix, loop, std::move(onComplete));
  SetColor(component, color);
}

void SpineExtensions::SetAnimation(SkeletonComponent& component, const SkinMix& skinMix) {
  Skeleton& skeleton = component.GetSkeleton();
  skeleton.SetSkin({.name = skinMix.empty() ? "" : skinMix.front()});
  skeleton.SetSlotsToSetupPose();
}

void SpineExtensions::SetAnimation(SkeletonComponent& component, const SkinMix& skinMix,
                                   Color color) {
  SetAnimation(component, skinMix);
  SetColor(component, color);
}

void SpineExtensions::SetColor(SkeletonComponent& component, Color color) {
  for (const std::string_view prefix : kTintedSlots) {
    for (Skeleton::Slot& slot : component.GetSkeleton().Slots()) {
      // The match is by prefix and case: "Stickman/arm" is tinted, "stickman/arm" is not.
      if (slot.data->name.starts_with(prefix)) slot.color = color;
    }
  }
}

}  // namespace kestrum
