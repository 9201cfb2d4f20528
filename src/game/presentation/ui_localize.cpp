/*
 * Looks a text up by key and writes it to a label. Started does the first lookup and Enabled the
 * later ones, with `mStarted` keeping them apart. The subclasses change only the letter case
 * between LocalizedText and SetValue.
 */
#include "game/presentation/ui_localize.h"

#include "engine/host/locale.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout.h"
#include "game/presentation/localization.h"

namespace kestrum {
namespace {

Component* FirstLayoutElement(const Node& node) {
  for (Component& component : node.Components()) {
    if (dynamic_cast<Graphic*>(&component) || dynamic_cast<LayoutController*>(&component)) {
      return &component;
    }
  }
  return nullptr;
}

InputField* FieldThatOwns(const Text& label) {
  for (const Node* above = &label.GetNode(); above; above = above->Parent()) {
    auto* field = above->Get<InputField>();
    // Another label under the same field, such as a placeholder, doesn't count as owned and is
    // written directly.
    if (field && field->textComponent.Get() == &label) return field;
  }
  return nullptr;
}

}  // namespace

void UILocalize::Started() {
  mStarted = true;
  OnLocalize();
}

void UILocalize::Enabled() {
  if (mStarted) OnLocalize();
}

std::string UILocalize::LocalizedText() {
  // The key is kept, so later lookups start from it and not from the translated text that has
  // replaced it on the label.
  if (const auto* label = GetNode().Get<Text>(); label && key.empty()) key = label->text;
  return key.empty() ? "" : Localization::Get(key);
}

void UILocalize::SetValue(const std::string& value) {
  auto* label = dynamic_cast<Text*>(FirstLayoutElement(GetNode()));
  if (!label || value.empty()) return;
  if (InputField* field = FieldThatOwns(*label)) {
    field->SetValue(value);
  } else {
    label->text = value;
  }
}

// Lowered first, or the other capitals of the text would stay.
void UILocalizeFirstUpper::OnLocalize() { SetValue(FirstToUpper(ToLower(LocalizedText()))); }

void UILocalizeToUpper::OnLocalize() { SetValue(ToUpper(LocalizedText())); }

void UILocalizeWithNumber::OnLocalize() {
  txtText->text = fmt::format("{} {}", Localization::Get(key), number);
}

}  // namespace kestrum
