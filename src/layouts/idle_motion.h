#pragma once

#include <cmath>

#include "engine/scene/node.h"
#include "engine/time/time.h"

namespace kestrum {

// Endless motion that is only for show, on real time.

class Spin final : public Component {
 public:
  // Positive is anticlockwise.
  explicit Spin(float degreesPerSecond) : speed(degreesPerSecond) {}

 private:
  void Update() override {
    GetNode().SetLocalRotation(RotationZ(static_cast<float>(std::fmod(Time::Real() * speed, 360))));
  }

  float speed;
};

// Up and down around the place that the layout gave the node.
class Bob final : public Component {
 public:
  Bob(float distance, float seconds) : reach(distance), period(seconds) {}

 private:
  void Created() override { rest = GetNode().AnchoredPosition(); }
  void Update() override {
    const double wave = std::sin(Time::Real() / period * glm::two_pi<double>());
    GetNode().SetAnchoredPosition(rest + Vec2(0, reach * wave));
  }

  float reach;
  float period;
  Vec2 rest{0};
};

}  // namespace kestrum
