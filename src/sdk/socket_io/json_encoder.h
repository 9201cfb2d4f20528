#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace kestrum {

using JsonList = std::vector<nlohmann::json>;

// Converts between the JSON array in a packet and its values. It is called on the connection's
// thread too, so an override keeps no state.
class JsonEncoder {
 public:
  virtual ~JsonEncoder() = default;

  // Throws unless `text` is a JSON array.
  virtual JsonList Decode(std::string_view text) const;
  // Bytes that are not UTF-8 go out as U+FFFD.
  virtual std::string Encode(const JsonList& values) const;
};

}  // namespace kestrum
