/*
 * Checks each JSON value's type and range before converting it, and sends every mismatch through
 * Reject, which throws. Lookups and lists return further fields that point into the same JSON, so
 * a whole record can be walked without copying it. Pair and Quad are built from Items and Number
 * and share their checks.
 */
#include "engine/assets/json_field.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <stdexcept>

namespace kestrum {

bool JsonField::Has(std::string_view member) const { return value->contains(member); }

JsonField JsonField::operator[](std::string_view member) const {
  // On a value that is not an object, find gives the end, so this reports a lacking member too.
  const auto found = value->find(member);
  if (found == value->end()) Reject(fmt::format("lacks \"{}\"", member));
  // The key is stored in the JSON itself, so the new field's name lives as long as its value, even
  // if `member` does not.
  return {*found, found.key()};
}

std::vector<JsonField> JsonField::Items(size_t atLeast, size_t atMost) const {
  if (!value->is_array() || value->size() < atLeast || value->size() > atMost) {
    Reject(fmt::format("must be a list of {} to {} items", atLeast, atMost));
  }
  std::vector<JsonField> items;
  items.reserve(value->size());
  // Items carry the list's name, so an error in one names the list and not the position.
  for (const nlohmann::json& item : *value) items.emplace_back(item, name);
  return items;
}

bool JsonField::Flag() const {
  if (!value->is_boolean()) Reject("must be true or false");
  return value->get<bool>();
}

const std::string& JsonField::Text() const {
  const auto* text = value->get_ptr<const std::string*>();
  if (!text || text->size() > kMaxText) {
    Reject(fmt::format("must be a text of at most {} bytes", kMaxText));
  }
  return *text;
}

float JsonField::Number(float min, float max) const {
  if (value->is_number()) {
    const auto number = value->get<double>();
    // The range is tested in double, before narrowing: 1e300 is rejected here and never reaches
    // the cast.
    if (number >= min && number <= max) return static_cast<float>(number);
  }
  Reject(fmt::format("must be a number from {} to {}", min, max));
}

int JsonField::Index(size_t count) const {
  // A negative number wraps to a huge unsigned one, so -1 fails the same test as an index that is
  // too high. A count of 0 rejects everything.
  if (!value->is_number_integer() || value->get<uint64_t>() >= count) {
    Reject(fmt::format("must be an index below {}", count));
  }
  return value->get<int>();
}

Vec2 JsonField::Pair(float min, float max) const {
  const auto items = Items(2, 2);
  return {items[0].Number(min, max), items[1].Number(min, max)};
}

Vec4 JsonField::Quad(float min, float max) const {
  const auto items = Items(4, 4);
  return {items[0].Number(min, max), items[1].Number(min, max), items[2].Number(min, max),
          items[3].Number(min, max)};
}

void JsonField::Reject(std::string_view problem) const {
  throw std::runtime_error(fmt::format("\"{}\" {}", name, problem));
}

}  // namespace kestrum
