/*
 * Gives a random gift per press and holds the button while a stored end time lies ahead.
 * CheckOnOffButtonBuy reads the time left from the store, Update counts it down in memory, and
 * both pass it to ShowCoolDown, which sets the button, the label and the counter.
 */
#include "game/profile/random_watch_video.h"

#include "engine/core/random.h"
#include "engine/time/time.h"
#include "game/framework/game_controller.h"
#include "game/framework/time_manager.h"
#include "game/popups/popup_reward_base.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/gift_database.h"

namespace kestrum {
namespace {

constexpr int kRefillWithoutWait = 10;
constexpr int kRefillAfterWait = 5;

}  // namespace

void RandomWatchVideo::Init() {
  CheckOnOffButtonBuy();
  btnBuy->onClick.Connect(this, &RandomWatchVideo::HandleOnClick);
}

void RandomWatchVideo::CheckOnOffButtonBuy() {
  timeCoolDown =
      static_cast<float>(TimeManager::CaculateTime(Calendar::TrustedNow(), LastTimeCountAds()));
  Log::Info("timeCoolDown {}", timeCoolDown);
  ShowCoolDown(kRefillWithoutWait);
}

void RandomWatchVideo::Update() {
  // Once the wait is over, ShowCoolDown clears the flag, so the refill after a wait happens here
  // once.
  if (!wasCountTime) return;
  timeCoolDown -= Time::RealDelta();
  ShowCoolDown(kRefillAfterWait);
}

void RandomWatchVideo::ShowCoolDown(int refill) {
  wasCountTime = timeCoolDown > 0;
  btnBuy->interactable = !wasCountTime;
  // The cast drops the fraction, so the last second shows as 0 while the button is still held.
  tvCountTime->text =
      wasCountTime ? TimeManager::ShowTime2(static_cast<int64_t>(timeCoolDown)) : "";
  if (!wasCountTime && CountNumberWatchVideoInShop() == 0) SetCountNumberWatchVideoInShop(refill);
}

void RandomWatchVideo::HandleOnClick() {
  GameController::Instance()->musicManager->PlayClickSound();
  kCountNumberWatchVideoInShop.Add(-1);
  // With no wait, a press that takes the counter from 1 to 0 refills it to 10 here.
  CheckOnOffButtonBuy();
  HandleTackGift();
}

void RandomWatchVideo::HandleTackGift() const {
  // Copies the drawn entry, so the gift granted is the gift shown. An empty list makes at() throw.
  const auto [gift, amount] =
      lsRandomGifts.at(Random::Range(0, static_cast<int>(lsRandomGifts.size())));
  GiftDatabase::Claim(gift, amount);
  RewardIAPBox::Setup2(false).Show({{gift, amount}});
}

}  // namespace kestrum
