/*
 * Walks through a list of tutorial steps, with currentIDTut as the position that StartTut sets and
 * NextTut advances. CanShow guards each move, by default through the done mark that OnEndTut
 * stores.
 */
#include "game/puzzle/tutorial.h"

#include "engine/prefs/preference_store.h"

namespace kestrum {

void TutorialBase::Init(TutorialFunController& owner) {
  controller = owner;
  SetNameTut();
}

bool TutorialBase::IsCanShowTut() { return Prefs().GetInt(DoneKey()) == 0; }

void TutorialBase::OnEndTut() { Prefs().SetInt(DoneKey(), 1); }

void TutorialFunController::Init() {
  currentIDTut = 0;
  for (const Ref<TutorialBase> step : tutorials) step->Init(*this);
}

void TutorialFunController::StartTut() {
  for (int index = 0; index < std::ssize(tutorials); ++index) {
    if (!CanShow(index)) continue;
    tutorials[index]->StartTut();
    currentIDTut = index;
    return;
  }
}

void TutorialFunController::NextTut() {
  if (!CanShow(currentIDTut) || !tutorials[currentIDTut]->IsCanEndTut()) return;
  tutorials[currentIDTut]->OnEndTut();
  ++currentIDTut;
  // The index may now be one past the last step, which CanShow rejects. A next step that may not
  // be shown is not skipped: the walk stops there.
  if (CanShow(currentIDTut)) tutorials[currentIDTut]->StartTut();
}

bool TutorialFunController::CanShow(int index) const {
  return index >= 0 && index < std::ssize(tutorials) && tutorials[index]->IsCanShowTut();
}

}  // namespace kestrum
