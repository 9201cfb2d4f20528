#pragma once

#include "engine/routines/routine.h"

namespace kestrum {

class IService {
 public:
  virtual ~IService() = default;
  // Run once, to start the service.
  virtual void Init() = 0;
};

// Marks a service that the ServiceFactory keeps when a scene ends.
class IMultiSceneSingleton {
 public:
  virtual ~IMultiSceneSingleton() = default;
  virtual Routine HandleNewSceneLoaded() = 0;
};

}  // namespace kestrum
