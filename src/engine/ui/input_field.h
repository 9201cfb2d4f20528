#pragma once

#include <cstdint>
#include <string>

#include "engine/ui/control.h"
#include "engine/ui/text.h"

namespace kestrum {

// One line of text that the player types into, from a click on it until Enter, Escape or a click
// elsewhere.
class InputField final : public Control {
 public:
  const std::string& Value() const { return value; }
  void SetValue(std::string text);

  // Shows the value, and a caret while typing. The field overwrites its text.
  Ref<Text> textComponent;

 private:
  void Clicked() override;
  void Update() override;
  void Disabled() override;

  void SetFocused(bool focused);
  void Show();

  std::string value;
  bool isFocused = false;
  int64_t clickedFrame = 0;
};

}  // namespace kestrum
