#pragma once

#include <string>

#include "engine/ui/text.h"

namespace kestrum {

// Labels that look their own texts up. They do so each time they are enabled, and not when the
// language changes.

class LocalizeBehaviour : public Component {
 public:
  virtual void OnLocalize() = 0;
};

// For the Text on its own node.
class UILocalize : public LocalizeBehaviour {
 public:
  void OnLocalize() override { SetValue(LocalizedText()); }
  // Goes to the input field that owns the label, if there is one. Does nothing with an empty
  // text, or when another graphic or a layout comes before the label on the node.
  void SetValue(const std::string& value);

  // When empty, what the label shows becomes the key.
  std::string key;

 protected:
  // Empty without a key.
  std::string LocalizedText();

 private:
  void Started() override;
  void Enabled() override;

  bool mStarted = false;
};

class UILocalizeFirstUpper final : public UILocalize {
 public:
  void OnLocalize() override;
};

class UILocalizeToUpper final : public UILocalize {
 public:
  void OnLocalize() override;
};

// "Level 7"
class UILocalizeWithNumber final : public Component {
 public:
  void OnLocalize();

  Ref<Text> txtText;
  std::string key;
  int number = 0;

 private:
  void Started() override { OnLocalize(); }
  void Enabled() override { OnLocalize(); }
};

// Not used.
class RefreshableBehaviour : public Component {
 public:
  virtual void OnRefresh() = 0;
};

}  // namespace kestrum
