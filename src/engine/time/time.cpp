/*
 * Keeps one set of clocks that BeginFrame moves on and the getters read, so their values stay the
 * same between two calls of it.
 */
#include "engine/time/time.h"

#include <algorithm>

#include "engine/core/app_local.h"

namespace kestrum {
namespace {

// After a stall the game goes on from where it was instead of leaping ahead.
constexpr double kLongestGameStep = 1.0 / 3;

struct Clocks {
  double game = 0;
  double real = 0;
  float delta = 0;
  float realDelta = 0;
  float scale = 1;
  int64_t frame = 0;
};

AppLocal<Clocks> clocks;

}  // namespace

float Time::Delta() { return clocks->delta; }
float Time::RealDelta() { return clocks->realDelta; }
double Time::Game() { return clocks->game; }
double Time::Real() { return clocks->real; }
int64_t Time::Frame() { return clocks->frame; }
float Time::Scale() { return clocks->scale; }
// A negative scale counts as 0, which halts game time while real time runs on.
void Time::SetScale(float scale) { clocks->scale = std::max(scale, 0.0f); }

void Time::BeginFrame(double realDelta) {
  // The cap comes before the scale: a stall of 2 s at scale 2 adds 2/3 s of game time, but the
  // full 2 s of real time.
  const double delta = std::min(realDelta, kLongestGameStep) * clocks->scale;
  clocks->game += delta;
  clocks->real += realDelta;
  clocks->delta = static_cast<float>(delta);
  clocks->realDelta = static_cast<float>(realDelta);
  ++clocks->frame;
}

}  // namespace kestrum
