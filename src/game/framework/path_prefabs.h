/*
 * Gives the popups' template paths a single spelling, so that callers use a constant and not a
 * literal. Nothing is loaded or checked here: a mistyped path still compiles and shows up only
 * when it is looked up. Each value is a plain character pointer, to be compared by content.
 */
#pragma once

namespace kestrum {

// Where the popups' templates are registered.
struct PathPrefabs {
  // These strings have to equal the names used at registration, so change both together.
  static constexpr auto BOOSTER_PACK_BOX = "UI/Popups/BoosterPackBox";
  static constexpr auto POPUP_REWARD_BASE = "UI/Popups/PopupRewardBase";
  static constexpr auto CONFIRM_POPUP = "UI/Popups/ConfirmBox";
  static constexpr auto WAITING_BOX = "UI/Popups/WaitingBox";
  static constexpr auto WIN_BOX = "UI/Popups/WinBox";
  static constexpr auto REWARD_IAP_BOX = "UI/Popups/RewardIAPBox";
  static constexpr auto SHOP_BOX = "UI/Popups/ShopBox";
  static constexpr auto RATE_GAME_BOX = "UI/Popups/RateGameBox";
  static constexpr auto SETTING_BOX = "UI/Popups/SettingBox";
  static constexpr auto LOSE_BOX = "UI/Popups/LoseBox";
  static constexpr auto REWARD_CONGRATULATION_BOX = "UI/Popups/RewardCongratulationBox";
  // The same path as SHOP_BOX, so both constants lead to one template. When the path changes,
  // change it in both.
  static constexpr auto SHOP_GAME_BOX = "UI/Popups/ShopBox";
  static constexpr auto SUGGET_BOX = "UI/Popups/SuggetBox";
  static constexpr auto BACK_HOME_BOX = "UI/Popups/BackHomeBox";
  static constexpr auto HEART_BOX = "UI/Popups/HeartBox";

  // Reserved: no template is registered under these.
  static constexpr auto PREMIUM_PACK_BOX = "UI/Popups/PremiumPackBox";
  // Giving one of these to code that expects a registered template finds none, so register the
  // template before putting the constant to use.
  static constexpr auto LEVEL_FAILED_BOX = "UI/Popups/LevelFailedBox";
  static constexpr auto EXIT_LEVEL_BOX = "UI/Popups/ExitLevelBox";
  // One letter apart from SETTING_BOX, which is the one with a registered template; the compiler
  // accepts either.
  static constexpr auto SETTINGS_BOX = "UI/Popups/SettingsBox";
  static constexpr auto FAIL_CONNECTION_BOX = "UI/Popups/FailConnectionBox";
  // Ends in Popups where its neighbours end in Box, so don't derive the path from the constant's
  // name.
  static constexpr auto SELECT_LEVEL_BOX = "UI/Popups/SelectLevelPopups";
  static constexpr auto CONGRATULATION_BOX = "UI/Popups/CongratulationBox";
  // This and the three below it lie one level deeper, under PackBoxes.
  static constexpr auto STARTER_PACK_BOX = "UI/Popups/PackBoxes/StarterPackBox";
  static constexpr auto THREE_SKIN_BIRD_PACK_BOX = "UI/Popups/PackBoxes/ThreeSkinBirdPackBox";
  static constexpr auto BRANCH_AND_THEME_PACK_BOX = "UI/Popups/PackBoxes/BranchAndThemePackBox";
  static constexpr auto BIG_REMOVE_ADS_PACK_BOX = "UI/Popups/PackBoxes/BigRemoveAdsPackBox";
  static constexpr auto REWARD_CONNECT_BIRD_MN_BOX = "UI/Popups/RewardConnectBirdMNBox";
  static constexpr auto POPUP_DAILY_REWARD = "UI/Popups/PopupDailyReward";
  // The path has no Popup in its last part, unlike that of POPUP_DAILY_REWARD.
  static constexpr auto POPUP_PAUSE_BOX = "UI/Popups/PauseBox";
  static constexpr auto OPEN_GIFT_BOX = "UI/Popups/OpenGiftBox";
  static constexpr auto SHOP_PACK_BOX = "UI/Popups/ShopPackBox";
  static constexpr auto LEVEL_GIFT_BOX = "UI/Popups/LevelGiftBox";
  static constexpr auto AD_BREAK_BOX = "UI/Popups/AdBreakBox";
  static constexpr auto INFO_LEVEL_BOX = "UI/Popups/InfoLevelBox";
  static constexpr auto SHOP_COIN_BOX = "UI/Popups/ShopCoinBox";
};

}  // namespace kestrum
