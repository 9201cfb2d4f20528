/*
 * Keeps the stack of shown boxes and, with it, their drawing order and what the back action
 * reaches. Boxes enter at the top, and Remove pops whatever is on top, so a box that leaves from
 * further down has to be raised first. Saved open actions live in a table of their own, which
 * outlasts scene loads and runs after each load or when back is pressed on an empty stack.
 * GetBoxAsync stands apart: it only delivers a box to its callbacks and does not stack it.
 */
#include "game/popups/box_controller.h"

#include <algorithm>

#include "engine/assets/resources.h"
#include "engine/host/input.h"
#include "engine/scene/scenes.h"
#include "engine/scene/template.h"

namespace kestrum {
namespace {

// Takes its arguments by value, since the routine outlives the call that starts it.
Routine LoadBox(Ref<BaseBox> box, BoxController::BoxAction onLoadedFirst,
                BoxController::BoxAction onLoaded, std::string path) {
  if (!box) {
    co_await NextFrame{};
    const TemplatePtr source = Resources::Load<Template>(path);
    Node* root = source ? &Instantiate(source) : nullptr;
    if (root) box = root->Get<BaseBox>();
    if (!box) {
      // Without this, a template that holds no box would leave its root behind in the scene.
      if (root) root->DestroyNow();
      Log::Error("\"{}\" holds no box; register one under that path", path);
      co_return;
    }
    if (onLoadedFirst) onLoadedFirst(*box);
  }
  if (onLoaded) onLoaded(*box);
}

}  // namespace

void BoxController::Created() {
  instance = this;
  GetNode().SetName("BoxController");
  Scenes::Loaded().Connect(this, [this](const std::string&) { OnSceneLoaded(); });
}

void BoxController::OnSceneLoaded() {
  CurrentScene();
  // Must come before the saved actions: they may stack new boxes, which a later clear would drop.
  boxStack.clear();
  OpenBoxSave();
}

void BoxController::AddNewBackObj(BaseBox& obj) {
  boxStack.emplace_back(obj);
  SettingOderLayerPopup();
}

void BoxController::Remove() {
  if (boxStack.empty()) return;
  boxStack.pop_back();
  // Runs before the renumbering, so boxes that the action opens are covered by the call below.
  if (boxStack.empty()) OnStackEmpty();
  SettingOderLayerPopup();
}

void BoxController::Raise(const BaseBox& box) {
  // Stable, so the other boxes keep their order: raising A in A, B, C gives B, C, A. A box that
  // has no entry changes nothing.
  std::ranges::stable_partition(boxStack, [&](Ref<BaseBox> other) { return other != &box; });
  SettingOderLayerPopup();
}

void BoxController::OnStackEmpty() const {
  // Calls a copy, so the action may replace or clear actionStackEmty while it runs.
  if (const Action action = actionStackEmty) action();
}

void BoxController::SettingOderLayerPopup() const {
  int index = 0;
  // A copy, since a box's OnChangeLayer may open or close another.
  for (const Ref<BaseBox> box : std::vector(boxStack)) {
    if (box) box->ChangeLayerHandle(index);
  }
}

bool BoxController::IsShowingPopup() const {
  return std::ranges::any_of(boxStack, [](Ref<BaseBox> box) { return box && box->isPopup; });
}

void BoxController::DebugStack() const {
  for (const Ref<BaseBox> box : boxStack) {
    if (box) Log::Info(" =============== {} ===============", box->GetNode().Name());
  }
}

void BoxController::PollKeys() {
  if (Input::KeyDown(Key::Space)) DebugStack();
}

void BoxController::ProcessBackBtn() {
  if (isLoadingShow || isLockEscape) return;
  if (boxStack.empty()) {
    if (!OpenBoxSave()) OnPressEscapeStackEmpty();
  } else if (const Ref<BaseBox> top = boxStack.back()) {
    top->Close();
  } else {
    // The top box died without leaving the stack. This press only drops its entry; the next one
    // reaches what lies beneath.
    Remove();
  }
}

void BoxController::OnPressEscapeStackEmpty() {
  if (const auto scene = CurrentScene()) scene->OnEscapeWhenStackBoxEmpty();
}

Ref<BaseScene> BoxController::CurrentScene() {
  // The reference turns false when its scene goes, so the search is repeated only then, or while
  // no scene has been found.
  if (!currentScene) currentScene = Scenes::FindActive<BaseScene>();
  return currentScene;
}

void BoxController::AddBoxSave(const std::string& idPopup, Action actionOpen) {
  const auto isSame = [&](const auto& saved) { return saved.first == idPopup; };
  if (std::ranges::none_of(lstActionSaveBox, isSame)) {
    lstActionSaveBox.emplace_back(idPopup, std::move(actionOpen));
  }
}

void BoxController::RemoveBoxSave(const std::string& idPopup) {
  std::erase_if(lstActionSaveBox, [&](const auto& saved) { return saved.first == idPopup; });
}

bool BoxController::OpenBoxSave() const {
  bool opened = false;
  // A copy, since a box may take itself off the table as it opens.
  for (const auto& [id, open] : std::vector(lstActionSaveBox)) {
    // An empty action does not count as opened, so the back action can still go on to the scene.
    if (!open) continue;
    open();
    opened = true;
  }
  return opened;
}

void BoxController::GetBoxAsync(Ref<BaseBox> box, BoxAction OnLoadedFirst, BoxAction OnLoaded,
                                std::string resourcePath) {
  StartRoutine(
      LoadBox(box, std::move(OnLoadedFirst), std::move(OnLoaded), std::move(resourcePath)));
}

}  // namespace kestrum
