/*
 * Cuts a picture into sprites and notes where each belongs on the board. LevelArt::Draw makes a
 * fresh Cutter for each density, from the sharpest down, until one stays within the pixel budget.
 * A Cutter paints one part at a time on a sheet, and Canvas::Cut takes it off and leaves the sheet
 * clear for the next. The backdrop comes first and then the pieces layer by layer, so the slots
 * end up back to front.
 */
#include "pack/level_art.h"

#include <fmt/format.h>

#include "engine/assets/asset_bundle.h"

namespace kestrum {
namespace {

// Leaves room for the gaps that packing makes.
constexpr size_t kPixelBudget = AssetBundle::kMaxPixels * 6 / 10;
constexpr float kDensities[] = {1, 0.75f, 0.5f, 0.25f, 0.125f, 0.05f};
// In board units; a whole number of pixels at every density.
constexpr float kBleed = 80;

Vec2 FromCenter(Vec2 fromTopLeft) { return (fromTopLeft - kBoardSize / 2.0f) * Vec2(1, -1); }

class Cutter {
 public:
  Cutter(const SvgDocument& source, const Picture& parts, float pixelsPerUnit)
      : document(source), picture(parts), density(pixelsPerUnit), painter(source) {}

  // Nothing when the sprites outgrow the budget.
  std::optional<LevelArt> Cut() {
    for (const Picture::Bone& bone : picture.bones) {
      art.pivots.push_back(bone.pivot ? FromCenter(*bone.pivot) : Vec2(0));
    }
    CutBackdrop();
    for (const auto& layer : picture.layers) {
      art.layers.emplace_back();
      for (const Picture::Piece& piece : layer) {
        CutPiece(piece);
        if (pixels > kPixelBudget) return std::nullopt;
      }
    }
    return std::move(art);
  }

 private:
  using Placement = LevelArt::Placement;

  // A canvas of the board and `bleed` more on every side.
  struct Sheet {
    Sheet(float margin, float density)
        : bleed(margin), canvas(glm::round((kBoardSize + 2 * bleed) * density)) {}

    // Declared before the canvas, whose size is worked out from it.
    float bleed;
    Canvas canvas;
  };

  void CutBackdrop() {
    // The paper stays on the board until the first cut, so the first sprite cut from it carries
    // the paper. The clip stays for the pieces too, which share this sheet.
    LayPaper(board);
    const bool fillsBoard = glm::distance(picture.area.Size(), kBoardSize) < 1;
    Sheet wide(kBleed, density);
    for (const Picture::Slice& slice : picture.backdrop) {
      const auto still = CutSlice("backdrop", slice, 0);
      if (!still) continue;
      // A part that the board's edge cuts off would show the cut as it moves.
      const Vec2 reach = glm::abs(still->center) + art.sprites.back().size / 2.0f;
      const bool isCutOff = glm::any(glm::greaterThan(reach + 0.5f, kBoardSize / 2.0f));
      if (slice.bone != 0 && isCutOff && fillsBoard) {
        // The wide sheet has no clip, so the part is drawn on past the board's edge as far as the
        // bleed goes. It takes over the slot that CutSlice has just added.
        art.slots.back() = CutSprite(wide, still->sprite + "+", slice).value_or(*still);
      }
    }
    // So far the slots hold just the backdrop's slices, and a single one already is the whole.
    art.backdrop = {art.slots.size() == 1 ? art.slots[0] : CutWholeBackdrop()};
  }

  // During play nothing of it moves, and one sprite is cheaper to hold and to draw than its slices.
  Placement CutWholeBackdrop() {
    Picture::Slice whole;
    for (const Picture::Slice& slice : picture.backdrop) {
      whole.ids.insert(whole.ids.end(), slice.ids.begin(), slice.ids.end());
    }
    Sheet sheet(0, density);
    LayPaper(sheet);
    // Goes past CutSlice because the whole must not take a slot.
    return CutSprite(sheet, "backdrop#whole", whole).value();
  }

  void LayPaper(Sheet& sheet) const {
    sheet.canvas.Fill(kPaper);
    sheet.canvas.Clip({picture.area.min * density, picture.area.max * density});
  }

  void CutPiece(const Picture::Piece& piece) {
    // Drawn whole for its layer even when it has slices, which fill the slots instead.
    const auto whole = CutSprite(board, piece.id, {{piece.id}, piece.bone});
    if (!whole) {
      document.Reject(picture.bones[piece.bone].element,
                      "draws nothing on the board; give it a visible shape, or remove it");
    }
    art.layers.back().push_back(*whole);
    SetDefaultPivot(*whole);
    if (piece.slices.empty()) art.slots.push_back(*whole);
    for (const Picture::Slice& slice : piece.slices) CutSlice(piece.id, slice, piece.bone);
  }

  // Gives it the next slot.
  std::optional<Placement> CutSlice(const std::string& owner, const Picture::Slice& slice,
                                    int ownerBone) {
    // The count of pixels doesn't go down, so this attempt is lost already; Cut gives it up at its
    // next check.
    if (pixels > kPixelBudget) return std::nullopt;
    // No id holds a #, and no two slots have the same number.
    auto placed = CutSprite(board, fmt::format("{}#{}", owner, art.slots.size()), slice);
    if (placed) art.slots.push_back(*placed);
    // A slice on its owner's bone must not move the pivot that the whole piece has set.
    if (placed && slice.bone != ownerBone) SetDefaultPivot(*placed);
    return placed;
  }

  std::optional<Placement> CutSprite(Sheet& sheet, const std::string& name,
                                     const Picture::Slice& slice) {
    const Rect target =
        Rect::FromSize((picture.area.min + sheet.bleed) * density, picture.area.Size() * density);
    for (const std::string& id : slice.ids) painter.Paint(sheet.canvas, target, id);
    Cutout cutout = sheet.canvas.Cut();
    if (cutout.bounds.IsEmpty()) return std::nullopt;
    pixels += Footprint(cutout.pixels);
    art.sprites.push_back({name, std::move(cutout.pixels), cutout.bounds.Size() / density});
    // Undoes density and bleed: at density 0.5 with a bleed of 80, pixel 140 lies 140 / 0.5 - 80 =
    // 200 units from the board's edge.
    return Placement{name, FromCenter(cutout.bounds.Center() / density - sheet.bleed), slice.bone};
  }

  // A pivot given in the picture wins. Otherwise the last placement that comes here for the bone
  // counts.
  void SetDefaultPivot(const Placement& placed) {
    if (!picture.bones[placed.bone].pivot) art.pivots[placed.bone] = placed.center;
  }

  const SvgDocument& document;
  const Picture& picture;
  const float density;
  SvgPainter painter;
  Sheet board{0, density};
  LevelArt art;
  size_t pixels = 0;
};

}  // namespace

LevelArt LevelArt::Draw(const SvgDocument& document, const Picture& picture) {
  for (const float density : kDensities) {
    auto art = Cutter(document, picture, density).Cut();
    if (!art) continue;
    if (density < 1) {
      document.Warn(document.Root(), fmt::format("is packed at {} of full sharpness; use fewer or "
                                                 "smaller pieces",
                                                 density));
    }
    return std::move(*art);
  }
  // Reached when even the lowest density is over the budget.
  document.Reject(document.Root(), "does not fit a bundle; use fewer or smaller pieces and parts");
}

}  // namespace kestrum
