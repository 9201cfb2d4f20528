/*
 * Fills one reusable box with a message and its answers. The AddMessage functions all go through
 * AddMessageYes, which hides the no and close buttons, and the fuller variants then switch on what
 * they need. That order matters, as AddMessageYes run last would hide them again.
 */
#include "game/popups/confirm_box.h"

#include <utility>

#include "engine/tweens/node_tweens.h"
#include "game/framework/path_prefabs.h"
#include "game/popups/make_once.h"

namespace kestrum {

ConfirmBox& ConfirmBox::Setup() {
  MakeOnce(instance, PathPrefabs::CONFIRM_POPUP);
  instance->Show();
  return *instance;
}

void ConfirmBox::AddMessageYes(std::string str, std::string message, Action actionYes) {
  titleText->text = std::move(str);
  messegerText->text = std::move(message);
  Offer(*yesBtn, std::move(actionYes));
  noBtn->GetNode().SetActive(false);
  closeBtn->GetNode().SetActive(false);
}

void ConfirmBox::AddMessageYesNo(std::string str, std::string message, Action actionYes,
                                 Action actionNo, const std::optional<std::string>& stringYes,
                                 const std::optional<std::string>& stringNo) {
  AddMessageYes(std::move(str), std::move(message), std::move(actionYes));
  Offer(*noBtn, std::move(actionNo));
  // An absent label does not equal "", so it falls to value_or and comes out blank, while "Retry"
  // passes through unchanged.
  if (textYes) textYes->text = stringYes == "" ? "Yes" : stringYes.value_or("");
  if (textNo) textNo->text = stringNo == "" ? "No" : stringNo.value_or("");
}

void ConfirmBox::AddMessageYesHasCloseBtn(std::string str, std::string message, Action actionYes) {
  AddMessageYes(std::move(str), std::move(message), std::move(actionYes));
  closeBtn->GetNode().SetActive(true);
}

void ConfirmBox::Offer(Button& button, Action answer) {
  button.GetNode().SetActive(true);
  // The box is reused, so without this a click would also run the answers to earlier messages.
  button.onClick.Clear();
  button.onClick.Connect(this, [this, answer = std::move(answer)] {
    Close();
    if (answer) answer();
  });
}

void ConfirmBox::DoClose() {
  BaseBox::DoClose();
  if (const Action onOff = moreActionOff) onOff();
  // Gives the shrink a full-size start, whatever scale an earlier tween left.
  mainPanel->SetScale(1);
  TweenScale(*mainPanel, 0, kAnimationSeconds)
      .SetEase(Ease::InBack)
      .Unscaled()
      .OnComplete(this, [this] {
        // Emptied before it runs, so an actionHide that the action itself sets is kept for the
        // next close.
        if (const Action onHide = std::exchange(actionHide, nullptr)) onHide();
      });
}

}  // namespace kestrum
