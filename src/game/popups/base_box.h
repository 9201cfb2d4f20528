#pragma once

#include <string>

#include "engine/core/signal.h"
#include "engine/ui/canvas.h"

namespace kestrum {

// A popup on the scene's stack. It is shown for as long as its node is active. A derived class has
// a static Setup that makes it (see MakeOnce), an Init that wires its buttons once, and an
// InitState that refreshes it for each opening.
//
// In a scene without a BoxController a box still shows and closes, in its template's drawing order.
class BaseBox : public Component {
 public:
  // Does nothing while the box is shown.
  virtual void Show();
  // The same, but a box that is shown beneath others comes to the top of the stack.
  void ShowOnTop();
  // Pops the top of the stack, whichever box that is, and hides this one.
  virtual void Close();
  // For a close button.
  void ClickAndClose();
  virtual void CloseToPoint(Node& point);
  // Runs OnCloseBox without clearing it, and leaves the stack alone.
  void DestroyBox();
  virtual bool IsActive() { return true; }

  // The name of the box's class, from its first showing on.
  const std::string& GetIDPopup() const { return iDPopup; }

  // One step of the stack's re-sort; an overlay box moves `indexInStack` past the orders it takes.
  void ChangeLayerHandle(int& indexInStack);

  // A saved box is opened again by the controller when a scene has loaded.
  void InitBoxSave(bool saved, Action actionOpen);
  template <class T>
  Ref<T> SetupBase(bool isSaveBox = false, Action actionOpenBoxSave = nullptr) {
    InitBoxSave(isSaveBox, std::move(actionOpenBoxSave));
    return nullptr;
  }
  virtual void SaveBox();
  virtual void RemoveSaveBox();

  // What the appear animation scales.
  Ref<Node> mainPanel;
  // Set on a box that lies in the scene's canvas; each re-sort moves it in front of its siblings.
  Ref<Node> contentPanel;
  bool isNotStack = false;
  // The box has an overlay canvas of its own, whose order the stack decides.
  bool isPopup = false;
  bool isAnim = true;
  Ref<Canvas> popupCanvas;
  // The page under a box that is no overlay; the pointer passes through it while the box shows.
  Ref<CanvasGroup> canvasGroupPanel;
  bool isBoxSave = false;

  // Runs once, the next time that the box is hidden, even if that is by the end of its scene.
  Action OnCloseBox;
  std::function<void(SortingLayer)> OnChangeLayer;

 protected:
  BaseBox() = default;

  // Takes the place of Created.
  virtual void OnAwake() {}
  // At the end of every HandleShown.
  virtual void OnStart() {}
  // Take the places of Enabled and Disabled.
  virtual void HandleShown();
  virtual void HandleHidden();

  virtual void SetIDPopup();
  virtual void DoAppear();
  virtual void DoClose();
  virtual void DoCloseToPoint(Node& /*point*/) { BaseBox::DoClose(); }

  static constexpr float kAnimationSeconds = 0.5f;

  std::string iDPopup;
  Action actionOpenSaveBox;

 private:
  void Created() final;
  void Enabled() final { HandleShown(); }
  void Disabled() final { HandleHidden(); }

  void PopStack() const;
  void LetPageTakePointer(bool takesPointer) const;
};

}  // namespace kestrum
