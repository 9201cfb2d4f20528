#pragma once

#include <string>

#include "layouts/widgets.h"

namespace kestrum {

// --- Two buttons that share the bottom of a popup's body

inline constexpr float kActionHeight = 156;

enum class Side { Left, Right };

struct ActionLook {
  std::string name;
  const char* sprite;
  const char* icon;
  std::string caption;
  std::string captionName = "Label";
};

struct ActionButton {
  Button& button;
  Node& icon;
  Text& caption;
};

ActionButton AddActionButton(Node& body, const ActionLook& look, Side side);
// Coins are always on the left and videos on the right.
ActionButton AddCoinButton(Node& body, std::string name, std::string caption,
                           std::string captionName = "Label");
ActionButton AddVideoButton(Node& body, std::string name, std::string caption,
                            std::string captionName = "Label");

// A sunken strip that sets its children in a centred row.
Node& AddShelf(Node& parent, std::string name, Vec2 cellSize, const Place& place);

}  // namespace kestrum
