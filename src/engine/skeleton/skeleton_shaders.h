#pragma once

#include <string_view>

namespace kestrum {

// The names that shaders for a SkeletonGraphic are registered under, for Shader::Find.
struct SkeletonShaders {
  static constexpr std::string_view kGraphic = "Skeleton/Graphic";
  static constexpr std::string_view kPremultiplied = "Skeleton/Graphic (Premultiplied Alpha)";
  static constexpr std::string_view kPremultipliedOldName = "Skeleton/Graphic PMA";
  static constexpr std::string_view kStraightAlpha = "Skeleton/Graphic (Straight Alpha)";
};

}  // namespace kestrum
