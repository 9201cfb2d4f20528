#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <initializer_list>

namespace kestrum {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Mat4 = glm::mat4;
using Quat = glm::quat;

// Channels run from 0 to 1; alpha is not premultiplied.
using Color = glm::vec4;

constexpr Color Rgb(uint32_t hex, float alpha = 1) {
  return {static_cast<float>(hex >> 16 & 0xff) / 255, static_cast<float>(hex >> 8 & 0xff) / 255,
          static_cast<float>(hex & 0xff) / 255, alpha};
}

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
inline constexpr Quat kNoRotation{1, 0, 0, 0};

// An anticlockwise turn in the plane of the screen.
inline Quat RotationZ(float degrees) {
  return glm::angleAxis(glm::radians(degrees), Vec3{0, 0, 1});
}

inline float Clamp01(float value) { return glm::clamp(value, 0.0f, 1.0f); }

struct Rect {
  Vec2 min{0};
  Vec2 max{0};

  static Rect FromSize(Vec2 corner, Vec2 size) { return {corner, corner + size}; }
  static Rect Around(Vec2 center, Vec2 size) { return FromSize(center - size / 2.0f, size); }

  Vec2 Size() const { return max - min; }
  float Width() const { return max.x - min.x; }
  float Height() const { return max.y - min.y; }
  Vec2 Center() const { return (min + max) / 2.0f; }
  // (0, 0) is `min` and (1, 1) is `max`.
  Vec2 At(Vec2 unit) const { return min + Size() * unit; }

  bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  Rect Intersection(const Rect& other) const {
    return {glm::max(min, other.min), glm::min(max, other.max)};
  }
  Rect Union(const Rect& other) const {
    return {glm::min(min, other.min), glm::max(max, other.max)};
  }
  bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }

  bool operator==(const Rect&) const = default;
};

// A point of the plane z = 0 through `matrix`, which may be a perspective one.
inline Vec2 Transformed(const Mat4& matrix, Vec2 point) {
  const Vec4 mapped = matrix[0] * point.x + matrix[1] * point.y + matrix[3];
  return Vec2(mapped) / mapped.w;
}

// The upright box around the four mapped corners.
inline Rect Transformed(const Mat4& matrix, const Rect& rect) {
  const Vec2 first = Transformed(matrix, rect.min);
  Rect bounds{first, first};
  for (const Vec2 unit : {Vec2{1, 0}, Vec2{0, 1}, Vec2{1, 1}}) {
    const Vec2 corner = Transformed(matrix, rect.At(unit));
    bounds = bounds.Union({corner, corner});
  }
  return bounds;
}

// Distances inwards from the four edges of a rectangle.
struct Insets {
  float left = 0;
  float top = 0;
  float right = 0;
  float bottom = 0;
};

}  // namespace kestrum
