#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/host/input.h"
#include "engine/scene/node.h"
#include "engine/scene/template.h"

namespace kestrum {

// A pair of eyes and a finger: finds what is on the screen and works it through the real hit test.
// Nodes are named by the end of their path. What can't be found or done throws std::runtime_error.
class Player {
 public:
  virtual ~Player() = default;

  // Runs one frame at least.
  virtual void Step(double seconds = 0) = 0;
  // Runs frames until `done`, for at most `limit` seconds.
  void StepUntil(const std::function<bool()>& done, double limit = 10);
  // Until the scene stands and its fade is over.
  void AwaitScene(std::string_view name);

  static bool IsShown(std::string_view path);
  static Node& Shown(std::string_view path);
  template <class T>
  static T& Shown(std::string_view path) {
    return Require<T>(Shown(path));
  }
  static std::string TextOf(std::string_view path);
  static Vec2 CenterOf(const Node& node);

  // Each runs at least one frame.
  void Down(Vec2 point);
  // In a straight line, over that many frames.
  void MoveTo(Vec2 point, int frames = 1);
  void Up();
  void LoseFocus();
  void Press(Key key);
  void Tap(Vec2 point);
  void Tap(const Node& node) { Tap(CenterOf(node)); }
  void Tap(std::string_view path) { Tap(Shown(path)); }
  // Holds still before letting go, so that nothing coasts on.
  void Drag(Vec2 from, Vec2 to);
  // Drags the scroll view around the node until the node is wholly in view.
  void ScrollTo(const Node& node);

 private:
  virtual void Send(InputEvent event) = 0;
};

}  // namespace kestrum
