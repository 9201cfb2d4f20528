/*
 * Builds the two reward popups, which share one template function, and the congratulation box,
 * which has a fixed size and no cells. A reward popup holds a grid for its rewards and two cell
 * templates, a large and a small one, from which the cells are made. A layout controller on the
 * grid's node picks the columns and the zoom from the number of cells shown, and resizes the panel
 * to match.
 */
#include "layouts/popups/reward_popups.h"

#include <algorithm>

#include "game/framework/path_prefabs.h"
#include "game/popups/congratulation_box.h"
#include "game/popups/popup_reward_base.h"
#include "layouts/idle_motion.h"
#include "layouts/popups/festive.h"
#include "layouts/popups/popup_frame.h"

namespace kestrum {
namespace {

constexpr Vec2 kCellSize{270, 280};
// Must stay lower than kBandHeight, or the claim button would reach into the cells.
constexpr Vec2 kButtonSize{440, 156};
// Above and below the cells, for the ribbon and the button.
constexpr float kBandHeight = 190;
constexpr float kLargestZoom = 1.5f;
constexpr float kLeastCellsHeight = 520;

// Shows the grid on its node as large as suits the number of cells, and closes the panel around it.
class RewardShelf final : public LayoutController {
 public:
  RewardShelf() : LayoutController(Pass::Fit) {}

