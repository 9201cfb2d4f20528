#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/popups/base_box.h"
#include "game/popups/base_scene.h"

namespace kestrum {

// A scene's stack of shown boxes, which decides their drawing order. It owns none of them.
class BoxController : public Component {
 public:
  using BoxAction = std::function<void(BaseBox&)>;

  // The drawing order of the lowest overlay box.
  static constexpr int BASE_INDEX_LAYER = 20;

  // False in a scene that has none.
  static Ref<BoxController> Instance() { return instance; }

  void AddNewBackObj(BaseBox& obj);
  // Pops the top entry, if there is one.
  void Remove();
  // Moves the box's entry, if it has one, to the top.
  void Raise(const BaseBox& box);
  // Counts only overlay boxes.
  bool IsShowingPopup() const;
  bool IsEmptyStackBox() const { return boxStack.empty(); }
  void DebugStack() const;

  // Closes the top box; without one it opens the saved boxes or, failing that, tells the scene.
  // No key is bound to it.
  virtual void ProcessBackBtn();

  // Of two actions under one id the first is kept.
  void AddBoxSave(const std::string& idPopup, Action actionOpen);
  void RemoveBoxSave(const std::string& idPopup);

  // Calls OnLoaded with `box` at once if that lives. Otherwise makes a box from `resourcePath` in a
  // later frame and calls OnLoadedFirst, then OnLoaded.
  void GetBoxAsync(Ref<BaseBox> box, BoxAction OnLoadedFirst, BoxAction OnLoaded,
                   std::string resourcePath);

  // Each blocks ProcessBackBtn.
  bool isLoadingShow = true;
  bool isLockEscape = false;

  Action actionStackEmty;
  Action actionOnClosedOneBox;

 protected:
  virtual void PollKeys();
  virtual void OnPressEscapeStackEmpty();

 private:
  void Created() override;
  void Update() override { PollKeys(); }

  void OnSceneLoaded();
  void OnStackEmpty() const;
  void SettingOderLayerPopup() const;
  // True when an action ran. The actions stay saved.
  bool OpenBoxSave() const;
  Ref<BaseScene> CurrentScene();

  static inline Ref<BoxController> instance;

  Ref<BaseScene> currentScene;
  // From the bottom up. An entry may outlive its box.
  std::vector<Ref<BaseBox>> boxStack;
  std::vector<std::pair<std::string, Action>> lstActionSaveBox;
};

}  // namespace kestrum
