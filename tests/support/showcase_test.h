#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/framework/scene_name.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"

namespace kestrum {

// The real game with its developer menu, for what only that menu opens.
class ShowcaseTest : public GameTest {
 protected:
  static constexpr double kAppearSeconds = 0.6;

  // The current level is 1 in the play scene, and 4 at home.
  void LaunchInto(std::string_view scene) {
    line.settings.showcase = true;
    // Level 1 would start the tutorial.
    UseProfile::SetLevelEggChest(2);
    UseProfile::SetCurrentLevel(scene == SceneName::HOME_SCENE ? 4 : 1);
    Launch();
    AwaitScene(scene);
  }

  // Each waits for the popup that it may bring up.
  void Click(std::string_view path) {
    Tap(path);
    Step(kAppearSeconds);
  }
  void Click(std::string_view popup, std::string_view button) {
    Tap(Inside(popup, button));
    Step(kAppearSeconds);
  }
  void Open(const std::string& entry) {
    Tap("Showcase");
    Click("Open" + entry);
  }
  void SitThroughAd() {
    StepUntil([] { return IsShown("AdClose") && !IsShown("AdWait"); }, 40);
    Click("AdClose");
  }

  static Node& Inside(std::string_view popup, std::string_view name) {
    if (Node* found = Shown(popup).Find(name)) return *found;
    throw std::runtime_error(fmt::format("{} has no {}", popup, name));
  }
  // How many children of `row` show the sprite named `sprite`.
  static int CountShowing(std::string_view row, std::string_view sprite) {
    return static_cast<int>(std::ranges::count_if(Shown(row).Children(), [&](const Node& one) {
      const auto* image = one.Get<Image>();
      return image && image->sprite && image->sprite->name == sprite;
    }));
  }
  // Of the heart popup.
  static int FullHearts() { return CountShowing("Hearts", "heart_full"); }
  static bool Answers(std::string_view button) { return Shown<Button>(button).IsInteractable(); }
  // Whether that text shows on the node or below it.
  static bool Says(const Node& node, std::string_view wanted) {
    const auto* text = node.Get<Text>();
    if (text && node.IsActive() && text->text == wanted) return true;
    return std::ranges::any_of(node.Children(), [&](const Node& one) { return Says(one, wanted); });
  }
};

}  // namespace kestrum
