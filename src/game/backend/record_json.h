#pragma once

#include <boost/describe/enumerators.hpp>

#include <map>

#include "game/backend/json_value.h"
#include "game/framework/described.h"

// The JSON form of every message and record, from its description. Nothing here sees the JSON
// library, so a new message class costs little to compile.

namespace kestrum {

// A text that goes out as null until it is set.
using NullableText = std::optional<std::string>;
template <class T>
using TextMap = std::map<std::string, T>;

template <class T>
concept Nullable = std::same_as<T, std::optional<typename T::value_type>>;
template <class T>
concept JsonMap = std::same_as<T, TextMap<typename T::mapped_type>>;
template <class T>
concept JsonArray = std::same_as<T, std::vector<typename T::value_type>>;

// Every member is written, one without a value as null. An enumeration is written as its number.
template <class T>
JsonValue ToJson(const T& value) {
  if constexpr (std::same_as<T, JsonValue>) {
    return value;
  } else if constexpr (std::same_as<T, bool>) {
    return JsonValue::OfBool(value);
  } else if constexpr (std::integral<T> || std::is_enum_v<T>) {
    return JsonValue::OfInteger(static_cast<int64_t>(value));
  } else if constexpr (std::floating_point<T>) {
    return JsonValue::OfNumber(value);
  } else if constexpr (std::convertible_to<T, std::string>) {
    return JsonValue::OfText(value);
  } else if constexpr (Nullable<T>) {
    return value ? ToJson(*value) : JsonValue();
  } else if constexpr (JsonArray<T>) {
    std::vector<JsonValue> items;
    for (const auto& item : value) items.push_back(ToJson(item));
    return JsonValue::OfItems(items);
  } else {
    std::vector<JsonValue::Member> members;
    const auto add = [&](std::string_view name, const auto& member) {
      members.emplace_back(name, ToJson(member));
    };
    if constexpr (JsonMap<T>) {
      for (const auto& [name, member] : value) add(name, member);
    } else {
      ForEachField(value, add);
    }
    return JsonValue::OfMembers(members);
  }
}

// From its number, which need not have a name, or from its name in any letter case.
template <class Enum>
Enum EnumFromJson(const JsonValue& json) {
  if (!json.IsText()) return static_cast<Enum>(json.AsInt());
  std::optional<Enum> found;
  boost::mp11::mp_for_each<boost::describe::describe_enumerators<Enum>>([&](auto member) {
    if (IsSameName(member.name, json.AsText())) found = member.value;
  });
  if (!found) throw JsonError("expected the name of a known value");
  return *found;
}

// Null reads as an empty T. Unknown members are ignored and missing ones keep their defaults.
// Throws JsonError, naming the member, for a value of the wrong kind.
template <class T>
T FromJson(const JsonValue& json) {
  T value{};
  if (json.IsNull()) return value;
  if constexpr (std::same_as<T, JsonValue>) {
    value = json;
  } else if constexpr (std::same_as<T, bool>) {
    value = json.AsBool();
  } else if constexpr (std::same_as<T, int32_t>) {
    value = json.AsInt();
  } else if constexpr (std::same_as<T, float>) {
    value = json.AsFloat();
  } else if constexpr (std::same_as<T, std::string>) {
    value = json.AsText();
  } else if constexpr (std::is_enum_v<T>) {
    value = EnumFromJson<T>(json);
  } else if constexpr (Nullable<T>) {
    value = FromJson<typename T::value_type>(json);
  } else if constexpr (JsonArray<T>) {
    for (const JsonValue& item : json.Items()) {
      value.push_back(FromJson<typename T::value_type>(item));
    }
  } else if constexpr (JsonMap<T>) {
    for (const auto& [name, member] : json.Members()) {
      value.emplace(name, FromJson<typename T::mapped_type>(member));
    }
  } else {
    ForEachField(value, [&]<class Field>(std::string_view name, Field& field) {
      const std::optional<JsonValue> member = json.Find(name);
      try {
        if (member) field = FromJson<Field>(*member);
      } catch (const JsonError& error) {
        throw JsonError(std::string(name) + ": " + error.what());
      }
    });
  }
  return value;
}

}  // namespace kestrum
