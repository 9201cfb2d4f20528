#pragma once

#include <string>

#include "engine/ui/graphic.h"

namespace kestrum {

// UTF-8 text in its node's rectangle. Text that would not fit is drawn smaller until it does.
class Text : public Graphic {
 public:
  void Paint(Painter& painter) const override;
  // Of the longest line, neither wrapped nor shrunk.
  float PreferredWidth() const;

  std::string text;
  float fontSize = 48;
  // (0, 0) is the bottom left of the rectangle and (1, 1) the top right.
  Vec2 alignment{0.5f};
  // Breaks lines at blanks, besides at line feeds.
  bool wrap = false;
  // As a share of the font size, up to 0.14.
  float outlineWidth = 0;
  Color outlineColor = kBlack;
};

}  // namespace kestrum
