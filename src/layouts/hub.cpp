#include "layouts/hub.h"

#include <utility>

#include "engine/assets/assets.h"
#include "game/profile/data_contain.h"
#include "game/profile/heart_game.h"
#include "game/profile/use_profile.h"

namespace kestrum {
namespace {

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

DataContain& BuildTables(Node& node) {
  auto& tables = node.Add<DataContain>();
  for (const auto& [type, icon] : kGiftIcons) {
    tables.giftDatabase.giftList[type] = {.giftSprite = Assets::GetSprite(icon)};
  }
  tables.levelChestData.lsLevelChest = {
      {0, GiftType::Coin, 100},
      {1, GiftType::Hint_Booster, 2},
      {2, GiftType::Heart, 3},
      {3, GiftType::Coin, 300},
  };
  return tables;
}

}  // namespace

GameController& BuildHub() {
  Node& node = Node::Create("GameController");
  auto& hub = node.Add<GameController>();
  hub.useProfile = node.AddChild("useProfile").Add<UseProfile>();
  hub.dataContain = BuildTables(node.AddChild("dataContain"));
  hub.heartGame = node.AddChild("heartGame").Add<HeartGame>();
  return hub;
}

}  // namespace kestrum
