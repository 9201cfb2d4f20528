#pragma once

#include <optional>
#include <string>

namespace kestrum {

// The way to the classes of Android's runtime. Anywhere else, nothing is available.
class PlatformBridge {
 public:
  // `className` is written with points, as in "android.os.Build". Nothing when it is not available.
  static std::optional<int> StaticInt(std::string className, const std::string& field);
};

}  // namespace kestrum
