#pragma once

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/signal.h"
#include "engine/host/locale.h"
#include "game/presentation/byte_reader.h"

namespace kestrum {

// Texts by key, in the player's language. The table is the text resource "Localization", read at
// the first lookup: a header that names the languages, then a record for each key. Without it, a
// `key = value` resource named after the language serves.
class Localization {
 public:
  // Each key's texts, in the order of KnownLanguages.
  using Table = std::unordered_map<std::string, std::vector<std::string>>;
  // Gives the bytes of the resource of that name, if there is one.
  using LoadFunction = std::function<std::optional<std::string>(const std::string& path)>;
  using OnLocalizeNotification = Signal<>;

  static constexpr char kTableResource[] = "Localization";
  static constexpr char kLanguageKey[] = "Language";
  static constexpr char kDefaultLanguage[] = "English";

  // --- Lookup

  // An empty cell gives the first language's text, and an unknown key gives itself. With no data
  // at all the result is empty, and an error is logged.
  static std::string Get(const std::string& key);
  static std::string Get(const std::string& key, SystemLanguage language);
  static std::string Localize(const std::string& key) { return Get(key); }
  // Fills the text's {0}, {1}, ...; throws fmt::format_error when they don't fit the arguments.
  template <class... Args>
  static std::string Format(const std::string& key, const Args&... args) {
    return fmt::format(fmt::runtime(Get(key)), args...);
  }
  // Replaces each [key] in the text. A text without any is itself a key.
  static std::string GetWithFormat(const std::string& contentFormat);
  // Also true when only `key + " Mobile"` exists.
  static bool Exists(const std::string& key);
  static bool IsActive() { return true; }

  // Makes the key give this text in every language; an empty text undoes that.
  static void ReplaceKey(const std::string& key, const std::string& value);
  static void ClearReplacements();

  // --- The language

  static std::string Language();
  // Saves the choice. A language that the table lacks empties the table: ask KnownLanguages first.
  static void SetLanguage(const std::string& value);
  static const std::vector<std::string>& KnownLanguages();
  // Unlike KnownLanguages, this does not load the table.
  static bool HasLanguage(const std::string& name);
  // The saved choice, or English.
  static std::string SavedLanguage();
  // After the table or the language has changed. A table loaded by a listener is merged.
  static OnLocalizeNotification& OnLocalize();

  // --- The data

  // Takes the place of LoadResource.
  static void SetLoadFunction(LoadFunction function);
  static std::optional<std::string> LoadResource(const std::string& path);
  static bool Reload();

  // False, with nothing changed, when there is no header with a language. `merge` adds languages
  // and keys to those already loaded.
  static bool LoadCSV(const std::optional<std::string>& bytes, bool merge);
  static bool LoadCSV(const TextAsset& asset, bool merge) { return LoadCSV(asset.bytes, merge); }

  // Each installs `key = value` data as the only language, and saves that choice.
  static void Load(const TextAsset& asset) { Set(asset.name, ByteReader(asset)); }
  static void Set(const std::string& languageName, ByteReader bytes);
  static void Set(const std::string& languageName, ByteReader::Entries entries);
  // One entry of the `key = value` data.
  static void Set(const std::string& key, const std::string& value);

  static const Table& Dictionary();
  // Without a table, the next lookup loads afresh.
  static void SetDictionary(std::optional<Table> table);

  // For translators: logs each text with a broken placeholder or colour tag. Throws
  // fmt::format_error at a text that does not format.
  static void Testlanguage();
};

}  // namespace kestrum
