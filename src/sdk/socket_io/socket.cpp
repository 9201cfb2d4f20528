/*
 * Passes events to the listeners registered under their name, and acknowledgements to the handler
 * that waits under their number. Emit works only while the manager has a transport attached. Raise
 * serves the server's events and the manager's own alike.
 */
#include "sdk/socket_io/socket.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "sdk/socket_io/transport.h"

namespace kestrum {
namespace {

constexpr std::string_view kOwnEvents[] = {Socket::kConnect,      Socket::kDisconnect,
                                           Socket::kConnectError, Socket::kConnectTimeout,
                                           Socket::kReconnecting, Socket::kReconnect};

}  // namespace

void Socket::On(const std::string& event, Owner owner, Handler handler) {
  listeners[event].Connect(owner, std::move(handler));
}

bool Socket::Emit(const std::string& event, JsonList arguments) {
  if (!transport) return false;
  transport->SendEvent(event, std::move(arguments), std::nullopt);
  return true;
}

bool Socket::Emit(const std::string& event, JsonList arguments, Owner owner, Handler onAck) {
  if (!transport) return false;
  awaitedAcks[nextAckId] = Bind(owner, std::move(onAck));
  transport->SendEvent(event, std::move(arguments), nextAckId++);
  return true;
}

void Socket::Attach(Ref<Transport> connected) {
  transport = connected;
  // Handlers still waiting are dropped uncalled. nextAckId runs on, so a later connection doesn't
  // reuse their numbers.
  awaitedAcks.clear();
}

void Socket::Receive(const Packet& packet) {
  if (packet.type == Packet::Type::Ack) {
    // The entry is taken out before the call, so a repeated number finds nothing.
    if (const auto awaited = awaitedAcks.extract(*packet.id)) awaited.mapped()(packet.arguments);
  } else if (std::ranges::count(kOwnEvents, packet.event) == 0) {
    Raise(packet.event, packet.arguments);
  }
}

void Socket::Raise(const std::string& event, const JsonList& arguments) const {
  if (const auto found = listeners.find(event); found != listeners.end()) {
    found->second.Emit(arguments);
  }
}

}  // namespace kestrum
