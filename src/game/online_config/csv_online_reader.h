#pragma once

#include <any>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "game/framework/described.h"
#include "game/online_config/csv_cell.h"

namespace kestrum {

// From column name to cell text.
using CsvRow = std::map<std::string, std::string, std::less<>>;
using CsvTable = std::vector<CsvRow>;

// Comma-separated tables whose first line names the columns.
class CSVOnlineReader {
 public:
  // Trimmed from both ends of cells and column names.
  static constexpr std::string_view TRIM_CHARS = "\"\r";
  // Where Read splits cells, and lines; the latter splits at each one of these characters.
  static constexpr std::string_view SPLIT_RE = ",";
  static constexpr std::string_view LINE_SPLIT_RE = "\n\r";
  // What ReadNew puts after its text, so that the last line ends too.
  static constexpr std::string_view comma = "\n";

  // Blocks until the download ends, so it is for tools and not for play. A failed download is
  // logged and gives an empty table; otherwise this is ReadNew of it.
  static CsvTable ReadGSheet(const std::string& sheetId, int gid);

  // Both parsers take any bytes, and throw std::length_error for a table that would fill memory.

  // Understands quotes. Every line gives a row, also the empty one after a final line feed. Of two
  // columns with one name the first wins. Throws std::out_of_range for a line with too many cells.
  static CsvTable ReadNew(std::string_view text);
  // Splits at every comma, and skips lines whose first cell is empty. Of two columns with one name
  // the last wins.
  static CsvTable Read(std::string_view text);
  static CsvTable Read(const TextAsset* asset);

  // Sets each field that is named like a column. One that its cell does not suit is logged and
  // keeps its value.
  template <Described T>
  static T& Populate(T& object, const CsvRow& row) {
    Log::Info("{}", TypeName(typeid(T)));
    ForEachField(object, [&](std::string_view name, auto& field) {
      const auto cell = row.find(name);
      if (cell != row.end() && !ParseCell(cell->second, field)) {
        Log::Info("The cell under {} does not suit that field", name);
      }
    });
    if (const auto extra = row.find("extend_data"); extra != row.end() && !extra->second.empty()) {
      Log::Info("{}", extra->second);
    }
    return object;
  }

  template <Described T>
  static T Create(const CsvRow& row) {
    T object{};
    Populate(object, row);
    return object;
  }

  // --- Members by name. A setter does nothing, and a getter gives an empty value, when no member
  // has that name; a value of another type than the member's throws std::bad_any_cast.

  template <Described T>
  static void SetFieldValue(T& object, std::string_view fieldName, const std::any& value) {
    ForEachField(object, [&]<class Field>(std::string_view name, Field& field) {
      if constexpr (!std::is_const_v<Field>) {
        if (name == fieldName) field = std::any_cast<Field>(value);
      }
    });
  }

  template <Described T>
  static std::any GetFieldValue(const T& object, std::string_view fieldName) {
    std::any value;
    ForEachField(object, [&](std::string_view name, const auto& field) {
      if (name == fieldName) value = field;
    });
    return value;
  }

  // The property "Coin" is the described functions Coin and SetCoin.
  template <Described T>
  static void SetPropertyValue(T& object, const std::string& property, const std::any& value) {
    ForEachMember<T>([&](std::string_view name, auto member) {
      if (name == "Set" + property) CallSetter(object, member, value);
    });
  }

  template <Described T>
  static std::any GetPropertyValue(const T& object, std::string_view property) {
    std::any value;
    ForEachMember<T>([&](std::string_view name, auto member) {
      if constexpr (requires { std::any((object.*member)()); }) {
        if (name == property) value = (object.*member)();
      }
    });
    return value;
  }

  template <class Map>
  static void SetOrAdd(Map& map, const typename Map::key_type& key,
                       typename Map::mapped_type value) {
    map.insert_or_assign(key, std::move(value));
  }

  // Does nothing.
  template <class T>
  static void ApplyRowToObject(T& /*object*/, const CsvRow& /*row*/) {}

 private:
  template <class T, class Base, class Value>
  static void CallSetter(T& object, void (Base::*setter)(Value), const std::any& value) {
    (object.*setter)(std::any_cast<std::decay_t<Value>>(value));
  }
  template <class T, class Other>
  static void CallSetter(T& /*object*/, Other /*member*/, const std::any& /*value*/) {}
};

}  // namespace kestrum
