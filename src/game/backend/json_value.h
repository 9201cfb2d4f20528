#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kestrum {

// JSON that is not what was asked for. The message never quotes the JSON, so it is safe to log.
class JsonError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Any JSON value; null by default. It never changes, so copies and parts share one tree.
class JsonValue {
 public:
  using Member = std::pair<std::string, JsonValue>;

  JsonValue() = default;
  static JsonValue Of(nlohmann::json source);
  // Takes any bytes. Throws JsonError unless they are JSON that nests no deeper than a packet may.
  static JsonValue Parse(std::string_view text);

  static JsonValue OfBool(bool value);
  static JsonValue OfInteger(int64_t value);
  static JsonValue OfNumber(double value);
  static JsonValue OfText(const std::string& value);
  static JsonValue OfItems(const std::vector<JsonValue>& items);
  static JsonValue OfMembers(const std::vector<Member>& members);

  const nlohmann::json& Get() const;
  std::string Dump() const;

  bool IsNull() const;
  bool IsText() const;

  // Each throws JsonError for a value of another kind, or one that does not fit.
  bool AsBool() const;
  int32_t AsInt() const;
  float AsFloat() const;
  const std::string& AsText() const;
  std::vector<JsonValue> Items() const;
  // Sorted by name.
  std::vector<Member> Members() const;
  // The member of exactly that name, or else one that differs in letter case only.
  std::optional<JsonValue> Find(std::string_view name) const;

 private:
  JsonValue Part(const nlohmann::json& inner) const;

  std::shared_ptr<const nlohmann::json> tree;
};

// For ASCII letters.
bool IsSameName(std::string_view a, std::string_view b);

}  // namespace kestrum
