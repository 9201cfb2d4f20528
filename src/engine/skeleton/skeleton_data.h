#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/sprite.h"

namespace kestrum {

// A sprite at its natural size.
struct PlacedSprite {
  SpritePtr sprite;
  Vec2 center{0};

  Rect Bounds() const { return Rect::Around(center, sprite->size); }
};

// At rest a bone is upright and unscaled.
struct BoneData {
  std::string name;
  // Lower than the bone's own index.
  std::optional<int> parent;
  // In the parent's space, y up.
  Vec2 position{0};
};

// A place in the drawing order that shows one picture, or none, in a bone's space.
struct SlotData {
  std::string name;
  int bone = 0;
  Color color = kWhite;
  PlacedSprite picture;
};

// Other pictures for some of the slots, by slot index.
struct Skin {
  std::string name;
  std::map<int, PlacedSprite> pictures;
};

// What an animation can change about a bone, and with it about the bone's descendants. Moves are
// from the resting position; rotation is in degrees, anticlockwise.
enum class Channel { MoveX, MoveY, Rotation, ScaleX, ScaleY, Alpha };
inline constexpr std::array<std::string_view, 6> kChannelNames{"moveX",  "moveY",  "rotation",
                                                               "scaleX", "scaleY", "alpha"};

struct Keyframe {
  float time = 0;
  float value = 0;
  // The change per second as the curve passes the key. Between keys with none, it eases in and out.
  float slope = 0;
};

struct Timeline {
  int bone = 0;
  Channel channel = Channel::MoveX;
  // At least one, with rising times.
  std::vector<Keyframe> keys;

  // Before the first key and after the last, their values hold.
  float ValueAt(float time) const;
};

struct SkeletonAnimation {
  std::string name;
  // In seconds; above zero.
  float duration = 1;
  std::vector<Timeline> timelines;
};

// What all copies of one skeleton share.
struct SkeletonData {
  std::vector<BoneData> bones;
  // Back to front.
  std::vector<SlotData> slots;
  std::vector<Skin> skins;
  std::vector<SkeletonAnimation> animations;

  // Null when there is none of that name.
  const Skin* FindSkin(std::string_view name) const;
  const SkeletonAnimation* FindAnimation(std::string_view name) const;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;

}  // namespace kestrum
