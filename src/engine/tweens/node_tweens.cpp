/*
 * Builds tweens of a node's position, size and scale. Each function picks a getter and setter
 * pair, and one template wraps the two for Tween::To with the node as target.
 */
#include "engine/tweens/node_tweens.h"

namespace kestrum {
namespace {

template <class Value>
Tween TweenProperty(Node& node, Value (Node::*get)() const, void (Node::*set)(Value), Value end,
                    float duration) {
  // The getter runs only on the first step after the delay, so a move appended to a sequence
  // starts from where the part before it left the node.
  return Tween::To(
      node, end, duration, [&node, get] { return (node.*get)(); },
      [&node, set](Value value) { (node.*set)(value); });
}

}  // namespace

Tween TweenMove(Node& node, Vec3 worldPosition, float duration) {
  return TweenProperty(node, &Node::Position, &Node::SetPosition, worldPosition, duration);
}

Tween TweenLocalMove(Node& node, Vec3 localPosition, float duration) {
  return TweenProperty(node, &Node::LocalPosition, &Node::SetLocalPosition, localPosition,
                       duration);
}

Tween TweenAnchoredPosition(Node& node, Vec2 position, float duration) {
  return TweenProperty(node, &Node::AnchoredPosition, &Node::SetAnchoredPosition, position,
                       duration);
}

Tween TweenSize(Node& node, Vec2 sizeDelta, float duration) {
  return TweenProperty(node, &Node::SizeDelta, &Node::SetSizeDelta, sizeDelta, duration);
}

Tween TweenScale(Node& node, Vec3 scale, float duration) {
  // Naming Vec3 fixes the member types that the getter and setter must have.
  return TweenProperty<Vec3>(node, &Node::Scale, &Node::SetScale, scale, duration);
}

}  // namespace kestrum
