#pragma once

#include <algorithm>

#include "engine/scene/component.h"
#include "game/framework/pref_keys.h"
#include "game/profile/stored_value.h"

namespace kestrum {

// The player's saved state. Each row makes a property, such as Coin() and SetCoin(n); to add to a
// count without overflow, use its description: UseProfile::kCoin.Add(n).
class UseProfile final : public Component {
  using enum EventID;
  static constexpr std::chrono::days kYesterday{1};

  static void ApplyVibration(bool on);
  static void ApplySound(bool on);
  static void ApplyMusic(bool on);

 public:
  // --- Levels

  // The level being played.
  KESTRUM_STORED(LevelEggChest, StoredInt{"level_egg_chest", 1});
  // The level that labels and analytics name. Only the win and rate popups advance it.
  KESTRUM_STORED(CurrentLevel, StoredInt{"CURRENT_LEVEL", 1});
  // Use it through UnlockedLevels.
  KESTRUM_STORED(ListSave, StoredText{GameData::LEVEL_SAVE});
  KESTRUM_STORED(WinStreak, StoredInt{.key = "winstreak", .highest = 5});
  KESTRUM_STORED(LevelOfLevelChest, StoredInt{"level_of_level_chest"});

  // --- Coins, boosters and items

  KESTRUM_STORED(Coin, StoredInt{"coin", 0, CHANGE_COIN});
  KESTRUM_STORED(Hint_Booster, StoredInt{"Hint_Booster", 3, CHANGE_HINT_BOOSTER});
  KESTRUM_STORED(TNT_Booster, StoredInt{"tnt_booster", 3, CHANGE_TNT_BOOSTER});
  KESTRUM_STORED(Roket_Booster, StoredInt{"rocket_booster", 3, CHANGE_ROCKET_BOOSTER});
  KESTRUM_STORED(Freeze_Booster, StoredInt{"free_booster", 3, CHANGE_FREEZE_BOOSTER});
  KESTRUM_STORED(Atom_Booster, StoredInt{"atom_booster", 3, CHANGE_ATOM_BOOSTER});
  KESTRUM_STORED(FlameUp_Item,
                 StoredInt{.key = "flameup_item", .event = FLAMEUP_ITEM, .highest = 2});
  KESTRUM_STORED(FastBoom_Item, StoredInt{"fastboom_item", 0, FASTBOOM_ITEM});
  KESTRUM_STORED(TimeBoom_Item, StoredInt{"timeboom_item", 0, TIMEBOOM_ITEM});
  KESTRUM_STORED(Fire_Start, StoredSwitch{"fire_start"});
  KESTRUM_STORED(Boom_Start, StoredSwitch{"boom_start"});

  // --- Hearts

  KESTRUM_STORED(Heart, StoredInt{"heart", 5});
  // When a heart was last spent or refilled.
  KESTRUM_STORED(TimeLastOverHealth, StoredDate{"TIME_LAST_OVER_HEALTH"});
  KESTRUM_STORED(IsUnlimitHeart, StoredSwitch{"is_unlimit_heart"});
  static bool isUnlimitHeart() { return IsUnlimitHeart(); }
  // When unlimited hearts end.
  KESTRUM_STORED(TimeUnlimitHeart, StoredDate{"time_unlimit_heart", Calendar::Now, kYesterday});
  KESTRUM_STORED(WasBoughtUnlimitTime, StoredSwitch{"was_bought_unlimit_time"});

  // --- Shop and ads

