/*
 * Checks the service registry and the message routing that is reached through GameUtils. Services
 * are registered by type as shared or transient and then resolved, while handlers append to a
 * string that shows which of them a message reached. The fixture runs the application's start hook
 * before each test. Scene loads show what outlives a scene, and the log shows what becomes of
 * failures.
 */
#include "engine/scene/scenes.h"
#include "game/framework/application_start.h"
#include "game/framework/game_event.h"
#include "game/framework/game_utils.h"
#include "support/game_test.h"

namespace kestrum {

struct Scoreboard {
  virtual ~Scoreboard() = default;
  int score = 7;
};

namespace {

using testing::ElementsAre;

struct PlainBoard : Scoreboard {};
// A service that is also a component, so it needs a node to live on and can be destroyed from
// outside the registry.
struct SceneBoard : Component, Scoreboard {};

class ServicesTest : public GameTest {
 protected:
  ServicesTest() { ApplicationStart::OnStartBeforeSceneLoad(); }

  // The handler captures this and is tied to the application, not to a scene or node.
  Handler<int> Noting(char mark) {
    return {Application::Current(), [this, mark](int) { heard += mark; }};
  }

  ServiceFactory& services = ServiceFactory::Instance();
  std::string heard;
};

TEST_F(ServicesTest, SingletonsAreSharedAndTransientsAreNot) {
  EXPECT_FALSE(services.Resolve<Scoreboard>());
  services.RegisterTransient<Scoreboard, PlainBoard>();
  EXPECT_NE(services.Resolve<Scoreboard>(true), services.Resolve<Scoreboard>(true));

  // The new registration replaces the transient one. Passing true asks only for a singleton that
  // already exists, so the answer is empty until a plain Resolve creates it.
  services.RegisterSingleton<Scoreboard, PlainBoard>();
  EXPECT_FALSE(services.Resolve<Scoreboard>(true));
  const auto shared = services.Resolve<Scoreboard>();
  EXPECT_TRUE(shared);
  EXPECT_EQ(services.Resolve<Scoreboard>(true), shared);

  const auto given = std::make_shared<PlainBoard>();
  services.RegisterSingleton(given);
  EXPECT_EQ(services.Resolve<PlainBoard>(), given);
}

TEST_F(ServicesTest, AComponentGetsANodeAndIsNotHandedOutOnceDestroyed) {
  services.RegisterSingleton<Scoreboard, SceneBoard>();
  EXPECT_EQ(services.Resolve<Scoreboard>()->score, 7);
  Node& node = Scenes::FindActive<SceneBoard>()->GetNode();
  // The node is named after the type asked for, not after SceneBoard, which implements it.
  EXPECT_EQ(node.Name(), "Scoreboard (singleton)");
  node.DestroyNow();
  EXPECT_FALSE(services.Resolve<Scoreboard>(true));
}

TEST_F(ServicesTest, TheEndOfASceneLeavesOnlyAnEmptyRouter) {
  Scenes::Register("Empty", [] {});
  Scenes::Load("Empty");
  Step();
  services.RegisterSingleton(std::make_shared<PlainBoard>());
  const auto router = services.Resolve<MessageRouter>();
  GameUtils::AddHandler(Noting('a'));

  Scenes::Load("Empty");
  Step();
  // The router is the same object as before, but its handlers went with the scene, so this message
  // reaches nobody.
  GameUtils::RaiseMessage(1);
  EXPECT_EQ(heard, "");
  EXPECT_EQ(services.Resolve<MessageRouter>(), router);
  EXPECT_FALSE(services.Resolve<PlainBoard>());
}

TEST_F(ServicesTest, AMessageReachesTheHandlersOfItsExactType) {
  GameUtils::AddHandler(Handler<Scoreboard>(Application::Current(), [&](auto&) { heard += 'x'; }));
  GameUtils::AddHandler(Handler<SceneBoard>(
      Application::Current(), [&](auto& board) { heard += std::to_string(board.score); }));
  const SceneBoard board;
  // The message is passed as a Scoreboard but is a SceneBoard, and the type of the object decides:
  // the SceneBoard handler writes 7 and the base handler stays silent. The message after it has no
  // handler and passes without effect.
  GameUtils::RaiseMessage<Scoreboard>(board);
  GameUtils::RaiseMessage(GameEvent::OnIAPSucsses());
  EXPECT_EQ(heard, "7");
}

// Adding late twice counts once. The first raise still calls it although the handler before it has
// just removed it, and the second raise does not, which leaves one a.
TEST_F(ServicesTest, AHandlerIsAddedOnceAndRemovedOnlyAfterTheRaise) {
  const Handler<int> late = Noting('a');
  GameUtils::AddHandler(
      Handler<int>(Application::Current(), [&](int) { GameUtils::RemoveHandler(late); }));
  GameUtils::AddHandler(late);
  GameUtils::AddHandler(late);
  GameUtils::RaiseMessage(1);
  GameUtils::RaiseMessage(2);
  EXPECT_EQ(heard, "a");
}

// An exception is logged and does not reach the raiser, but the handlers after it miss that
// message. The a therefore comes from the second raise, once the failing handler is gone.
TEST_F(ServicesTest, AFailingHandlerEndsOnlyThatRaise) {
  const Handler<int> failing(Application::Current(), [](int) { throw std::runtime_error("no"); });
  GameUtils::AddHandler(failing);
  GameUtils::AddHandler(Noting('a'));
  GameUtils::RaiseMessage(1);
  GameUtils::RemoveHandler(failing);
  GameUtils::RaiseMessage(2);
  EXPECT_EQ(heard, "a");

  // Throwing an int covers failures that are not a std::exception and so have no message to log.
  GameUtils::AddHandler(Handler<double>(Application::Current(), [](double) { throw 0; }));
  GameUtils::RaiseMessage(0.5);
  EXPECT_THAT(Logged(LogLevel::Error),
              ElementsAre("Exception while raising message int: no",
                          "Exception while raising message double: an unknown failure"));
}

TEST_F(ServicesTest, MessagesFlowIntoAStreamUntilItIsCancelled) {
  const Subscription subscription = GameUtils::AsObservable<int>().Subscribe(
      Application::Current(), [&](int number) { heard += std::to_string(number); });
  GameUtils::RaiseMessage(1);
  subscription.Cancel();
  GameUtils::RaiseMessage(2);
  EXPECT_EQ(heard, "1");
}

}  // namespace

}  // namespace kestrum
