/*
 * Keeps up to one playing animation per track, moves their times on and writes them into a
 * skeleton. Advance only changes times and gives notice; Pose then applies the tracks from the
 * lowest up.
 */
#include "engine/skeleton/animation_state.h"

#include <cmath>

#include "engine/time/time.h"

namespace kestrum {

void AnimationState::Reset(SkeletonDataPtr source) {
  // Entries refer to animations inside the old data, so they go before it is released.
  for (auto& entry : tracks) entry.reset();
  data = std::move(source);
}

TrackEntry& AnimationState::SetAnimation(size_t track, std::string_view name, bool loop) {
  const SkeletonAnimation* animation = data ? data->FindAnimation(name) : nullptr;
  if (!animation) {
    throw std::logic_error(
        fmt::format("the skeleton has no animation \"{}\"; check the name and its data", name));
  }
  return tracks.at(track).emplace(*animation, loop);
}

const TrackEntry* AnimationState::Current(size_t track) const {
  return tracks.at(track) ? &*tracks[track] : nullptr;
}

void AnimationState::Advance(float seconds) {
  for (auto& entry : tracks) {
    if (!entry) continue;
    const double duration = entry->animation.duration;
    // An animation that does not loop rests exactly at its duration, so it gives its notice once.
    if (entry->time >= duration) continue;
    entry->time += seconds;
    if (entry->time + Time::kTolerance < duration) continue;
    // The max turns a time just short of the end into the end, so that it wraps to 0. With
    // duration 2, a time of 5 wraps to 1, with a single notice for both loops.
    entry->time = entry->loop ? std::fmod(std::max(entry->time, duration), duration) : duration;
    // Comes last because a listener may put a new entry on this track, whose time must not be
    // overwritten.
    entry->completed.Emit();
  }
}

void AnimationState::Pose(Skeleton& skeleton) const {
  skeleton.SetBonesToSetupPose();
  for (const auto& entry : tracks) {
    if (entry) skeleton.Apply(entry->animation, static_cast<float>(entry->time));
  }
  skeleton.UpdateTransforms();
}

}  // namespace kestrum
