/*
 * Fetches a URL into memory with libcurl, within limits on size, time and redirects. HttpGet
 * prepares one transfer, Perform drives it on the calling thread until it ends or a stop is
 * requested, and Append gathers the body. The response then carries either the body or an error
 * text. HttpGetInBackground hands the same work to RunInBackground.
 */
#include "engine/net/http.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <memory>

#include "engine/core/main_thread.h"

namespace kestrum {
namespace {

constexpr long kMaxRedirects = 8;
constexpr int kLongestPollMs = 1000;

struct Download {
  size_t limit;
  std::string bytes;
  bool tooLarge = false;
};

// The unnamed parameter is curl's item size, which is always 1. Returning less than `size` makes
// curl abort the transfer.
size_t Append(char* data, size_t, size_t size, void* target) {
  auto& download = *static_cast<Download*>(target);
  // The bytes held never exceed the limit, so the subtraction can't wrap. With a limit of 100 and
  // 90 held, 10 more fit and 11 don't.
  download.tooLarge = size > download.limit - download.bytes.size();
  if (download.tooLarge) return 0;
  download.bytes.append(data, size);
  return size;
}

void Configure(CURL* transfer, const HttpRequest& request, Download& download) {
  curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
  curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR,
                   request.allowFile ? "http,https,file" : "http,https");
  // Leaves out "file" even when `allowFile` is set, so a redirect can't lead to a local file.
  curl_easy_setopt(transfer, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(transfer, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(transfer, CURLOPT_MAXREDIRS, kMaxRedirects);
  curl_easy_setopt(transfer, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
  curl_easy_setopt(transfer, CURLOPT_ACCEPT_ENCODING, "");
  curl_easy_setopt(transfer, CURLOPT_USERAGENT, "Kestrum");
  curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
  // Without this, giving up waits for a name look-up that hangs.
  curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L);
  curl_easy_setopt(transfer, CURLOPT_WRITEFUNCTION, Append);
  // curl keeps this pointer, so `download` must stay in place until the transfer is over.
  curl_easy_setopt(transfer, CURLOPT_WRITEDATA, &download);
}

// As curl_easy_perform, but a stop request ends it at once.
CURLcode Perform(CURL* transfer, const std::stop_token& stop) {
  const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(),
                                                                    curl_multi_cleanup);
  // Cuts short a poll that could otherwise sleep for up to a second. Declared after `multi`, it is
  // destroyed first, so it can't wake a handle that is already closed.
  const std::stop_callback wake(stop, [&] { curl_multi_wakeup(multi.get()); });
  curl_multi_add_handle(multi.get(), transfer);
  int running = 0;
  while (!stop.stop_requested() && curl_multi_perform(multi.get(), &running) == CURLM_OK &&
         running > 0) {
    curl_multi_poll(multi.get(), nullptr, 0, kLongestPollMs, nullptr);
  }
  int unread = 0;
  const CURLMsg* outcome = curl_multi_info_read(multi.get(), &unread);
  // There is no message when the loop ended before the transfer did, as after a stop request.
  const CURLcode result = outcome ? outcome->data.result : CURLE_ABORTED_BY_CALLBACK;
  // Removing the handle invalidates `outcome`, so the result is copied before.
  curl_multi_remove_handle(multi.get(), transfer);
  return result;
}

}  // namespace

HttpResponse HttpGet(const HttpRequest& request, const std::stop_token& stop) {
  const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(),
                                                                     curl_easy_cleanup);
  if (!transfer) return {.error = curl_easy_strerror(CURLE_FAILED_INIT)};
  Download download{request.maxBodySize};
  Configure(transfer.get(), request, download);
  const CURLcode result = Perform(transfer.get(), stop);

  // Stays 0 for a file, which the check below lets pass. 204 / 100 is 2 and passes as well; 404 /
  // 100 is 4 and becomes an error.
  long status = 0;
  curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
  HttpResponse response{.status = static_cast<int>(status)};
  // Checked first, because curl reports the refused write only as a general write error.
  if (download.tooLarge) {
    response.error = fmt::format("The answer is larger than {} bytes", request.maxBodySize);
  } else if (result != CURLE_OK) {
    response.error = curl_easy_strerror(result);
  } else if (status != 0 && status / 100 != 2) {
    response.error = fmt::format("The server answered with status {}", status);
  } else {
    response.body = std::move(download.bytes);
  }
  return response;
}

void HttpGetInBackground(Owner owner, HttpRequest request, std::function<void(HttpResponse)> done) {
  RunInBackground(
      owner, kNetworkPatience,
      [request = std::move(request)](const std::stop_token& stop) {
        return HttpGet(request, stop);
      },
      std::move(done));
}

}  // namespace kestrum
