#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/popups/base_box.h"

namespace kestrum {

class CoinHeartBar;
class WinStreakBar;

enum class TypeBackHOme { ResetLevel, BackHome };

// Asks whether to give the level up, and shows the win streak that it would end.
class BackHomeBox final : public BaseBox {
 public:
  // The last two arguments are not used.
  static BackHomeBox& Setup(TypeBackHOme typeParam, bool isSaveBox = false,
                            const Action& actionOpenBoxSave = nullptr);

  // For the layout's buttons. After an interstitial, each costs a heart and the streak.
  // Without a heart, ResetScene only opens the heart popup.
  void ResetScene();
  void BackHome();
  // In the BackHome mode, returns to the lose popup when the level is lost.
  void HandleClose();

  static inline Ref<BackHomeBox> instance;
  Ref<Button> btnClose;
  Ref<CoinHeartBar> coinHeartBar;
  // One for each streak from 0.
  std::vector<Ref<WinStreakBar>> lsProgesst;

  // The box never writes these.
  Ref<Text> tvCoin;
  Ref<Text> tvTitler;
  Ref<Text> tvBtnReset;

 private:
  void Init();
  void InitState(TypeBackHOme typeParam);
  void GiveUp(const char* placement, const char* nextScene);

  TypeBackHOme typeBackHOme = TypeBackHOme::ResetLevel;
};

}  // namespace kestrum
