/*
 * Teaches asset bundles to load a level as a template. The description is parsed when the template
 * is made, and each instance is then built from it: the backdrop, the layers of goals, the
 * animated picture and the frame, from back to front.
 */
#include "layouts/play/level.h"

#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_component.h"
#include "engine/skeleton/skeleton_shaders.h"
#include "engine/ui/scale_to_fit.h"
#include "game/puzzle/goals.h"
#include "game/puzzle/grass.h"
#include "game/puzzle/level_data.h"
#include "layouts/level_description.h"
#include "layouts/widgets.h"

namespace kestrum {
namespace {

// How far the frame stands out from the picture.
constexpr float kFrameWidth = 24;
// Of an open goal that keeps its colours. Any fainter, and a pale piece is lost on pale ground.
constexpr float kGhostAlpha = 0.45f;

Node& AddPicture(Node& parent, std::string name, const PlacedSprite& picture) {
  // A sprite's size is already in board units, so it serves as the node's size unchanged.
  Node& node = AddNode(parent, std::move(name), At(kCenter, picture.center, picture.sprite->size));
  node.Add<Image>().sprite = picture.sprite;
  return node;
}

Grass& AddLayer(Node& board, size_t number, const std::vector<PlacedSprite>& pieces) {
  Node& node = AddNode(board, fmt::format("Grass_{}", number));
  // Hidden before the goals are added, so a layer stays out of sight until it is activated.
  node.SetActive(false);
  for (const PlacedSprite& piece : pieces) AddPicture(node, "Goal", piece).Add<Goals>();
  return node.Add<Grass>();
}

SkeletonGraphic& AddAnimatedPicture(Node& board, SkeletonDataPtr skeleton) {
  Node& node = AddNode(board, "anim");
  node.SetActive(false);
  // Cuts off whatever the animation moves past the board's edge.
  node.Add<ClipRect>();
  auto& graphic = node.Add<SkeletonGraphic>();
  graphic.skeletonData = std::move(skeleton);
  graphic.startingAnimation = LevelDescription::kAnimation;
  graphic.material =
      std::make_shared<Material>("SkeletonGraphicDefault", Shader::Find(SkeletonShaders::kGraphic));
  return graphic;
}

void BuildLevel(Node& root, const LevelDescription& description) {
  // The frame adds its width on both sides: a board of 1000 by 1400 makes a root of 1048 by 1448,
  // which is what gets scaled to fit.
  root.SetSizeDelta(description.boardSize + 2 * kFrameWidth);
  root.Add<ScaleToFit>();
  auto& level = root.Add<LevelData>();
  level.isPlus = description.isPlus;

  Node& board = AddNode(root, "Board", At(kCenter, {}, description.boardSize));
  level.backdrop = AddNode(board, "backdrop");
  for (const PlacedSprite& slice : description.backdrop)
    AddPicture(*level.backdrop, "Slice", slice);
  for (const auto& pieces : description.layers) {
    // The size is read before the layer is appended, so the names count from Grass_0.
    level.lsGrass.emplace_back(AddLayer(board, level.lsGrass.size(), pieces));
  }
  // Needs all the layers in lsGrass, and comes before the loop that goes through their goals.
  level.FillIdGoats();
  for (const Ref<Grass> layer : level.lsGrass) {
    for (const Ref<Goals> goal : layer->lsGoals) goal->thumnails->color.a = kGhostAlpha;
  }
  level.anim = AddAnimatedPicture(board, description.skeleton);
  // Last, so that it lies over the picture's edges; hollow leaves the board visible inside it.
  AddImage(root, "Frame", "frame", Fill()).hollow = true;
}

}  // namespace

void RegisterLevelKind() {
  AssetBundle::RegisterKind(
      LevelDescription::kKind, [](const AssetBundle& bundle, const JsonField& object) {
        // Parsing happens in the capture, so a bad level fails when the template is made and not
        // at each instance. The template keeps the description for as long as it lives.
        return MakeTemplate("Level", [description = LevelDescription::Parse(bundle, object)](
                                         Node& root) { BuildLevel(root, description); });
      });
}

}  // namespace kestrum
