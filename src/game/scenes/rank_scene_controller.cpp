/*
 * Makes up a leaderboard: each player gets a random score and a name, the list is sorted by score,
 * and rows are created in that order with ranks from 1.
 */
#include "game/scenes/rank_scene_controller.h"

#include <algorithm>

#include "engine/core/random.h"

namespace kestrum {
namespace {

constexpr int kLowestScore = 100;
constexpr int kHighestScore = 9999;

}  // namespace

void RankSceneController::Init() {
  std::vector<std::string> pool;
  const auto getRandomName = [&]() -> std::string {
    // The pool is a copy, so lsName stays whole. With 3 names and 5 players, the fourth draw
    // refills it and names start to repeat.
    if (pool.empty()) pool = lsName;
    if (pool.empty()) return {};
    const auto drawn = pool.begin() + Random::Range(0, static_cast<int>(pool.size()));
    std::string name = std::move(*drawn);
    pool.erase(drawn);
    return name;
  };
  for (FakeUser& user : fakeUser) {
    user.score = Random::Range(kLowestScore, kHighestScore + 1);
    user.name = getRandomName();
  }
  // Players with equal scores keep their order in the layout, but still get different ranks.
  std::ranges::stable_sort(fakeUser, std::greater(), &FakeUser::score);

  for (int rank = 1; const FakeUser& user : fakeUser) {
    auto& row = Instantiate<LableRank>(lableRank, &*parent);
    row.Init(std::to_string(rank++), user.name, user.score, user.avatar);
    lsLableRank.emplace_back(row);
  }
}

}  // namespace kestrum
