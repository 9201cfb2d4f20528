/*
 * Works out points, directions and bearings, and turns nodes towards a target a step at a time.
 * The two direction functions share Turned and differ in how they treat the angles between 90 and
 * 270 degrees. The four LookAt functions all end in LookAtToDirectionAngleDetal, which sets the
 * rotation.
 */
#include <cmath>

#include "engine/time/time.h"
#include "game/framework/helper.h"

namespace kestrum {
namespace {

// Zero for a vector that is too short to have a direction.
Vec3 Normalized(Vec3 vector) {
  const float length = glm::length(vector);
  return length > 1e-5f ? vector / length : Vec3(0);
}

// For example, right (1, 0, 0) becomes down (0, -1, 0). Any z is dropped.
Vec3 Clockwise(Vec3 vector) { return {vector.y, -vector.x, 0}; }

// One step ahead and the angle's tangent to the side.
Vec3 Turned(Vec3 vector, float angle, Vec3 start, bool mindQuadrant) {
  // The quarter turns are answered apart because the tangent has no finite value at 90 degrees.
  // For 0 and 180 the vector keeps its length; the other results have length 1.
  if (angle == 0) return vector;
  if (angle == 90) return Normalized(Clockwise(vector));
  if (angle == 180) return -vector;
  if (angle == 360) return -Normalized(Clockwise(vector));

  angle = std::abs(angle > 360 ? angle - 360 : angle);
  // The tangent alone can't tell 135 degrees from -45. With the vector reversed first, (1, 0)
  // turned by 135 gives a point at (-1, -1) from the start, which is right; without that it would
  // give (1, 1).
  if (mindQuadrant && angle > 90 && angle < 270) vector = -vector;
  const Vec3 ahead = Helper::GetPointDistanceFromObject(1, vector, start);
  const float aside = std::tan(angle * 3.1415927f / 180);
  return Normalized(Helper::GetPointDistanceFromObject(aside, Clockwise(vector), ahead) - start);
}

float DegreesAboutY(Quat rotation) {
  const Vec3 forward = rotation * Vec3(0, 0, 1);
  return glm::degrees(std::atan2(forward.x, forward.z));
}

}  // namespace

Vec3 Helper::GetPointDistanceFromObject_new(float distance, Vec3 direction, Vec3 fromPoint) {
  return fromPoint + distance * Normalized(direction);
}

Vec3 Helper::GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 fromPoint) {
  // Adding the whole direction covers the first unit, so one less remains to be gone.
  return GetPointDistanceFromObject_new(distance - 1, direction, fromPoint + direction);
}

Vec3 Helper::GetDirectionFromAngle(Vec3 vectorP, float angle, Vec3 positionStart) {
  return Turned(vectorP, angle, positionStart, /*mindQuadrant=*/false);
}

Vec3 Helper::GetDirectionFromAngle_2(Vec3 vectorP, float angle, Vec3 positionStart) {
  return Turned(vectorP, angle, positionStart, /*mindQuadrant=*/true);
}

bool Helper::GetRotateDirection(Quat from, Quat to) {
  // The modulus brings the difference into 0 to 360: from -10 to 10 degrees it is 20, so true;
  // from 10 to -10 it is 340, so false.
  return glm::mod(DegreesAboutY(to) - DegreesAboutY(from), 360.0f) <= 180;
}

void Helper::LookAtToDirection(Vec3 direction, Node& objLookAt, float speed) {
  LookAtToDirectionAngleDetal(direction, objLookAt, 0, speed);
}

void Helper::LookAtToDirectionAngleDetal(Vec3 direction, Node& objLookAt, float angleDetal,
                                         float speed) {
  const float bearing = glm::degrees(std::atan2(direction.y, direction.x));
  // An unturned node's lower edge points down, at -90 degrees, hence the 90 added: a direction to
  // the right has bearing 0 and needs a turn of 90.
  const Quat target = RotationZ(bearing + 90 + angleDetal);
  // The step is a share of the angle that is left, so the turn slows as it nears the target. The
  // clamp keeps a long frame from overshooting.
  objLookAt.SetRotation(glm::slerp(objLookAt.Rotation(), target, Clamp01(Time::Delta() * speed)));
}

void Helper::LookAtToPosition(Vec3 position, Node& objLookAt, float speed) {
  const Vec3 offset = position - objLookAt.Position();
  LookAtToDirection({offset.x, offset.z, 0}, objLookAt, speed);
}

void Helper::LookAtToPositionAngleDetal(Vec3 position, Node& objLookAt, float angleDetal,
                                        float speed) {
  LookAtToDirectionAngleDetal(position - objLookAt.Position(), objLookAt, angleDetal, speed);
}

}  // namespace kestrum
