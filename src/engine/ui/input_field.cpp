#include "engine/ui/input_field.h"

#include "engine/host/input.h"
#include "engine/time/time.h"

namespace kestrum {
namespace {

void EraseLastCharacter(std::string& utf8) {
  const auto isContinuation = [](char byte) { return (byte & 0xC0) == 0x80; };
  while (!utf8.empty() && isContinuation(utf8.back())) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::SetValue(std::string text) {
  value = std::move(text);
  Show();
}

void InputField::Clicked() {
  clickedFrame = Time::Frame();
  SetFocused(true);
}

void InputField::Update() {
  if (!isFocused) return;
  if (Input::KeyDown(Key::Backspace)) EraseLastCharacter(value);
  value += Input::TypedText();
  const bool clickedElsewhere = Input::PointerReleased() && clickedFrame != Time::Frame();
  SetFocused(!clickedElsewhere && !Input::KeyDown(Key::Enter) && !Input::KeyDown(Key::Escape));
}

void InputField::Disabled() {
  Control::Disabled();
  SetFocused(false);
}

void InputField::SetFocused(bool focused) {
  isFocused = focused;
  Show();
}

void InputField::Show() {
  if (!textComponent) return;
  textComponent->text = value;
  if (isFocused) textComponent->text += '|';
}

}  // namespace kestrum
