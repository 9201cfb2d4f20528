/*
 * Converts packet arrays through nlohmann::json: the parsed array's own vector is moved out, and
 * encoding gives compact text without indentation.
 */
#include "sdk/socket_io/json_encoder.h"

#include <nlohmann/json.hpp>

namespace kestrum {

using nlohmann::json;

JsonList JsonEncoder::Decode(std::string_view text) const {
  json array = json::parse(text);
  return std::move(array.get_ref<json::array_t&>());
}

std::string JsonEncoder::Encode(const JsonList& values) const {
  return json(values).dump(-1, ' ', false, json::error_handler_t::replace);
}

}  // namespace kestrum
