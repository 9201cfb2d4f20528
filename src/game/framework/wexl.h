#pragma once

#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include <limits>
#include <vector>

#include "engine/core/random.h"
#include "engine/scene/box_collider_2d.h"

namespace kestrum {

class Wexl {
 public:
  // A fixed number, or one drawn from a range each time.
  struct ValueObject {
    explicit ValueObject(float value) : min(value), max(value) {}
    ValueObject(float low, float high) : min(low), max(high) {}

    float GetValue() const { return min == max ? min : Random::Range(min, max); }

    float min;
    float max;
  };

  // Every order is equally likely. The draws come from a generator of Wexl's own, so that what
  // else the game draws does not change the orders it makes.
  template <class T>
  static void Shuffle(std::vector<T>& list) {
    const int count = static_cast<int>(list.size());
    for (int i = 0; i < count; ++i) Swap(list, i, DrawIndex(i, count));
  }

  template <class T>
  static void Swap(std::vector<T>& list, int i, int j) {
    std::swap(list.at(i), list.at(j));
  }

  // For a described enumeration.
  template <class T>
  static T RandomEnumValue() {
    std::vector<T> values;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<T>>(
        [&](auto enumerator) { values.push_back(enumerator.value); });
    return values.at(Random::Range(0, static_cast<int>(values.size())));
  }

  // --- Timers in a variable of the caller's, to call once a frame. Each answers 0 while it runs,
  // 1 once when the time is up, and -1 from then on, with `value` at IniValue.

  static constexpr float IniValue = -std::numeric_limits<float>::infinity();
  // Counts game time up from 0. A negative `time` is always up.
  static int ManualInvoke(float& value, float time);
  static int ManualCoutdown(float& value);

  // Rounds down.
  static Vec2 VectorToInt(Vec2 input) { return glm::floor(input); }
  // Of the node's box collider, or else of its size delta around its position.
  static Bounds GetBounds(const Node& rect);
  // Touching counts; lying at different depths does not.
  static bool isUIOverLaps(const Node& rect1, const Node& rect2);

 private:
  // From `first` up to but not including `end`, from the shuffles' generator.
  static int DrawIndex(int first, int end);
};

}  // namespace kestrum
