/*
 * Wraps an nlohmann::json tree in a shared, read-only handle and reports a value of the wrong kind
 * as JsonError. The builders copy their parts into a new tree, while Items, Members and Find hand
 * out parts that point into the existing one. The typed readers check kind and range before they
 * convert.
 */
#include "game/backend/json_value.h"

#include <boost/algorithm/string/predicate.hpp>
#include <nlohmann/json.hpp>

#include <cmath>
#include <limits>

#include "sdk/socket_io/packet.h"

namespace kestrum {
namespace {

using nlohmann::json;

void Expect(bool isMet, const char* kind) {
  if (!isMet) throw JsonError(std::string("expected ") + kind);
}

// NaN fails both comparisons, so it never fits.
template <class Number>
bool Fits(double value) {
  using Limits = std::numeric_limits<Number>;
  return value >= Limits::lowest() && value <= Limits::max();
}

}  // namespace

JsonValue JsonValue::Of(json source) {
  JsonValue value;
  value.tree = std::make_shared<const json>(std::move(source));
  return value;
}

JsonValue JsonValue::Parse(std::string_view text) {
  Expect(!Packet::IsTooDeep(text), "JSON that nests less deeply");
  json parsed = json::parse(text, nullptr, false);
  // With exceptions turned off, parse marks bad text as discarded; this makes it a JsonError.
  Expect(!parsed.is_discarded(), "JSON text");
  return Of(std::move(parsed));
}

JsonValue JsonValue::OfBool(bool value) { return Of(value); }
JsonValue JsonValue::OfInteger(int64_t value) { return Of(value); }
JsonValue JsonValue::OfNumber(double value) { return Of(value); }
JsonValue JsonValue::OfText(const std::string& value) { return Of(value); }

JsonValue JsonValue::OfItems(const std::vector<JsonValue>& items) {
  // Made an array up front, so that an empty list gives [] rather than null.
  json array = json::array();
  for (const JsonValue& item : items) array.push_back(item.Get());
  return Of(std::move(array));
}

JsonValue JsonValue::OfMembers(const std::vector<Member>& members) {
  json object = json::object();
  for (const auto& [name, value] : members) object[name] = value.Get();
  return Of(std::move(object));
}

const json& JsonValue::Get() const {
  // Shared by the values that have no tree, so a default JsonValue allocates nothing.
  static const json kNull;
  return tree ? *tree : kNull;
}

std::string JsonValue::Dump() const {
  // Bytes that are not UTF-8 become replacement characters; the library's default handler would
  // throw.
  return Get().dump(-1, ' ', false, json::error_handler_t::replace);
}

bool JsonValue::IsNull() const { return Get().is_null(); }
bool JsonValue::IsText() const { return Get().is_string(); }

bool JsonValue::AsBool() const {
  Expect(Get().is_boolean(), "true or false");
  return Get().get<bool>();
}

int32_t JsonValue::AsInt() const {
  Expect(Get().is_number(), "a number");
  const auto number = Get().get<double>();
  // 3.0 passes as 3, while 3.5 and 2147483648 throw. A double holds each 32-bit integer exactly,
  // so the detour loses nothing.
  Expect(Fits<int32_t>(number) && std::trunc(number) == number, "a whole number of 32 bits");
  return static_cast<int32_t>(number);
}

float JsonValue::AsFloat() const {
  Expect(Get().is_number(), "a number");
  const auto number = Get().get<double>();
  // Only the range is checked: 0.1 loses digits quietly, 1e39 throws.
  Expect(Fits<float>(number), "a smaller number");
  return static_cast<float>(number);
}

const std::string& JsonValue::AsText() const {
  Expect(IsText(), "a text");
  return Get().get_ref<const std::string&>();
}

std::vector<JsonValue> JsonValue::Items() const {
  Expect(Get().is_array(), "an array");
  std::vector<JsonValue> items;
  for (const json& item : Get()) items.push_back(Part(item));
  return items;
}

std::vector<JsonValue::Member> JsonValue::Members() const {
  Expect(Get().is_object(), "an object");
  std::vector<Member> members;
  for (const auto& [name, value] : Get().get_ref<const json::object_t&>()) {
    members.emplace_back(name, Part(value));
  }
  return members;
}

std::optional<JsonValue> JsonValue::Find(std::string_view name) const {
  Expect(Get().is_object(), "an object");
  const auto& members = Get().get_ref<const json::object_t&>();
  if (const auto exact = members.find(name); exact != members.end()) return Part(exact->second);
  // Among names that differ only in case, the first in sorted order wins: of BODY and body, a
  // search for Body finds BODY.
  for (const auto& [other, value] : members) {
    if (IsSameName(other, name)) return Part(value);
  }
  return std::nullopt;
}

JsonValue JsonValue::Part(const json& inner) const {
  JsonValue part;
  // Points at the inner value but shares ownership of the whole tree. Nothing is copied, and even
  // a small part keeps the entire tree alive.
  part.tree = std::shared_ptr<const json>(tree, &inner);
  return part;
}

bool IsSameName(std::string_view a, std::string_view b) {
  // The classic locale keeps the user's language settings from changing which letters match.
  return a.size() == b.size() && boost::iequals(a, b, std::locale::classic());
}

}  // namespace kestrum
