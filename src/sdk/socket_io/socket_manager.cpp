/*
 * Takes a Socket through connection attempts, losses and retries. Open starts an Attempt, which
 * makes a Transport and sets a time-out; OnPacket opens the socket at the Connect packet and
 * passes later ones on. OnEnd tears down after a failure, a loss or Close and may schedule the
 * next Attempt. One timer serves both as time-out and as retry wait, so Open takes a transport or
 * an active timer as a sign that work is under way.
 */
#include "sdk/socket_io/socket_manager.h"

#include <nlohmann/json.hpp>

#include <cmath>

#include "engine/core/random.h"
#include "engine/streams/stream.h"
#include "sdk/socket_io/transport.h"

namespace kestrum {
namespace {

std::optional<Url> Endpoint(const std::string& address) {
  std::optional<Url> url = Url::Parse(address);
  if (!url) return std::nullopt;
  if (url->scheme == "http") url->scheme = "ws";
  if (url->scheme == "https") url->scheme = "wss";
  if (url->scheme != "ws" && url->scheme != "wss") return std::nullopt;
  // The path "/chat" becomes "/chat/", and the query "a=1" becomes
  // "a=1&EIO=4&transport=websocket".
  if (url->path == "/") url->path = "/socket.io";
  if (!url->path.ends_with('/')) url->path += '/';
  if (!url->query.empty()) url->query += '&';
  url->query += "EIO=4&transport=websocket";
  return url;
}

}  // namespace

SocketManager::SocketManager(const std::string& address, SocketOptions chosen)
    : url(Endpoint(address)), options(std::move(chosen)) {
  if (options.autoConnect) Open();
}

SocketManager::~SocketManager() = default;

void SocketManager::Open() {
  if (transport || timer.IsActive()) return;
  retries = 0;
  if (url) return Attempt();
  Log::Error("[Socket.IO] The server address is empty or malformed; give one like wss://host:port");
  // Raised from a timer because the constructor may be the caller, before a handler could be
  // added.
  timer = RealTimer(0).Subscribe(
      this, [this](Pulse) { OnEnd(Socket::kConnectError, "there is no valid address", false); });
}

void SocketManager::Close() {
  // A null event ends an unfinished attempt or a retry wait silently.
  OnEnd(socket.IsOpen() ? Socket::kDisconnect : nullptr, "the client left", false);
}

void SocketManager::Attempt() {
  transport = std::make_unique<Transport>(
      *url, options.encoder,
      Transport::Handlers{
          .onPacket = [this](const Packet& packet) { OnPacket(packet); },
          .onEnd =
              [this](const std::string& reason, bool dismissed) {
                Log::Warning("[Socket.IO] No connection to {}: {}", url->host, reason);
                OnEnd(socket.IsOpen() ? Socket::kDisconnect : Socket::kConnectError, reason,
                      !dismissed);
              },
      });
  timer = RealTimer(InSeconds(options.timeout)).Subscribe(this, [this](Pulse) {
    OnEnd(Socket::kConnectTimeout, "the server did not answer in time", true);
  });
}

void SocketManager::OnPacket(const Packet& packet) {
  if (packet.type != Packet::Type::Connect) {
    if (socket.IsOpen()) socket.Receive(packet);
    return;
  }
  if (socket.IsOpen()) return;
  timer.Cancel();
  // A kReconnect handler may close or destroy the manager. The local Ref is then empty, and the
  // members are not touched again.
  const Ref<Transport> connected = transport.get();
  socket.Attach(connected);
  if (const int attempt = std::exchange(retries, 0)) socket.Raise(Socket::kReconnect, {attempt});
  if (connected) socket.Raise(Socket::kConnect, {});
}

// The event comes last, here as everywhere: its handlers may close, open or destroy this manager.
void SocketManager::OnEnd(const char* event, const std::string& reason, bool mayRetry) {
  timer.Cancel();
  transport.reset();
  socket.Attach(nullptr);
  if (mayRetry && options.reconnection) ScheduleRetry();
  if (event) socket.Raise(event, {reason});
}

void SocketManager::ScheduleRetry() {
  // By default the waits are 1, 2, 4 and then 5 seconds. The random factor comes after the cap, so
  // a wait can reach 7.5 seconds.
  const double delay = std::min(std::ldexp(InSeconds(options.reconnectionDelay), retries),
                                InSeconds(options.reconnectionDelayMax));
  timer = RealTimer(delay * Random::Range(0.5f, 1.5f)).Subscribe(this, [this](Pulse) {
    // Counting here lengthens the next wait and gives OnPacket the number for kReconnect.
    Attempt();
    socket.Raise(Socket::kReconnecting, {++retries});
  });
}

}  // namespace kestrum
