/*
 * Holds one skeleton's pose, as channel values per bone and a picture and colour per slot. Posing
 * resets the channels, lets animations overwrite some of them, and then UpdateTransforms turns
 * them into matrices and alphas. Drawing reads only those results, so channel changes don't show
 * before that last step.
 */
#include "engine/skeleton/skeleton.h"

#include <cmath>

namespace kestrum {

// Reads the size through `data`, as `source` has been moved from; this needs `data` declared
// before `bones`.
Skeleton::Skeleton(SkeletonDataPtr source) : data(std::move(source)), bones(data->bones.size()) {
  for (const SlotData& slot : data->slots) slots.push_back({&slot});
  SetSlotsToSetupPose();
  SetBonesToSetupPose();
  UpdateTransforms();
}

void Skeleton::SetSkin(Skin value) {
  skin = std::move(value);
  ShowSkin();
}

void Skeleton::SetSlotsToSetupPose() {
  for (Slot& slot : slots) slot.color = slot.data->color;
  ShowSkin();
}

void Skeleton::ShowSkin() {
  // Resetting all slots first removes the pictures of the previous skin that the new one does not
  // replace.
  for (Slot& slot : slots) slot.picture = slot.data->picture;
  for (const auto& [index, picture] : skin.pictures) slots.at(index).picture = picture;
}

void Skeleton::SetBonesToSetupPose() {
  for (Bone& bone : bones) {
    bone[Channel::MoveX] = bone[Channel::MoveY] = bone[Channel::Rotation] = 0;
    bone[Channel::ScaleX] = bone[Channel::ScaleY] = bone[Channel::Alpha] = 1;
  }
}

void Skeleton::Apply(const SkeletonAnimation& animation, float time) {
  for (const Timeline& timeline : animation.timelines) {
    // Overwrites the channel and does not blend, so the order of the Apply calls matters.
    bones[timeline.bone][timeline.channel] = timeline.ValueAt(time);
  }
}

// One pass is enough because a parent's index is lower than its child's, so its matrix is already
// in skeleton space.
void Skeleton::UpdateTransforms() {
  for (size_t i = 0; i < bones.size(); ++i) {
    Bone& bone = bones[i];
    const BoneData& setup = data->bones[i];
    const float angle = glm::radians(bone[Channel::Rotation]);
    const Vec2 right{std::cos(angle), std::sin(angle)};
    const Vec2 move{bone[Channel::MoveX], bone[Channel::MoveY]};
    // The columns are the turned x and y axes, each scaled: at 90 degrees right is (0, 1) and up
    // is (-1, 0).
    bone.toSkeleton = Mat4(Vec4(right * bone[Channel::ScaleX], 0, 0),
                           Vec4(Vec2(-right.y, right.x) * bone[Channel::ScaleY], 0, 0),
                           Vec4(0, 0, 1, 0), Vec4(setup.position + move, 0, 1));
    bone.alpha = Clamp01(bone[Channel::Alpha]);
    if (!setup.parent) continue;
    const Bone& parent = bones[*setup.parent];
    bone.toSkeleton = parent.toSkeleton * bone.toSkeleton;
    // Both factors are already clamped to 0 to 1, so 0.5 under 0.5 gives 0.25.
    bone.alpha *= parent.alpha;
  }
}

}  // namespace kestrum
