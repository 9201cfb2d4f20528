/*
 * Lays out the combo scene: a spinning and bobbing mascot, a bar, a text and a hit button on one
 * board. The ComboSystem on that board is given the ladder of levels, the bar's fill and the text,
 * and each press of the button calls its SetCombo.
 */
#include "game/puzzle/combo_system.h"
#include "layouts/idle_motion.h"
#include "layouts/side_modes/mode_frame.h"
#include "layouts/side_modes/side_modes.h"

namespace kestrum {
namespace {

constexpr Vec2 kBoardSize{920, 1120};
constexpr float kBarScale = 1.6f;

// Every level leaves less time than the one before.
constexpr float kFirstSpan = 4;
// Keeps every span above zero up to level 27, which would get 4 - 0.15 * 26 = 0.1. A longer ladder
// needs a smaller step.
constexpr float kSpanStep = 0.15f;

// Starts at level 1, which gets the full 4; level 2 gets 3.85 and level 3 gets 3.7.
std::vector<ComboData> Ladder() {
  std::vector<ComboData> ladder;
  for (int level = 1; level <= static_cast<int>(TypeCombo::x19); ++level) {
    const float span = kFirstSpan - kSpanStep * static_cast<float>(level - 1);
    ladder.push_back({static_cast<TypeCombo>(level), level, span});
  }
  return ladder;
}

void AddMascot(Node& board) {
  Image& rays = AddImage(board, "Rays", "rays", At(kTop, {0, -320}, {560, 560}));
  rays.color = kHoney;
  rays.GetNode().Add<Spin>(-14.0f);
  AddImage(board, "Mascot", "mascot", At(kTop, {0, -320})).GetNode().Add<Bob>(10.0f, 2.4f);
}

// Returns the fill and not the back, since the fill is what the combo drives. Both take their
// sprites' own sizes, and the scale on the back enlarges the fill along with it.
Image& AddBar(Node& board) {
  Node& back = AddImage(board, "Bar", "bar_back", At(kBottom, {0, 340})).GetNode();
  back.SetScale(kBarScale);
  Image& fill = AddImage(back, "progess", "bar_fill", At(kCenter));
  fill.filled = true;
  fill.fillAmount = 0;
  return fill;
}

}  // namespace

void BuildComboMeter() {
  Node& area = BuildModeFrame({"Combo", "Hit again before the bar runs out", kBoardSize});
  Node& board = AddImage(area, "ComboSystem", "panel", Fill()).GetNode();
  AddMascot(board);

  auto& combo = board.Add<ComboSystem>();
  combo.comboData = Ladder();
  combo.progess = AddBar(board);
  combo.tvCombo = AddLabel(board, "tvCombo", "", kTitleText.Sized(104).Colored(kHoney),
                           At(kBottom, {0, 480}, {640, 140}));

  Button& hit =
      AddTextButton(board, "btnHit", "Hit!", "btn_coral", At(kBottom, {0, 170}, {440, 156}));
  hit.GetNode().Find("Label")->Get<Text>()->fontSize = 76;
  AddClickSound(hit, "ting");
  hit.onClick.Connect(&combo, &ComboSystem::SetCombo);
}

}  // namespace kestrum
