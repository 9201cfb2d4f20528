// The game's references die under it all the time; these tests show that it is safe.

#include "engine/core/main_thread.h"
#include "engine/scene/scenes.h"
#include "engine/time/time.h"
#include "engine/tweens/node_tweens.h"
#include "engine/ui/scene_fade.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Calls = std::vector<std::string>;

// Outlives the game, whose last hooks still write to it.
struct Record {
  Calls calls;
};

// Record stands first among the bases, so it is built before GameTest and destroyed after it. In
// the other order, a probe that ends with the game would write to a dead vector.
class Lifetime : public Record, public GameTest {};

// Writes "node.hook" into a shared list for each lifecycle hook and then runs the action that a
// test has filed under the hook's name. The entry comes first, so it is there even if the action
// throws or destroys the node.
class Probe : public Component {
 public:
  explicit Probe(Calls& record) : calls(record) {}

  // Runs inside the hook of that name.
  std::map<std::string, Action> during;

 private:
  void Note(const std::string& hook) {
    calls.push_back(GetNode().Name() + '.' + hook);
    if (during.contains(hook)) during[hook]();
  }
  void Created() override { Note("Created"); }
  void Enabled() override { Note("Enabled"); }
  void Started() override { Note("Started"); }
  void Update() override { Note("Update"); }
  void Disabled() override { Note("Disabled"); }
  void Destroyed() override { Note("Destroyed"); }

  Calls& calls;
};

// Lets one frame pass, acts, and then counts the frames it lives through. If the action ends the
// owner, the code still runs on to the next co_await, so one count is allowed. If the action
// throws, the count stays at 0. `steps` is a reference and has to outlive the routine.
Routine ActThenCount(Action act, int& steps) {
  co_await NextFrame();
  act();
  for (;;) {
    ++steps;
    co_await NextFrame();
  }
}

TEST_F(Lifetime, ADeadRefIsFalseThrowsAndNeverComesBack) {
  const Ref<Node> node = Node::Create("a");
  const Ref<Component> component = node->AddChild("b").Add<Component>();
  node->Destroy();
  // Destroy waits for the frame to end, so the node can still be used here; DestroyNow does not
  // wait.
  EXPECT_TRUE(node);
  Step();
  // If a new node moves into the freed slot, the old reference must stay dead rather than point to
  // the newcomer.
  for (int i = 0; i < 8; ++i) Node::Create("takes the slot");
  EXPECT_FALSE(node);
  EXPECT_FALSE(component);
  EXPECT_THROW(node->Name(), DeadReference);
}

TEST_F(Lifetime, HooksWaitForTheWholeTemplateAndRunInOrder) {
  Node& root = Instantiate(MakeTemplate("a", [&](Node& node) {
    node.Add<Probe>(calls);
    node.AddChild("b").Add<Probe>(calls).GetNode().SetActive(false);
    calls.emplace_back("built");
  }));
  Step();
  root.DestroyNow();
  // Both nodes are created before the first one is enabled. The inactive b gets no Enabled,
  // Started or Update, and therefore no Disabled either, but it is still told of its destruction,
  // after its parent.
  EXPECT_THAT(calls, ElementsAre("built", "a.Created", "b.Created", "a.Enabled", "a.Started",
                                 "a.Update", "a.Disabled", "a.Destroyed", "b.Destroyed"));
}

TEST_F(Lifetime, ANodeMayEndItselfFromInsideAnyCallback) {
  Scenes::Register("Empty", [] {});
  Scenes::Load("Empty");
  Step();
  const std::pair<std::string, std::function<void(Node&)>> endings[] = {
      {"destroy now", [](Node& node) { node.DestroyNow(); }},
      {"destroy parent", [](Node& node) { node.Parent()->DestroyNow(); }},
      {"destroy", [](Node& node) { node.Destroy(); }},
      {"deactivate", [](Node& node) { node.SetActive(false); }},
      {"unload", [](Node&) { Scenes::Load("Empty"); }}};
  for (const auto& [name, ending] : endings) {
    // Pairs the five endings with four kinds of caller, twenty rounds in all, each on a fresh node
    // under a fresh parent.
    for (const std::string from : {"hook", "listener", "routine", "tween"}) {
      SCOPED_TRACE(name + " from a " + from);
      calls.clear();
      int steps = 0;
      Node& node = Node::Create("parent").AddChild("n");
      Probe& probe = node.Add<Probe>(calls);
      const Action act = [&, end = ending] {
        end(node);
        // Reads the probe after its node may have been destroyed: an object has to stay in memory
        // until the callback that ended it has returned.
        calls.push_back(probe.GetNode().Name() + " is still readable");
      };
      Signal<> signal;
      if (from == "hook") probe.during["Update"] = act;
      if (from == "listener") signal.Connect(probe, act);
      // Shorter than a frame, so the tween completes in the first one.
      if (from == "tween") TweenScale(node, 2, 0.01f).OnComplete(probe, act);
      probe.StartRoutine(ActThenCount(
          from == "routine" ? act : [] {}, steps));
      signal.Emit();
      Step(0.1);
      // Step(0.1) covers several frames, so a routine that outlived its node would count past 1.
      EXPECT_LE(steps, 1);
      EXPECT_EQ(std::ranges::count(calls, "n is still readable"), 1);
      EXPECT_EQ(std::ranges::count(calls, "n.Disabled"), 1);
      // A deactivated node still exists at this point. The scene change below removes it while the
      // locals that its probe and routine refer to are still there.
      EXPECT_EQ(std::ranges::count(calls, "n.Destroyed"), name == "deactivate" ? 0 : 1);
      Scenes::Load("Empty");
      Step();
    }
  }
}

