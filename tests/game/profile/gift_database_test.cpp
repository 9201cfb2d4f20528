/*
 * Claims gifts and reads the results back from the preference store, the profile and the running
 * game. Most kinds can be checked on the bare store, but unlimited hearts need a launched game
 * because their time limit lives in its heart component. The last test covers empty tables and
 * chest levels outside the list.
 */
#include "game/profile/gift_database.h"

#include "engine/host/application.h"
#include "engine/prefs/preference_store.h"
#include "game/framework/event_dispatcher.h"
#include "game/framework/game_controller.h"
#include "game/profile/chest_data.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using GiftDatabaseTest = GameTest;

TEST_F(GiftDatabaseTest, EveryKindArrivesUnderItsKey) {
  using enum GiftType;
  std::vector<int> hintsSeen;
  EventDispatcher::Instance()->RegisterListener(
      EventID::CHANGE_HINT_BOOSTER, Application::Current(),
      [&](const EventPayload&) { hintsSeen.push_back(UseProfile::Hint_Booster()); });
  // The number is the stored total after claims of 3 and 1, on top of any starting amount: hints
  // go 3 + 3 + 1 = 7. The last three kinds are flags that stay at 1 whatever the count.
  const std::tuple<GiftType, const char*, int> kCases[] = {
      {Coin, "coin", 4},
      {Heart, "heart", 9},
      {Hint_Booster, "Hint_Booster", 7},
      {TNT_Booster, "tnt_booster", 7},
      {Rocket_Booster, "rocket_booster", 7},
      {Freeze_Booster, "free_booster", 7},
      {Atom_Booster, "atom_booster", 7},
      {FlameUp_Item, "flameup_item", 4},
      {FastBoom_Item, "fastboom_item", 4},
      {TimeBoom_Item, "timeboom_item", 4},
      {RemoveAds, "REMOVE_ADS", 1},
      {Boom_Start, "boom_start", 1},
      {Fire_Start, "fire_start", 1},
  };
  for (const auto& [kind, key, total] : kCases) {
    GiftDatabase::Claim(kind, 3);
    GiftDatabase::Claim(kind, 1);
    EXPECT_EQ(Prefs().GetInt(key), total) << key;
  }
  // The listener reads the profile rather than the payload, so 6 and 7 prove that the new amount
  // is stored before the event goes out.
  EXPECT_THAT(hintsSeen, testing::ElementsAre(6, 7));
  // Four coins are already there, so a plain addition would overflow; the total stops at the
  // maximum instead.
  GiftDatabase::Claim(Coin, StoredInt::kMax);
  EXPECT_EQ(UseProfile::Coin(), StoredInt::kMax);
}

TEST_F(GiftDatabaseTest, UnlimitedHeartsBeginAtOnce) {
  Launch();
  GiftDatabase::Claim(GiftType::Heart_Unlimit, 2);
  Step();
  EXPECT_TRUE(UseProfile::isUnlimitHeart());
  EXPECT_TRUE(UseProfile::WasBoughtUnlimitTime());
  // The count is in hours, 2 * 3600 = 7200, with a tolerance for the frames that have passed.
  EXPECT_NEAR(GameController::Instance()->heartGame->timeLimit, 7200, 1);
}

TEST_F(GiftDatabaseTest, WhatATableLacksIsNull) {
  EXPECT_FALSE(GiftDatabase().GetIconItem(GiftType::Coin));
  EXPECT_FALSE(GiftDatabase().GetAnimItem(GiftType::Coin));

  const LevelChestData chests{{{0, GiftType::Coin, 10}, {1, GiftType::Heart, 1}}};
  for (const int outside : {-1, 2, StoredInt::kMax}) {
    UseProfile::SetLevelOfLevelChest(outside);
    EXPECT_FALSE(chests.CurrentLevelChest());
    // From a level outside the list the next one is the first chest, and StoredInt::kMax must get
    // there without overflowing.
    chests.PlusLevelOfLevelChest();
    EXPECT_EQ(chests.CurrentLevelChest(), &chests.lsLevelChest[0]);
  }
}

}  // namespace

}  // namespace kestrum
