#include "engine/assets/assets.h"
#include "engine/scene/box_collider_2d.h"
#include "game/presentation/sound_components.h"
#include "game/side_modes/ad_mode.h"
#include "game/side_modes/ad_tile.h"
#include "layouts/side_modes/mode_frame.h"
#include "layouts/side_modes/side_modes.h"

namespace kestrum {
namespace {

constexpr Vec2 kBoardSize{1000, 1024};
// From the middle of the board to the middle of its face.
constexpr Vec2 kFaceOffset{0, 6};
constexpr float kBoardUnitsPerWorldUnit = 86;
constexpr float kSpriteUnitsPerWorldUnit = 78;

static_assert(kTileSprites.size() >= AdMode::kKinds);

void BuildTile(Node& root) {
  auto& tile = root.Add<AdTile>();
  for (const char* sprite : kTileSprites) tile.spriteList.push_back(Assets::GetSprite(sprite));
  tile.icon = root.Add<SpriteRenderer>(kSpriteUnitsPerWorldUnit);
  tile.icon->SetSprite(tile.spriteList.front());
  root.Add<BoxCollider2D>().size = root.Size();

  tile.boder = root.AddChild("boder");
  tile.boder->SetActive(false);
  tile.boder->Add<PlayOnAwake>().audioClip = AudioClip::Load("press");
  auto& frame = tile.boder->Add<SpriteRenderer>(kSpriteUnitsPerWorldUnit);
  frame.SetSprite(Assets::GetSprite("tile_frame"));
  // In front of the neighbouring tiles too.
  frame.sorting = Sorting{.order = 1};
}

Vec2 GridCenter() {
  constexpr int kLast = AdMode::kSide - 1;
  return (AdMode::CellPosition(0, 0) + AdMode::CellPosition(kLast, kLast)) / 2.0f;
}

// What is left of a cell when its tile has gone.
void AddHollows(Node& face) {
  for (int column = 0; column < AdMode::kSide; ++column) {
    for (int row = 0; row < AdMode::kSide; ++row) {
      const Vec2 cell = Vec2(AdMode::CellPosition(column, row)) - GridCenter();
      const Place place = At(kCenter, cell * kBoardUnitsPerWorldUnit, {122, 126});
      AddImage(face, "Hollow", "round_rect", place).color = kSand;
    }
  }
}

// The cells have fixed places in the world, so the camera, and the canvas with it, moves until the
// board's face lies behind them.
void AimCamera(const Node& face) {
  Camera& camera = *Camera::Main();
  const float worldPerBoardUnit = glm::distance(face.ToWorld({1, 0, 0}), face.Position());
  const float zoom = 1 / (worldPerBoardUnit * kBoardUnitsPerWorldUnit);
  const Vec3 eye = camera.GetNode().Position();
  camera.orthographicSize *= zoom;
  camera.GetNode().SetPosition({GridCenter() + Vec2(eye - face.Position()) * zoom, eye.z});
}

}  // namespace

void BuildTapThree() {
  Node& area = BuildModeFrame({"Tap Three", "Tap three tiles of one kind", kBoardSize});
  Node& board = AddImage(area, "Board", "panel", Fill()).GetNode();
  Node& face = AddNode(board, "Face", At(kCenter, kFaceOffset));
  AddHollows(face);
  AimCamera(face);
  Node::Create("AdMode").Add<AdMode>().tilePrb = MakeTemplate("AdTile", BuildTile);
}

}  // namespace kestrum
