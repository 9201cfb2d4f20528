#pragma once

#include <functional>
#include <memory>

#include "engine/core/ref.h"
#include "engine/net/web_socket.h"
#include "sdk/socket_io/packet.h"

namespace kestrum {

// One connection of a SocketManager. A thread of its own parses the packets, joins the namespace
// and answers the heartbeats, so the connection outlasts a main thread that stands still.
class Transport final : public Object {
 public:
  // Called on the main thread, and never after the Transport is destroyed, which they may do.
  struct Handlers {
    // Connect, Event and Ack.
    std::function<void(const Packet&)> onPacket;
    // Once, last. `dismissed`: the server itself told this client to leave.
    std::function<void(const std::string& reason, bool dismissed)> onEnd;
  };

  Transport(Url url, std::shared_ptr<const JsonEncoder> encoder, Handlers calls);
  // Says goodbye, without waiting.
  ~Transport() override;

  void SendEvent(const std::string& event, JsonList arguments, std::optional<uint64_t> ackId);

 private:
  class Worker;

  Handlers handlers;
  std::shared_ptr<Worker> worker;
};

}  // namespace kestrum
