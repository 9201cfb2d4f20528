/*
 * Wraps libcurl's URL parser and escaping, and copies their results into strings of our own.
 */
#include "engine/net/url.h"

#include <curl/curl.h>

#include <memory>

namespace kestrum {
namespace {

// Takes ownership of `text` and frees it after the copy. Null, as for a part that the address
// lacks, becomes an empty string.
std::string Take(char* text) {
  const std::unique_ptr<char, decltype(&curl_free)> owned(text, curl_free);
  return text ? text : "";
}

}  // namespace

std::optional<Url> Url::Parse(const std::string& text) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> url(curl_url(), curl_url_cleanup);
  // The flag admits schemes that libcurl itself may not be able to transfer, such as "wss".
  if (curl_url_set(url.get(), CURLUPART_URL, text.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
    return std::nullopt;
  }
  const auto get = [&](CURLUPart part) {
    char* value = nullptr;
    curl_url_get(url.get(), part, &value, 0);
    return Take(value);
  };
  Url parsed{get(CURLUPART_SCHEME), get(CURLUPART_HOST), get(CURLUPART_PORT), get(CURLUPART_PATH),
             get(CURLUPART_QUERY)};
  if (parsed.host.empty()) return std::nullopt;
  return parsed;
}

std::string PercentEncode(std::string_view text) {
  // The library takes a length of 0 to mean "up to the terminator".
  if (text.empty()) return {};
  return Take(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

}  // namespace kestrum
