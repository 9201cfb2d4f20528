/*
 * Fits a camera either by growing its view frame by frame until two world points are visible, or
 * by tweening its orthographic size to a given value.
 */
#include "game/puzzle/camera_scale.h"

#include "engine/ui/ui_tweens.h"

namespace kestrum {
namespace {

constexpr float kGrowthGain = 0.001f;
constexpr float kZoomSeconds = 2;
constexpr Rect kViewport{{0, 0}, {1, 1}};

}  // namespace

Routine CameraScale::FixScreen(Vec3 left, Vec3 right) {
  float growth = Speed;
  // Points that are visible from the start leave the view untouched. With Speed 0 the steps are 0,
  // 0.001, 0.002 and so on, so the view still gets moving.
  while (!IsPointVisible(left) || !IsPointVisible(right)) {
    (cam->orthographic ? cam->orthographicSize : cam->fieldOfView) += growth;
    growth += kGrowthGain;
    co_await NextFrame{};
  }
}

bool CameraScale::IsPointVisible(Vec3 point) const {
  return kViewport.Contains(cam->WorldToViewport(point));
}

void CameraScale::HandleZoom(float param, Action callBack) {
  TweenField(*cam, cam->orthographicSize, param, kZoomSeconds)
      .SetEase(Ease::Linear)
      .OnComplete(this, std::move(callBack));
}

}  // namespace kestrum
