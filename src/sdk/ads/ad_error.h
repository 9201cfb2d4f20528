#pragma once

#include <string>

namespace kestrum {

struct AdError {
  std::string Text() const { return code + " (" + message + ")"; }

  // A name, such as "NoFill".
  std::string code;
  std::string message;
};

}  // namespace kestrum
