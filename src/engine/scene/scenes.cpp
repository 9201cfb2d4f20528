/*
 * Keeps the scene builders by name and at most one pending load, which AdvanceLoad carries out.
 * LoadAsync starts at progress 0, so one AdvanceLoad raises it to 0.9 and the next swaps the
 * scenes. Load sets 0.9 at once, so the first call swaps.
 */
#include "engine/scene/scenes.h"

#include <map>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/scene/world.h"

namespace kestrum {
namespace {

constexpr float kReadyToActivate = 0.9f;

struct SceneState {
  std::map<std::string, Action> builders;
  std::string current;
  std::shared_ptr<SceneLoad> pending;
  Signal<const std::string&> unloaded;
  Signal<const std::string&> loaded;
};

AppLocal<SceneState> state;

}  // namespace

void Scenes::Register(const std::string& name, Action build) {
  state->builders[name] = std::move(build);
}

void Scenes::Load(const std::string& name) {
  LoadAsync(name);
  state->pending->progress = kReadyToActivate;
}

std::shared_ptr<const SceneLoad> Scenes::LoadAsync(const std::string& name) {
  if (!state->builders.contains(name)) {
    throw std::logic_error(fmt::format("no scene is registered as \"{}\"", name));
  }
  // The load that is replaced counts as done, so code polling it stops waiting, though its
  // progress never reaches 1.
  if (state->pending) state->pending->isDone = true;
  state->pending = std::make_shared<SceneLoad>(SceneLoad{name});
  return state->pending;
}

const std::string& Scenes::Current() { return state->current; }
Signal<const std::string&>& Scenes::Unloaded() { return state->unloaded; }
Signal<const std::string&>& Scenes::Loaded() { return state->loaded; }
Node& Scenes::Top() { return AppState<World>().Top(); }

void Scenes::AdvanceLoad() {
  if (!state->pending) return;
  if (std::exchange(state->pending->progress, kReadyToActivate) < kReadyToActivate) return;

  // Emptied before any hook or listener runs, so that a Load made by one of them becomes a new
  // pending load and is not lost.
  const auto load = std::move(state->pending);
  auto& world = AppState<World>();
  if (!state->current.empty()) {
    world.DestroyScene();
    state->unloaded.Emit(state->current);
  }
  // Set before the build, so that the builder already sees the new name in Current.
  state->current = load->name;
  Guarded(load->name, [&] { world.Build(state->builders.at(load->name)); });
  load->progress = 1;
  load->isDone = true;
  state->loaded.Emit(state->current);
}

}  // namespace kestrum