  // The last launch that began a new day.
  KESTRUM_STORED(LastTimeOnline, StoredDate{"LAST_TIME_ONLINE", Calendar::Now, kYesterday});
  KESTRUM_STORED(NeedCheckShop, StoredSwitch{"need_check_shop"});
  // Videos still to watch for each reward.
  KESTRUM_STORED(NumbWatchAdsTNT, StoredInt{"numb_watch_ads_tnt", 3, NONE, 0});
  KESTRUM_STORED(NumbWatchAdsRocket, StoredInt{"numb_watch_ads_rocket", 3, NONE, 0});
  KESTRUM_STORED(NumbWatchAdsHeart, StoredInt{"numb_watch_ads_heart", 3, NONE, 0});
  KESTRUM_STORED(NumbWatchAdsCoin, StoredInt{"numb_watch_ads_coin", 3, NONE, 0});
  KESTRUM_STORED(IsRemoveAds, StoredSwitch{"REMOVE_ADS"});
  KESTRUM_STORED(NumberOfAdsInDay, StoredInt{"NUMBER_OF_ADS_IN_DAY"});
  // Interstitials shown in this run; not stored.
  static int NumberOfAdsInPlay();
  static void SetNumberOfAdsInPlay(int value);

  // --- Settings

  KESTRUM_STORED(OnVibration, StoredSwitch{"ONOFF_VIBRATION", true, ApplyVibration});
  KESTRUM_STORED(OnSound, StoredSwitch{"ONOFF_SOUND", true, ApplySound});
  KESTRUM_STORED(OnMusic, StoredSwitch{"ONOFF_MUSIC", true, ApplyMusic});

  // --- The player's history

  KESTRUM_STORED(FirstLoading, StoredSwitch{"LOADING_COMPLETE"});
  KESTRUM_STORED(IsFirstTimeInstall, StoredSwitch{"FIRST_TIME_INSTALL", true});
  KESTRUM_STORED(CanShowRate, StoredSwitch{"CAN_SHOW_RATE", true});
  KESTRUM_STORED(DaysPlayed, StoredInt{"days_played", 1});
  // These two share one key.
  KESTRUM_STORED(PayingType, StoredInt{"retent_type"});
  static int RetentionD() { return PayingType(); }
  static void SetRetentionD(int value) { SetPayingType(std::max(value, 0)); }

  // --- Kept in saves, but not used by the game

  KESTRUM_STORED(FirstShowOpenAds, StoredSwitch{"first_show_open_ads"});
  KESTRUM_STORED(EggRanking, StoredInt{"score_ranking"});
  KESTRUM_STORED(EggChest, StoredInt{"egg_chest"});
  KESTRUM_STORED(LevelOfBirdChest, StoredInt{"level_of_bird_chest"});
  KESTRUM_STORED(CurrentLevelOfLevelChest, StoredInt{"current_level_of_level_chest"});
  KESTRUM_STORED(CurrentLevelOfBirdChest, StoredInt{"current_level_of_bird_chest"});
  KESTRUM_STORED(DestroyScewBooster, StoredInt{"redo_booster"});
  KESTRUM_STORED(NumberOfDisplayedInterstitialD0_D1,
                 StoredInt{"number_of_displayed_interst_itial_d0_d1_key"});
  KESTRUM_STORED(NumberOfDisplayedInterstitialD1,
                 StoredInt{"number_of_displayed_interst_itial_d1_key"});
  KESTRUM_STORED(NumberRewardShowed, StoredInt{"number_reward_showed"});
  KESTRUM_STORED(NumberInterShowed, StoredInt{"number_inter_showed"});
  KESTRUM_STORED(LevelUnlock, StoredInt{"CURRENT_LEVEL_PLAY", 1});
  KESTRUM_STORED(FirstTimeOpenGame,
                 StoredDate{"FIRST_TIME_OPEN_GAME", Calendar::TrustedNow, kYesterday});
  KESTRUM_STORED(LastTimeOpenGame,
                 StoredDate{"LAST_TIME_OPEN_GAME", Calendar::TrustedNow, kYesterday});
  KESTRUM_STORED(LastTimeResetSalePackShop,
                 StoredDate{"LAST_TIME_RESET_SALE_PACK_SHOP", Calendar::TrustedNow, kYesterday});

  // Is saved with the next write of any other property.
  static void SetDateTimeReciveDailyGift(DateTime date);
  // StoredDate::kEarliest when there is none.
  static DateTime GetDateTimeReciveDailyGift();
  static DateTime GetDateTime(const std::string& key, DateTime fallback);
};

}  // namespace kestrum
