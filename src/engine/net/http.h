#pragma once

#include <chrono>
#include <functional>
#include <stop_token>
#include <string>

#include "engine/core/ref.h"

namespace kestrum {

struct HttpRequest {
  // http or https. Redirects are followed to those two only, and certificates are checked.
  std::string url;
  // For the whole transfer, on the machine's clock.
  std::chrono::milliseconds timeout{15'000};
  // After decompression.
  size_t maxBodySize = 4 << 20;
  // Also accept a file: address.
  bool allowFile = false;
};

struct HttpResponse {
  // The whole body came, with a 2xx status or from a file.
  bool Succeeded() const { return error.empty(); }

  // 0 when no server answered.
  int status = 0;
  // Empty unless it succeeded, so that an error page is never taken for data.
  std::string body;
  // Why it failed, in words for the log.
  std::string error;
};

// Blocks until the transfer ends or `stop` is requested. Any thread may call it.
HttpResponse HttpGet(const HttpRequest& request, const std::stop_token& stop = {});

// Calls `done` on the main thread in a later frame, if `owner` still lives.
void HttpGetInBackground(Owner owner, HttpRequest request, std::function<void(HttpResponse)> done);

}  // namespace kestrum
