/*
 * Keeps the hearts and the unlimited period in UseProfile, with live countdowns in memory beside
 * them. Init settles the time away, first for hearts and then for the unlimited period. After that
 * Update runs one countdown per frame: the unlimited one while its switch is on, else the one to
 * the next heart. Spending or refilling a heart stores the moment, from which the next launch
 * reckons.
 */
#include "game/profile/heart_game.h"

#include <algorithm>

#include "engine/time/time.h"
#include "game/framework/time_manager.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

constexpr int kMinutesAwayPerHeart = 10;
constexpr std::chrono::hours kDailyUnlimited{1};

// Now, when hearts are not unlimited.
DateTime UnlimitedUntil() {
  const DateTime now = Calendar::Now();
  // The switch can still be on after the end has passed; the maximum keeps new hours from being
  // counted from a past moment.
  return UseProfile::isUnlimitHeart() ? std::max(now, UseProfile::TimeUnlimitHeart()) : now;
}

void MakeUnlimitedUntil(DateTime end) {
  UseProfile::SetTimeUnlimitHeart(end);
  // Hearts above the limit are kept: 3 become 5, but 8 stay 8. Each write is saved at once, so the
  // switch goes last and is never stored ahead of its end time.
  UseProfile::SetHeart(std::max(UseProfile::Heart(), HeartGame::kMaxHearts));
  UseProfile::SetIsUnlimitHeart(true);
}

int64_t UnlimitedSecondsLeft() {
  return TimeManager::CaculateTime(Calendar::Now(), UseProfile::TimeUnlimitHeart());
}

}  // namespace

void HeartGame::Init() {
  // CheckHeart returns early with full hearts and leaves the flag alone, so it is cleared first.
  wasCoolDown = false;
  CheckHeart();
  CheckUnlimitHeart();
}

void HeartGame::CheckHeart() {
  if (UseProfile::Heart() >= kMaxHearts) return;
  const DateTime lastChange = UseProfile::TimeLastOverHealth();
  // A clock that was set back must not stretch the countdown.
  const int64_t secondsAway =
      std::max<int64_t>(TimeManager::CaculateTime(lastChange, Calendar::Now()), 0);
  const int64_t minutesAway = secondsAway / 60;
  // Away 25 minutes with 1 heart: 25 / 10 gives 2, so 3 hearts. The 5 minutes left over are
  // dropped, as the countdown restarts from now.
  if (minutesAway >= kMinutesAwayPerHeart) {
    UpdateHeartBasedOnTime(minutesAway);
    RestartCountdown();
  } else {
    // May be negative: 45 seconds away gives 30 - 45 = -15, and the next countdown step adds one
    // heart.
    currentCoolDown = static_cast<float>(timeUpHeartGame - secondsAway);
  }
  wasCoolDown = true;
}

void HeartGame::UpdateHeartBasedOnTime(int64_t minutesPassed) {
  const int64_t hearts = UseProfile::Heart() + minutesPassed / kMinutesAwayPerHeart;
  UseProfile::SetHeart(static_cast<int>(std::min<int64_t>(hearts, kMaxHearts)));
}

void HeartGame::CheckUnlimitHeart() {
  if (UseProfile::isUnlimitHeart() && UnlimitedSecondsLeft() <= 0) {
    UseProfile::SetIsUnlimitHeart(false);
  }
  const DateTime lastOnline = UseProfile::LastTimeOnline();
  const DateTime now = Calendar::Now();
  if (!TimeManager::IsPassTheDay(lastOnline, now)) return;

  UseProfile::SetLastTimeOnline(now);
  UseProfile::SetNeedCheckShop(true);
  if (UseProfile::WasBoughtUnlimitTime()) {
    // Extends a short period but does not add to a long one: 20 minutes left become an hour, 3
    // hours left stay 3.
    MakeUnlimitedUntil(std::max(now + kDailyUnlimited, UnlimitedUntil()));
  }
}

void HeartGame::HandleCoolDown() {
  if (UseProfile::isUnlimitHeart() || UseProfile::Heart() <= 0) return;
  UseProfile::kHeart.Add(-1);
  wasCoolDown = true;
  RestartCountdown();
}

void HeartGame::AddUnlimitedHours(int hours) {
  const DateTime start = UnlimitedUntil();
  // The whole hours that fit before the last date that can be stored. Limiting in hours, before
  // the sum, keeps a huge grant from overflowing the date.
  const auto room = std::chrono::floor<std::chrono::hours>(StoredDate::kLatest - start);
  MakeUnlimitedUntil(start + std::min(std::chrono::hours(std::max(hours, 0)), room));
  // Without this, HandleUnlimitHeart would return at once and leave `timeLimit` at the earlier
  // period's value.
  wasCanculate = false;
  HandleUnlimitHeart();
}

void HeartGame::HandleUnlimitHeart() {
  if (wasCanculate) return;
  wasCanculate = true;
  timeLimit = static_cast<double>(UnlimitedSecondsLeft());
}

void HeartGame::Update() {
  if (UseProfile::isUnlimitHeart()) {
    CountDownUnlimited();
  } else if (wasCoolDown) {
    CountDownToHeart();
  }
}

void HeartGame::CountDownUnlimited() {
  HandleUnlimitHeart();
  if (timeLimit > 0) {
    timeLimit -= Time::RealDelta();
  } else {
    UseProfile::SetIsUnlimitHeart(false);
  }
}

void HeartGame::CountDownToHeart() {
  if (UseProfile::Heart() >= kMaxHearts) {
    wasCoolDown = false;
    return;
  }
  currentCoolDown -= Time::RealDelta();
  if (currentCoolDown > 0) return;
  UseProfile::kHeart.Add(1);
  RestartCountdown();
}

void HeartGame::RestartCountdown() {
  currentCoolDown = static_cast<float>(timeUpHeartGame);
  UseProfile::SetTimeLastOverHealth(Calendar::Now());
}

}  // namespace kestrum
