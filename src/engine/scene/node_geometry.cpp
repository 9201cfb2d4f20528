/*
 * Works out where a node lies from its anchors, pivot, offsets, rotation and scale, relative to
 * its parent. Setters that take world values convert them through the parent, so they need one.
 * Placed computes size and matrix on demand, the parent's first, and keeps them until Invalidate
 * marks them stale.
 */
#include <cmath>

#include "engine/scene/node.h"

namespace kestrum {

void Node::SetAnchors(Vec2 min, Vec2 max) {
  Change(anchorMin, min);
  Change(anchorMax, max);
}

void Node::SetOffsets(Vec2 min, Vec2 max) {
  // Must come first, as the next line reads sizeDelta: offsets 10 to 110 with pivot 0.5 put the
  // position at 10 + 100 * 0.5 = 60.
  SetSizeDelta(max - min);
  SetAnchoredPosition(min + sizeDelta * pivot);
}

Rect Node::WorldBounds() const { return Transformed(LocalToWorld(), LocalRect()); }

Vec3 Node::LocalPosition() const { return {AnchorPoint() + anchoredPosition, depth}; }

void Node::SetLocalPosition(Vec3 value) {
  SetAnchoredPosition(Vec2(value) - AnchorPoint());
  Change(depth, value.z);
}

void Node::SetPosition(Vec3 value) { SetLocalPosition(parent->ToLocal(value)); }

Quat Node::Rotation() const { return parent ? parent->Rotation() * rotation : rotation; }

void Node::SetRotation(Quat value) { SetLocalRotation(glm::inverse(parent->Rotation()) * value); }

Vec3 Node::WorldScale() const { return parent ? parent->WorldScale() * scale : scale; }

Vec3 Node::ToLocal(Vec3 world) const {
  const glm::mat3 axes(LocalToWorld());
  // A node scaled to zero on an axis has no inverse, so the answer is the origin.
  if (!std::isnormal(glm::determinant(axes))) return Vec3(0);
  return glm::inverse(axes) * (world - Position());
}

Vec2 Node::AnchorPoint() const {
  return parent ? parent->LocalRect().At(glm::mix(anchorMin, anchorMax, pivot)) : Vec2(0);
}

void Node::Invalidate() {
  // Stopping here relies on the nodes below a stale one being stale too. Placed keeps to that by
  // refreshing the ancestors before it clears a node's own flag.
  if (stale) return;
  stale = true;
  for (Node& child : Children()) child.Invalidate();
}

const Node::Placement& Node::Placed() const {
  if (stale && parent) {
    const Placement& above = parent->Placed();
    Mat4 local = glm::mat4_cast(rotation);
    for (int axis = 0; axis < 3; ++axis) local[axis] *= scale[axis];
    local[3] = Vec4(LocalPosition(), 1);
    // A parent 200 wide, anchors 0 and 1 and a delta of -20 give a width of 180; equal anchors
    // leave the delta alone as the size.
    placement = {above.size * (anchorMax - anchorMin) + sizeDelta, above.toWorld * local};
  }
  stale = false;
  return placement;
}

}  // namespace kestrum
