#include "game/profile/use_profile.h"

#include "engine/core/app_local.h"
#include "engine/host/haptics.h"
#include "engine/prefs/preference_store.h"

namespace kestrum {
namespace {

constexpr auto kDailyGiftKey = "date_recive_gift_daily";

AppLocal<int> adsInPlay;

}  // namespace

void UseProfile::ApplyVibration(bool on) { Haptics::SetEnabled(on); }

int UseProfile::NumberOfAdsInPlay() { return *adsInPlay; }

void UseProfile::SetNumberOfAdsInPlay(int value) { *adsInPlay = value; }

void UseProfile::SetDateTimeReciveDailyGift(DateTime date) {
  Prefs().SetString(kDailyGiftKey, StoredDate::Encode(date));
}

DateTime UseProfile::GetDateTimeReciveDailyGift() {
  return GetDateTime(kDailyGiftKey, StoredDate::kEarliest);
}

DateTime UseProfile::GetDateTime(const std::string& key, DateTime fallback) {
  return StoredDate::Find(key).value_or(fallback);
}

}  // namespace kestrum
