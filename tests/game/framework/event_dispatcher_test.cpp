/*
 * Checks the order, removal and lifetime rules of the event bus by posting one event and reading
 * what its listeners wrote down. An Ear appends a letter or the payload text to its own string,
 * which makes that string the record of calls. The tests share one bus, created when first asked
 * for.
 */
#include "game/framework/event_dispatcher.h"

#include "engine/scene/scenes.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;

constexpr EventID kEvent = EventID::CHANGE_COIN;

struct Ear : Object {
  void A() { heard += 'a'; }
  void B() { heard += 'b'; }
  void Hear(const EventPayload& payload) { heard += std::any_cast<std::string>(payload); }

  std::string heard;
};

class EventDispatcherTest : public GameTest {
 protected:
  static EventDispatcher& Bus() { return *EventDispatcher::Instance(); }

  Ear ear;
};

// The first post writes a1ab to ear. The removal then takes the later of its two equal A entries,
// so the second post writes a2b; taking the earlier one would give 2ab.
TEST_F(EventDispatcherTest, CallsInOrderAndRemovesOnlyTheLastEqualListener) {
  Ear other;
  Bus().RegisterListener(kEvent, &ear, &Ear::A);
  Bus().RegisterListener(kEvent, &ear, &Ear::Hear);
  EventDispatcherExtension::RegisterListener(&ear, kEvent, &Ear::A);
  Bus().RegisterListener(kEvent, &ear, &Ear::B);
  Bus().RegisterListener(kEvent, &other, &Ear::A);
  Bus().PostEvent(kEvent, std::string("1"));
  EventDispatcherExtension::RemoveListener(&ear, kEvent, &Ear::A);
  Bus().PostEvent(kEvent, std::string("2"));
  EXPECT_EQ(ear.heard, "a1aba2b");
  EXPECT_EQ(other.heard, "aa");
}

TEST_F(EventDispatcherTest, ChangesDuringAPostWaitForTheNextButTheDeadAreSkipped) {
  auto doomed = std::make_unique<Ear>();
  // The running post keeps to the listeners it began with: A still runs once although removed
  // here, and B waits for the next post. The second post registers one more B, which has to wait
  // again, so a single b follows.
  Bus().RegisterListener(kEvent, ear, [&](const EventPayload&) {
    Bus().RemoveListener(kEvent, &ear, &Ear::A);
    Bus().RegisterListener(kEvent, &ear, &Ear::B);
    doomed.reset();
  });
  Bus().RegisterListener(kEvent, doomed.get(), &Ear::A);
  Bus().RegisterListener(kEvent, &ear, &Ear::A);
  Bus().PostEvent(kEvent);
  Bus().PostEvent(kEvent);
  EXPECT_EQ(ear.heard, "ab");
}

TEST_F(EventDispatcherTest, AFailureEndsThePostAndReachesThePoster) {
  Bus().RegisterListener(kEvent, &ear, &Ear::Hear);
  Bus().RegisterListener(kEvent, &ear, &Ear::A);
  // Without a payload the any_cast in Hear throws, and A, registered after it, is not reached.
  EXPECT_THROW(Bus().PostEvent(kEvent), std::bad_any_cast);
  EXPECT_EQ(ear.heard, "");
}

TEST_F(EventDispatcherTest, LogsWhatReachesNobody) {
  Bus().RemoveListener(static_cast<EventID>(50), &ear, &Ear::A);
  Bus().RegisterListener(kEvent, &ear, &Ear::A);
  Bus().RemoveListener(kEvent, &ear, &Ear::A);
  // The removal left the key with an empty list. This post reports that and drops the key, so the
  // next one finds none.
  Bus().PostEvent(kEvent);
  Bus().PostEvent(kEvent);
  EXPECT_EQ(Bus().GetNode().Name(), "Singleton - EventDispatcher");
  EXPECT_THAT(Logged(), ElementsAre("RemoveListener, not found key : 50",
                                    "PostEvent CHANGE_COINbut no listener remain, Remove this key",
                                    "No listeners for this event : CHANGE_COIN"));
}

TEST_F(EventDispatcherTest, ASecondBusEndsWithTheFrameAndTheFirstWithItsScene) {
  Scenes::Register("Empty", [] {});
  Scenes::Load("Empty");
  Step();
  Bus().RegisterListener(kEvent, &ear, &Ear::A);
  const Ref<EventDispatcher> second = Node::Create("Second").Add<EventDispatcher>();
  Step();
  EXPECT_FALSE(second);
  EXPECT_THAT(Logged(), testing::Contains("An instance of EventDispatcher already exist : "
                                          "Singleton - EventDispatcher So destroy this instance : "
                                          "Second"));
  Bus().PostEvent(kEvent);

  Scenes::Load("Empty");
  Step();
  EXPECT_FALSE(EventDispatcher::HasInstance());
  // This creates a new bus that has no listeners, so heard keeps its single a.
  Bus().PostEvent(kEvent);
  EXPECT_EQ(ear.heard, "a");
}

}  // namespace

}  // namespace kestrum
