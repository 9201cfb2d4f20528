/*
 * Names the settings that the game looks up in its remote configuration, one string constant for
 * each. Nothing here fetches or caches a value, and no default is given either. The constants are
 * plain character pointers, so compare them by content, as == would compare addresses.
 */
#pragma once

namespace kestrum {

// Keys of the remote configuration.
struct FirebaseConfig {
  // The string is what has to match the remote side, letter by letter. It can't be worked out from
  // the constant's name: this one ends in initi_ads where the name has INITSTIALL. Renaming a
  // constant is harmless to the lookup, while correcting the spelling inside a string makes it a
  // different key.
  static constexpr auto DELAY_SHOW_INITSTIALL = "delay_show_initi_ads";
  static constexpr auto LEVEL_START_SHOW_INITSTIALL = "level_start_show_initstial";
  static constexpr auto PLUS_SECOND_AFTER_WACTH_REWARD = "plus_second_after_wacth_reward";
  static constexpr auto TEST_LEVEL_CAGE_BOOM = "test_level_cage_boom";

  // Reserved: nothing reads these. {0} stands for a level number.
  static constexpr auto LINK_RATE = "link_rate_game";
  static constexpr auto SHOW_OPEN_ADS = "show_open_ads";
  static constexpr auto SHOW_OPEN_ADS_FIRST_OPEN = "show_open_ads_first_open";
  static constexpr auto DELAY_SHOW_OPEN_APP_ADS = "delay_show_open_app_ads";
  static constexpr auto LEVEL_START_SHOW_RATE = "level_start_show_rate";
  static constexpr auto DEFAULT_NUM_ADD_BRANCH = "default_num_add_branch";
  static constexpr auto DEFAULT_NUM_REMOVE_BOMB = "default_num_remove_bomb";
  static constexpr auto DEFAULT_NUM_REMOVE_EGG = "default_num_remove_egg";
  static constexpr auto DEFAULT_NUM_REMOVE_JAIL = "default_num_remove_jail";
  static constexpr auto DEFAULT_NUM_REMOVE_SLEEP = "default_num_remove_sleep";
  static constexpr auto DEFAULT_NUM_REMOVE_CAGE = "default_num_remove_cage";
  static constexpr auto DEFAULT_NUM_RETURN = "default_num_return";
  static constexpr auto NUM_RETURN_CLAIM_VIDEO_REWARD = "num_return_claim_video_reward";
  static constexpr auto LEVEL_START_TUT_RETURN = "level_start_tut_return";
  static constexpr auto LEVEL_START_TUT_BUY_STAND = "level_start_tut_buy_stand";
  // The string carries a suffix, _2, that the constant's name lacks; without it this would be
  // another key.
  static constexpr auto ON_OFF_REMOVE_ADS = "on_off_remove_ads_2";
  static constexpr auto MAX_LEVEL_SHOW_RATE = "max_level_show_rate";
  static constexpr auto SHOW_INTER_PER_TIME = "show_inter_per_time";
  static constexpr auto ON_OFF_ACCUMULATION_REWARD_LEVEL_START =
      "on_off_accumulation_reward_level_start";
  static constexpr auto ACCUMULATION_REWARD_LEVEL_START = "accumulation_reward_level_start";
  // A pattern and not yet a key: the level number has to replace {0} first, so that level 12 gives
  // accumulation_reward_end_level_12.
  static constexpr auto ACCUMULATION_REWARD_END_LEVEL = "accumulation_reward_end_level_{0}";
  static constexpr auto ACCUMULATION_REWARD_TIME_SHOW_NEXT_BUTTON =
      "accumulation_reward_time_show_next_button";
  // A key of its own, with no placeholder, although it begins like the pattern above.
  static constexpr auto ACCUMULATION_REWARD_END_LEVEL_RANDOM =
      "accumulation_reward_end_level_random";
  static constexpr auto MAX_TURN_ACCUMULATION_REWARD_END_LEVEL_RANDOM =
      "max_turn_accumulation_reward_end_level_random";
  static constexpr auto ON_OFF_SALE_INAPP = "on_off_sale_inapp";
  static constexpr auto LEVEL_UNLOCK_SALE_PACK = "level_unlock_sale_pack";
  static constexpr auto LEVEL_UNLOCK_PREMIUM_PACK = "level_unlock_premium_pack";
  static constexpr auto TIME_LIFE_STARTER_PACK = "time_life_starter_pack";
  static constexpr auto TIME_LIFE_PREMIUM_PACK = "time_life_premium_pack";
  static constexpr auto TIME_LIFE_SALE_PACK = "time_life_premium_pack";
  static constexpr auto TIME_LIFE_BIG_REMOVE_ADS_PACK = "time_life_big_remove_ads_pack";
  static constexpr auto NUMBER_OF_ADS_IN_DAY_TO_SHOW_PACK = "number_of_ads_in_day_to_show_pack";
  static constexpr auto NUMBER_OF_ADS_IN_PLAY_TO_SHOW_PACK = "number_of_ads_in_play_to_show_pack";
  static constexpr auto TIME_DELAY_SHOW_POPUP_SALE_PACK_ = "time_delay_show_popup_sale_pack_";
  // The underscore at the end belongs to the string, though the constant's name has none.
  static constexpr auto TIME_DELAY_ACTIVE_SALE_PACK = "time_delay_active_sale_pack_";
  static constexpr auto REVIEW_IAP_VERSION = "review_iap_version";
};

}  // namespace kestrum
