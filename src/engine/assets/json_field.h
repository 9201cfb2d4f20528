#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace kestrum {

// A value in JSON that nobody vouches for. Whatever is asked of it either comes back sound or
// throws std::runtime_error, naming the member. The JSON must outlive it.
class JsonField {
 public:
  // Numbers stay this close to zero, so they are finite and fit an int.
  static constexpr float kMaxNumber = 1e6f;
  static constexpr size_t kMaxText = 1024;

  // `label` must outlive the field.
  JsonField(const nlohmann::json& source, std::string_view label) : value(&source), name(label) {}

  bool Has(std::string_view member) const;
  JsonField operator[](std::string_view member) const;
  std::vector<JsonField> Items(size_t atLeast, size_t atMost) const;

  bool Flag() const;
  const std::string& Text() const;
  float Number(float min = -kMaxNumber, float max = kMaxNumber) const;
  // From 0 to below `count`.
  int Index(size_t count) const;
  Vec2 Pair(float min = -kMaxNumber, float max = kMaxNumber) const;
  Vec4 Quad(float min = -kMaxNumber, float max = kMaxNumber) const;

  [[noreturn]] void Reject(std::string_view problem) const;

 private:
  const nlohmann::json* value;
  std::string_view name;
};

}  // namespace kestrum
