/*
 * Runs coroutines a step at a time. Each co_await goes through await_transform, which stores in
 * the routine's state what it waits for; Resume walks the states, continues those whose wait is
 * over, and then lets the ones that await another routine follow. Stopping only marks a routine:
 * IsRunning works out from that mark, the owner, its epoch and the outer routine whether it may go
 * on, and Sweep later frees those that may not.
 */
#include "engine/routines/scheduler.h"

#include <cmath>

#include "engine/core/app_local.h"
#include "engine/core/log.h"
#include "engine/time/time.h"

namespace kestrum {

using Promise = Routine::promise_type;

bool RoutineHandle::IsRunning() const { return state && state->IsRunning(); }

void RoutineHandle::Stop() const {
  if (state) state->Stop();
}

void Promise::unhandled_exception() {
  Log::CurrentException("a routine");
  state->Fail();
}

Promise::Suspension Promise::await_transform(NextFrame wait) { return state->WaitFor(wait); }

Promise::Suspension Promise::await_transform(EndOfFrame wait) { return state->WaitFor(wait); }

Promise::Suspension Promise::await_transform(FixedStep) {
  // At 0.05 this counts 2 whole steps, so the deadline is 0.06. IsDue allows the same tolerance,
  // so a routine woken a hair before 0.06 gets 0.08 next and not 0.06 again.
  const double steps = std::floor((Time::Game() + Time::kTolerance) / FixedStep::kLength);
  return state->WaitFor(RoutineState::GameDeadline{(steps + 1) * FixedStep::kLength});
}

Promise::Suspension Promise::await_transform(Seconds wait) {
  return state->WaitFor(RoutineState::GameDeadline{Time::Game() + wait.duration});
}

Promise::Suspension Promise::await_transform(RealSeconds wait) {
  return state->WaitFor(RoutineState::RealDeadline{Time::Real() + wait.duration});
}

Promise::Suspension Promise::await_transform(CustomWait& wait) { return state->WaitFor(&wait); }

Promise::Suspension Promise::await_transform(const Tween& tween) { return state->WaitFor(tween); }

Promise::Suspension Promise::await_transform(RoutineHandle other) {
  Suspension suspension = state->WaitFor(other);
  // A stopped routine suspends even if the other has ended, so that it goes no further. This
  // happens when a nested routine fails in its first step and stops this one with it.
  suspension.over = !other.IsRunning() && state->IsRunning();
  return suspension;
}

Promise::Suspension Promise::await_transform(Routine&& nested) {
  return await_transform(state->StartNested(std::move(nested)));
}

RoutineState::RoutineState(Component& component, Routine body, RoutineState* caller)
    : owner(component),
      ownerEpoch(component.routineEpoch),
      outer(caller),
      isNested(caller != nullptr),
      routine(std::move(body)) {
  routine.frame.promise().state = this;
}

bool RoutineState::IsRunning() const {
  if (stopped || routine.frame.done()) return false;
  if (!owner || owner->routineEpoch != ownerEpoch) return false;
  // A nested routine whose outer one is gone has ended too; isNested tells it from a routine that
  // never had one.
  return !isNested || (outer && outer->IsRunning());
}

void RoutineState::Fail() {
  Stop();
  if (outer) outer->Fail();
}

Promise::Suspension RoutineState::WaitFor(Wait next) {
  wait = next;
  waitingSince = Time::Frame();
  return {};
}

RoutineHandle RoutineState::StartNested(Routine nested) {
  if (!IsRunning()) return {};
  return AppState<Scheduler>().Start(*owner, std::move(nested), this);
}

bool RoutineState::IsDue() const {
  if (waitingSince == Time::Frame()) return false;
  if (const auto* deadline = std::get_if<GameDeadline>(&wait)) {
    return Time::Game() + Time::kTolerance >= deadline->time;
  }
  if (const auto* deadline = std::get_if<RealDeadline>(&wait)) {
    return Time::Real() + Time::kTolerance >= deadline->time;
  }
  if (const auto* custom = std::get_if<CustomWait*>(&wait)) return !(*custom)->KeepWaiting();
  if (const auto* tween = std::get_if<Tween>(&wait)) return !tween->IsPlaying();
  // EndOfFrame and RoutineHandle give false here, because Resume and ResumeFollowers look for them
  // directly.
  return std::holds_alternative<NextFrame>(wait);
}

RoutineHandle Scheduler::Start(Component& owner, Routine routine, RoutineState* caller) {
  auto state = std::make_unique<RoutineState>(owner, std::move(routine), caller);
  const RoutineHandle handle(*state);
  // Runs to the first wait before the state is listed, so routines started during that step come
  // earlier in the list.
  state->routine.frame.resume();
  routines.push_back(std::move(state));
  return handle;
}

void Scheduler::Resume(Phase phase) {
  // Those that start on the way have had their step for this phase.
  for (size_t i = 0, count = routines.size(); i < count; ++i) {
    RoutineState& state = *routines[i];
    if (!state.IsRunning()) continue;
    try {
      const bool due = phase == Phase::EndOfFrame ? std::holds_alternative<EndOfFrame>(state.wait)
                                                  : state.IsDue();
      // KeepWaiting may itself have stopped the routine, hence the second look.
      if (due && state.IsRunning()) state.routine.frame.resume();
    } catch (...) {
      Log::CurrentException("the wait of a routine");
      state.Fail();
    }
  }
  ResumeFollowers();
}

void Scheduler::ResumeFollowers() {
  // Repeats until a pass resumes nothing. If A awaits B and B awaits C, the end of C can let B
  // finish when A, earlier in the list, has already been passed.
  for (bool again = true; std::exchange(again, false);) {
    for (size_t i = 0, count = routines.size(); i < count; ++i) {
      RoutineState& state = *routines[i];
      const auto* awaited = std::get_if<RoutineHandle>(&state.wait);
      if (!awaited || awaited->IsRunning() || !state.IsRunning()) continue;
      state.routine.frame.resume();
      again = true;
    }
  }
}

void Scheduler::Sweep() {
  std::erase_if(routines, [](const auto& state) { return !state->IsRunning(); });
}

}  // namespace kestrum
