#include "layouts/play/tray.h"

#include "game/puzzle/h_scroll_controller.h"
#include "game/puzzle/pieces.h"
#include "layouts/widgets.h"

namespace kestrum {
namespace {

constexpr float kSideMargin = 14;
// From the tray's edges to its bed.
constexpr Insets kRim{15, 23, 15, 31};
constexpr float kBedHeight = kTrayHeight - kRim.top - kRim.bottom;
// Leaves part of a fifth piece in view, which shows that the row goes on. Just short of the bed's
// height, so that rounding can't put a piece partly out of view.
constexpr Vec2 kCellSize{222, kBedHeight - 2};
constexpr Vec2 kThumbnailSize{190, 200};
constexpr float kRowPadding = 10;

void BuildPiece(Node& root) {
  auto& cell = root.Add<Image>();
  cell.color = kClear;
  cell.raycastTarget = true;

  auto& piece = root.Add<Pieces>();
  piece.thumnail = AddNode(root, "thumnail", At(kCenter, {}, kThumbnailSize)).Add<Image>();
  piece.draggedItemRect = root;
  piece.clickSfx = AudioClip::Load("press");
  piece.completeSfx = AudioClip::Load("snap");
}

}  // namespace

HScrollController& AddTray(Node& parent, float bottom) {
  AddImage(parent, "Tray", "tray_felt", BottomBand(kTrayHeight, bottom, kSideMargin));

  // The row is cut off only at its sides, so that a released piece is seen all the way home.
  Node& window =
      AddNode(parent, "TrayWindow",
              Fill({.left = kSideMargin + kRim.left, .right = kSideMargin + kRim.right}));
  window.Add<ClipRect>();
  Node& view = AddNode(window, "scrollView", BottomBand(kBedHeight, bottom + kRim.bottom));
  Node& viewPort = AddBlocker(view, "viewPort").GetNode();
  Node& row = viewPort.AddChild("postScroll");
  row.SetPivot(kLeft);
  row.SetAnchors(kBottomLeft, kTopLeft);

  auto& tray = view.Add<HScrollController>();
  tray.scroll = view.Add<ScrollView>();
  tray.scroll->horizontal = true;
  tray.scroll->content = tray.parentElement = row;
  tray.gridLayoutGroup = AddFittedGrid(row, kCellSize, 0);
  tray.gridLayoutGroup->padding = {.left = kRowPadding, .right = kRowPadding};
  tray.contentSizeFitter = Require<ContentFitter>(row);
  return tray;
}

TemplatePtr MakePieceTemplate() { return MakeTemplate("Pieces", BuildPiece); }

}  // namespace kestrum
