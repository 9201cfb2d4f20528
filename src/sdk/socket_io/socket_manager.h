#pragma once

#include <chrono>
#include <memory>
#include <optional>

#include "engine/net/url.h"
#include "engine/streams/subscription.h"
#include "sdk/socket_io/socket.h"

namespace kestrum {

// The times are on the engine's real clock. The transport is always WebSocket.
struct SocketOptions {
  // Open as soon as the manager is made.
  bool autoConnect = true;
  // Try again, without end, after a failed attempt or a lost connection, unless the server itself
  // dismissed this client.
  bool reconnection = true;
  // Doubles with each attempt up to the maximum, and varies by half either way.
  std::chrono::milliseconds reconnectionDelay{1000};
  std::chrono::milliseconds reconnectionDelayMax{5000};
  // For one attempt.
  std::chrono::milliseconds timeout{20'000};
  std::shared_ptr<const JsonEncoder> encoder = std::make_shared<JsonEncoder>();
};

// A Socket.IO client. No call blocks, and events come at the start of later frames, so handlers
// can be added after it is made. Destroying it closes the connection without an event.
class SocketManager final : public Object {
 public:
  // `address` is ws, wss, http or https; its path, if it has one, replaces "/socket.io/". With an
  // empty or malformed one, Open logs that and gives a single kConnectError.
  explicit SocketManager(const std::string& address, SocketOptions chosen = {});
  ~SocketManager() override;

  Socket& RootSocket() { return socket; }

  // Does nothing while it is open or on its way there.
  void Open();
  // Also stops reconnecting. An open socket gets its kDisconnect inside this call.
  void Close();

 private:
  void Attempt();
  void OnPacket(const Packet& packet);
  void OnEnd(const char* event, const std::string& reason, bool mayRetry);
  void ScheduleRetry();

  const std::optional<Url> url;
  const SocketOptions options;
  Socket socket;
  std::unique_ptr<Transport> transport;
  // The attempt's time-out, or the wait for the next attempt.
  Subscription timer;
  int retries = 0;
};

}  // namespace kestrum
