/*
 * Finds the text for a key in the current language. There are two sources: a table with one column
 * per language, and a single language's `key = value` entries, which serve when the table can't be
 * loaded. The first lookup loads one of them, and the column of the chosen language is then
 * remembered. Replacements come before both sources. A loaded table or a newly selected language
 * is announced through OnLocalize, except while listeners are already being told.
 */
#include "game/presentation/localization.h"

#include <fmt/format.h>

#include <algorithm>
#include <span>
#include <utility>

#include "engine/core/app_local.h"
#include "engine/core/enum_name.h"
#include "engine/core/strings.h"
#include "engine/prefs/preference_store.h"

namespace kestrum {
namespace {

using Cells = std::span<const std::string>;

struct State {
  Localization::LoadFunction loadFunction;
  Localization::OnLocalizeNotification onLocalize;
  // The first load has been tried.
  bool localizationHasBeenSet = false;
  // Their order is that of the cells in a row of mDictionary.
  std::vector<std::string> mLanguages;
  ByteReader::Entries mOldDictionary;
  Localization::Table mDictionary;
  ByteReader::Entries mReplacement;
  // Nothing until a lookup has found the language's column.
  std::optional<size_t> mLanguageIndex;
  std::string mLanguage;
  // The listeners are being told of a new table.
  bool mMerging = false;
};

AppLocal<State> state;

std::optional<size_t> ColumnOf(const std::string& language) {
  const auto found = std::ranges::find(state->mLanguages, language);
  if (found == state->mLanguages.end()) return std::nullopt;
  return found - state->mLanguages.begin();
}

void Notify() {
  // Listeners may change the language while LoadCSV is telling them; without this check that would
  // start a second round of calls inside the first.
  if (!state->mMerging) state->onLocalize.Emit();
}

void SaveLanguage(const std::string& language) {
  state->mLanguage = language;
  Prefs().SetString(Localization::kLanguageKey, language);
  Prefs().Save();
}

// --- Loading

void BeginTable(Cells languages) {
  state->mDictionary.clear();
  state->mLanguages.assign(languages.begin(), languages.end());
  // Only a first load reads the saved language; a later table keeps the current one.
  if (!std::exchange(state->localizationHasBeenSet, true)) {
    state->mLanguage = Prefs().GetString(Localization::kLanguageKey, languages.front());
  }
  for (size_t column = 0; column < languages.size(); ++column) {
    if (languages[column] == state->mLanguage) state->mLanguageIndex = column;
  }
}

void AddLanguages(Cells languages) {
  for (const std::string& language : languages) {
    if (ColumnOf(language)) continue;
    state->mLanguages.push_back(language);
    for (auto& [key, texts] : state->mDictionary) {
      // Rows already there show their first text in the new language until a cell replaces it:
      // Hello, Bonjour becomes Hello, Bonjour, Hello.
      texts.resize(state->mLanguages.size(), texts.empty() ? "" : texts.front());
    }
  }
}

void StoreRecord(const std::string& key, Cells cells) {
  std::vector texts(cells.begin(), cells.end());
  // Missing cells become empty and surplus ones are dropped, so the row is as long as mLanguages.
  texts.resize(state->mLanguages.size());
  const bool isNew = state->mDictionary.insert_or_assign(key, std::move(texts)).second;
  if (!isNew) Log::Warning("Localization key '{}' is already present", key);
}

// Languages that the record has no cell for keep their texts.
void MergeRecord(const std::string& key, Cells cells, Cells languages) {
  auto& texts = state->mDictionary[key];
  texts.resize(state->mLanguages.size());
  for (size_t i = 0; i < std::min(cells.size(), languages.size()); ++i) {
    // The column exists, as AddLanguages ran before the records are merged.
    texts[ColumnOf(languages[i]).value()] = cells[i];
  }
}

std::optional<std::string> LoadBytes(const std::string& path) {
  return state->loadFunction ? state->loadFunction(path) : Localization::LoadResource(path);
}

bool LoadDictionary(std::string language) {
  // The flag is set before trying, so a failed load isn't repeated at each lookup. Reload, or
  // SetDictionary without a table, clears it for another try.
  const bool isFirstLoad = !std::exchange(state->localizationHasBeenSet, true);
  if (isFirstLoad && Localization::LoadCSV(LoadBytes(Localization::kTableResource), false)) {
    return true;
  }
  if (language.empty()) language = state->mLanguage;
  // Without a table, the language's name is the path of its own entries.
  auto bytes = LoadBytes(language);
  if (bytes) Localization::Set(language, ByteReader(std::move(*bytes)));
  return bytes.has_value();
}

void EnsureLoaded() {
  if (!state->localizationHasBeenSet) LoadDictionary(Localization::SavedLanguage());
}

// --- Choosing the language

bool SelectLanguage(const std::string& language) {
  state->mLanguageIndex = state->mDictionary.empty() ? std::nullopt : ColumnOf(language);
  if (!state->mLanguageIndex) return false;
  state->mOldDictionary.clear();
  SaveLanguage(language);
  Notify();
  return true;
}

void LoadAndSelect(const std::string& language) {
  state->mLanguage = language;
  if (!language.empty()) {
    if (state->mDictionary.empty() && !LoadDictionary(language)) return;
    if (SelectLanguage(language)) return;
  }
  // Entries loaded above leave the table empty, so SelectLanguage fails for them; they still count
  // as success.
  if (!state->mOldDictionary.empty()) return;
  state->mDictionary.clear();
  if (language.empty()) Prefs().Delete(Localization::kLanguageKey);
}

// --- Lookup

bool EnsureData() {
  EnsureLoaded();
  if (state->mLanguages.empty()) Log::Error("No localization data present");
  return !state->mLanguages.empty();
}

size_t ColumnOrFirst(const std::string& language) {
  const auto column = ColumnOf(language);
  if (!column) Log::Warning("Language not found: {}", language);
  return column.value_or(0);
}

std::string TextOf(const std::string& key, size_t column) {
  if (state->mReplacement.contains(key)) return state->mReplacement.at(key);
  if (const auto row = state->mDictionary.find(key); row != state->mDictionary.end()) {
    const auto& texts = row->second;
    // An empty or missing cell falls back to the first language. That text is returned even when
    // empty, so a key whose row has cells never falls through to the entries or to the key itself.
    if (column < texts.size() && !texts[column].empty()) return texts[column];
    if (!texts.empty()) return texts.front();
  }
  return state->mOldDictionary.contains(key) ? state->mOldDictionary.at(key) : key;
}

}  // namespace

std::string Localization::Get(const std::string& key) {
  if (!EnsureData()) return {};
  const std::string language = Language();
  // Checked after Language(), which may itself load and choose the column. An unknown language
  // becomes the first column's, so the search and its warning aren't repeated.
  if (!state->mLanguageIndex) {
    state->mLanguageIndex = ColumnOrFirst(language);
    state->mLanguage = state->mLanguages[*state->mLanguageIndex];
  }
  return TextOf(key, *state->mLanguageIndex);
}

std::string Localization::Get(const std::string& key, SystemLanguage language) {
  return EnsureData() ? TextOf(key, ColumnOrFirst(EnumName(language))) : "";
}

std::string Localization::GetWithFormat(const std::string& contentFormat) {
  constexpr size_t kNone = std::string::npos;
  std::string text = contentFormat;
  bool hasKeys = false;
  size_t close = 0;
  // The search runs over contentFormat, so brackets in a translation add no keys. A bracket that a
  // line feed interrupts is not a key.
  for (size_t open = 0; (open = contentFormat.find('[', close)) != kNone;) {
    close = contentFormat.find_first_of("]\n", open);
    if (close == kNone || contentFormat[close] != ']') continue;
    const std::string key = contentFormat.substr(open + 1, close - open - 1);
    text = ReplaceAll(text, fmt::format("[{}]", key), Get(key));
    hasKeys = true;
  }
  // `[LOADING]...` gives the text of LOADING and three dots, while LOADING without brackets is
  // itself the key.
  return hasKeys ? text : Get(contentFormat);
}

bool Localization::Exists(const std::string& key) {
  if (!state->localizationHasBeenSet) SetLanguage(SavedLanguage());
  const auto known = [](const std::string& name) {
    return state->mDictionary.contains(name) || state->mOldDictionary.contains(name);
  };
  // A replacement alone doesn't make a key exist.
  return known(key + " Mobile") || known(key);
}

void Localization::ReplaceKey(const std::string& key, const std::string& value) {
  if (value.empty()) {
    state->mReplacement.erase(key);
  } else {
    state->mReplacement[key] = value;
  }
}

void Localization::ClearReplacements() { state->mReplacement.clear(); }

std::string Localization::Language() {
  if (state->mLanguage.empty()) LoadAndSelect(SavedLanguage());
  return state->mLanguage;
}

void Localization::SetLanguage(const std::string& value) {
  // A copy, as `value` may be one of KnownLanguages, which a load replaces.
  if (value != state->mLanguage) LoadAndSelect(std::string(value));
}

const std::vector<std::string>& Localization::KnownLanguages() {
  EnsureLoaded();
  return state->mLanguages;
}

bool Localization::HasLanguage(const std::string& name) { return ColumnOf(name).has_value(); }

std::string Localization::SavedLanguage() {
  return Prefs().GetString(kLanguageKey, kDefaultLanguage);
}

Localization::OnLocalizeNotification& Localization::OnLocalize() { return state->onLocalize; }

void Localization::SetLoadFunction(LoadFunction function) {
  state->loadFunction = std::move(function);
}

std::optional<std::string> Localization::LoadResource(const std::string& path) {
  const auto asset = Resources::Load<TextAsset>(path);
  return asset ? std::optional(asset->bytes) : std::nullopt;
}

bool Localization::Reload() {
  state->localizationHasBeenSet = false;
  return LoadDictionary(SavedLanguage());
}

bool Localization::LoadCSV(const std::optional<std::string>& bytes, bool merge) {
  if (!bytes) return false;
  ByteReader reader(*bytes);
  const ByteReader::Record* header = reader.ReadCSV();
  if (!header || header->size() < 2) return false;
  // A copy, since the header lies in the list that the next ReadCSV overwrites. Its first cell
  // heads the keys and names no language.
  const std::vector languages(header->begin() + 1, header->end());

  // LoadDictionary may have set the flag already. Clearing it while no language is chosen makes
  // BeginTable read the saved one, and rules out a merge.
  if (state->mLanguage.empty()) state->localizationHasBeenSet = false;
  // A listener that loads a table while being told of another adds to it instead of replacing it.
  merge = (merge || state->mMerging) && state->localizationHasBeenSet && !state->mLanguages.empty();
  if (merge) {
    AddLanguages(languages);
  } else {
    BeginTable(languages);
  }

  while (const ByteReader::Record* record = reader.ReadCSV()) {
    if (record->size() < 2 || record->front().empty()) continue;
    const Cells cells = Cells(*record).subspan(1);
    if (merge) {
      MergeRecord(record->front(), cells, languages);
    } else {
      StoreRecord(record->front(), cells);
    }
  }

  // A nested load from a listener finds the flag set and stays silent, which prevents endless
  // notification.
  if (!std::exchange(state->mMerging, true)) {
    state->onLocalize.Emit();
    state->mMerging = false;
  }
  return true;
}

void Localization::Set(const std::string& languageName, ByteReader bytes) {
  Set(languageName, bytes.ReadDictionary());
}

void Localization::Set(const std::string& languageName, ByteReader::Entries entries) {
  SaveLanguage(languageName);
  state->mOldDictionary = std::move(entries);
  state->localizationHasBeenSet = true;
  // The old column belonged to the previous list of languages.
  state->mLanguageIndex.reset();
  state->mLanguages = {languageName};
  Notify();
}

void Localization::Set(const std::string& key, const std::string& value) {
  // A row of the table with the same key still wins, and no listener is told.
  state->mOldDictionary[key] = value;
}

const Localization::Table& Localization::Dictionary() {
  EnsureLoaded();
  return state->mDictionary;
}

void Localization::SetDictionary(std::optional<Table> table) {
  // Without a table the next lookup loads again. The known languages stay as they are, so the
  // cells must follow their order.
  state->localizationHasBeenSet = table.has_value();
  state->mDictionary = std::move(table).value_or(Table{});
}

}  // namespace kestrum
