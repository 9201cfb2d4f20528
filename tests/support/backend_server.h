#pragma once

#include <nlohmann/json_fwd.hpp>
#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>

#include "engine/net/descriptor.h"

namespace kestrum {

// A real Socket.IO server (tests/backend_server) on a free loopback port. Unless told otherwise it
// answers a login with the profile of "Tester" and any other request with Status 1 and an empty
// Body. What it sends arrives some frames later: wait for it with GameTest::AwaitOutside.
class BackendServer {
 public:
  enum class Admission { Accept, Refuse, Stall };

  // With a `tlsFolder` it speaks TLS, with a self-signed certificate for "localhost" that it leaves
  // there as certificate.pem.
  explicit BackendServer(std::filesystem::path tlsFolder = {});
  ~BackendServer() { Kill(); }

  // Such as "ws://127.0.0.1:40123".
  std::string Address() const;
  int Port() const { return port; }

  // From now on, requests whose first argument has this `Name` are acknowledged with `reply`.
  void Reply(const std::string& name, const nlohmann::json& reply);
  // From now on such requests get no acknowledgement until Release.
  void Hold(const std::string& name);
  void Release(const nlohmann::json& reply);

  // To every client.
  void Push(const std::string& event, const nlohmann::json& argument);
  // One WebSocket message, exactly as given.
  void SendRaw(const std::string& text);
  // Tells the clients to leave.
  void Dismiss();
  // Cuts the connections without a word.
  void Drop();

  // Both hold for later connections.
  void SetAdmission(Admission admission);
  void SetHeartbeat(int intervalMs, int timeoutMs);

  // Every event so far: [{"event", "args", "wantsAck"}, ...].
  nlohmann::json Received();
  int Clients();
  int ConnectionsSoFar();
  int PongsSoFar();

  // The process stands still, with its connections open, until it is killed.
  void Freeze();
  void Kill();
  // A fresh process, without the replies and records of the last, on the same port.
  void Restart();

 private:
  nlohmann::json Ask(const char* command, nlohmann::json arguments);
  nlohmann::json ReadAnswer();

  const std::filesystem::path certificateFolder;
  int port = 0;
  pid_t process = 0;
  std::optional<Descriptor> channel;
};

}  // namespace kestrum
