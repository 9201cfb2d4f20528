#pragma once

#include "engine/tweens/tween.h"
#include "engine/ui/image.h"

namespace kestrum {

class Grass;
class Pieces;

// The place of one piece in the picture: a silhouette until it is filled.
class Goals final : public Component {
 public:
  // The floats of PlayerContain's two materials that the fill effect drives.
  static constexpr std::string_view kTintProperty = "_StrongTintFade";
  static constexpr std::string_view kDissolveProperty = "_FullAlphaDissolveFade";

  // The goal's share of a placement.
  void CheckComplete();
  // The fill effect: a pulse and a flash, then the dissolve.
  void ColorChange();
  Routine ShaderChange();
  // Tidies the tray once its pieces have had time to close the gap.
  Routine CheckViewIndex();

  void SetTarget() { target = thumnails->sprite; }

  // Unique in the level, and shared with its piece.
  int id = 0;
  bool isComplete = false;
  Ref<Image> thumnails;
  float fadeValue = 0;
  float colorValue = 0;
  PropertyId fadePropertyID = PropertyId::None;
  RoutineHandle goalsPostCoroutine;
  SpritePtr target;
  Ref<Pieces> pieces;

  // Not used.
  void Init() {}
  Ref<Grass> grass;

 private:
  Tween Pulse();
  Tween Flash();
  Tween TweenTint(float value);
  void SetTint(float value);
  void StartDissolve();
};

}  // namespace kestrum
