#pragma once

#include <span>

namespace kestrum {

struct ShowcaseEntry {
  // Its button is the node "Open" + name.
  const char* name;
  const char* caption;
  // Runs after the menu has closed.
  void (*open)();
};

// A tab on the screen's left edge, and the menu that it opens.
void BuildShowcaseMenu(std::span<const ShowcaseEntry> entries);

}  // namespace kestrum
