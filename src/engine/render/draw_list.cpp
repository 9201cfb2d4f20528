#include "engine/render/draw_list.h"

namespace kestrum {

void DrawList::AddQuad(const Style& style, const std::array<Vertex, 4>& corners) {
  Rect bounds{corners[0].position, corners[0].position};
  for (const Vertex& corner : corners) bounds = bounds.Union({corner.position, corner.position});
  bounds = bounds.Intersection(style.clip);
  if (bounds.IsEmpty()) return;

  Batch& batch = BatchFor(style, bounds);
  batch.bounds = batch.bounds.Union(bounds);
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
  batch.vertices.clear();
  return batch;
}

}  // namespace kestrum
