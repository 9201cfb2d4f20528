/*
 * Drives a popup through its node: making the node active leads to HandleShown, which joins the
 * stack, names the box and animates it, and making it inactive leads to HandleHidden, which runs
 * the close callbacks. Closing leaves the stack first and then hides the node. The BoxController
 * holds the stack and is looked up at each use, since a scene may have none.
 */
#include "game/popups/base_box.h"

#include <utility>

#include "engine/core/type_name.h"
#include "engine/tweens/node_tweens.h"
#include "game/framework/game_controller.h"
#include "game/popups/box_controller.h"
#include "game/presentation/music_manager_game_base.h"

namespace kestrum {
namespace {

// The orders between two boxes are for what the lower one draws above its own canvas.
constexpr int kOrdersPerBox = 40;
constexpr float kPlaneDistance = 5;

}  // namespace

void BaseBox::Created() {
  popupCanvas = GetNode().Get<Canvas>();
  if (popupCanvas && isPopup) {
    popupCanvas->mode = Canvas::Mode::Overlay;
    popupCanvas->camera = Camera::Main();
    popupCanvas->sorting.layer = SortingLayer::Popup;
  }
  OnAwake();
}

void BaseBox::Show() { GetNode().SetActive(true); }

void BaseBox::ShowOnTop() {
  Show();
  // Show has no effect on a box that is already shown, so this is what moves such a box to the
  // top.
  if (const auto controller = BoxController::Instance()) controller->Raise(*this);
}

void BaseBox::HandleShown() {
  if (!isNotStack) {
    LetPageTakePointer(false);
    if (const auto controller = BoxController::Instance()) controller->AddNewBackObj(*this);
  }
  SetIDPopup();
  DoAppear();
  OnStart();
}

// Because the class is polymorphic, typeid gives the derived class, so each kind of box gets a
// name of its own.
void BaseBox::SetIDPopup() { iDPopup = TypeName(typeid(*this)); }

void BaseBox::DoAppear() {
  if (!isAnim || !mainPanel) return;
  // The tween starts from the current scale, so without this a box would have nothing to grow
  // from. OutBack goes a little past 1 before it settles.
  mainPanel->SetScale(0);
  TweenScale(*mainPanel, 1, kAnimationSeconds).SetEase(Ease::OutBack).Unscaled();
}

void BaseBox::Close() {
  // Hiding the box runs OnCloseBox, which may open another box. Popping after that would take the
  // new box off the stack instead of this one.
  PopStack();
  DoClose();
}

void BaseBox::ClickAndClose() {
  GameController::Instance()->musicManager->PlayClickSound();
  Close();
}

void BaseBox::CloseToPoint(Node& point) {
  PopStack();
  DoCloseToPoint(point);
}

void BaseBox::DoClose() {
  // This is what leads to HandleHidden, so an override of DoClose must still make the node
  // inactive for the close callbacks to run.
  GetNode().SetActive(false);
  LetPageTakePointer(true);
}

void BaseBox::HandleHidden() {
  // Emptied before the call, so the callback can set a new OnCloseBox for the next closing without
  // having it wiped.
  if (const Action onClose = std::exchange(OnCloseBox, nullptr)) onClose();
  const auto controller = BoxController::Instance();
  if (controller && controller->actionOnClosedOneBox) controller->actionOnClosedOneBox();
}

void BaseBox::DestroyBox() {
  // Cleared first, so that the box's hiding as it is destroyed does not run it again.
  if (const Action onClose = std::exchange(OnCloseBox, nullptr)) onClose();
  GetNode().Destroy();
}

void BaseBox::ChangeLayerHandle(int& indexInStack) {
  // A box without its own overlay canvas is ordered among its siblings and leaves indexInStack as
  // it was.
  if (!isPopup) {
    if (contentPanel) GetNode().SetAsLastSibling();
    return;
  }
  if (!popupCanvas) return;
  // With indexInStack at 0, the first overlay box gets the base order and the next one the base
  // plus 40.
  popupCanvas->sorting.order = BoxController::BASE_INDEX_LAYER + indexInStack;
  popupCanvas->planeDistance = kPlaneDistance;
  if (OnChangeLayer) OnChangeLayer(popupCanvas->sorting.layer);
  indexInStack += kOrdersPerBox;
}

void BaseBox::InitBoxSave(bool saved, Action actionOpen) {
  isBoxSave = saved;
  actionOpenSaveBox = std::move(actionOpen);
}

void BaseBox::SaveBox() {
  const auto controller = BoxController::Instance();
  // iDPopup is empty until the first showing, so a box has to have been shown before it is saved
  // or removed under its name.
  if (controller && isBoxSave) controller->AddBoxSave(iDPopup, actionOpenSaveBox);
}

void BaseBox::RemoveSaveBox() {
  if (const auto controller = BoxController::Instance()) controller->RemoveBoxSave(iDPopup);
}

void BaseBox::PopStack() const {
  const auto controller = BoxController::Instance();
  // A box with isNotStack set did not join the stack, so a pop would take out another box's entry.
  if (controller && !isNotStack) controller->Remove();
}

void BaseBox::LetPageTakePointer(bool takesPointer) const {
  if (!isPopup && canvasGroupPanel) canvasGroupPanel->blocksRaycasts = takesPointer;
}

}  // namespace kestrum
