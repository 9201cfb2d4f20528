#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/locale.h"
#include "game/framework/service.h"

namespace kestrum {

// Loads a table for each language, and at the first launch takes the device's language.
class LocalizeService final : public IService {
 public:
  LocalizeService();

  void Init() override;

  // The table of the language `mode`: the resource "Localization" for English, and
  // "Localization-LANGUAGE" for another. The mode "Localization" means the saved language.
  static std::optional<std::string> LoadFunction(const std::string& mode);

  std::vector<SystemLanguage> supportedLanguage;
};

}  // namespace kestrum
