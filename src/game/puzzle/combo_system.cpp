/*
 * Climbs a ladder of combo levels and shows the current one as a label and a draining bar.
 * SetCombo copies the next level from comboData into lsCurrentComboData and passes the last one
 * reached to SetProgessBar. The chain ends there, when the drain tween completes and clears the
 * list.
 */
#include "game/puzzle/combo_system.h"

#include "engine/tweens/node_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace kestrum {
namespace {

constexpr float kPulseScale = 1.3f;
constexpr float kHalfPulseSeconds = 0.25f;

}  // namespace

std::optional<ComboData> ComboSystem::CurrentCombo() const {
  if (lsCurrentComboData.empty()) return std::nullopt;
  return lsCurrentComboData.back();
}

void ComboSystem::SetCombo() {
  if (comboData.empty()) {
    return Log::Error("{} has no comboData; set it in its layout", GetNode().Path());
  }
  const size_t reached = lsCurrentComboData.size();
  // With three levels, the first three hits make the list one, two and three long; a fourth adds
  // nothing and replays level three.
  if (reached < comboData.size()) lsCurrentComboData.push_back(comboData[reached]);
  SetProgessBar(lsCurrentComboData.back());
}

void ComboSystem::SetProgessBar(const ComboData& level) {
  if (level.typeCombo == TypeCombo::x1) {
    tvCombo->text.clear();
  } else {
    PulseText();
    tvCombo->text = fmt::format("Combo x{}", level.score);
  }

  // A drain left running would clear the chain at its old deadline, in spite of the new hit.
  Tween::KillAll(progess);
  progess->fillAmount = 1;
  TweenFill(*progess, 0, level.timeSpace).OnComplete(this, [this] {
    tvCombo->text.clear();
    lsCurrentComboData.clear();
  });
}

void ComboSystem::PulseText() {
  Node& text = tvCombo->GetNode();
  // In mid-pulse the text is larger than the scale that it must return to.
  if (!pulse.IsPlaying()) restingScale = text.Scale();
  pulse.Kill();
  pulse = Tween::Sequence(text);
  pulse.Append(TweenScale(text, restingScale * kPulseScale, kHalfPulseSeconds));
  pulse.Append(TweenScale(text, restingScale, kHalfPulseSeconds));
}

}  // namespace kestrum
