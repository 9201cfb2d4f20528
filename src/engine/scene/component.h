#pragma once

#include <cstdint>

#include "engine/core/ref.h"
#include "engine/routines/routine.h"

namespace kestrum {

class Node;

// A behaviour on a Node, made with Node::Add. A failure that escapes a hook is logged.
class Component : public Object {
 public:
  // Valid to the end of the frame even after the node is destroyed. Not yet set in a constructor.
  Node& GetNode() const { return *node; }

  bool IsEnabled() const { return enabled; }
  // Switches the hooks and pointer events on and off; routines go on.
  void SetEnabled(bool value);
  // Enabled, and on a node that is active in the hierarchy.
  bool IsRunning() const { return running; }

  // Runs the routine's first step now and the rest in later frames, until it ends or this
  // component's node is deactivated or destroyed. On an inactive node it does not start.
  RoutineHandle StartRoutine(Routine routine);
  void StopAllRoutines() { ++routineEpoch; }

 protected:
  // Once, whether or not the node is active, when its whole template has been built and wired.
  virtual void Created() {}
  // Each time the component starts running, and each time it stops (also just before Destroyed).
  virtual void Enabled() {}
  virtual void Disabled() {}
  // Once, before the first Update.
  virtual void Started() {}
  // Every frame while running. An override does not call this one.
  virtual void Update() { updates = false; }
  // Once. Everything that is destroyed together can still be reached.
  virtual void Destroyed() {}

 private:
  friend class Node;
  friend class RoutineState;
  friend class World;

  void Call(void (Component::*hook)());
  void SyncRunning();

  Node* node = nullptr;
  // A routine runs only while this stays what it was at its start.
  uint32_t routineEpoch = 0;
  bool enabled = true;
  bool created = false;
  bool running = false;
  bool started = false;
  bool updates = true;
  bool listed = false;
  bool destroyed = false;
};

}  // namespace kestrum
