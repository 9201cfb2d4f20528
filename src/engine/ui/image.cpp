#include "engine/ui/image.h"

#include "engine/ui/painter.h"

namespace kestrum {
namespace {

// The four cuts across one axis of a sliced image, in the node's space and in the sprite.
struct Cuts {
  std::array<float, 4> area;
  std::array<float, 4> part;
};

Cuts Cut(float min, float max, float before, float after, float natural, float scale) {
  return {{min, min + before * scale, max - after * scale, max},
          {0, before / natural, 1 - after / natural, 1}};
}

}  // namespace

void Image::Paint(Painter& painter) const {
  Rect area = GetNode().LocalRect();
  if (area.IsEmpty()) return;
  if (sprite && preserveAspect) {
    const Vec2 room = area.Size() / sprite->size;
    area = Rect::Around(area.Center(), sprite->size * std::min(room.x, room.y));
  }
  Rect shown = area;
  if (filled) shown.max.x = area.min.x + area.Width() * Clamp01(fillAmount);
  if (!sprite) return painter.Fill(shown);

  // Borders that don't fit shrink together, so that round corners stay round.
  const Insets& border = sprite->border;
  const Vec2 borders{border.left + border.right, border.bottom + border.top};
  const Vec2 room = area.Size() / glm::max(borders, area.Size());
  const float scale = std::min(room.x, room.y);
  const Cuts x = Cut(area.min.x, area.max.x, border.left, border.right, sprite->size.x, scale);
  const Cuts y = Cut(area.min.y, area.max.y, border.bottom, border.top, sprite->size.y, scale);
  for (size_t row = 0; row < 3; ++row) {
    for (size_t column = 0; column < 3; ++column) {
      if (hollow && row == 1 && column == 1) continue;
      const Rect cell{{x.area[column], y.area[row]}, {x.area[column + 1], y.area[row + 1]}};
      const Rect visible = cell.Intersection(shown);
      if (visible.IsEmpty()) continue;
      Rect part{{x.part[column], y.part[row]}, {x.part[column + 1], y.part[row + 1]}};
      part.max = part.At(visible.Size() / cell.Size());
      painter.Draw(*sprite, visible, part);
    }
  }
}

void Image::SetNativeSize() {
  if (sprite) GetNode().SetSizeDelta(sprite->size);
}

}  // namespace kestrum
