#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace kestrum {

enum class Key { Space, Escape, Enter, Backspace, V };

// Ignores letter case.
std::optional<Key> KeyNamed(std::string_view name);

struct InputEvent {
  enum class Kind { PointerDown, PointerMove, PointerUp, FocusLost, KeyDown, KeyUp, Text, Wheel };

  Kind kind;
  // In screen pixels, for PointerDown and PointerMove; notches turned, for Wheel.
  Vec2 position{0};
  Key key{};
  std::string text;
};

// The keys and the one pointer (the left mouse button or the first finger) in this frame.
class Input {
 public:
  static Vec2 PointerPosition();
  // Losing the window's focus counts as a release.
  static bool PointerReleased();
  static bool KeyDown(Key key);
  static bool KeyUp(Key key);
  static const std::string& TypedText();
  // No key is seen, nor typed text, while `cover` lives or until another takes its place.
  static void MuteKeysWhile(Owner cover);

  // Takes this frame's events from the Host and returns them. A press that follows a release waits
  // for the next frame, so that whoever polls sees the end of one gesture before the next begins.
  static const std::vector<InputEvent>& BeginFrame();
};

}  // namespace kestrum
