/*
 * Passes impacts on to the current Host unless muted, a setting that ends with the run.
 */
#pragma once

#include "engine/core/app_local.h"
#include "engine/host/host.h"

namespace kestrum {

class Haptics {
 public:
  static void SetEnabled(bool enabled) { *muted = !enabled; }
  static void Play(Impact impact) {
    if (!*muted) Host::Current().Vibrate(impact);
  }

 private:
  static inline AppLocal<bool> muted;
};

}  // namespace kestrum
