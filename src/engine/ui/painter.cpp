#include "engine/ui/painter.h"

#include "engine/ui/graphic.h"

namespace kestrum {
namespace {

std::array<Vec2, 4> Corners(const Rect& rect) {
  return {rect.min, Vec2{rect.max.x, rect.min.y}, rect.max, Vec2{rect.min.x, rect.max.y}};
}

std::array<uint8_t, 4> Premultiplied(Color color) {
  color = glm::clamp(color, 0.0f, 1.0f);
  const glm::u8vec4 bytes = Color(Vec3(color) * color.a, color.a) * 255.0f + 0.5f;
  return {bytes.r, bytes.g, bytes.b, bytes.a};
}

}  // namespace

Painter::Painter(DrawList& target, const Graphic& graphic, const DrawState& state)
    : list(target),
      toScreen(state.worldToScreen * graphic.GetNode().LocalToWorld()),
      inherited(state.tint),
      own(graphic.color) {
  style.clip = state.clip;
  if (graphic.material && !graphic.material->DrawsPlainly())
    style.material = graphic.material.get();
}

void Painter::Fill(const Rect& area) {
  style.texture = nullptr;
  Add(Corners(area), kWhole, kWhole, own);
}

void Painter::Draw(const Sprite& sprite, const Rect& area, const Rect& part) {
  style.texture = sprite.texture.get();
  Add(Corners(area), {sprite.Uv(part.min), sprite.Uv(part.max)}, part, own);
}

void Painter::Draw(const Sprite& sprite, const std::array<Vec2, 4>& corners, Color color) {
  style.texture = sprite.texture.get();
  Add(corners, {sprite.Uv(kWhole.min), sprite.Uv(kWhole.max)}, kWhole, own * color);
}

void Painter::DrawLetter(Texture& atlas, const Rect& area, const Rect& uv, float level,
                         Color color) {
  style.texture = &atlas;
  style.isText = true;
  Add(Corners(area), uv, {Vec2(level), Vec2(level)}, color);
}

void Painter::Add(const std::array<Vec2, 4>& corners, const Rect& uv, const Rect& extra,
                  Color color) {
  const auto bytes = Premultiplied(color * inherited);
  if (bytes[3] == 0) return;
  const auto uvs = Corners(uv);
  const auto extras = Corners(extra);
  std::array<Vertex, 4> quad;
  for (size_t i = 0; i < quad.size(); ++i) {
    quad[i] = {Transformed(toScreen, corners[i]), uvs[i], extras[i], bytes};
  }
  list.AddQuad(style, quad);
}

}  // namespace kestrum
