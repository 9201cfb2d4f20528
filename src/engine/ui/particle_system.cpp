#include "engine/ui/particle_system.h"

#include <cmath>

#include "engine/time/time.h"
#include "engine/ui/painter.h"

namespace kestrum {
namespace {

// Shares of the lifetime.
constexpr float kGrowing = 0.15f;
constexpr float kShrinking = 0.35f;

// The same seed gives the same draws, and neighbouring seeds give unrelated ones.
class Dice {
 public:
  explicit Dice(uint32_t seed) : state(seed) {}

  float Roll(ParticleSystem::Range range) {
    state += 0x9e3779b9;
    uint32_t bits = (state ^ state >> 16) * 0x85ebca6b;
    bits = (bits ^ bits >> 13) * 0xc2b2ae35;
    return glm::mix(range.low, range.high, static_cast<float>(bits >> 8) / (1 << 24));
  }

 private:
  uint32_t state;
};

Vec2 Heading(float degrees) {
  return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void ParticleSystem::Enabled() { enabledAt = Time::Real(); }

void ParticleSystem::Paint(Painter& painter) const {
  if (!sprite || colors.empty()) return;
  const double lifetimes = (Time::Real() - enabledAt) / lifetime;
  for (int i = 0; i < count; ++i) {
    const double lived = loop ? lifetimes - static_cast<double>(i) / count : lifetimes;
    if (lived < 0 || (!loop && lived >= 1)) continue;
    const auto round = static_cast<uint32_t>(lived);
    PaintParticle(painter, i, round * count + i, static_cast<float>(lived - round));
  }
}

void ParticleSystem::PaintParticle(Painter& painter, int index, uint32_t birth, float age) const {
  Dice dice(birth);
  const float seconds = age * lifetime;
  const Vec2 origin = GetNode().LocalRect().At({dice.Roll({0, 1}), dice.Roll({0, 1})});
  const Vec2 heading = Heading(dice.Roll(direction));
  const Vec2 center = origin + (heading * dice.Roll(speed) + gravity * seconds / 2.0f) * seconds;

  const float grown = Clamp01(std::min(age / kGrowing, (1 - age) / kShrinking));
  const Vec2 turn = Heading(dice.Roll(spin) * seconds);
  const Vec2 right = turn * dice.Roll(size) * grown / 2.0f;
  const Vec2 up = Vec2{-right.y, right.x} * sprite->size.y / sprite->size.x;
  painter.Draw(*sprite,
               {center - right - up, center + right - up, center + right + up, center - right + up},
               colors[index % colors.size()]);
}

}  // namespace kestrum
