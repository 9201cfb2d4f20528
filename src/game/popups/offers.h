#pragma once

#include <string>

#include "engine/ui/button.h"
#include "game/ads_analytics/action_watch_video.h"
#include "game/profile/gift_type.h"
#include "game/profile/stored_value.h"

namespace kestrum {

// The steps shared by the popups and cards that offer something for coins or for videos.

inline constexpr int kVideosPerGift = 3;

// The brief white notice, which hides and dies with the button.
void FlyUpFrom(const Button& button, std::string notice);

void OpenGoldShop();

// When the player has fewer than `price`, takes nothing, opens the shop and returns false.
bool PayCoins(int price);

// `onReward` is dropped if the button has gone by then. With no video, a notice flies up from it.
void WatchVideo(Button& pressed, ActionWatchVideo placement, Action onReward);

// Takes one off the videos still to watch. True when that was the last; the count then starts
// again.
bool CountVideo(const StoredInt& counter);
// "2/3"
std::string VideosLeftText(const StoredInt& counter);

// Grants it now, and shows it in the reward popup.
void GiveOne(GiftType gift);

}  // namespace kestrum
