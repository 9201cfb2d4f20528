#include "engine/ui/scene_fade.h"

#include <limits>

#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"

namespace kestrum {
namespace {

// The frame that builds a scene is long; it must not eat the start of the fade.
constexpr float kLongestStep = 0.1f;

}  // namespace

void SceneFade::To(const std::string& scene, Color color, float rate) {
  if (IsFading()) return;
  Node& root = Node::Create("SceneFade");
  root.KeepAcrossScenes();
  root.Add<Canvas>().sorting = {SortingLayer::Top, std::numeric_limits<int>::max()};
  current = root.Add<SceneFade>();
  current->cover = root.Add<Image>();
  current->cover->color = {Vec3(color), 0};
  current->StartRoutine(current->Run(scene, rate));
}

Routine SceneFade::Run(std::string scene, float rate) {
  co_await Shade(1, rate);
  Guarded("a scene fade", [&] { Scenes::Load(scene); });
  co_await NextFrame();
  co_await Shade(0, rate);
  GetNode().DestroyNow();
}

Routine SceneFade::Shade(float alpha, float rate) {
  while (std::abs(alpha - cover->color.a) > Time::kTolerance) {
    co_await NextFrame();
    const float step = rate * std::min(Time::RealDelta(), kLongestStep);
    cover->color.a += glm::clamp(alpha - cover->color.a, -step, step);
  }
}

}  // namespace kestrum
