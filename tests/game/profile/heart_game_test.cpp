/*
 * Exercises the heart store by writing profile values, moving the host clock and calling Init or
 * HandleCoolDown. Init settles the time spent away, HandleCoolDown spends a heart, and stepping
 * frames runs the countdown. Since the state sits in the profile, a repeated Init on the same
 * component can stand for another launch.
 */
#include "game/profile/heart_game.h"

#include "engine/scene/node.h"
#include "engine/time/time.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using namespace std::chrono;

class HeartGameTest : public GameTest {
 protected:
  HeartGame& hearts = Node::Create("Hearts").Add<HeartGame>();
};

TEST_F(HeartGameTest, LaunchRefillsForTheTimeAway) {
  // Ten minutes away are worth one heart, up to five, so 25 minutes give two. Below that the time
  // comes off the 30 second countdown instead, which may go negative: 30 - 599 = -569. A last time
  // in the future changes nothing.
  const struct {
    int before;
    Ticks away;
    int after;
    float countdown;
  } kCases[] = {
      {2, 20s, 2, 10},
      {2, 599s, 2, -569},
      {2, 25min, 4, 30},
      {4, 2h, 5, 30},
      {0, years(2000), 5, 30},
      {2, -years(7000), 2, 30},
      {StoredInt::kMin, 10min, StoredInt::kMin + 1, 30},
  };
  for (const auto& [before, away, after, countdown] : kCases) {
    UseProfile::SetHeart(before);
    UseProfile::SetTimeLastOverHealth(Calendar::Now() - away);
    hearts.Init();
    EXPECT_EQ(UseProfile::Heart(), after);
    EXPECT_EQ(hearts.currentCoolDown, countdown);
    EXPECT_TRUE(hearts.wasCoolDown);
  }
}

TEST_F(HeartGameTest, AFullStoreStartsNoCountdown) {
  // A store above five, such as 8 from gifts, is not cut back.
  for (const int full : {5, 8}) {
    UseProfile::SetHeart(full);
    UseProfile::SetTimeLastOverHealth(Calendar::Now() - 2h);
    hearts.Init();
    Step();
    EXPECT_EQ(UseProfile::Heart(), full);
    EXPECT_FALSE(hearts.wasCoolDown);
  }
}

TEST_F(HeartGameTest, SpentHeartsComeBackOneByOneInRealTime) {
  hearts.timeUpHeartGame = 2;
  hearts.HandleCoolDown();
  // With the time scale at 0 the hearts still return, so the countdown must not use scaled time.
  Time::SetScale(0);
  Step(1.5);
  // Spending a second heart restarts the two seconds. Otherwise one would be back 3.4 seconds
  // after the first was spent, and the count would be 4 rather than 3.
  hearts.HandleCoolDown();
  Step(1.9);
  EXPECT_EQ(UseProfile::Heart(), 3);
  Step(0.2);
  EXPECT_EQ(UseProfile::Heart(), 4);
  Step(5);
  EXPECT_EQ(UseProfile::Heart(), 5);
  EXPECT_FALSE(hearts.wasCoolDown);

  UseProfile::SetHeart(0);
  hearts.HandleCoolDown();
  EXPECT_EQ(UseProfile::Heart(), 0);
}

TEST_F(HeartGameTest, OnlyANewDayRefreshesTheShop) {
  // The skips add up: 11 hours stay within the first day and one more enters the next. Going back
  // 48 hours does not count as a new day.
  for (const auto& [later, isNewDay] :
       {std::pair{0h, true}, {11h, false}, {1h, true}, {-48h, false}}) {
    host.Skip(later);
    UseProfile::SetNeedCheckShop(false);
    hearts.Init();
    EXPECT_EQ(UseProfile::NeedCheckShop(), isNewDay) << later.count();
  }
}

TEST_F(HeartGameTest, TheDailyUnlimitedHourSparesHeartsUntilItRunsOut) {
  UseProfile::SetWasBoughtUnlimitTime(true);
  UseProfile::SetHeart(1);
  hearts.Init();
  hearts.HandleCoolDown();
  EXPECT_EQ(UseProfile::Heart(), 5);

  // This leaves two seconds of the hour, so the first step ends inside it and the second beyond
  // it.
  host.Skip(1h - 2s);
  Step(0.5);
  EXPECT_TRUE(UseProfile::isUnlimitHeart());
  Step(2);
  EXPECT_FALSE(UseProfile::isUnlimitHeart());
}

TEST_F(HeartGameTest, GrantedHoursAddUpOutlastANewDayAndEndWhileAway) {
  UseProfile::SetWasBoughtUnlimitTime(true);
  UseProfile::SetHeart(8);
  hearts.AddUnlimitedHours(2);
  hearts.AddUnlimitedHours(1);
  // Init must not replace the three granted hours with the daily one, nor lower 8 hearts to 5.
  hearts.Init();
  EXPECT_EQ(hearts.timeLimit, 3 * 3600);
  EXPECT_EQ(UseProfile::TimeUnlimitHeart(), Calendar::Now() + 3h);
  EXPECT_EQ(UseProfile::Heart(), 8);

  // The clock now stands exactly at the end, which already counts as over.
  host.Skip(3h);
  hearts.Init();
  EXPECT_FALSE(UseProfile::isUnlimitHeart());

  // So many hours reach far past the last date that can be stored, so the end must stop there
  // instead of overflowing.
  for (int i = 0; i < 2; ++i) hearts.AddUnlimitedHours(StoredInt::kMax);
  EXPECT_GT(UseProfile::TimeUnlimitHeart(), StoredDate::kLatest - 1h);
}

}  // namespace

}  // namespace kestrum
