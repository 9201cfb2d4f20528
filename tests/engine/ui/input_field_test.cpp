/*
 * Checks typing into a label through an InputField: a tap on the label gives it focus, a tap
 * elsewhere takes it away, and text sent without focus is dropped.
 */
#include "engine/ui/input_field.h"

#include "layouts/widgets.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using InputFieldTest = GameTest;

TEST_F(InputFieldTest, TakesKeysOnlyWhileFocusedAndErasesWholeCharacters) {
  Node& canvas = AddCameraCanvas("Canvas", AddCamera());
  Text& label = AddLabel(canvas, "Name", "", kBodyText, At(kCenter, {}, {400, 100}));
  label.raycastTarget = true;
  auto& field = label.GetNode().Add<InputField>();
  field.textComponent = label;
  const auto type = [this](const char* text) {
    host.Send({.kind = InputEvent::Kind::Text, .text = text});
    Step();
  };

  type("before");
  Tap("Name");
  type("Việ");
  // The last letter takes several bytes in UTF-8, and one Backspace must remove them all.
  Press(Key::Backspace);
  EXPECT_EQ(label.text, "Vi|");
  Tap(Vec2{10, 10});
  type("after");
  EXPECT_EQ(field.Value(), "Vi");
  EXPECT_EQ(label.text, "Vi");
}

}  // namespace
}  // namespace kestrum
