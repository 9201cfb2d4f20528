/*
 * Reads and writes the ad manager's counts and dates straight through to the preference store,
 * keeping only the keys in memory. CheckResetCaping zeroes five counts and stores the moment as
 * the date that ToDayAds returns from then on.
 */
#include "game/ads_analytics/ad_counters.h"

#include "engine/prefs/preference_store.h"
#include "game/framework/date_text.h"
#include "game/profile/stored_value.h"

namespace kestrum {
namespace {

constexpr auto kTodayKey = "TODAY_ADS";

}  // namespace

int AdCounters::Count::Read() const { return Prefs().GetInt(key); }

void AdCounters::Count::Write(int value) const { Prefs().SetInt(key, value); }

// Adds one but stops at the cap: a count at kMax is first lowered to kMax - 1, so the addition
// cannot overflow.
void AdCounters::Count::Increment() const { Write(std::min(Read(), StoredInt::kMax - 1) + 1); }

DateTime AdCounters::Moment::Read() const {
  return StoredDate::Find(key).value_or(Calendar::Now());
}

void AdCounters::Moment::WriteNow() const {
  Prefs().SetString(key, StoredDate::Encode(Calendar::Now()));
}

void AdCounters::CheckResetCaping() {
  for (const Count& count : {amountLoadFailInter, amountLoadFailBaner, amountInterClick,
                             amountBanerClick, amountVideoRewardClick}) {
    count.Write(0);
  }
  SetToDayAds(Calendar::Now());
}

DateTime AdCounters::ToDayAds() {
  // Text that does not parse counts as no date.
  if (const auto stored = ParseDateText(Prefs().GetString(kTodayKey))) return *stored;
  const auto yesterday = floor<std::chrono::seconds>(Calendar::Now() - std::chrono::days(1));
  SetToDayAds(yesterday);
  return yesterday;
}

void AdCounters::SetToDayAds(DateTime date) { Prefs().SetString(kTodayKey, DateText(date)); }

}  // namespace kestrum