TEST_F(Lifetime, ASceneEndsAsOneAndSparesWhatIsKept) {
  Ref<Node> kept;
  Ref<Node> madeWhileEnding;
  Scenes::Register("Second", [] {});
  Scenes::Register("First", [&] {
    const Ref<Node> earlier = Node::Create("earlier");
    kept = Node::Create("kept");
    kept->KeepAcrossScenes();
    Probe& later = Node::Create("later").Add<Probe>(calls);
    // Destroys the node while the scene is already ending it; the list below must still show each
    // hook once.
    later.during["Disabled"] = [&later] { later.GetNode().DestroyNow(); };
    // `earlier` was created first, yet its name must still be readable here, which fails if nodes
    // are freed one by one as the scene ends. The node made here must survive the unloading.
    later.during["Destroyed"] = [&, earlier] { madeWhileEnding = Node::Create(earlier->Name()); };
  });
  Scenes::Load("First");
  Step();
  calls.clear();
  Scenes::Unloaded().Connect(kept, [&](const std::string& name) { calls.push_back("-" + name); });
  Scenes::Loaded().Connect(kept, [&](const std::string& name) { calls.push_back("+" + name); });

  const auto load = Scenes::LoadAsync("Second");
  Step();
  EXPECT_FLOAT_EQ(load->progress, 0.9f);
  EXPECT_FALSE(load->isDone);
  Step();
  EXPECT_TRUE(load->isDone);
  // Two frames passed but `later` was updated once: in the second frame the scene goes before its
  // nodes are updated again. "-First" follows the last hook of the old scene.
  EXPECT_THAT(
      calls, ElementsAre("later.Update", "later.Disabled", "later.Destroyed", "-First", "+Second"));
  EXPECT_TRUE(kept && madeWhileEnding);
}

TEST_F(Lifetime, AFadeIgnoresRequestsUntilItHasUncoveredTheNewScene) {
  for (const char* name : {"A", "B"}) Scenes::Register(name, [] {});
  Time::SetScale(0);
  SceneFade::To("A", kBlack, 2);
  Step(0.45);
  SceneFade::To("B", kBlack, 2);
  // After 0.45 s the screen is still being covered and no scene has been loaded. If this request
  // or the next one were taken up, B would be the current scene at the end.
  EXPECT_EQ(Scenes::Current(), "");
  Step(0.45);
  SceneFade::To("B", kBlack, 2);
  Step(2);
  EXPECT_EQ(Scenes::Current(), "A");
  EXPECT_FALSE(SceneFade::IsFading());
}

TEST_F(Lifetime, AListenerListMayChangeWhileItIsCalled) {
  auto mortal = std::make_unique<Object>();
  auto signal = std::make_unique<Signal<>>();
  const auto note = [&](const char* name) { return [this, name] { calls.emplace_back(name); }; };
  // Declared ahead of its connection, because the first listener refers to it.
  Connection removed{};
  Connection first = signal->Connect(Application::Current(), [&] {
    signal->Disconnect(first);
    signal->Disconnect(removed);
    mortal.reset();
    signal->Connect(Application::Current(), note("added"));
  });
  removed = signal->Connect(Application::Current(), note("removed"));
  signal->Connect(*mortal, note("orphaned"));
  signal->Connect(Application::Current(), note("kept"));
  signal->Emit();
  // Of the listeners behind the first, one is disconnected and one has lost its owner before its
  // turn. The one added during the call has to wait for the next Emit.
  EXPECT_THAT(calls, ElementsAre("kept"));

  signal->Connect(Application::Current(), [&] { signal.reset(); });
  signal->Connect(Application::Current(), note("after the end"));
  signal->Emit();
  // The second Emit calls "kept" and "added", then a listener destroys the signal itself. The call
  // must end there, without touching the listener that follows.
  EXPECT_THAT(calls, ElementsAre("kept", "kept", "added"));
}

TEST_F(Lifetime, AFailureIsLoggedAndTheFrameGoesOn) {
  int steps = 0;
  const Action fail = [] { Ref<Node>()->Name(); };
  Probe& failing = Node::Create("failing").Add<Probe>(calls);
  Node::Create("sound").Add<Probe>(calls);
  failing.during["Update"] = fail;
  failing.StartRoutine(ActThenCount(fail, steps));
  CallAfter(failing, 0, fail);
  Step();
  // This node was created after the failing one, so its update shows that the exception did not
  // end the round.
  EXPECT_EQ(calls.back(), "sound.Update");
  EXPECT_THAT(TakeExceptions(),
              ElementsAre(HasSubstr("Probe on failing"), HasSubstr("routine"), HasSubstr("tween")));
}

TEST_F(Lifetime, AResultFromAnotherThreadReachesOnlyALivingOwner) {
  std::vector<int> results;
  Node& living = Node::Create("living");
  Node& doomed = Node::Create("doomed");
  const auto keep = [&](int value) { results.push_back(value); };
  RunInBackground(
      living, kLocalPatience, [](const std::stop_token&) { return 1; }, keep);
  RunInBackground(
      doomed, kLocalPatience, [](const std::stop_token&) { return 2; }, keep);
  doomed.DestroyNow();
  // Results are handed over during a frame, so the list is empty here even if a thread has already
  // finished.
  EXPECT_THAT(results, IsEmpty());
  Step();
  EXPECT_THAT(results, ElementsAre(1));
}

TEST_F(Lifetime, ClassWideStateEndsWithTheApplication) {
  // The variable is static and outlives the application, but its value belongs to the running one
  // and starts again at 0 after a restart.
  static AppLocal<int> counter;
  *counter = 5;
  Time::SetScale(0);
  const Ref<Node> kept = Node::Create("kept");
  kept->KeepAcrossScenes();
  Restart();
  EXPECT_EQ(*counter, 0);
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace kestrum
