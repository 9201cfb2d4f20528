/*
 * Builds the long-lived GameController node and gives each manager a child node of its own, then
 * stores the managers in the controller's fields. Icons, chest rewards and sounds come from tables
 * that are turned into the managers' data once, while the hub is built. The registrations run
 * before any manager exists, so that a manager can load its templates as soon as it is added.
 */
#include "layouts/hub.h"

#include <utility>

#include "engine/assets/assets.h"
#include "game/ads_analytics/admob_ads.h"
#include "game/ads_analytics/analytics_controller.h"
#include "game/presentation/money_effect_controller.h"
#include "game/presentation/music_manager_game_base.h"
#include "game/profile/data_contain.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"
#include "layouts/ads/house_ads.h"
#include "layouts/notices.h"
#include "layouts/online_services.h"
#include "layouts/shop/catalogue.h"

namespace kestrum {
namespace {

// A gift type without a row here gets no entry in the gift database, so a new type needs its icon
// added. None has one too.
constexpr std::pair<GiftType, const char*> kGiftIcons[] = {
    {GiftType::None, "gift_none"},
    {GiftType::RemoveAds, "gift_remove_ads"},
    {GiftType::Coin, "gift_coin"},
    {GiftType::Heart, "gift_heart"},
    {GiftType::TNT_Booster, "gift_tnt"},
    {GiftType::Rocket_Booster, "gift_rocket"},
    {GiftType::Freeze_Booster, "gift_freeze"},
    {GiftType::Atom_Booster, "gift_atom"},
    {GiftType::FlameUp_Item, "gift_flame_up"},
    {GiftType::FastBoom_Item, "gift_fast_boom"},
    {GiftType::TimeBoom_Item, "gift_time_boom"},
    {GiftType::Boom_Normal, "gift_boom_normal"},
    {GiftType::Boom_Start, "gift_boom_start"},
    {GiftType::Fire_Start, "gift_fire_start"},
    {GiftType::Heart_Unlimit, "gift_heart_unlimit"},
    {GiftType::Hint_Booster, "gift_hint"},
};

// The last value becomes the clip's spaceDelayTime, from 0.1 for the beep to 3 for the idle sound.
constexpr struct {
  NameMusic name;
  const char* clip;
  float coolDown;
} kNamedClips[] = {
    {NameMusic::Fly, "fly", 0.2f},
    {NameMusic::FlyOut, "fly_out", 0.2f},
    {NameMusic::Idle, "idle", 3},
    {NameMusic::Beep, "beep", 0.1f},
    {NameMusic::Friction, "friction", 0.3f},
};

DataContain& BuildTables(Node& node) {
  auto& tables = node.Add<DataContain>();
  for (const auto& [type, icon] : kGiftIcons) {
    tables.giftDatabase.giftList[type] = {.giftSprite = Assets::GetSprite(icon)};
  }
  // The chests are numbered from 0 in the order of the list.
  tables.levelChestData.lsLevelChest = {
      {0, GiftType::Coin, 100},
      {1, GiftType::Hint_Booster, 2},
      {2, GiftType::Heart, 3},
      {3, GiftType::Coin, 300},
  };
  return tables;
}

MusicManagerGameBase& BuildSounds(Node& node) {
  auto& sounds = node.Add<MusicManagerGameBase>();
  // Effects, music and interface sounds each get their own source, so that one can be stopped or
  // changed without touching the others. Only the music loops.
  sounds.effectSource = node.AddChild("effectSource").Add<AudioSource>();
  sounds.musicSource = node.AddChild("musicSource").Add<AudioSource>();
  sounds.musicSource->loop = true;
  sounds.soundUISource = node.AddChild("soundUISource").Add<AudioSource>();
  sounds.winMusic = AudioClip::Load("win");
  sounds.loseMusic = AudioClip::Load("lose");
  sounds.BGMusic = AudioClip::Load("music");
  sounds.clickSound = AudioClip::Load("click");
  sounds.startLevel = AudioClip::Load("level_start");
  for (const auto& [name, clip, coolDown] : kNamedClips) {
    // The map is keyed by name, so a second row with the same name would replace the first.
    sounds.clips[name] = {
        .name = name, .spaceDelayTime = coolDown, .audioClip = AudioClip::Load(clip)};
  }
  return sounds;
}

}  // namespace

GameController& BuildHub() {
  RegisterHouseAds();
  RegisterOnlineServices();
  Node& node = Node::Create("GameController");
  // The controller is added before its managers, so nothing that runs at its creation can count on
  // the fields set below.
  auto& hub = node.Add<GameController>();
  hub.moneyEffectController = BuildNotices(node.AddChild("moneyEffectController"));
  hub.useProfile = node.AddChild("useProfile").Add<UseProfile>();
  hub.dataContain = BuildTables(node.AddChild("dataContain"));
  hub.musicManager = BuildSounds(node.AddChild("musicManager"));
  hub.admobAds = node.AddChild("admobAds").Add<AdmobAds>();
  hub.AnalyticsController = node.AddChild("AnalyticsController").Add<AnalyticsController>();
  hub.iapController = BuildCatalogue(node.AddChild("iapController"));
  hub.heartGame = node.AddChild("heartGame").Add<HeartGame>();
  return hub;
}

}  // namespace kestrum
