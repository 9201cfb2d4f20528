#pragma once

#include <map>

#include "engine/core/app_local.h"
#include "engine/routines/waits.h"

namespace kestrum {

// Waits that all routines share.
class Yielders {
 public:
  // Of game time; one object for each duration.
  static const Seconds& Get(float seconds) {
    return timeInterval->try_emplace(seconds, seconds).first->second;
  }
  static kestrum::EndOfFrame EndOfFrame() { return {}; }
  static kestrum::FixedStep FixedStep() { return {}; }

 private:
  static inline AppLocal<std::map<float, Seconds>> timeInterval;
};

}  // namespace kestrum
