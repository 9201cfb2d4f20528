#pragma once

#include <array>
#include <span>
#include <vector>

#include "engine/skeleton/skeleton_data.h"

namespace kestrum {

// One copy of a skeleton, in a pose. Posing and drawing it allocate nothing.
class Skeleton {
 public:
  struct Slot {
    const SlotData* data = nullptr;
    Color color = kWhite;
    PlacedSprite picture;
  };

  // Starts in the setup pose.
  explicit Skeleton(SkeletonDataPtr source);

  const SkeletonData& Data() const { return *data; }
  std::span<Slot> Slots() { return slots; }

  const Skin& CurrentSkin() const { return skin; }
  // Slots that the skin has no picture for show their own.
  void SetSkin(Skin value);
  // Gives every slot its first colour and the current skin's picture.
  void SetSlotsToSetupPose();

  // A pose is made in three steps. A later animation wins the channels that it has timelines for.
  void SetBonesToSetupPose();
  void Apply(const SkeletonAnimation& animation, float time);
  void UpdateTransforms();

  // Calls `draw(picture, boneToSkeleton, color)` for each slot that shows something, back to front.
  template <class Draw>
  void ForEachPicture(Draw&& draw) const {
    for (const Slot& slot : slots) {
      const Bone& bone = bones[slot.data->bone];
      const Color color = slot.color * Color(1, 1, 1, bone.alpha);
      if (slot.picture.sprite && color.a > 0) draw(slot.picture, bone.toSkeleton, color);
    }
  }

 private:
  struct Bone {
    float& operator[](Channel channel) { return channels[static_cast<size_t>(channel)]; }

    std::array<float, kChannelNames.size()> channels{};
    Mat4 toSkeleton{1};
    // With that of its ancestors.
    float alpha = 1;
  };

  void ShowSkin();

  SkeletonDataPtr data;
  Skin skin;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
};

}  // namespace kestrum
