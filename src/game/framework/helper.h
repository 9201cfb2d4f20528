#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/random.h"
#include "engine/core/signal.h"
#include "engine/scene/node.h"

namespace kestrum {

class Animator;

class Helper {
 public:
  // --- Routines, for the caller to start. Each waits before it calls anything, and `actionStop`
  // and `callBack` may be empty.

  // After `time` seconds of game time.
  static Routine StartAction(Action action, float time);
  static Routine StartActionRealTime(Action action, float time);
  // Once `condition` holds.
  static Routine StartAction(Action action, std::function<bool()> condition);
  // Every `time` seconds of real time, until `conditionStop` holds.
  static Routine StartThread(Action action, std::function<bool()> conditionStop, Action actionStop,
                             float time);
  // Every 0.02 seconds of game time, until those add up to one second less than `timeToStop`.
  static Routine StartThread(Action action, float timeToStop, Action actionStop);
  // Plays the state `param` on the first layer and calls back when it has run through.
  static Routine HandleActionPlayAndWait(Animator& animator, std::string param, Action callBack);
  static Routine HandleActionPlayAndWait(Node& animated, std::string param, Action callBack);
  // Turns the node until it is within 8 degrees of `endValue`.
  static Routine DOLocalRotateQuaternion(Quat endValue, float speedRotate, Ref<Node> objLookAt,
                                         Action actionComplete);

  // Does nothing.
  static void StartActionNotUseCorutines(const Action& /*action*/, float /*time*/) {}

  // --- Lists and random draws

  // Negative when the first sorts before the second.
  template <class T>
  using Compare = std::function<int(const T&, const T&)>;

  template <class T>
  static std::vector<T>& SelectionSortList(std::vector<T>& list,
                                           const std::type_identity_t<Compare<T>>& compare) {
    const auto isBefore = [&](const T& a, const T& b) { return compare(a, b) < 0; };
    for (auto place = list.begin(); place != list.end(); ++place) {
      std::iter_swap(place, std::min_element(place, list.end(), isBefore));
    }
    return list;
  }

  // Mixes a list or an array in place, by random exchanges. For even odds use Wexl::Shuffle.
  static constexpr auto DisruptiveListObject = []<class List>(List& list) -> List& {
    const int count = static_cast<int>(std::size(list));
    for (int i = 0; i < count; ++i) {
      const int a = Random::Range(0, count);
      const int b = Random::Range(0, count);
      std::iter_swap(std::begin(list) + a, std::begin(list) + b);
    }
    return list;
  };
  static constexpr auto DisruptiveList = DisruptiveListObject;
  static constexpr auto DisruptiveListSelf = DisruptiveListObject;
  static constexpr auto DisruptiveArrayObject = DisruptiveListObject;

  // From `first` up to but not including `last`, neither negative nor in `diff`. Throws
  // std::invalid_argument when there is no such number.
  static int RandomCustom(int first, int last, const std::vector<int>& diff);
  // One of `diff` other than `oldValue`; failing that, `oldValue`.
  static int RandomUnduplicated(int oldValue, std::vector<int> diff);
  // One of `diff` that is not among `oldValues`; failing that, 0.
  static int RandomUnduplicated(std::vector<int> diff, const std::vector<int>& oldValues);

  // Cuts off, and does not round, after that many decimals.
  static float DecimalRounding(float number, int decimals);

  // --- Geometry. Angles are in degrees.

  static Vec3 GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint);
  // The same for a direction of length 1; any other length adds its difference to the distance.
  static Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint);
  // `vectorP` turned clockwise in the plane of the screen. Only the second is right between 90 and
  // 270 degrees, and for both 360 means a quarter turn anticlockwise.
  static Vec3 GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart);
  static Vec3 GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart);
  // True when turning about y towards larger angles is not the longer way.
  static bool GetRotateDirection(Quat from, Quat to);

  // Each turns the node one frame's step about z, to point its lower edge that way.
  static void LookAtToDirection(Vec3 direction, Node& objLookAt, float speed);
  static void LookAtToDirectionAngleDetal(Vec3 direction, Node& objLookAt, float angleDetal,
                                          float speed);
  // Takes its bearing in the x-z plane, where the other three take theirs in the x-y plane.
  static void LookAtToPosition(Vec3 position, Node& objLookAt, float speed);
  static void LookAtToPositionAngleDetal(Vec3 position, Node& objLookAt, float angleDetal,
                                         float speed);

  // --- Layout and screen

  // How many of `numCount` items stand in each row, from the front. `maxERow` bounds the rows of
  // more than ten items.
  static std::vector<int> SetPos(int numCount, int maxERow);
  static int gcd(int a, int b);
  // Exactly 3:4 and exactly 9:16, upright.
  static bool IsFourThreeAspect();
  static bool IsSixteenNineAspect();

 private:
  static std::vector<int> PosHandle(int count, int maxERow);
};

}  // namespace kestrum
