#pragma once

#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/net/descriptor.h"

namespace kestrum {

struct HttpReply {
  std::string body;
  int status = 200;
  // Whole lines, such as "Location: /elsewhere".
  std::vector<std::string> headers;
  // Keep the connection open and never answer.
  bool hang = false;
};

// A web server on a free loopback port, for as long as it lives. Unknown paths get a 404.
class HttpServer {
 public:
  HttpServer();
  ~HttpServer();

  // Such as "http://127.0.0.1:40123", followed by `path`.
  std::string Address(const std::string& path = "") const;

  // Answers `path`, whatever its query, from now on.
  void Serve(const std::string& path, HttpReply reply);
  // The path and query of every request so far.
  std::vector<std::string> Requests() const;

 private:
  void AcceptAll();
  HttpReply Answer(const std::string& request);

  Descriptor listener;
  int port = 0;
  mutable std::mutex mutex;
  std::map<std::string, HttpReply> replies;
  std::vector<std::string> requests;
  std::jthread thread;
};

}  // namespace kestrum
