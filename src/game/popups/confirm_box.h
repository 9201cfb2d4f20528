#pragma once

#include <optional>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/popups/base_box.h"

namespace kestrum {

// A message with one or two answers: call Setup, then one of the AddMessage functions. An answer
// closes the box before its action runs, so the action may open it again.
class ConfirmBox final : public BaseBox {
 public:
  // Shows the box.
  static ConfirmBox& Setup();

  // An empty label means "Yes" or "No"; std::nullopt leaves the button blank.
  void AddMessageYesNo(std::string str, std::string message, Action actionYes,
                       Action actionNo = nullptr, const std::optional<std::string>& stringYes = "",
                       const std::optional<std::string>& stringNo = "");
  // In these two the yes button keeps the label that it had.
  void AddMessageYes(std::string str, std::string message, Action actionYes = nullptr);
  void AddMessageYesHasCloseBtn(std::string str, std::string message, Action actionYes = nullptr);

  // Runs at every close.
  Action moreActionOff;
  // Runs once, half a second after a close.
  Action actionHide;

  Ref<Button> yesBtn;
  Ref<Text> textYes;
  Ref<Button> noBtn;
  Ref<Text> textNo;
  Ref<Button> closeBtn;
  Ref<Text> titleText;
  Ref<Text> messegerText;

  // Not used.
  Action actionCloseButton;

 private:
  void DoClose() override;
  void Offer(Button& button, Action answer);

  static inline Ref<ConfirmBox> instance;
};

}  // namespace kestrum
