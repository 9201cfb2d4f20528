#pragma once

#include <string>

#include "game/framework/singleton.h"

namespace kestrum {

// The types of the messages that go through the MessageRouter.
struct GameEvent {
  struct OnIAPSucsses : Singleton<OnIAPSucsses> {
    std::string googleItemID;
  };
};

}  // namespace kestrum
