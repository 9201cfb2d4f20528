#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace kestrum {

class TutorialFunController;

enum class TypeTutorial { hard, soft, direct };

// One step of a tutorial. It may be shown until it has marked itself done in the preferences.
class TutorialBase : public Component {
 public:
  virtual void Init(TutorialFunController& owner);
  virtual void SetNameTut() = 0;
  virtual bool IsCanShowTut();
  virtual void StartTut() = 0;
  virtual bool IsCanEndTut() = 0;
  // Marks the step done.
  virtual void OnEndTut();
  virtual void OnUpdate() {}

  // Part of its preference key.
  std::string nameTut;
  Ref<TutorialFunController> controller;

  // Not used.
  TypeTutorial typeTut = TypeTutorial::hard;
  Ref<Node> handTut;

 private:
  void Update() final { OnUpdate(); }

  std::string DoneKey() const { return "is_done_tut" + nameTut; }
};

// Takes the player through its steps, in order.
class TutorialFunController : public Component {
 public:
  virtual void Init();
  // Starts the first step that may be shown.
  void StartTut();
  // Ends the current step, if it may end, and starts the one after it, if that may be shown.
  void NextTut();

  std::vector<Ref<TutorialBase>> tutorials;
  int currentIDTut = 0;

  // Not used.
  virtual void OnBirdReady() {}

 private:
  bool CanShow(int index) const;
};

}  // namespace kestrum
