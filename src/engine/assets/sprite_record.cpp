/*
 * Turns one sprite record and its page into an immutable sprite, rejecting a region that does not
 * fit the page.
 */
#include "engine/assets/sprite_record.h"

namespace kestrum {
namespace {

constexpr size_t kMaxOutlinePoints = 64;

}  // namespace

SpritePtr ReadSprite(const JsonField& record, TexturePtr page) {
  // No number may be negative, so the near corner can't lie off the page and only the far one is
  // tested below. The region [10, 20, 30, 40] runs from (10, 20) to (40, 60).
  const Vec4 region = record["region"].Quad(0);
  Sprite sprite{.name = record["name"].Text(),
                .texture = std::move(page),
                .region = Rect::FromSize({region[0], region[1]}, {region[2], region[3]}),
                .size = record["size"].Pair(1.0f / 16)};
  // Reads the page through the sprite, as `page` has been moved from. It must not be null.
  const Rect wholePage{Vec2(0), Vec2(sprite.texture->Width(), sprite.texture->Height())};
  if (sprite.region.IsEmpty() || !wholePage.Contains(sprite.region.max)) {
    record["region"].Reject("must be a part of its page");
  }
  if (record.Has("border")) {
    const Vec4 border = record["border"].Quad(0);
    sprite.border = {border[0], border[1], border[2], border[3]};
  }
  if (record.Has("outline")) {
    for (const JsonField& point : record["outline"].Items(0, kMaxOutlinePoints)) {
      sprite.outline.push_back(point.Pair());
    }
  }
  return std::make_shared<const Sprite>(std::move(sprite));
}

}  // namespace kestrum
