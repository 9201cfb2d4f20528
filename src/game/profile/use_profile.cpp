#include "game/profile/use_profile.h"

#include "engine/core/app_local.h"
#include "engine/host/haptics.h"
#include "engine/prefs/preference_store.h"
#include "game/framework/game_controller.h"
#include "game/presentation/music_manager_game_base.h"

namespace kestrum {
namespace {

constexpr auto kDailyGiftKey = "date_recive_gift_daily";

AppLocal<int> adsInPlay;

}  // namespace

void UseProfile::ApplyVibration(bool on) { Haptics::SetEnabled(on); }

// Before the hub stands there is nothing to tell: its sound manager reads the switches as it
// starts.
void UseProfile::ApplySound(bool on) {
  if (const auto hub = GameController::Instance()) hub->musicManager->ApplySoundSwitch(on);
}

void UseProfile::ApplyMusic(bool on) {
  if (const auto hub = GameController::Instance()) hub->musicManager->ApplyMusicSwitch(on);
}

int UseProfile::NumberOfAdsInPlay() { return *adsInPlay; }

void UseProfile::SetNumberOfAdsInPlay(int value) { *adsInPlay = value; }

void UseProfile::SetDateTimeReciveDailyGift(DateTime date) {
  Prefs().SetString(kDailyGiftKey, StoredDate::Encode(date));
}

DateTime UseProfile::GetDateTimeReciveDailyGift() {
  return GetDateTime(kDailyGiftKey, StoredDate::kEarliest);
}

DateTime UseProfile::GetDateTime(const std::string& key, DateTime fallback) {
  // Empty text is no date, rather than a damaged one.
  if (Prefs().GetString(key).empty()) return fallback;
  return StoredDate::Find(key).value_or(fallback);
}

}  // namespace kestrum
