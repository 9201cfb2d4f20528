/*
 * Builds two roots that survive scene changes: a canvas with a small tab, and a popup-framed menu
 * that the tab shows and the close button hides. The menu's grid gets one button for each entry,
 * and a press hides the menu before it runs the entry's function.
 */
#include "layouts/showcase_menu.h"

#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

constexpr int kColumns = 3;
constexpr Vec2 kCellSize{272, 114};
constexpr Vec2 kSpacing{12, 10};
constexpr float kCaptionSize = 34;
constexpr const char* kRowSprites[] = {"btn_teal", "btn_green", "btn_honey", "btn_coral"};

// Narrower than the margin that scenes and popups leave beside their controls.
Button& AddTab(Node& canvas) {
  Button& tab = AddButton(canvas, "Showcase", "round_rect", At(kLeft, {22, 0}, {44, 112}));
  tab.GetNode().Get<Image>()->color = kClear;
  // Reaches 40 units past the screen's edge, which hides the rounded corners on the left. The
  // button's own image is clear and only takes the presses.
  AddImage(tab.GetNode(), "Face", "round_rect", Fill({.left = -40})).color = {Vec3(kInk), 0.6f};
  AddImage(tab.GetNode(), "Icon", "icon_menu", At(kCenter, {-2, 0}, {32, 32}));
  return tab;
}

Vec2 PanelSize(int entries) {
  // Rounds the rows up: 22 entries in 3 columns make (22 + 2) / 3 = 8 rows. One spacing is taken
  // off below, as gaps lie only between cells, so the grid is 840 by 982 before margins.
  const Vec2 cells(kColumns, (entries + kColumns - 1) / kColumns);
  const Insets& margins = kPopupBodyMargins;
  return cells * (kCellSize + kSpacing) - kSpacing +
         Vec2{margins.left + margins.right, margins.top + margins.bottom};
}

}  // namespace

void BuildShowcaseMenu(std::span<const ShowcaseEntry> entries) {
  Node& canvas = Node::Create("DeveloperCanvas");
  canvas.KeepAcrossScenes();
  MakeOverlayCanvas(canvas, {SortingLayer::Popup, kShowcaseOrder});

  Node& menu = Node::Create("DeveloperMenu");
  menu.KeepAcrossScenes();
  const PopupFrame frame =
      BuildPopupFrame(menu, {"Showcase", PanelSize(static_cast<int>(entries.size())), "CloseMenu"});
  // One above the tab's canvas, so that the open menu covers the tab. The canvas comes from
  // BuildPopupFrame, so this has to follow it.
  menu.Get<Canvas>()->sorting.order = kShowcaseOrder + 1;
  AddTab(canvas).onClick.Connect(menu, [&menu] { menu.SetActive(true); });
  frame.closeButton->onClick.Connect(menu, [&menu] { menu.SetActive(false); });

  auto& grid = frame.body.Add<GridLayout>();
  grid.cellSize = kCellSize;
  grid.spacing = kSpacing;
  grid.columns = kColumns;
  grid.alignment = kTop;
  for (size_t i = 0; const ShowcaseEntry& entry : entries) {
    // Entries 0 to 2 are teal and 3 to 5 green; entry 13 is in row 4, which is teal again.
    const char* sprite = kRowSprites[i++ / kColumns % std::size(kRowSprites)];
    Button& button =
        AddTextButton(frame.body, std::string("Open") + entry.name, entry.caption, sprite, {});
    button.GetNode().Find("Label")->Get<Text>()->fontSize = kCaptionSize;
    // Copies the function pointer, since `entry` is gone when the button is pressed.
    button.onClick.Connect(menu, [&menu, open = entry.open] {
      menu.SetActive(false);
      open();
    });
  }
}

}  // namespace kestrum