  // Picks the columns, then the zoom, then the panel's height. Four cells make a grid of 564 x 584
  // in a room of 960 x 800, so height decides: the zoom is about 1.37 and the panel gets its full
  // 1180. A single cell stops at 1.5 and is 420 high, so the least height of 520 applies and the
  // panel is 900.
  void Arrange() override {
    Node& shelf = GetNode();
    auto& grid = Require<GridLayout>(shelf);
    // Cells that are switched off take no part in the count.
    const auto cells = std::ranges::count_if(shelf.Children(), &Node::ActiveSelf);
    // Four cells stand two by two instead of three and one.
    grid.columns = cells == 4 ? 2 : cells <= 9 ? 3 : 4;

    // Never less than one cell, so that the divisions below have a size to work with even when no
    // cell is shown.
    const Vec2 size = glm::max(grid.PreferredSize(), grid.cellSize);
    const Vec2 room = kLargestPopup - Vec2{0, 2 * kBandHeight};
    const float zoom = std::min({kLargestZoom, room.x / size.x, room.y / size.y});
    shelf.SetSizeDelta(size);
    shelf.SetScale(zoom);
    // The parent is the main panel. The ribbon and the button are anchored to its top and bottom,
    // so they follow.
    shelf.Parent()->SetSizeDelta(
        {room.x, std::max(size.y * zoom, kLeastCellsHeight) + 2 * kBandHeight});
  }
};

// The popup shows the icon half as large again as `iconSize`.
void FillCell(Node& root, RewardElement& cell, float iconSize, float auraSize, float textSize) {
  const Vec2 middle{0, 30};
  Image& aura = AddImage(root, "aura", "rays", At(kCenter, middle, Vec2(auraSize)));
  aura.color = cell.smallRewardElement ? kHoney : kCream;
  cell.aura = aura.GetNode();
  cell.animParent = AddNode(root, "animParent", At(kCenter, middle));
  cell.iconImg = AddImage(root, "iconImg", "gift_none", At(kCenter, middle, Vec2(iconSize)));
  cell.iconImg->preserveAspect = true;
  // The icon is shown at 1.5 times its size, so its lower edge is 0.75 of `iconSize` below the
  // middle. The label's centre is 30 lower still: at -93 for an icon of 124.
  cell.valueTxt = AddLabel(root, "valueTxt", "", kTitleText.Sized(textSize),
                           At(kCenter, {0, middle.y - iconSize * 0.75f - 30}, {200, 70}));

  cell.rotateObj = AddNode(root, "rotateObj", At(kCenter, middle));
  // Offsets are fractions of the icon's size, so the glints keep their places around both kinds of
  // cell.
  for (const auto& [offset, size] :
       {std::pair{Vec2{0.72f, 0.6f}, 48.0f}, {{-0.76f, -0.3f}, 32.0f}}) {
    Image& glint =
        AddImage(*cell.rotateObj, "Glint", "sparkle", At(kCenter, offset * iconSize, Vec2(size)));
    // The size serves as the speed too, so the two glints turn at different rates.
    glint.GetNode().Add<Spin>(size);
  }
  cell.rotateObj->SetActive(false);
}

void BuildLargeCell(Node& root) { FillCell(root, root.Add<RewardElement>(), 124, 340, 64); }

void BuildSmallCell(Node& root) {
  AddImage(root, "Card", "card", Fill());
  auto& cell = root.Add<RewardIAPElement>();
  // Has to be set before FillCell, which reads it to choose the aura's colour.
  cell.smallRewardElement = true;
  FillCell(root, cell, 96, 190, 54);
}

template <class Box>
Box& BuildRewardPopup(Node& root, std::string title) {
  // Starts at the largest size, so that the fit to the screen holds for however many cells come
  // later; the shelf can then only make the panel lower.
  Node& panel = BuildBarePopup(root, kLargestPopup);
  auto& box = AddBox<Box>(root, panel);
  AddRays(panel, At(kCenter, {}, Vec2(1400)));
  AddRibbon(panel, std::move(title), kTop, {0, -75}, 720);
  box.parslayer = {AddSparkles(panel, Fill({0, kBandHeight, 0, kBandHeight})),
                   AddConfetti(panel, At(kCenter, {}, {200, 60}))};

  Node& shelf = AddNode(panel, "contentPool", At(kCenter));
  box.contentPool = shelf;
  box.canvasRewardContent = shelf.Add<Canvas>();
  auto& grid = shelf.Add<GridLayout>();
  grid.cellSize = kCellSize;
  grid.spacing = {24, 24};
  grid.alignment = kCenter;
  // Needs the GridLayout on the same node, since Arrange looks it up there.
  shelf.Add<RewardShelf>();

  box.claimBtn = AddTextButton(panel, "claimBtn", "Claim", "btn_green",
                               At(kBottom, {0, kButtonSize.y / 2}, kButtonSize));
  box.rewardPrefab = MakeTemplate("RewardElement", BuildLargeCell);
  box.smallRewardPrefab = MakeTemplate("RewardIAPElement", BuildSmallCell);
  box.rewardClip = AudioClip::Load("reward");
  return box;
}

void BuildRewardIAPBox(Node& root) {
  auto& box = BuildRewardPopup<RewardIAPBox>(root, "All Yours!");
  // BuildOverlay creates this node under the name "Dim". The result is used unchecked, so the two
  // names must stay the same.
  Node& dim = *root.Find("Dim");
  dim.SetName("bgButton");
  box.bgButton = dim.Add<Button>();
  // The button covers the whole backdrop, which shouldn't change its look when pressed.
  box.bgButton->showsState = false;
}

void BuildCongratulationBox(Node& root) {
  Node& panel = BuildBarePopup(root, {900, 1000});
  auto& box = AddBox<CongratulationBox>(root, panel);
  AddRays(panel, At(kCenter, {0, 50}, Vec2(1400)));
  AddSparkles(panel, Fill({0, kBandHeight, 0, 300}));
  AddConfetti(panel, At(kCenter, {}, {200, 60}));
  AddRibbon(panel, "Congratulations!", kTop, {0, -75}, 840);
  AddImage(panel, "Mascot", "mascot", At(kCenter, {0, 70})).GetNode().Add<Bob>(10, 2);
  AddLabel(panel, "Message", "You are doing great!", kButtonText, BottomBand(80, 220));
  AddTextButton(panel, "btnClose", "Continue", "btn_green",
                At(kBottom, {0, kButtonSize.y / 2}, kButtonSize))
      .onClick.Connect(&box, &BaseBox::Close);
}

}  // namespace

void RegisterRewardPopups() {
  // The lambda supplies the title, as a builder is given the root alone.
  RegisterTemplate(PathPrefabs::POPUP_REWARD_BASE,
                   [](Node& root) { BuildRewardPopup<PopupRewardBase>(root, "Reward"); });
  RegisterTemplate(PathPrefabs::REWARD_IAP_BOX, BuildRewardIAPBox);
  RegisterTemplate(PathPrefabs::REWARD_CONGRATULATION_BOX, BuildCongratulationBox);
}

}  // namespace kestrum
