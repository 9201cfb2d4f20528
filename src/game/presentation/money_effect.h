#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/profile/gift_type.h"

namespace kestrum {

// One pooled notice or flying icon. It moves on real time and deactivates itself at the end. A
// fly-up first steps aside as far as it must to stay on the screen for its whole way.
class MoneyEffect final : public Component {
 public:
  enum class TypeMoveEffect { MoveToCome, FlyUp };

  // With `isFollow`, the effect keeps its present distance from `follow`. The "Player" forms are
  // brief; the others pop in, rise further and fade on the way.
  void SetMoveTextFlyUpTypePlayer(std::string text, Color color, bool isFollow, Ref<Node> follow);
  void SetMoveTextFlyUp(std::string text, Color color, bool isFollow, Ref<Node> follow);
  void SetMoveFlyUpCoinPlayer(GiftType item, int value, Color color, bool isFollow,
                              Ref<Node> follow);
  void SetMoveFlyUp(GiftType item, int value, Color color, bool isFollow, Ref<Node> follow);
  // Flies the item's icon to the world position `target`, then runs `come`.
  void SetUpMoveCome(Vec3 target, GiftType item, int value, Action come, bool isFollow,
                     Ref<Node> follow);

  // Hides the icon for a kind that the gift table lacks.
  void SetSpriteIcon(GiftType item);

  static Vec3 GetPointDistanceFromObject(float distance, Vec3 direction, Vec3 from);
  // Where the main camera shows a world position.
  static Vec3 ScreenPoint(Vec3 position);

  TypeMoveEffect typeMoveEffect = TypeMoveEffect::MoveToCome;
  Ref<CanvasGroup> canvasGroup;
  Ref<Image> iconItem;
  Ref<Text> addValueTxt;
  bool isFollowObject = false;
  Ref<Node> objectFollow;
  Vec3 offsetFollow{0};
  Ref<Text> textContent;
  // Holds textContent, which stretches with it; it is made as wide as the text needs.
  Ref<Node> textPlate;
  // What moves and scales. The root stays where it was placed.
  Ref<Node> childObj;

 private:
  struct Rise;
  enum class Parts { Text, IconAndValue, Icon };

  void Update() override;

  void ShowParts(Parts parts);
  void ShowText(std::string text, Color color);
  void ShowValue(GiftType item, int value, Color color);
  void FlyUp(const Rise& rise, bool isFollow, Ref<Node> follow);
  void StayOnScreen(float riseHeight);
  void Follow(bool isFollow, Ref<Node> follow);
  void Rewind();

  static const Rise kBriefText, kSlowText, kBriefIcon, kSlowIcon;
};

}  // namespace kestrum
