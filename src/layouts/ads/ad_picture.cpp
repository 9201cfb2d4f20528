/*
 * Steps through the level pictures with a counter that its instances share, and swaps a still
 * thumbnail for the animated picture. ShowNext sets the thumbnail at once and, where a moving
 * picture is attached, restarts BringToLife, which awaits the level's bundle, fits the skeleton to
 * the thumbnail's area and fades the thumbnail away.
 */
#include "layouts/ads/ad_picture.h"

#include <numeric>

#include "engine/assets/assets.h"
#include "engine/assets/bundle_request.h"
#include "engine/core/app_local.h"
#include "engine/ui/ui_tweens.h"
#include "game/puzzle/level_bundle.h"
#include "layouts/level_description.h"

namespace kestrum {
namespace {

constexpr int kStride = 7;
static_assert(std::gcd(kStride, LevelBundle::kLastLevel) == 1, "every picture must have its turn");
constexpr float kFadeSeconds = 0.2f;

AppLocal<int> lastIndex;

std::optional<LevelDescription> Describe(const AssetBundle* bundle, int level) {
  const JsonField* object = bundle ? bundle->FindObject(LevelBundle::ObjectName(level)) : nullptr;
  if (!object) return std::nullopt;
  try {
    return LevelDescription::Parse(*bundle, *object);
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

}  // namespace

void AdPicture::ShowNext() {
  *lastIndex = (*lastIndex + kStride) % LevelBundle::kLastLevel;
  // With 20 levels, index 15 would step to 2 and show level 3.
  const int level = *lastIndex + 1;
  thumbnail->sprite = Assets::GetSprite(fmt::format("thumb_{}", level));
  if (!moving) return;
  Tween::KillAll(thumbnail);
  thumbnail->color.a = 1;
  // An earlier load must not finish late and put its picture over this one.
  StopAllRoutines();
  StartRoutine(BringToLife(level));
}

Routine AdPicture::BringToLife(int level) {
  moving->skeletonData = nullptr;
  moving->Initialize(true);
  title->text.clear();

  BundleRequest request(LevelBundle::Path(level));
  co_await request;
  const auto description = Describe(request.Bundle(), level);
  title->text = description ? description->title : fmt::format("Level {}", level);
  if (!description) co_return;

  const Vec2 stretch = thumbnail->GetNode().Size() / description->boardSize;
  // Stretches of 2 and 2.5 give a scale of 2.5, so the board fills the area and overhangs along
  // one axis.
  moving->GetNode().SetScale(std::max(stretch.x, stretch.y));
  moving->skeletonData = description->skeleton;
  moving->startingAnimation = LevelDescription::kAnimation;
  moving->Initialize(true);
  TweenFade(*thumbnail, 0, kFadeSeconds).Unscaled();
}

}  // namespace kestrum
