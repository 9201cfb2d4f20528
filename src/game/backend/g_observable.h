#pragma once

#include "engine/core/app_local.h"
#include "engine/streams/reactive_value.h"
#include "engine/streams/subject.h"
#include "game/backend/profile_model.h"
#include "game/backend/responses.h"

namespace kestrum {

// The streams through which other code follows the backend client. None of them ever ends.
struct GObservable {
  // Yields at once and completes while logged in; otherwise yields at every later login.
  static Stream<Pulse> LoginSubject();

  static inline AppLocal<Subject<ProfileModel>> GLoginObservable;
  static inline AppLocal<Subject<Pulse>> Disconnect;
  static inline AppLocal<Subject<kestrum::OnUserLogin>> OnUserLogin;

  // --- Nothing feeds these

  // Yields once, when LoginSuccess is true.
  static Stream<Pulse> LoginAndDataSuccessSubject();

  static inline AppLocal<ReplaySubject<Pulse>> GConfigReload;
  static inline AppLocal<Subject<std::vector<JsonValue>>> ServerData;
  static inline AppLocal<ReactiveValue<bool>> LoginSuccess;
};

}  // namespace kestrum
