#include "engine/render/draw_list.h"

namespace kestrum {
namespace {

// Along the side that is shrunk less, since the middle of a sliced image is squeezed harmlessly.
float Shrink(const Texture& texture, const std::array<Vertex, 4>& corners) {
  const auto along = [&](const Vertex& to) {
    const Vec2 texels = (to.uv - corners[0].uv) * Vec2(texture.Width(), texture.Height());
    return glm::length(texels) / std::max(glm::distance(to.position, corners[0].position), 1.0f);
  };
  return std::min(along(corners[1]), along(corners[3]));
}

}  // namespace

void DrawList::AddQuad(const Style& style, const std::array<Vertex, 4>& corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  bounds = bounds.Intersection(style.clip);
  if (bounds.IsEmpty()) return;

  Batch& batch = BatchFor(style, bounds);
  batch.bounds = batch.bounds.Union(bounds);
  batch.translucent = batch.translucent || corners[0].color[3] != 255;
  if (style.texture) batch.shrink = std::max(batch.shrink, Shrink(*style.texture, corners));
  for (const int corner : {0, 1, 2, 0, 2, 3}) batch.vertices.push_back(corners[corner]);
}

DrawList::Batch& DrawList::BatchFor(const Style& style, const Rect& bounds) {
  // A quad may join an earlier batch as long as it touches nothing that was drawn in between.
  for (size_t i = used; i-- > 0;) {
    if (batches[i].style == style) return batches[i];
    if (batches[i].bounds.Overlaps(bounds)) break;
  }
  if (used == batches.size()) batches.emplace_back();
  Batch& batch = batches[used++];
  batch.style = style;
  batch.bounds = bounds;
  batch.shrink = 0;
  batch.translucent = false;
  batch.vertices.clear();
  return batch;
}

}  // namespace kestrum
