#pragma once

#include <optional>
#include <vector>

#include "engine/tweens/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// clang-format off
enum class TypeCombo {
  x1 = 1, x2, x3, x4, x5, x6, x7, x8, x9, x10, x11, x12, x13, x14, x15, x16, x17, x18, x19
};
// clang-format on

struct ComboData {
  TypeCombo typeCombo = TypeCombo::x1;
  // Shown after "Combo x".
  int score = 0;
  // The seconds that the bar takes to drain.
  float timeSpace = 0;
};

// Each hit climbs one level of a ladder and refills a draining bar. When the bar runs out, the
// chain is over.
class ComboSystem final : public Component {
 public:
  // None between chains.
  std::optional<ComboData> CurrentCombo() const;

  // One hit. At the top of the ladder it only refills the bar.
  void SetCombo();
  void SetProgessBar(const ComboData& level);

  std::vector<ComboData> comboData;
  // The levels reached in this chain: always the first so many of `comboData`.
  std::vector<ComboData> lsCurrentComboData;
  Ref<Image> progess;
  Ref<Text> tvCombo;

 private:
  void PulseText();

  Tween pulse;
  Vec3 restingScale{1};
};

}  // namespace kestrum
