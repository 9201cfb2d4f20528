#pragma once

#include <string>
#include <vector>

#include "engine/scene/template.h"
#include "game/scenes/lable_rank.h"
#include "game/scenes/scene_base.h"

namespace kestrum {

struct FakeUser {
  std::string name = {};
  int score = 0;
  SpritePtr avatar;
};

// The page with a leaderboard of made-up players.
class RankSceneController final : public SceneBase {
 public:
  // Draws names and scores, and adds a row for each player, the best first.
  void Init() override;

  // With a LableRank on its root.
  TemplatePtr lableRank;
  std::vector<Ref<LableRank>> lsLableRank;
  // The layout gives only their avatars.
  std::vector<FakeUser> fakeUser;
  Ref<Node> parent;
  // None is drawn again until all have been drawn.
  std::vector<std::string> lsName;

  // Not used.
  void SetDataUser() {}
  Ref<LableRank> lableUser;
};

}  // namespace kestrum
