#pragma once

#include <memory>
#include <variant>
#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "engine/tweens/tween.h"

namespace kestrum {

// A started routine and what it waits for.
class RoutineState final : public Object {
 public:
  struct GameDeadline {
    double time;
  };
  struct RealDeadline {
    double time;
  };
  using Wait = std::variant<NextFrame, EndOfFrame, GameDeadline, RealDeadline, CustomWait*,
                            RoutineHandle, Tween>;

  // `caller` is the routine that awaits this one as a part of itself, if any.
  RoutineState(Component& component, Routine body, RoutineState* caller);

  bool IsRunning() const;
  void Stop() { stopped = true; }
  // Stops this routine and those that it is a part of.
  void Fail();
  Routine::promise_type::Suspension WaitFor(Wait next);
  // Runs `nested` as a part of this routine, so that stopping this one stops both.
  RoutineHandle StartNested(Routine nested);

 private:
  friend class Scheduler;

  bool IsDue() const;

  Ref<Component> owner;
  uint32_t ownerEpoch;
  Ref<RoutineState> outer;
  bool isNested;
  bool stopped = false;
  Wait wait;
  int64_t waitingSince = 0;
  Routine routine;
};

class Scheduler {
 public:
  enum class Phase { AfterUpdate, EndOfFrame };

  RoutineHandle Start(Component& owner, Routine routine, RoutineState* caller = nullptr);
  void Resume(Phase phase);
  // Frees the routines that have ended. Never called from inside one.
  void Sweep();

 private:
  // A routine that awaits another goes on in the phase in which the other ends.
  void ResumeFollowers();

  std::vector<std::unique_ptr<RoutineState>> routines;
};

}  // namespace kestrum
