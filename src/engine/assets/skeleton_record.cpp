/*
 * Builds skeleton data from a JSON record, checking every cross-reference as it goes. ReadSkeleton
 * reads bones, then slots, then skins and animations, because each step checks its indices against
 * the lists already filled. Sprites come from the bundle by name. A failed check throws out of the
 * whole read, so no partly filled skeleton is returned.
 */
#include "engine/assets/skeleton_record.h"

#include <algorithm>

namespace kestrum {
namespace {

constexpr size_t kMaxItems = AssetBundle::kMaxItems;
constexpr size_t kMaxKeys = 1024;
// Keeps a duration above zero.
constexpr float kMinDuration = 1.0f / 64;

// Parents come first, which rules out cycles.
BoneData ReadBone(const JsonField& record, size_t bonesBefore) {
  BoneData bone{.name = record["name"].Text(), .position = record["position"].Pair()};
  // Bone 0 can have no parent, since no index is below 0; bone 3 may name bones 0 to 2.
  if (record.Has("parent")) bone.parent = record["parent"].Index(bonesBefore);
  return bone;
}

SlotData ReadSlot(const JsonField& record, size_t boneCount, const AssetBundle& bundle) {
  SlotData slot{.name = record["name"].Text(), .bone = record["bone"].Index(boneCount)};
  if (record.Has("color")) slot.color = record["color"].Quad(0, 1);
  if (record.Has("sprite")) slot.picture = ReadPlacedSprite(record, bundle);
  return slot;
}

Skin ReadSkin(const JsonField& record, size_t slotCount, const AssetBundle& bundle) {
  Skin skin{.name = record["name"].Text()};
  for (const JsonField& picture : record["pictures"].Items(0, slotCount)) {
    // The position in the list does not matter, only the slot index. A slot listed twice ends up
    // with the later picture.
    skin.pictures[picture["slot"].Index(slotCount)] = ReadPlacedSprite(picture, bundle);
  }
  return skin;
}

Timeline ReadTimeline(const JsonField& record, size_t boneCount, float duration) {
  const auto* channel = std::ranges::find(kChannelNames, record["channel"].Text());
  if (channel == kChannelNames.end()) record["channel"].Reject("is unknown");
  // The name's position becomes the Channel value, so kChannelNames must keep the order of the
  // enumerators.
  Timeline timeline{.bone = record["bone"].Index(boneCount),
                    .channel = static_cast<Channel>(channel - kChannelNames.begin())};
  // At least one key is required, so a timeline that was read is never empty.
  for (const JsonField& item : record["keys"].Items(1, kMaxKeys)) {
    const auto numbers = item.Items(3, 3);
    const Keyframe key{numbers[0].Number(0), numbers[1].Number(), numbers[2].Number()};
    // Times must rise strictly. With a duration of 1, the times 0, 0.5, 1 pass, while 0, 0.5, 0.5
    // fail at the third key and 0, 1.5 at the second.
    if (key.time > duration || (!timeline.keys.empty() && key.time <= timeline.keys.back().time)) {
      item.Reject("must have rising times within the animation");
    }
    timeline.keys.push_back(key);
  }
  return timeline;
}

SkeletonAnimation ReadAnimation(const JsonField& record, size_t boneCount) {
  SkeletonAnimation animation{.name = record["name"].Text(),
                              .duration = record["duration"].Number(kMinDuration)};
  // The limit leaves room for one timeline per bone and channel, but a repeated pair is not
  // rejected.
  for (const JsonField& timeline : record["timelines"].Items(0, boneCount * kChannelNames.size())) {
    animation.timelines.push_back(ReadTimeline(timeline, boneCount, animation.duration));
  }
  return animation;
}

}  // namespace

PlacedSprite ReadPlacedSprite(const JsonField& record, const AssetBundle& bundle) {
  return {bundle.GetSprite(record["sprite"]), record["center"].Pair()};
}

SkeletonDataPtr ReadSkeleton(const JsonField& record, const AssetBundle& bundle) {
  SkeletonData data;
  for (const JsonField& bone : record["bones"].Items(1, kMaxItems)) {
    // The size is taken before the push, so it counts just the bones ahead of this one.
    data.bones.push_back(ReadBone(bone, data.bones.size()));
  }
  for (const JsonField& slot : record["slots"].Items(0, kMaxItems)) {
    data.slots.push_back(ReadSlot(slot, data.bones.size(), bundle));
  }
  for (const JsonField& skin : record["skins"].Items(0, kMaxItems)) {
    data.skins.push_back(ReadSkin(skin, data.slots.size(), bundle));
  }
  for (const JsonField& animation : record["animations"].Items(0, kMaxItems)) {
    data.animations.push_back(ReadAnimation(animation, data.bones.size()));
  }
  return std::make_shared<const SkeletonData>(std::move(data));
}

}  // namespace kestrum
