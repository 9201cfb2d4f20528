#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/skeleton/skeleton_data.h"
#include "pack/svg.h"

namespace kestrum {

inline constexpr Vec2 kBoardSize{1000, 1200};
// Shows wherever a picture leaves the board bare.
inline constexpr Color kPaper = Rgb(0xfff8ec);

// What a level's SVG is made of (docs/levels.md).
struct Picture {
  // The backdrop, a piece or a part.
  struct Bone {
    std::string name;
    pugi::xml_node element;
    std::optional<int> parent;
    // In board units from the top left. Without one, it turns about the centre of what it draws.
    std::optional<Vec2> pivot;
    std::vector<Timeline> timelines;
  };

  // Elements that are neighbours in the drawing order and move as one.
  struct Slice {
    std::vector<std::string> ids;
    int bone = 0;
  };

  struct Piece {
    std::string id;
    int bone = 0;
    // Empty for a piece without parts.
    std::vector<Slice> slices;
  };

  // Checks the document, and adds the ids and groups that let each slice be drawn alone.
  static Picture Read(SvgDocument& document);

  std::string title;
  bool isPlus = false;
  float loop = 4;
  // Where the viewBox lies on the board, from the board's top left.
  Rect area;
  // In file order. The first is the backdrop's, from which all the others descend.
  std::vector<Bone> bones;
  // The first is the part that lies still behind all else, and may be empty.
  std::vector<Slice> backdrop;
  std::vector<std::vector<Piece>> layers;
};

}  // namespace kestrum
