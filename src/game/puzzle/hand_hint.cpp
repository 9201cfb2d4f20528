/*
 * Loops a hand image between two nodes. Init stores the ends and starts Point, which fades the
 * hand in, moves it, fades it out and begins again.
 */
#include "game/puzzle/hand_hint.h"

#include "engine/tweens/node_tweens.h"
#include "engine/ui/ui_tweens.h"

namespace kestrum {
namespace {

constexpr float kFadeInSeconds = 0.5f;
constexpr float kTravelSeconds = 1;
constexpr float kFadeOutSeconds = 0.3f;

}  // namespace

void HandHint::Init(Node& paramPost_1, Node& paramPost_2) {
  post1 = paramPost_1;
  post2 = paramPost_2;
  StartRoutine(Point());
}

Routine HandHint::Point() {
  for (;;) {
    // Both positions are read anew on each round, so a node that has moved is followed from the
    // next reading.
    GetNode().SetPosition(post1->Position());
    img->color = {1, 1, 1, 0};
    co_await TweenFade(*img, 1, kFadeInSeconds);
    co_await TweenMove(GetNode(), post2->Position(), kTravelSeconds).SetEase(Ease::OutBack);
    co_await TweenFade(*img, 0, kFadeOutSeconds);
  }
}

void HandHint::Disabled() {
  // The move runs on the node and the fades on the image, so both need stopping.
  Tween::KillAll(GetNode());
  Tween::KillAll(img);
}

}  // namespace kestrum
