/*
 * Plays through input events and looks at the result through the active nodes. Each gesture sends
 * an event and then runs a frame, so the game handles one before the next arrives; taps, drags and
 * scrolling are built from those single gestures. Frames and events themselves come from the Step
 * and Send of a derived class.
 */
#include "drive/player.h"

#include <fmt/format.h>

#include "drive/node_tree.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/ui/scene_fade.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stage.h"
#include "engine/ui/text.h"

namespace kestrum {

using Kind = InputEvent::Kind;

void Player::StepUntil(const std::function<bool()>& done, double limit) {
  const double deadline = Time::Real() + limit;
  while (!done()) {
    // A step that leaves the clock where it was means that no frame ran. `done` is asked again
    // before that counts as a failure, since the step may still have fulfilled it.
    const double before = Time::Real();
    Step();
    if (Time::Real() == before && !done()) throw std::runtime_error("the game has quit");
    if (Time::Real() > deadline)
      throw std::runtime_error(fmt::format("waited {} s in vain", limit));
  }
}

void Player::AwaitScene(std::string_view name) {
  StepUntil([name] { return Scenes::Current() == name && !SceneFade::IsFading(); });
}

bool Player::IsShown(std::string_view path) { return FindActiveNode(path) != nullptr; }

Node& Player::Shown(std::string_view path) {
  if (Node* node = FindActiveNode(path)) return *node;
  throw std::runtime_error(fmt::format("{} is not shown in {}", path, Scenes::Current()));
}

std::string Player::TextOf(std::string_view path) { return Shown<Text>(path).text; }

Vec2 Player::CenterOf(const Node& node) { return Stage::ScreenRect(node).Center(); }

void Player::Down(Vec2 point) {
  Send({Kind::PointerDown, point});
  Step();
}

// The start is read once, so the steps are even: from 0 to 80 in 8 frames the pointer goes to 10,
// 20 and so on, and ends exactly on 80. With no frames nothing is sent.
void Player::MoveTo(Vec2 point, int frames) {
  const Vec2 start = Input::PointerPosition();
  for (int i = 1; i <= frames; ++i) {
    Send({Kind::PointerMove,
          glm::mix(start, point, static_cast<float>(i) / static_cast<float>(frames))});
    Step();
  }
}

void Player::Up() {
  Send({Kind::PointerUp});
  Step();
}

void Player::LoseFocus() {
  Send({Kind::FocusLost});
  Step();
}

void Player::Press(Key key) {
  for (const Kind kind : {Kind::KeyDown, Kind::KeyUp}) {
    Send({.kind = kind, .key = key});
    Step();
  }
}

void Player::Tap(Vec2 point) {
  Down(point);
  Up();
}

void Player::Drag(Vec2 from, Vec2 to) {
  constexpr int kFrames = 8;
  constexpr double kHold = 0.35;
  Down(from);
  MoveTo(to, kFrames);
  Step(kHold);
  Up();
}

void Player::ScrollTo(const Node& node) {
  constexpr int kMostDrags = 400;
  constexpr float kReach = 0.8f;
  constexpr float kSlack = 1;
  const auto* view = node.GetInParents<ScrollView>();
  // A node outside any scroll view can't be scrolled, so it is left as it is.
  if (!view) return;
  for (int i = 0; i < kMostDrags; ++i) {
    // Both rectangles are measured anew for each drag, as the last one has moved the content.
    const Rect window = Stage::ScreenRect(*view->content->Parent());
    const Rect rect = Stage::ScreenRect(node);
    const Vec2 axes{view->horizontal, view->vertical};
    // The size of the part outside the window. `axes` is 1 or 0, so a direction in which the view
    // doesn't scroll counts as visible.
    const Vec2 hidden = (rect.Size() - rect.Intersection(window).Size()) * axes;
    if (std::max(hidden.x, hidden.y) <= kSlack) return;
    const Vec2 reach = window.Size() * kReach;
    // One drag covers at most 0.8 of the window, which keeps both ends inside it. In a window 500
    // wide, a node 700 to the right of the center gives a pull of -400: from 200 right of the
    // center to 200 left of it.
    const Vec2 pull = glm::clamp(window.Center() - rect.Center(), -reach, reach) * axes;
    Drag(window.Center() - pull / 2.0f, window.Center() + pull / 2.0f);
    Step(0.5);
  }
  throw std::runtime_error(node.Path() + " can't be scrolled into view");
}

}  // namespace kestrum
