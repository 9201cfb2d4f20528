/*
 * Decides when a component runs and keeps failures in its hooks from reaching the caller.
 * SetEnabled and changes of the node's active flag both end in SyncRunning, which calls Enabled or
 * Disabled only when the outcome differs from before.
 */
#include "engine/scene/component.h"

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/routines/scheduler.h"
#include "engine/scene/node.h"
#include "engine/scene/world.h"

namespace kestrum {

void Component::SetEnabled(bool value) {
  enabled = value;
  SyncRunning();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!node->IsActive()) {
    Log::Warning("{} can't start a routine: {} is inactive", TypeName(typeid(*this)), node->Path());
    return {};
  }
  return AppState<Scheduler>().Start(*this, std::move(routine));
}

void Component::Call(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (...) {
    Log::CurrentException(fmt::format("{} on {}", TypeName(typeid(*this)), node->Path()));
  }
}

void Component::SyncRunning() {
  const bool shouldRun = created && enabled && node->IsActive();
  if (running == shouldRun) return;
  // Set before the hook runs, so that a SetEnabled inside the hook compares with the new state.
  running = shouldRun;
  if (running) AppState<World>().List(*this);
  Call(running ? &Component::Enabled : &Component::Disabled);
}

}  // namespace kestrum
