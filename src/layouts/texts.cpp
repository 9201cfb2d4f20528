#include "layouts/texts.h"

#include "engine/assets/assets.h"
#include "engine/assets/resources.h"

namespace kestrum {

void RegisterTexts() {
  // The LocalizeService asks for each language but English by a name of its own.
  for (const std::string name : {"Localization", "Localization-Vietnamese"}) {
    Resources::Register<TextAsset>(name, [name] {
      return std::make_shared<TextAsset>(TextAsset{name, Assets::Read("Localization.csv")});
    });
  }
}

}  // namespace kestrum
