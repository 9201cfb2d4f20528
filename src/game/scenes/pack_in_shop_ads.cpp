/*
 * Pays out a card's gift once enough rewarded videos have been watched. A click asks for a video,
 * whose reward callback takes one off the gift's stored counter; the video that brings it to 0
 * grants the gift. Claiming the popup then fills the counter again for the next round.
 */
#include "game/scenes/pack_in_shop_ads.h"

#include "game/ads_analytics/admob_ads.h"
#include "game/framework/game_controller.h"
#include "game/popups/offers.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

// Null means that the gift has no counter, and callers must check for it. The counters are static
// members, so a callback may hold the pointer after the card is gone.
const StoredInt* CounterOf(GiftType gift) {
  switch (gift) {
    case GiftType::Coin: return &UseProfile::kNumbWatchAdsCoin;
    case GiftType::Heart: return &UseProfile::kNumbWatchAdsHeart;
    case GiftType::TNT_Booster: return &UseProfile::kNumbWatchAdsTNT;
    case GiftType::Rocket_Booster: return &UseProfile::kNumbWatchAdsRocket;
    default: return nullptr;
  }
}

// Gifts not listed keep the placement passed in, which is the one set on the card.
ActionWatchVideo PlacementOf(GiftType gift, ActionWatchVideo otherwise) {
  switch (gift) {
    case GiftType::TNT_Booster: return ActionWatchVideo::TNT_Booster;
    case GiftType::Rocket_Booster: return ActionWatchVideo::Rocket_Booster;
    case GiftType::Freeze_Booster: return ActionWatchVideo::Freeze_Booster;
    case GiftType::Atom_Booster: return ActionWatchVideo::Atom_Booste;
    default: return otherwise;
  }
}

}  // namespace

void PackInShopAds::Init() {
  btnBuy->onClick.Connect(this, &PackInShopAds::HandleOnClick);
  ShowCount();
}

void PackInShopAds::ShowCount() {
  const StoredInt* counter = CounterOf(currentGift);
  if (counter) tvBuy->text = tvBuy_2->text = VideosLeftText(*counter);
}

void PackInShopAds::HandleOnClick() {
  actionWatchVideo = PlacementOf(currentGift, actionWatchVideo);
  const auto hub = GameController::Instance();
  hub->musicManager->PlayClickSound();
  const auto onReward = Bind(this, [this] { HandleAfterWatchVideo(); });
  const auto onNoVideo = Bind(this, [this] {
    btnBuy->GetNode().SetAsLastSibling();
    FlyUpFrom(*btnBuy, "No video");
  });
  hub->admobAds->ShowVideoReward(onReward, onNoVideo, nullptr, actionWatchVideo,
                                 std::to_string(UseProfile::CurrentLevel()));
}

void PackInShopAds::HandleAfterWatchVideo() {
  const StoredInt* counter = CounterOf(currentGift);
  if (!counter) return;
  // Starting from 3, the videos leave 2, 1 and 0, and the third pays out.
  counter->Write(counter->Read() - 1);
  // Not bound to the card: the counter must start again even if the scene ends before the claim.
  if (counter->Read() == 0) Claim([counter] { counter->Write(kVideosPerGift); });
  ShowCount();
}

}  // namespace kestrum
