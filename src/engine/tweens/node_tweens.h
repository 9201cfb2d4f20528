/*
 * Declares tweens of a node's properties; the returned Tween can still be given an ease, a delay
 * or a completion, or join a sequence.
 */
#pragma once

#include "engine/scene/node.h"
#include "engine/tweens/tween.h"

namespace kestrum {

// The node is the target of each.

Tween TweenMove(Node& node, Vec3 worldPosition, float duration);
Tween TweenLocalMove(Node& node, Vec3 localPosition, float duration);
Tween TweenAnchoredPosition(Node& node, Vec2 position, float duration);
Tween TweenSize(Node& node, Vec2 sizeDelta, float duration);
Tween TweenScale(Node& node, Vec3 scale, float duration);
// Uniform: 2 becomes (2, 2, 2).
inline Tween TweenScale(Node& node, float scale, float duration) {
  return TweenScale(node, Vec3(scale), duration);
}

}  // namespace kestrum
