#pragma once

#include <string>

#include "engine/core/app_local.h"
#include "engine/core/signal.h"

namespace kestrum {

// Gives the name of each clip as it starts to play.
inline Signal<const std::string&>& SoundStarted() {
  static AppLocal<Signal<const std::string&>> signal;
  return *signal;
}

}  // namespace kestrum
