#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kestrum {

struct Url {
  // In lower case.
  std::string scheme;
  // An IPv6 address keeps its brackets.
  std::string host;
  // Empty for the scheme's usual one.
  std::string port;
  // Starts with a slash.
  std::string path;
  // Without the question mark.
  std::string query;

  // Nothing unless `text` is an absolute address with a host.
  static std::optional<Url> Parse(const std::string& text);
};

// Escapes all but letters, digits and "-._~", so that `text` can stand in a path or a query.
std::string PercentEncode(std::string_view text);

}  // namespace kestrum
