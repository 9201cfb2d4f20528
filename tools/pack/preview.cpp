/*
 * Draws one sheet that shows a level: the finished picture beside its layers, then the pieces as
 * in the tray, then frames of the motion. The SVG is packed and parsed back first, so the drawings
 * come from the bundle's own data. Preview works in two passes: AddPanels lays out labelled
 * panels, each with a closure that draws it, and DrawPanel later sets up clip and scale and runs
 * the closure.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/skeleton/skeleton.h"
#include "layouts/level_description.h"
#include "pack/canvas.h"
#include "pack/commands.h"

namespace kestrum {
namespace {

constexpr const char* kObjectName = "Preview";

constexpr Color kSheetColor = Rgb(0x3b2a3f);
constexpr Color kLabelColor = Rgb(0xfff8ec);
constexpr Color kTrayColor = Rgb(0xfff3dc);
constexpr float kGhostAlpha = 80.0f / 255;

constexpr float kSheetWidth = 2000;
constexpr float kGap = 8;
constexpr float kLabelHeight = 24;
constexpr float kTrayPieceSize = 200;
constexpr int kFrames = 6;
// More than this would only make the sheet too small to read.
constexpr size_t kMaxLayersShown = 18;
constexpr size_t kMaxPiecesShown = 108;

// One labelled picture of the sheet. `draw` works in `extent` units about the centre, y up.
struct Panel {
  std::string label;
  Vec2 extent;
  std::function<void()> draw;
  // In sheet pixels, without the label above it; AddGrid fills it in.
  Rect place;
};

// The closures hold this object and references into level, so it must stay where it is from
// AddPanels until drawing ends.
class Preview {
 public:
  explicit Preview(LevelDescription described) : level(std::move(described)) {}

  Pixels Draw() {
    // The sheet can be made only after the layout, as its height comes from the lowest panel.
    AddPanels();
    float height = 0;
    for (const Panel& panel : panels) height = std::max(height, panel.place.max.y + kGap);
    sheet.emplace(Vec2(kSheetWidth, height));
    sheet->Fill(kSheetColor);
    for (const Panel& panel : panels) DrawPanel(panel);
    return sheet->ToPixels();
  }

 private:
  // The finished picture has the layers beside it; the tray and the motion follow below.
  void AddPanels() {
    const Vec2 board = level.boardSize;
    std::vector<Panel> layers;
    std::vector<Panel> tray;
    size_t pieceCount = 0;
    for (size_t i = 0; i < level.layers.size(); ++i) {
      const auto& pieces = level.layers[i];
      pieceCount += pieces.size();
      if (i < kMaxLayersShown) {
        layers.push_back({fmt::format("layer {}: {} pieces", i + 1, pieces.size()), board,
                          [this, i] { DrawBoard(i); }});
      }
      for (const PlacedSprite& piece : pieces) {
        // Leaves just this layer's loop, so pieceCount still covers later layers and the title
        // shows the full number.
        if (tray.size() == kMaxPiecesShown) break;
        tray.push_back({piece.sprite->name, Vec2(kTrayPieceSize + 2 * kGap),
                        [this, &piece] { DrawInTray(piece.sprite); }});
      }
    }
    std::vector<Panel> frames;
    for (int i = 0; i < kFrames; ++i) {
      // The step does not divide the loop, or a motion that repeats would be caught alike each
      // time.
      const float phase = 0.03f + 1.11f * i / kFrames;
      // The six phases are 0.03, 0.215, 0.4, 0.585, 0.77 and 0.955; the label shows this share of
      // the loop, not seconds.
      frames.push_back(
          {fmt::format("t = {:.2f}", phase), board, [this, phase] { DrawPose(phase); }});
    }
    // No layer has the index layers.size(), so DrawBoard shows each one in full colour.
    const Panel finished{fmt::format("{} ({} pieces)", level.title, pieceCount), board,
                         [this] { DrawBoard(level.layers.size()); }};

    constexpr float kDivide = kSheetWidth * 0.45f;
    float bottom = AddGrid({finished}, 1, {0, 0}, kDivide);
    bottom = std::max(bottom, AddGrid(layers, 3, {kDivide, 0}, kSheetWidth - kDivide));
    bottom = AddGrid(tray, 9, {0, bottom}, kSheetWidth);
    AddGrid(frames, 3, {0, bottom}, kSheetWidth);
  }

  // Returns where the grid ends.
  float AddGrid(std::vector<Panel> cells, int columns, Vec2 corner, float width) {
    // cells must not be empty, and share the extent of the first. Three columns in a width of 1100
    // give a pitch of 366.7, so a board of 1000 by 1200 is drawn 358 by 430. Cell 4 lands in
    // column 1 of row 1, both counted from 0.
    const float pitch = width / columns;
    const Vec2 extent = cells.front().extent;
    const Vec2 size = glm::floor(extent * ((pitch - kGap) / extent.x));
    for (int i = 0; Panel & cell : cells) {
      const Vec2 offset = Vec2(i % columns, i / columns) * Vec2(pitch, size.y + kLabelHeight);
      cell.place = Rect::FromSize(glm::floor(corner + offset + Vec2(kGap / 2, kLabelHeight)), size);
      panels.push_back(std::move(cell));
      ++i;
    }
    return panels.back().place.max.y;
  }

  void DrawPanel(const Panel& panel) {
    cairo_t* pen = sheet->Pen();
    sheet->SetColor(kLabelColor);
    cairo_set_font_size(pen, kLabelHeight * 0.65);
    cairo_move_to(pen, panel.place.min.x, panel.place.min.y - kLabelHeight / 4);
    cairo_show_text(pen, panel.label.c_str());

    cairo_save(pen);
    sheet->Clip(panel.place);
    const Vec2 scale = panel.place.Size() / panel.extent;
    cairo_translate(pen, panel.place.Center().x, panel.place.Center().y);
    // The label is drawn before this, in sheet pixels. From here until the restore, the panel's
    // centre is the origin and y runs up.
    cairo_scale(pen, scale.x, -scale.y);
    panel.draw();
    cairo_restore(pen);
  }

  // The board as the player meets that layer.
  void DrawBoard(size_t openLayer) {
    for (const PlacedSprite& picture : level.backdrop) DrawSprite(picture);
    // Layers under the open one are in full colour, the open one is a black shape or, for isPlus,
    // a faint white ghost, and those above it are not drawn.
    const Color goal = level.isPlus ? Color(1, 1, 1, kGhostAlpha) : kBlack;
    for (size_t i = 0; i <= openLayer && i < level.layers.size(); ++i) {
      for (const auto& piece : level.layers[i]) DrawSprite(piece, i == openLayer ? goal : kWhite);
    }
  }

  void DrawInTray(const SpritePtr& sprite) {
    sheet->Fill(kTrayColor);
    const float scale = kTrayPieceSize / std::max(sprite->size.x, sprite->size.y);
    cairo_scale(sheet->Pen(), scale, scale);
    DrawSprite({sprite});
  }

  void DrawPose(float phase) {
    const SkeletonAnimation& animation =
        *level.skeleton->FindAnimation(LevelDescription::kAnimation);
    // Each frame starts from a fresh skeleton. The transforms must be updated after the pose is
    // applied and before the pictures are visited.
    Skeleton skeleton(level.skeleton);
    skeleton.Apply(animation, phase * animation.duration);
    skeleton.UpdateTransforms();
    skeleton.ForEachPicture([this](const PlacedSprite& picture, const Mat4& bone, Color color) {
      // cairo gives up for good on a matrix that it can't invert.
      if (std::abs(glm::determinant(bone)) < 1e-4f) return;
      const cairo_matrix_t matrix{bone[0].x, bone[0].y, bone[1].x, bone[1].y, bone[3].x, bone[3].y};
      cairo_save(sheet->Pen());
      cairo_transform(sheet->Pen(), &matrix);
      DrawSprite(picture, color);
      cairo_restore(sheet->Pen());
    });
  }

  // `color` is black, or white of any opacity.
  void DrawSprite(const PlacedSprite& picture, Color color = kWhite) {
    const Canvas& source = CanvasOf(*picture.sprite);
    const Rect bounds = picture.Bounds();
    const Vec2 scale = bounds.Size() / source.Size();
    cairo_t* pen = sheet->Pen();
    cairo_save(pen);
    // The canvas has its origin at the top left with y down, so it starts at the upper edge,
    // max.y, and is flipped back.
    cairo_translate(pen, bounds.min.x, bounds.max.y);
    cairo_scale(pen, scale.x, -scale.y);
    if (color == kBlack) {
      sheet->SetColor(kBlack);
      cairo_mask_surface(pen, source.Surface(), 0, 0);
    } else {
      cairo_set_source_surface(pen, source.Surface(), 0, 0);
      cairo_paint_with_alpha(pen, color.a);
    }
    cairo_restore(pen);
  }

  const Canvas& CanvasOf(const Sprite& sprite) {
    if (const auto found = canvases.find(&sprite); found != canvases.end()) return found->second;
    Pixels& page = pages[sprite.texture.get()];
    // A page's pixels are taken from the texture once and kept, as several sprites can lie on one
    // page.
    if (page.bytes.empty()) page = std::move(sprite.texture->TakeLevels().front());
    // A map's elements stay put when others are added, so the returned reference holds.
    return canvases.emplace(&sprite, Canvas::FromPremultiplied(page, sprite.region)).first->second;
  }

  const LevelDescription level;
  std::vector<Panel> panels;
  std::optional<Canvas> sheet;
  std::map<const Texture*, Pixels> pages;
  std::map<const Sprite*, Canvas> canvases;
};

}  // namespace

std::string DrawPreview(const std::filesystem::path& svg) {
  const AssetBundle bundle = AssetBundle::FromBytes(PackLevel(svg, kObjectName));
  return EncodePng(
      Preview(LevelDescription::Parse(bundle, *bundle.FindObject(kObjectName))).Draw());
}

}  // namespace kestrum
