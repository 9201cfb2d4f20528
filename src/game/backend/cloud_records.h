/*
 * Declares two plain records, a key with its JSON value and a named event with optional data, and
 * describes their members to Boost.
 */
#pragma once

#include "game/backend/record_json.h"

namespace kestrum {

struct DataField {
  NullableText Key;
  JsonValue Val;
};
BOOST_DESCRIBE_STRUCT(DataField, (), (Key, Val))

struct EventStreamData {
  NullableText Event_Name;
  std::optional<TextMap<JsonValue>> Data;
};
BOOST_DESCRIBE_STRUCT(EventStreamData, (), (Event_Name, Data))

}  // namespace kestrum
