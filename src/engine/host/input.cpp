/*
 * Turns the Host's events into one consistent frame of input. BeginFrame adds new events to
 * `waiting`, moves those of at most one finished gesture to `current`, and updates the pointer,
 * the release flag and the typed text on the way. The polling methods only read that result, so
 * their answers hold until the next BeginFrame.
 */
#include "engine/host/input.h"

#include <algorithm>
#include <cctype>

#include "engine/core/app_local.h"
#include "engine/host/host.h"

namespace kestrum {
namespace {

using Kind = InputEvent::Kind;

struct InputState {
  std::vector<InputEvent> waiting;
  std::vector<InputEvent> current;
  Vec2 pointer{0};
  bool held = false;
  bool released = false;
  std::string typed;
  Owner keyCover;
};

AppLocal<InputState> state;

bool IsFromKeyboard(Kind kind) {
  return kind == Kind::KeyDown || kind == Kind::KeyUp || kind == Kind::Text;
}

bool Happened(Kind kind, Key key) {
  return std::ranges::any_of(state->current, [&](const InputEvent& event) {
    return event.kind == kind && event.key == key;
  });
}

}  // namespace

std::optional<Key> KeyNamed(std::string_view name) {
  constexpr std::pair<std::string_view, Key> kKeys[] = {
      {"space", Key::Space},  {"escape", Key::Escape},       {"enter", Key::Enter},
      {"return", Key::Enter}, {"backspace", Key::Backspace}, {"v", Key::V}};
  const auto lower = [](unsigned char letter) { return std::tolower(letter); };
  for (const auto& [known, key] : kKeys) {
    // Only `name` is lowered, so the names in the table must be in lower case.
    if (std::ranges::equal(name, known, {}, lower)) return key;
  }
  return std::nullopt;
}

Vec2 Input::PointerPosition() { return state->pointer; }
bool Input::PointerReleased() { return state->released; }
bool Input::KeyDown(Key key) { return Happened(Kind::KeyDown, key); }
bool Input::KeyUp(Key key) { return Happened(Kind::KeyUp, key); }
const std::string& Input::TypedText() { return state->typed; }

void Input::MuteKeysWhile(Owner cover) { state->keyCover = cover; }

const std::vector<InputEvent>& Input::BeginFrame() {
  InputState& input = *state;
  input.current.clear();
  input.typed.clear();
  input.released = false;
  Host::Current().PollInput(input.waiting);

  auto next = input.waiting.begin();
  for (; next != input.waiting.end(); ++next) {
    const bool ends = next->kind == Kind::PointerUp || next->kind == Kind::FocusLost;
    // With down, up, down, up in one poll, the first pair goes out now and the second stays in
    // `waiting`.
    if (next->kind == Kind::PointerDown && (input.held || input.released)) {
      // A second press without a release in between ends the first gesture.
      if (input.held) input.current.push_back({Kind::FocusLost});
      // The next call resets `released`, and with `held` false too it accepts this same press.
      input.held = false;
      input.released = true;
      break;
    }
    // An end without a press is dropped, such as focus lost after the button is already up; it
    // would report a second release.
    if (ends && !input.held) continue;
    // Muted keys are dropped rather than kept, so they don't turn up once the cover is gone.
    if (input.keyCover && IsFromKeyboard(next->kind)) continue;

    if (next->kind == Kind::PointerDown || next->kind == Kind::PointerMove) {
      input.pointer = next->position;
    }
    input.held = (input.held || next->kind == Kind::PointerDown) && !ends;
    input.released = input.released || ends;
    input.typed += next->text;
    // Moves the event away, so its position and text have to be read before this.
    input.current.push_back(std::move(*next));
  }
  // The press that broke the loop, and what follows it, stays for the next frame.
  input.waiting.erase(input.waiting.begin(), next);
  return input.current;
}

}  // namespace kestrum
