#pragma once

namespace kestrum {

// Makes assets/Localization.csv loadable from Resources.
void RegisterTexts();

}  // namespace kestrum
