#pragma once

#include <map>

#include "engine/core/signal.h"
#include "sdk/socket_io/json_encoder.h"

namespace kestrum {

struct Packet;
class Transport;

// The root namespace of a Socket.IO connection. It belongs to a SocketManager and stays the same
// across reconnections; keep it as a Ref. Main thread only.
class Socket final : public Object {
 public:
  using Handler = std::function<void(const JsonList& arguments)>;

  // The client's own events. A server can't send these names.
  static constexpr const char* kConnect = "connect";
  // With the reason. Only after a kConnect.
  static constexpr const char* kDisconnect = "disconnect";
  // An attempt has failed; with the reason.
  static constexpr const char* kConnectError = "connect_error";
  static constexpr const char* kConnectTimeout = "connect_timeout";
  // Another attempt starts; with its number, from 1.
  static constexpr const char* kReconnecting = "reconnecting";
  // That attempt has succeeded; with its number. kConnect follows.
  static constexpr const char* kReconnect = "reconnect";

  bool IsOpen() const { return static_cast<bool>(transport); }

  // A handler may close or destroy the manager.
  void On(const std::string& event, Owner owner, Handler handler);

  // False, with nothing sent or kept, unless the socket is open.
  bool Emit(const std::string& event, JsonList arguments);
  // Asks for an acknowledgement. One that can't be read comes without arguments; none comes once
  // the connection has dropped.
  bool Emit(const std::string& event, JsonList arguments, Owner owner, Handler onAck);

 private:
  friend class SocketManager;

  void Attach(Ref<Transport> connected);
  void Receive(const Packet& packet);
  void Raise(const std::string& event, const JsonList& arguments) const;

  Ref<Transport> transport;
  std::map<std::string, Signal<const JsonList&>> listeners;
  std::map<uint64_t, Handler> awaitedAcks;
  uint64_t nextAckId = 0;
};

}  // namespace kestrum
