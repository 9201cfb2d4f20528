/*
 * Builds login pulses from the login state and the shared subjects.
 */
#include "game/backend/g_observable.h"

#include "game/backend/g_socket.h"

namespace kestrum {

Stream<Pulse> GObservable::LoginSubject() {
  // The state is read when this is called, not when the stream is subscribed to.
  return GSocket::IsLogined() ? Stream<Pulse>::Just() : GLoginObservable->AsPulses();
}

Stream<Pulse> GObservable::LoginAndDataSuccessSubject() {
  return LoginSuccess->Filter(std::identity()).First().AsPulses();
}

}  // namespace kestrum
