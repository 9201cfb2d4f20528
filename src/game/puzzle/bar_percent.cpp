/*
 * Counts the level's goals down in a label, and fills a bar with the goals of one layer.
 * HandleSubtract drives both. HandleChangeBar has to come before the first piece, since `totalBar`
 * starts at 0 and is a divisor.
 */
#include "game/puzzle/bar_percent.h"

#include "engine/ui/text.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/game_controller.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/level_data.h"

namespace kestrum {
namespace {

constexpr float kFillSeconds = 0.4f;

}  // namespace

void BarPercent::Init(LevelData& param) {
  levelData = param;
  sumPieces = 0;
  for (const Ref<Grass> grass : param.lsGrass) sumPieces += static_cast<int>(grass->lsGoals.size());
  currentNumb = sumPieces;
  ShowCount();
  amount->fillAmount = 0;
  currentBar = 0;
}

void BarPercent::HandleSubtract() {
  --currentNumb;
  ShowCount();
  HandlePlusBarGrass();
}

void BarPercent::HandlePlusBarGrass() {
  ++currentBar;
  // With 4 goals the third piece fills the bar to 0.75 and the fourth to 1.
  TweenFill(*amount, currentBar / totalBar, kFillSeconds).OnComplete(this, [this] {
    // Tests the fill on screen, because HandleChangeBar may have reset `currentBar` during the
    // tween.
    if (amount->fillAmount < 1) return;
    amount->fillAmount = 0;
    GameController::Instance()->musicManager->PlayOneShot(sfxComplete, SourceAudio::Effect);
  });
}

void BarPercent::HandleChangeBar(int paralTotal) {
  currentBar = 0;
  totalBar = static_cast<float>(paralTotal);
}

void BarPercent::ShowCount() { tvNumPieces->text = fmt::format("{}/{}", currentNumb, sumPieces); }

}  // namespace kestrum
