#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <string>

#include "engine/net/url.h"

namespace kestrum {

// One client connection that carries text messages. A worker thread calls Run; the rest may be
// called from any thread and never blocks.
class WebSocket {
 public:
  // With the scheme "wss" the server's certificate and name are checked against the system's
  // authorities. A message over `maxMessageSize` ends the connection.
  WebSocket(Url url, size_t maxMessageSize);
  ~WebSocket();

  // Connects, and hands each text message to `onMessage` until the connection ends or `stop` is
  // requested. Returns why it ended, in words for the log. Call it once.
  std::string Run(const std::stop_token& stop, const std::function<void(std::string)>& onMessage);

  // Messages go out in order, once the connection is up. A peer that lets too many pile up loses
  // it.
  void Send(std::string text);
  // From now on the connection ends when the peer sends no message for that long.
  void SetSilenceLimit(std::chrono::milliseconds limit);
  // Sends what is waiting, says goodbye and makes Run return `reason`.
  void Close(std::string reason);

 private:
  class Session;
  std::unique_ptr<Session> session;
};

}  // namespace kestrum
