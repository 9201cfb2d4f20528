#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/signal.h"
#include "engine/skeleton/skeleton.h"

namespace kestrum {

// One playing of an animation. It lasts until its track gets another, or is cleared.
struct TrackEntry {
  TrackEntry(const SkeletonAnimation& played, bool looping) : animation(played), loop(looping) {}

  const SkeletonAnimation& animation;
  const bool loop;
  // From 0 to the duration. An animation that does not loop stays at its end.
  double time = 0;
  // At the end of the animation, and of every loop. A listener may start another.
  Signal<> completed;
};

// The animations that play on one skeleton. Higher tracks are applied over lower ones.
class AnimationState {
 public:
  static constexpr size_t kTracks = 4;

  // Clears every track.
  void Reset(SkeletonDataPtr source);

  // Replaces what was on the track, which then gives no notice. Throws std::logic_error when the
  // skeleton has no such animation.
  TrackEntry& SetAnimation(size_t track, std::string_view name, bool loop);
  // Null for an empty track.
  const TrackEntry* Current(size_t track) const;

  void Advance(float seconds);
  void Pose(Skeleton& skeleton) const;

 private:
  SkeletonDataPtr data;
  std::array<std::optional<TrackEntry>, kTracks> tracks;
};

}  // namespace kestrum
