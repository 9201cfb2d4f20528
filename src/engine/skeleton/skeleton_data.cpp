/*
 * Looks up skins and animations by name, and works out a channel's value between its keyframes.
 */
#include "engine/skeleton/skeleton_data.h"

#include <algorithm>

namespace kestrum {
namespace {

template <class T>
const T* FindNamed(const std::vector<T>& items, std::string_view name) {
  // The first match wins if names repeat. The pointer leads into the vector and lasts only while
  // that is unchanged.
  const auto found = std::ranges::find(items, name, &T::name);
  return found == items.end() ? nullptr : &*found;
}

}  // namespace

float Timeline::ValueAt(float time) const {
  // Finds the first key later than `time`, so a time exactly on a key starts from that key, with t
  // at 0.
  const auto next = std::ranges::upper_bound(keys, time, {}, &Keyframe::time);
  if (next == keys.begin()) return keys.front().value;
  if (next == keys.end()) return keys.back().value;

  // A cubic Hermite spline.
  const Keyframe& last = next[-1];
  const float span = next->time - last.time;
  const float t = (time - last.time) / span;
  const float eased = glm::mix(last.value, next->value, t * t * (3 - 2 * t));
  // Slopes are per second, hence the factor `span`. From 0 to 10 over 2 seconds, at 0.5 s, t is
  // 0.25 and eased 1.5625; a first slope of 4 adds 2 * 0.25 * 0.75 * 3 = 1.125.
  return eased + span * t * (1 - t) * (last.slope * (1 - t) - next->slope * t);
}

const Skin* SkeletonData::FindSkin(std::string_view name) const { return FindNamed(skins, name); }

const SkeletonAnimation* SkeletonData::FindAnimation(std::string_view name) const {
  return FindNamed(animations, name);
}

}  // namespace kestrum
