/*
 * Animates one notice or icon until it deactivates itself. The public calls choose the visible
 * parts and their content, then start either a flight to a target or a rise timed by one of four
 * rows. The root holds the position and follows another node in Update, while the tweens move and
 * scale the child beneath it, so both motions add up. The caller must place the root first, since
 * the shift onto the screen and the follow distance are measured from there.
 */
#include "game/presentation/money_effect.h"

#include <fmt/format.h>

#include "engine/host/host.h"
#include "engine/tweens/node_tweens.h"
#include "engine/ui/stage.h"
#include "engine/ui/ui_tweens.h"
#include "game/framework/game_controller.h"
#include "game/profile/data_contain.h"

namespace kestrum {
namespace {

constexpr float kScreenMargin = 16;
constexpr float kPopInSeconds = 0.3f;
constexpr float kFlightSeconds = 0.5f;
constexpr float kShortestDirection = 1e-5f;

}  // namespace

struct MoneyEffect::Rise {
  float startScale;
  float scaleSeconds;
  float height;
  float moveSeconds;
  float fadeSeconds;
  // Otherwise it fades when it has arrived.
  bool fadesOnTheWay;
};

// The brief text takes 0.1 s to scale, 0.45 s to rise and 0.1 s to fade, 0.65 s in all. The slow
// one grows from scale 0, and its fade of 1.2 s is over before its rise of 1.5 s.
const MoneyEffect::Rise MoneyEffect::kBriefText{1, 0.1f, 65, 0.45f, 0.1f, false};
const MoneyEffect::Rise MoneyEffect::kSlowText{0, 0.2f, 180, 1.5f, 1.2f, true};
const MoneyEffect::Rise MoneyEffect::kBriefIcon{1, 0.1f, 65, 1, 0.1f, false};
const MoneyEffect::Rise MoneyEffect::kSlowIcon{0, 0.3f, 250, 3, 3, true};

void MoneyEffect::SetMoveTextFlyUpTypePlayer(std::string text, Color color, bool isFollow,
                                             Ref<Node> follow) {
  ShowText(std::move(text), color);
  FlyUp(kBriefText, isFollow, follow);
}

void MoneyEffect::SetMoveTextFlyUp(std::string text, Color color, bool isFollow, Ref<Node> follow) {
  ShowText(std::move(text), color);
  FlyUp(kSlowText, isFollow, follow);
}

void MoneyEffect::SetMoveFlyUpCoinPlayer(GiftType item, int value, Color color, bool isFollow,
                                         Ref<Node> follow) {
  ShowValue(item, value, color);
  FlyUp(kBriefIcon, isFollow, follow);
}

void MoneyEffect::SetMoveFlyUp(GiftType item, int value, Color color, bool isFollow,
                               Ref<Node> follow) {
  ShowValue(item, value, color);
  FlyUp(kSlowIcon, isFollow, follow);
}

void MoneyEffect::SetUpMoveCome(Vec3 target, GiftType item, int /*value*/, Action come,
                                bool isFollow, Ref<Node> follow) {
  typeMoveEffect = TypeMoveEffect::MoveToCome;
  Follow(isFollow, follow);
  ShowParts(Parts::Icon);
  // After ShowParts, which switches the icon on: a kind without a gift must end up hidden.
  SetSpriteIcon(item);
  Rewind();
  childObj->SetScale(0);
  Tween::Sequence(*childObj)
      .Append(TweenScale(*childObj, 1, kPopInSeconds).SetEase(Ease::OutBack))
      .Append(TweenMove(*childObj, ScreenPoint(target), kFlightSeconds).SetEase(Ease::InBack))
      .Unscaled()
      .OnComplete(this, [this, come = std::move(come)] {
        // Deactivated before the call, so that `come` can already get this effect from the pool
        // again.
        GetNode().SetActive(false);
        if (come) come();
      });
}

void MoneyEffect::FlyUp(const Rise& rise, bool isFollow, Ref<Node> follow) {
  typeMoveEffect = TypeMoveEffect::FlyUp;
  // The order matters. StayOnScreen measures the child at full scale and at rest, so Rewind
  // precedes it and the start scale, which may be 0, comes later. Follow runs after the shift, so
  // that the distance it keeps includes it.
  Rewind();
  StayOnScreen(rise.height);
  Follow(isFollow, follow);
  childObj->SetScale(rise.startScale);

  const Vec3 top = GetPointDistanceFromObject(rise.height, {0, 1, 0}, Vec3(0));
  const Tween motion =
      Tween::Sequence(*childObj)
          .Append(TweenScale(*childObj, 1, rise.scaleSeconds).SetEase(Ease::OutBack))
          .Append(TweenLocalMove(*childObj, top, rise.moveSeconds));
  const Tween fade = TweenFade(*canvasGroup, 0, rise.fadeSeconds);
  rise.fadesOnTheWay ? motion.Join(fade) : motion.Append(fade);
  motion.Unscaled().OnComplete(this, [this] { GetNode().SetActive(false); });
}

void MoneyEffect::Rewind() {
  Tween::KillAll(childObj);
  Tween::KillAll(canvasGroup);
  childObj->SetScale(1);
  childObj->SetLocalPosition(Vec3(0));
  canvasGroup->alpha = 1;
}

void MoneyEffect::StayOnScreen(float riseHeight) {
  const Rect start = Stage::ScreenRect(textPlate->ActiveSelf() ? *textPlate : *childObj);
  const Rect path{start.min, start.max + Vec2{0, riseHeight}};
  const Rect room = Host::Current().SafeArea();
  // The first term pushes right or up, the second left or down. With the margin of 16, a path that
  // begins at x = 4 in a room from 0 moves by 12, and one that ends at y = 1050 in a room up to
  // 1000 moves by -66.
  const Vec2 shift = glm::max(room.min + kScreenMargin - path.min, Vec2(0)) +
                     glm::min(room.max - kScreenMargin - path.max, Vec2(0));
  Node& root = GetNode();
  if (shift == Vec2(0) || !root.Parent()) return;
  const Vec2 place = Stage::ScreenRect(root).Center() + shift;
  root.SetLocalPosition({Stage::ScreenToLocal(*root.Parent(), place), 0});
}

void MoneyEffect::Follow(bool isFollow, Ref<Node> follow) {
  isFollowObject = isFollow;
  objectFollow = follow;
  if (isFollow && follow) offsetFollow = GetNode().Position() - follow->Position();
}

void MoneyEffect::Update() {
  if (isFollowObject && objectFollow)
    GetNode().SetPosition(objectFollow->Position() + offsetFollow);
}

void MoneyEffect::ShowParts(Parts parts) {
  textPlate->SetActive(parts == Parts::Text);
  iconItem->GetNode().SetActive(parts != Parts::Text);
  addValueTxt->GetNode().SetActive(parts == Parts::IconAndValue);
}

void MoneyEffect::ShowText(std::string text, Color color) {
  ShowParts(Parts::Text);
  textContent->text = std::move(text);
  textContent->color = color;
  // The text stretches with the plate, so the difference of their widths is the padding, whatever
  // width an earlier notice left. A plate of 200 around a text of 180 has 20, and a preferred
  // width of 95.2 then gives 117.
  const float padding = textPlate->Size().x - textContent->GetNode().Size().x;
  const float width = std::min(std::ceil(textContent->PreferredWidth() + padding + 1),
                               Canvas::kWidth - 2 * kScreenMargin);
  textPlate->SetSizeDelta({width, textPlate->SizeDelta().y});
}

void MoneyEffect::ShowValue(GiftType item, int value, Color color) {
  ShowParts(Parts::IconAndValue);
  SetSpriteIcon(item);
  addValueTxt->text = fmt::format("{:+}", value);
  addValueTxt->color = color;
}

void MoneyEffect::SetSpriteIcon(GiftType item) {
  const Gift* gift = GameController::Instance()->dataContain->giftDatabase.GetGift(item);
  iconItem->sprite = gift ? gift->getGiftSprite() : nullptr;
  iconItem->GetNode().SetActive(gift != nullptr);
}

Vec3 MoneyEffect::GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 from) {
  const float length = glm::length(direction);
  // A direction too short to divide by its length counts as zero. FlyUp passes a unit direction,
  // so a distance of 65 gives 1 + 64 = 65 upwards.
  const Vec3 unit = length > kShortestDirection ? direction / length : Vec3(0);
  return from + direction + (distance - 1) * unit;
}

Vec3 MoneyEffect::ScreenPoint(Vec3 position) {
  return {Camera::Main()->WorldToScreen(position), 0};
}

}  // namespace kestrum
