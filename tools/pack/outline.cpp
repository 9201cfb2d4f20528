/*
 * Finds a convex polygon around the clearly visible part of a picture. RowEnds gathers candidate
 * points from the pixels, ConvexHull wraps them, and DropFlattestCorner is repeated until at most
 * 16 corners remain. TraceOutline then maps pixels to the asked size about the centre.
 */
#include "pack/outline.h"

#include <algorithm>

namespace kestrum {
namespace {

constexpr size_t kMaxCorners = 16;
// Soft shadows are fainter, and not part of the shape.
constexpr int kMinAlpha = 64;

// Twice the triangle's area; positive when the path turns left at `b`.
float Turn(Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x); }

// The outer corners of each row's first and last pixels, y up.
std::vector<Vec2> RowEnds(const Pixels& picture) {
  std::vector<Vec2> points;
  for (int y = 0; y < picture.height; ++y) {
    const auto shows = [&](int x) { return picture.At(x, y)[3] >= kMinAlpha; };
    int left = 0;
    int right = picture.width;
    while (left < right && !shows(left)) ++left;
    while (left < right && !shows(right - 1)) --right;
    if (left == right) continue;
    const int top = picture.height - y;
    // Pixels between the two ends can't be corners of a convex hull, so they are skipped. In the
    // top row of a picture 3 high, pixels 1 and 2 give (1, 3), (1, 2), (3, 3) and (3, 2).
    points.insert(points.end(), {{left, top}, {left, top - 1}, {right, top}, {right, top - 1}});
  }
  return points;
}

// Andrew's monotone chain.
std::vector<Vec2> ConvexHull(std::vector<Vec2> points) {
  std::ranges::sort(points, {}, [](Vec2 point) { return std::pair(point.x, point.y); });
  std::vector<Vec2> hull;
  for (int half = 0; half < 2 && !points.empty(); ++half) {
    const size_t start = hull.size();
    for (const Vec2 point : points) {
      // Removes repeated points and those on a straight line too. The limit of start + 2 keeps the
      // second half from eating into the first.
      while (hull.size() >= start + 2 && Turn(hull.end()[-2], hull.back(), point) <= 0) {
        hull.pop_back();
      }
      hull.push_back(point);
    }
    hull.pop_back();
    std::ranges::reverse(points);
  }
  return hull;
}

// Cutting a corner loses the triangle it forms with its neighbours, so the smallest triangle costs
// the least. The result stays convex but lies slightly inside the hull.
void DropFlattestCorner(std::vector<Vec2>& hull) {
  const size_t count = hull.size();
  const auto loss = [&](size_t i) {
    return Turn(hull[(i + count - 1) % count], hull[i], hull[(i + 1) % count]);
  };
  size_t flattest = 0;
  for (size_t i = 1; i < count; ++i) {
    if (loss(i) < loss(flattest)) flattest = i;
  }
  hull.erase(hull.begin() + static_cast<ptrdiff_t>(flattest));
}

}  // namespace

std::vector<Vec2> TraceOutline(const Pixels& picture, Vec2 size) {
  std::vector<Vec2> hull = ConvexHull(RowEnds(picture));
  while (hull.size() > kMaxCorners) DropFlattestCorner(hull);
  for (Vec2& point : hull) point = (point / Vec2(picture.width, picture.height) - 0.5f) * size;
  return hull;
}

}  // namespace kestrum
