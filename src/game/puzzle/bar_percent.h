#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

namespace kestrum {

class Image;
class LevelData;
class Text;

// The counter of the level's pieces that are still to place, and the bar of the current layer.
class BarPercent final : public Component {
 public:
  void Init(LevelData& param);
  // One piece has been placed.
  void HandleSubtract();
  // A bar that has filled up empties with a sound.
  void HandlePlusBarGrass();
  // Starts counting a layer of that many goals.
  void HandleChangeBar(int paralTotal);

  int sumPieces = 0;
  int currentNumb = 0;
  Ref<Text> tvNumPieces;
  Ref<Image> amount;
  Ref<LevelData> levelData;
  // The current layer's goals: those filled, and all.
  float currentBar = 0;
  float totalBar = 0;
  ClipPtr sfxComplete;

 private:
  void ShowCount();
};

}  // namespace kestrum
