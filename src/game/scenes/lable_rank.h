/*
 * Fills one leaderboard row from the values handed to Init, which writes them to the texts and the
 * avatar and also keeps the points as a number.
 */
#pragma once

#include <string>

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace kestrum {

// A row of the leaderboard.
class LableRank final : public Component {
 public:
  void Init(std::string rank, std::string name, int points, SpritePtr icon) {
    tvRank->text = std::move(rank);
    tvName->text = std::move(name);
    tvScore->text = std::to_string(points);
    avatar->sprite = std::move(icon);
    score = points;
  }

  Ref<Text> tvRank;
  Ref<Text> tvName;
  Ref<Text> tvScore;
  Ref<Image> avatar;
  int score = 0;
};

}  // namespace kestrum
