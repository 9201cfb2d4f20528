/*
 * Runs the Node server as a child process and controls it through a socket pair that serves as the
 * child's standard input and output. Each command is one line of JSON, answered by one line, and
 * Ask blocks until that answer is there. Restart does the starting, for the constructor too, and
 * takes the port from the first line the child writes. After Freeze nobody answers, so no command
 * may follow until Restart.
 */
#include "support/backend_server.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <utility>
#include <vector>

#include "support/folders.h"

namespace kestrum {

using nlohmann::json;

BackendServer::BackendServer(std::filesystem::path tlsFolder)
    : certificateFolder(std::move(tlsFolder)) {
  Restart();
}

std::string BackendServer::Address() const {
  return fmt::format("{}://127.0.0.1:{}", certificateFolder.empty() ? "ws" : "wss", port);
}

void BackendServer::Reply(const std::string& name, const json& reply) {
  // The explicit array keeps the reply a list of one argument; Hold sends null in its place.
  Ask("reply", {{"name", name}, {"args", json::array({reply})}});
}

void BackendServer::Hold(const std::string& name) {
  Ask("reply", {{"name", name}, {"args", nullptr}});
}

void BackendServer::Release(const json& reply) { Ask("release", {{"args", json::array({reply})}}); }

void BackendServer::Push(const std::string& event, const json& argument) {
  Ask("push", {{"event", event}, {"args", json::array({argument})}});
}

void BackendServer::SendRaw(const std::string& text) { Ask("raw", {{"text", text}}); }
void BackendServer::Dismiss() { Ask("dismiss", {}); }
void BackendServer::Drop() { Ask("drop", {}); }

void BackendServer::SetAdmission(Admission admission) {
  // Indexed by the enum's value, so the order must match Accept, Refuse, Stall.
  constexpr const char* kModes[] = {"accept", "refuse", "stall"};
  Ask("admit", {{"mode", kModes[static_cast<int>(admission)]}});
}

void BackendServer::SetHeartbeat(int intervalMs, int timeoutMs) {
  Ask("heartbeat", {{"pingInterval", intervalMs}, {"pingTimeout", timeoutMs}});
}

json BackendServer::Received() { return Ask("received", {}); }
int BackendServer::Clients() { return Ask("counts", {}).at("clients"); }
int BackendServer::ConnectionsSoFar() { return Ask("counts", {}).at("connections"); }
int BackendServer::PongsSoFar() { return Ask("counts", {}).at("pongs"); }

void BackendServer::Freeze() {
  if (process != 0) kill(process, SIGSTOP);
}

void BackendServer::Kill() {
  // Zero stands for no process. It must never reach kill, which would take it as the test's own
  // process group.
  if (process == 0) return;
  kill(process, SIGKILL);
  // Reaps the child and clears the id, which makes a second Kill harmless.
  waitpid(std::exchange(process, 0), nullptr, 0);
}

void BackendServer::Restart() {
  Kill();
  const std::filesystem::path script = SourceFolder() / "tests/backend_server/server.js";
  // The port is 0 at the first start and the one reported earlier at later ones, so the address
  // survives a restart.
  std::vector<std::string> words{"node", script.string(), "--port", std::to_string(port)};
  if (!certificateFolder.empty()) words.insert(words.end(), {"--tls", certificateFolder.string()});
  std::vector<char*> argv;
  // The pointers lead into `words`, which must not change until the spawn.
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);

  int ends[2] = {-1, -1};
  // Close-on-exec keeps both ends out of the child, apart from the copies that dup2 makes as its
  // descriptors 0 and 1.
  socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends);
  channel.emplace(ends[0]);
  {
    // Our copy of the child's end has to go before ReadAnswer. Otherwise a child that dies would
    // leave the read waiting instead of ending it.
    const Descriptor theirs(ends[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, *theirs, STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, *theirs, STDOUT_FILENO);
    if (posix_spawnp(&process, "node", &actions, nullptr, argv.data(), environ) != 0) process = 0;
    posix_spawn_file_actions_destroy(&actions);
  }
  port = ReadAnswer().at("port");
}

json BackendServer::Ask(const char* command, json arguments) {
  // An empty `arguments` arrives as null and becomes an object with this assignment.
  arguments["command"] = command;
  const std::string line = arguments.dump() + '\n';
  // If the child is gone, this must not raise SIGPIPE; ReadAnswer then reports the failure.
  send(**channel, line.data(), line.size(), MSG_NOSIGNAL);
  const json answer = ReadAnswer();
  if (answer.contains("error")) throw std::runtime_error(answer.dump());
  return answer.at("result");
}

json BackendServer::ReadAnswer() {
  std::string line;
  while (!line.ends_with('\n')) {
    char chunk[4096];
    const ssize_t size = read(**channel, chunk, sizeof chunk);
    if (size <= 0) {
      // Needed here because a constructor that throws gets no destructor call to reap the child.
      Kill();
      throw std::runtime_error("the test backend is not running; `npm ci` in tests/backend_server");
    }
    line.append(chunk, static_cast<size_t>(size));
  }
  return json::parse(line);
}

}  // namespace kestrum
