/*
 * Builds the level selection screen as a tree of nodes and hands the parts to the components that
 * run it. The canvas gets its background and safe area first, then the scrolling board and the top
 * panel. The controller is filled last, because it needs both the finished scene component and the
 * board. The level buttons become children of the board's scroll content and are listed in level
 * order, so entry 0 is level 1.
 */
#include "layouts/scenes/home_screen.h"

#include "engine/assets/assets.h"
#include "game/puzzle/level_bundle.h"
#include "game/scenes/home_controller.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

// Used twice: as the height of the top band and as the board's top margin, so the board begins
// where the band ends.
constexpr float kTopPanelHeight = 330;
constexpr float kBoardMargin = 46;
// Its picture has the proportions of a thumbnail.
constexpr Vec2 kCellSize{280, 343};
// Leaves 244 by 293 of a cell for the picture: 280 - 18 - 18 and 343 - 18 - 32.
constexpr Insets kPictureMargins{18, 18, 18, 32};

ButtonLevel& AddLevelButton(Node& grid, int level) {
  Node& root = AddNode(grid, fmt::format("Level_{}", level));
  Node& face = AddNode(root, "btnClick");
  auto& button = root.Add<ButtonLevel>();
  button.idLevel = level;
  button.btnClick = face.Add<Button>();
  button.spriteOn = Assets::GetSprite("level_on");
  button.spriteOff = Assets::GetSprite("level_off");
  button.bgThumb = AddImage(face, "bgThumb", "level_off", Fill());
  // The face has a Button but no image of its own, so its background is made the touch target.
  button.bgThumb->raycastTarget = true;

  const std::string thumbnail = fmt::format("thumb_{}", level);
  button.thumbComplete =
      AddImage(face, "thumbComplete", thumbnail, Fill(kPictureMargins)).GetNode();
  Image& hinted = AddImage(face, "thumbNotReady", thumbnail, Fill(kPictureMargins));
  hinted.color.a = 0.4f;
  button.thumbNotReady = hinted.GetNode();

  // The padlock is a child of the blind, so hiding the blind's node takes both away.
  Image& blind = AddImage(face, "blind", "round_rect", Fill(kPictureMargins));
  blind.color = {Vec3(kInk), 0.3f};
  button.blind = blind.GetNode();
  AddImage(blind.GetNode(), "Padlock", "icon_padlock", At(kCenter, {0, 12}, {116, 116}))
      .preserveAspect = true;

  Image& plate = AddImage(face, "Plate", "pill", At(kBottom, {0, 28}, {132, 76}));
  AddLabel(plate.GetNode(), "Number", std::to_string(level), kButtonText, Fill({16, 8, 16, 8}));
  return button;
}

ScrollView& AddBoard(Node& parent) {
  const Insets margins{kBoardMargin, kTopPanelHeight, kBoardMargin, kBannerHeight + 10};
  Node& board = AddImage(parent, "Board", "panel", Fill(margins)).GetNode();
  ScrollView& view = AddScrollView(board, "levelScroll", Axis::Vertical, Fill({23, 28, 23, 40}));
  GridLayout& grid = AddFittedGrid(*view.content, kCellSize, 3);
  grid.spacing = {22, 32};
  grid.padding = {.top = 32, .bottom = 40};
  return view;
}

Button& AddTopPanel(Node& parent) {
  Node& panel = AddNode(parent, "TopPanel", TopBand(kTopPanelHeight));
  AddImage(panel, "Logo", "logo", At(kCenter, {0, -6}, {620, 303}));
  return AddIconButton(panel, "btnSetting", "icon_settings", "btn_round_honey",
                       At(kTopRight, {-106, -106}, {132, 132}));
}

}  // namespace

void BuildHomeScreen() {
  Node& canvas = AddCameraCanvas("Canvas", AddCamera());
  AddBackground(canvas, "bg_home");
  Node& safeArea = AddSafeArea(canvas);
  ScrollView& board = AddBoard(safeArea);
  auto& scene = Node::Create("homeScene").Add<HomeScene>();
  scene.btnSetting = AddTopPanel(safeArea);

  AddBoxController();
  auto& controller = Node::Create("HomeController").Add<HomeController>();
  controller.m_DontDestroyOnLoad = false;
  controller.homeScene = scene;
  controller.levelScroll = board;
  for (int level = 1; level <= LevelBundle::kLastLevel; ++level) {
    controller.lsBtnLevel.emplace_back(AddLevelButton(*board.content, level));
  }
}

}  // namespace kestrum
