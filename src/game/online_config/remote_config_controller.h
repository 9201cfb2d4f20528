#pragma once

#include "engine/scene/component.h"
#include "game/online_config/remote_config_store.h"

namespace kestrum {

// The game's remote configuration; its keys are in FirebaseConfig.
class RemoteConfigController final : public Component,
                                     public RemoteConfigStore<RemoteConfigController> {
 public:
  static constexpr LogLevel kFailureLevel = LogLevel::Error;

  // Once a run: a fetch with a short cache, whose success also makes analytics ready.
  static void RemoteConfigFirebaseInit();
};

// A second store, which the backend client reads. Nothing in the game makes it fetch.
class GRemoteConfig final : public RemoteConfigStore<GRemoteConfig> {
 public:
  static constexpr LogLevel kFailureLevel = LogLevel::Info;

  static void RemoteConfigFirebaseInit();
};

// For the MessageBroker. Nothing publishes either.
struct ReloadConfig {};
struct ReloadPlayfabConfig {};

}  // namespace kestrum
