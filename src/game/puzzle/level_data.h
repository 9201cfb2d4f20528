#pragma once

#include <vector>

#include "engine/render/material.h"
#include "engine/scene/node.h"

namespace kestrum {

class Goals;
class Grass;
class Pieces;
class PlayerContain;
class SkeletonGraphic;

// The root of a level: a picture that is put together one layer at a time.
class LevelData final : public Component {
 public:
  // Puts a piece for every goal into the tray. The first layer opens at the end of the frame.
  void Init(PlayerContain& paramContain);
  Routine HandleOff();
  // The first layer that is not done.
  Ref<Grass> GetGrass() const;
  // Takes a placed piece out of play, and moves on when it was the last of its layer.
  void HandleFillIndex(Pieces& param);
  Routine HandleWin();

  // Gives `anim` a material whose shader this build is sure to have.
  void FixSpineMaterial();
  static void CopySafeProperties(const MaterialPtr& source, const MaterialPtr& dest);

  // --- For whoever builds a level

  // Makes every child of a layer one of its goals: numbered, named, and shown as a faint ghost.
  void FillIdGoats();
  void ChangeSouce();

  // False after the last layer.
  Ref<Grass> currentGrass;
  // In play order, and inactive at first.
  std::vector<Ref<Grass>> lsGrass;
  // The pieces still in play, in tray order, and their goals.
  std::vector<Ref<Pieces>> pieces;
  std::vector<Ref<Goals>> lsDataGoalsPost;
  Ref<PlayerContain> playerContain;
  // The finished picture in motion. At the win it takes the place of the layers and the backdrop.
  Ref<SkeletonGraphic> anim;
  Ref<Node> backdrop;
  // Open goals keep their own colours in place of black, and the finished picture stays still.
  bool isPlus = false;

  // Not used.
  int id = 0;

 private:
  void SpawnPiece(Goals& goal);
  void OpenCurrentGrass();
  void ShowAnimatedPicture();
};

}  // namespace kestrum
