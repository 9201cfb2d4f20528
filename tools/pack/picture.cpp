/*
 * Checks an SVG and sorts it into bones, backdrop slices, layers and pieces, changing the document
 * so that each slice has an id of its own. PictureReader goes through the root's children in
 * drawing order; a piece or a part becomes a bone through AddBone, and Address supplies the ids.
 * The root's attributes are read first, because the loop and scale are needed to convert motion
 * and pivots. Links between bones are resolved last, when all names are known.
 */
#include "pack/picture.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "layouts/level_description.h"
#include "pack/motion.h"

namespace kestrum {
namespace {

constexpr float kMinLoop = 0.25f;
constexpr float kMaxLoop = 600;

bool IsGroupOf(pugi::xml_node element, std::string_view className) {
  return TagOf(element) == "g" &&
         std::ranges::count(Words(element.attribute("class").value()), className) > 0;
}

// Gives a list apart from the tree, so SliceAtParts can insert and move nodes while going through
// it. Children such as defs or title are passed over.
std::vector<pugi::xml_node> DrawnChildren(pugi::xml_node parent) {
  static constexpr std::string_view kDrawn[] = {"a",    "circle", "ellipse", "g",        "image",
                                                "line", "path",   "polygon", "polyline", "rect",
                                                "svg",  "switch", "text",    "use"};
  std::vector<pugi::xml_node> children;
  for (const pugi::xml_node child : parent.children()) {
    if (std::ranges::count(kDrawn, TagOf(child)) > 0) children.push_back(child);
  }
  return children;
}

std::string IdOf(pugi::xml_node element) { return element.attribute("id").value(); }

class PictureReader {
 public:
  explicit PictureReader(SvgDocument& source) : document(source) {
    // Holds the ids as the file had them, including those of elements that are not drawn; made ids
    // are not added.
    for (const auto& found : document.Root().select_nodes("descendant-or-self::*[@id]")) {
      elementsById[IdOf(found.node())].push_back(found.node());
    }
  }

  Picture Read() {
    const pugi::xml_node root = document.Root();
    ReadRoot(root);
    picture.bones.push_back({.name = "root", .element = root, .pivot = kBoardSize / 2.0f});
    // An empty first slice on bone 0 lets leading still elements join it. If a part comes first,
    // it stays empty.
    picture.backdrop.emplace_back();
    for (const pugi::xml_node child : DrawnChildren(root)) {
      if (IsGroupOf(child, "layer")) {
        ReadLayer(child);
      } else {
        ReadBackdrop(child);
      }
    }
    if (picture.layers.empty()) {
      document.Reject(root, "has no layer; put the pieces in a top-level <g class=\"layer\">");
    }
    LinkParents();
    WarnOfIdleMotion();
    return std::move(picture);
  }

 private:
  void ReadRoot(pugi::xml_node root) {
    picture.title = root.attribute("data-title").value();
    picture.isPlus = root.attribute("data-plus").as_bool();
    if (const auto loop = document.Numbers(root, "data-loop", 1); !loop.empty()) {
      picture.loop = loop[0];
    }
    if (picture.loop < kMinLoop || picture.loop > kMaxLoop) {
      document.Reject(root, fmt::format("needs a data-loop from {} to {}", kMinLoop, kMaxLoop));
    }
    const Vec2 fit = kBoardSize / document.ViewBox().Size();
    // The smaller scale fits the whole viewBox on the board. A viewBox of 500 by 500 allows 2 and
    // 2.4, so unit is 2 and the area is 1000 by 1000, from y 100 to y 1100.
    unit = std::min(fit.x, fit.y);
    picture.area = Rect::Around(kBoardSize / 2.0f, document.ViewBox().Size() * unit);
  }

  // Whatever is drawn outside the layers counts as backdrop, with or without the class.
  void ReadBackdrop(pugi::xml_node element) {
    auto slices = SliceAtParts(element, 0);
    if (slices.empty()) slices.push_back({{Address(element)}, 0});
    // Still neighbours share a slice. A still element, a part and two more still ones give a slice
    // with one id, the part's slice, and a slice with two ids.
    for (Picture::Slice& slice : slices) {
      Picture::Slice& last = picture.backdrop.back();
      if (slice.bone == last.bone) {
        last.ids.push_back(slice.ids.front());
      } else {
        picture.backdrop.push_back(std::move(slice));
      }
    }
  }

  void ReadLayer(pugi::xml_node layer) {
    auto& pieces = picture.layers.emplace_back();
    for (const pugi::xml_node child : DrawnChildren(layer)) {
      if (TagOf(child) != "g" || IdOf(child).empty()) {
        document.Warn(child, "is not a <g> with an id, so it is left out; move it into a piece");
        continue;
      }
      if (++pieceCount > LevelDescription::kMaxPieces) {
        document.Reject(child, fmt::format("is one piece too many; a level holds at most {}",
                                           LevelDescription::kMaxPieces));
      }
      // The piece's bone is added before SliceAtParts adds those of its parts, which take it as
      // their parent.
      const int bone = AddBone(child, 0);
      pieces.push_back({IdOf(child), bone, SliceAtParts(child, bone)});
    }
    if (pieces.empty()) {
      document.Reject(layer,
                      fmt::format("(layer {}) is empty; give it a <g> with an id, or remove it",
                                  picture.layers.size()));
    }
  }

