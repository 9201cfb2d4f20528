/*
 * Makes three moving decorations for popups: a tinted sunburst that turns, and two particle
 * emitters. Each function creates its own child node, sets it up and returns the component, so
 * that the caller can keep or adjust it.
 */
#include "layouts/popups/festive.h"

#include "engine/assets/assets.h"
#include "layouts/idle_motion.h"

namespace kestrum {

Image& AddRays(Node& parent, const Place& place, Color color) {
  Image& rays = AddImage(parent, "Rays", "rays", place);
  rays.color = color;
  rays.GetNode().Add<Spin>(-12);
  return rays;
}

ParticleSystem& AddSparkles(Node& parent, const Place& place) {
  auto& sparkles = AddNode(parent, "Sparkles", place).Add<ParticleSystem>();
  sparkles.sprite = Assets::GetSprite("sparkle");
  sparkles.count = 26;
  sparkles.lifetime = 1.5f;
  sparkles.size = {28, 76};
  sparkles.direction = {60, 120};
  sparkles.speed = {10, 50};
  sparkles.spin = {-50, 50};
  sparkles.colors = {kWhite, kHoney, kCream};
  return sparkles;
}

ParticleSystem& AddConfetti(Node& parent, const Place& place) {
  auto& confetti = AddNode(parent, "Confetti", place).Add<ParticleSystem>();
  confetti.sprite = Assets::GetSprite("confetti");
  confetti.count = 70;
  confetti.lifetime = 2.4f;
  confetti.loop = false;
  confetti.size = {24, 44};
  confetti.direction = {55, 125};
  confetti.speed = {500, 1350};
  confetti.spin = {-420, 420};
  // Works against the upward throw: the fastest pieces, at 1350, stop rising after about 1.2 s,
  // half their lifetime, and fall for the rest.
  confetti.gravity = {0, -1150};
  confetti.colors = {kCoral, kHoney, kLeaf, kTeal, kSky, kCream};
  return confetti;
}

}  // namespace kestrum
