#pragma once

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/popups/base_box.h"

namespace kestrum {

class CoinHeartBar;

// Offers to revive a lost level, for coins or for a video.
class LoseBox final : public BaseBox {
 public:
  static constexpr int kRevivePrice = 100;

  // Every call reports a lost level.
  static LoseBox& Setup();

  void HandleReviveByCoin();
  // Unlike the coin revive, leaves the play state as it is.
  void HandleAdsRevive();
  // Asks whether to leave; this box stays open beneath the question.
  void HandleClose();
  // For when the player has left: the box stays in reach while the scene fades out.
  void WithdrawOffers() const;

  static inline Ref<LoseBox> _instance;
  Ref<Button> btnClose;
  Ref<Button> btnAdsRevive;
  Ref<Button> btnReviveByCoin;
  Ref<CoinHeartBar> coinHeartBar;

  // Not used.
  Ref<Text> tvScore;

 private:
  void Init();
  void InitState();
};

}  // namespace kestrum