  // Each part is a slice, and so is each run of other elements. Empty when there are no parts.
  std::vector<Picture::Slice> SliceAtParts(pugi::xml_node group, int bone) {
    const auto children = DrawnChildren(group);
    const auto isPart = [](pugi::xml_node child) { return IsGroupOf(child, "part"); };
    if (std::ranges::none_of(children, isPart)) return {};

    std::vector<Picture::Slice> slices;
    pugi::xml_node run;
    for (const pugi::xml_node child : children) {
      if (isPart(child)) {
        const int partBone = AddBone(child, bone);
        slices.push_back({{Address(child)}, partBone});
        run = {};
        continue;
      }
      if (!run) {
        // The new group goes in where the run begins, so the drawing order is kept. Children a, b,
        // part p and c become a group of a and b, then p, then a group of c.
        run = group.insert_child_before(group.name(), child);
        slices.push_back({{Address(run)}, bone});
      }
      run.append_move(child);
    }
    return slices;
  }

  int AddBone(pugi::xml_node element, int parent) {
    Picture::Bone bone{.element = element,
                       .parent = parent,
                       .timelines = ReadMotion(document, element, picture.loop, unit)};
    if (const auto pivot = document.Numbers(element, "data-pivot", 2); !pivot.empty()) {
      // Takes the pivot from viewBox units to the board. With a 500 by 500 viewBox at 0 0 and a
      // unit of 2, a pivot of 250 250 becomes (0, 100) + (500, 500) = (500, 600).
      bone.pivot = picture.area.min + (Vec2(pivot[0], pivot[1]) - document.ViewBox().min) * unit;
    }
    bone.name = Address(element);
    const int index = static_cast<int>(picture.bones.size());
    bonesById[bone.name] = index;
    picture.bones.push_back(std::move(bone));
    return index;
  }

  // An id that leads to this element and no other.
  std::string Address(pugi::xml_node element) {
    std::string id = IdOf(element);
    if (id.empty()) {
      do {
        // The counter only rises, so made ids can't repeat each other; the loop skips those the
        // file already uses.
        id = fmt::format("_{}", ++madeIds);
      } while (elementsById.contains(id));
      element.remove_attribute("id");
      element.append_attribute("id") = id.c_str();
    } else if (const auto& holders = elementsById[id]; holders.size() > 1) {
      document.Reject(holders[1], fmt::format("repeats the id of {}; rename one of them",
                                              document.Describe(holders[0])));
    } else if (id.find('#') != std::string::npos) {
      document.Reject(element, "has a # in its id; rename it");
    }
    return id;
  }

  void LinkParents() {
    auto& bones = picture.bones;
    for (int index = 1; index < std::ssize(bones); ++index) {
      const pugi::xml_node element = bones[index].element;
      const std::string id = element.attribute("data-parent").value();
      if (id.empty()) continue;
      const auto parent = bonesById.find(id);
      if (parent == bonesById.end()) {
        document.Reject(element, fmt::format("follows \"{}\"; name a piece or a part instead", id));
      }
      bones[index].parent = parent->second;
    }
    for (int index = 1; index < std::ssize(bones); ++index) {
      std::optional<int> ancestor = bones[index].parent;
      // The step limit ends a walk that enters a circle not containing its own start. If 3 follows
      // 4, and 4 and 5 follow each other, the walk from 3 runs out of steps, and the circle is
      // reported when index reaches 4.
      for (size_t steps = 0; ancestor && steps < bones.size(); ++steps) {
        if (ancestor == index) {
          document.Reject(bones[index].element, "follows itself; break the circle of data-parent");
        }
        ancestor = bones[*ancestor].parent;
      }
    }
  }

  void WarnOfIdleMotion() const {
    for (const auto& found : document.Root().select_nodes("descendant::*")) {
      // Each bone added for an element has an id by now, so a moving element without one is not a
      // bone and is warned of too.
      if (HasMotion(found.node()) && !bonesById.contains(IdOf(found.node()))) {
        document.Warn(found.node(),
                      "will not move; make it a piece, or a part directly inside one");
      }
    }
  }

  SvgDocument& document;
  Picture picture;
  float unit = 1;
  std::map<std::string, std::vector<pugi::xml_node>> elementsById;
  std::map<std::string, int> bonesById;
  size_t pieceCount = 0;
  int madeIds = 0;
};

}  // namespace

Picture Picture::Read(SvgDocument& document) { return PictureReader(document).Read(); }

}  // namespace kestrum
