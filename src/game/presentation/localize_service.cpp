/*
 * Picks the language at the first launch and turns a language into the name of its table resource.
 * Init must run before the first lookup, because that lookup reads the table through the load
 * function installed here. A saved choice ends Init early; otherwise the device's language is
 * tried, with English to fall back on.
 */
#include "game/presentation/localize_service.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/prefs/preference_store.h"
#include "game/presentation/localization.h"

namespace kestrum {

LocalizeService::LocalizeService() {
  using enum SystemLanguage;
  supportedLanguage = {English,    Arabic,  Chinese,  French,  German,
                       Indonesian, Italian, Japanese, Korean,  Portuguese,
                       Russian,    Spanish, Thai,     Turkish, Vietnamese};
}

void LocalizeService::Init() {
  Localization::SetLoadFunction(LoadFunction);
  if (Prefs().Has(Localization::kLanguageKey)) return;

  const SystemLanguage device = DeviceLanguage();
  const bool isSupported = std::ranges::count(supportedLanguage, device) > 0;
  std::string name = isSupported ? EnumName(device) : Localization::kDefaultLanguage;
  // Merging this table first lets KnownLanguages list its language. If the resource is absent,
  // nothing is added and the check below chooses English.
  Localization::LoadCSV(LoadFunction(name), true);
  // Choosing a language that no table holds would empty the table and leave every label showing
  // its key.
  if (std::ranges::count(Localization::KnownLanguages(), name) == 0) {
    name = Localization::kDefaultLanguage;
  }
  Localization::SetLanguage(name);
}

std::optional<std::string> LocalizeService::LoadFunction(const std::string& mode) {
  const std::string table = Localization::kTableResource;
  const std::string language = mode == table ? Localization::SavedLanguage() : mode;
  return Localization::LoadResource(
      language == Localization::kDefaultLanguage ? table : table + '-' + language);
}

}  // namespace kestrum
