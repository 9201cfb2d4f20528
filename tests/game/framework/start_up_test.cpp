/*
 * Checks what the game's start sets up and which objects live on when the scene changes.
 * Singletons write to the log when they awake, so the log tells which instance was accepted.
 */
#include "engine/host/haptics.h"
#include "engine/prefs/preference_store.h"
#include "engine/scene/scenes.h"
#include "game/framework/game_controller.h"
#include "game/framework/singleton.h"
#include "game/profile/data_contain.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

class StartUpTest : public GameTest {
 protected:
  void ChangeScene() {
    Scenes::Register("Empty", [] {});
    Scenes::Load("Empty");
    // The step lets the requested load happen, so the old scene's objects are gone when this
    // returns.
    Step();
  }
};

struct Manager : Singleton<Manager> {
  void OnAwake() override { Log::Info("awake on {}", GetNode().Name()); }
};

TEST_F(StartUpTest, TheHubAppliesTheSettingsAndOutlastsItsScene) {
  // Has to be stored before Launch, because the settings are applied during the start.
  Prefs().SetInt("ONOFF_VIBRATION", 0);
  Launch();
  Haptics::Play(Impact::Heavy);
  EXPECT_TRUE(host.impacts.empty());
  EXPECT_EQ(Application::Current().targetFrameRate, 60);
  EXPECT_THAT(Logged(), testing::Contains("AAAAAAAAAAAAAAAAAA"));

  ChangeScene();
  const GiftDatabase& gifts = GameController::Instance()->dataContain->giftDatabase;
  for (int kind = 0; kind <= static_cast<int>(GiftType::Hint_Booster); ++kind) {
    EXPECT_TRUE(gifts.GetIconItem(static_cast<GiftType>(kind))) << kind;
  }
}

TEST_F(StartUpTest, TheFirstSingletonWinsUntilItIsDestroyed) {
  Node::Create("First").Add<Manager>();
  const Ref<Node> second = Node::Create("Second");
  second->Add<Manager>();
  // The rejected singleton takes its whole node with it, at once and without awaking. A new one is
  // accepted only after the first is destroyed.
  EXPECT_FALSE(second);

  Manager::Instance()->GetNode().DestroyNow();
  Node::Create("Third").Add<Manager>();
  EXPECT_THAT(Logged(), testing::ElementsAre("awake on First", "awake on Third"));
}

TEST_F(StartUpTest, OnlyASingletonOnARootIsKeptAcrossScenes) {
  ChangeScene();
  // On a child node the singleton goes with its parent's scene; on a root it is kept.
  Node::Create("Parent").AddChild("Child").Add<Manager>();
  ChangeScene();
  EXPECT_FALSE(Manager::Instance());

  Node::Create("Root").Add<Manager>();
  ChangeScene();
  EXPECT_TRUE(Manager::Instance());
}

}  // namespace

}  // namespace kestrum
