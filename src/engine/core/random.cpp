/*
 * Draws every number from one Mersenne Twister, made and seeded on first use.
 */
#include "engine/core/random.h"

#include <cmath>
#include <random>

#include "engine/core/app_local.h"
#include "engine/host/host.h"

namespace kestrum {
namespace {

struct Generator {
  std::mt19937 bits{Host::Current().RandomSeed()};
};

AppLocal<Generator> generator;

}  // namespace

int Random::Range(int first, int end) {
  return end <= first ? first : std::uniform_int_distribution(first, end - 1)(generator->bits);
}

float Random::Range(float low, float high) {
  constexpr int kSteps = 1 << 24;
  // A float holds each whole number up to 2^24 exactly, so both ends can come up. Step 8388608 is
  // the midpoint.
  return std::lerp(low, high, static_cast<float>(Range(0, kSteps + 1)) / kSteps);
}

uint32_t Random::Seed() { return static_cast<uint32_t>(generator->bits()); }

}  // namespace kestrum
