/*
 * Checks what streams hand to a subscriber, in which order, and when they stop. A test builds a
 * source such as a subject, a timer or a broker message, subscribes through Watch, and compares
 * the recorded texts. Subscriptions belong to the fixture's owner, so they end with it. Nothing
 * timed happens until Step moves the clock.
 */
#include "engine/streams/message_broker.h"
#include "engine/streams/reactive_value.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using Events = std::vector<std::string>;

class StreamTest : public GameTest {
 protected:
  // Notes each value, "done", and the text of a failure.
  Subscription Watch(const Stream<int>& stream, Events& events) {
    // The callbacks keep a reference to events, so the vector must outlive the subscription.
    return stream.Subscribe(
        *owner, [&](int value) { events.push_back(std::to_string(value)); },
        [&](const Failure& failure) {
          events.push_back(FailureAs<TimeoutError>(failure)
                               ? "time-out"
                               : FailureAs<std::exception>(failure)->what());
        },
        [&] { events.push_back("done"); });
  }

  // Optional so that a test can end the owner, and its subscriptions with it, before the fixture
  // goes.
  std::optional<Object> owner{std::in_place};
  Events seen;
  Events late;
};

TEST_F(StreamTest, EachKindOfSubjectKeepsWhatItShouldForALateSubscriber) {
  const auto play = [&](const auto& subject) {
    seen.clear();
    late.clear();
    Watch(subject, seen);
    subject.Next(1);
    // Resolve delivers 2 and then ends the subject, so the 3 and the failure after it must leave
    // no trace.
    subject.Resolve(2);
    subject.Next(3);
    subject.Fail(std::runtime_error("ignored"));
    Watch(subject, late);
    return std::vector{seen, late};
  };
  EXPECT_THAT(play(Subject<int>()), ElementsAre(Events{"1", "2", "done"}, Events{"done"}));
  EXPECT_THAT(play(ResultSubject<int>()), ElementsAre(Events{"2", "done"}, Events{"2", "done"}));
  EXPECT_THAT(play(ReplaySubject<int>()), testing::Each(Events{"1", "2", "done"}));
}

TEST_F(StreamTest, ASubscriberMayReplaceTheSubjectThatIsCallingIt) {
  ResultSubject<int> attempt;
  attempt.Subscribe(*owner, nullptr, [&](const Failure&) { attempt = {}; });
  Watch(attempt, seen);
  attempt.Next(1);
  attempt.Fail(std::runtime_error("refused"));
  // The subject is replaced while it is still calling its subscribers, and the second one must yet
  // hear the outcome. Next(1) leaves no trace, as this kind of subject gives out its final value.
  attempt.Subscribe(*owner, [&](int) { attempt = {}; });
  Watch(attempt, seen);
  attempt.Resolve(2);
  EXPECT_THAT(seen, ElementsAre("refused", "2", "done"));
}

TEST_F(StreamTest, AReactiveValueGivesItsValueAndThenOnlyChanges) {
  ReactiveValue<int> value(4);
  Watch(value, seen);
  Watch(value.Filter([](int n) { return n > 4; }).First(), late);
  for (const int next : {4, 5, 5, 6}) value.SetValue(next);
  EXPECT_THAT(seen, ElementsAre("4", "5", "6"));
  EXPECT_THAT(late, ElementsAre("5", "done"));
}

TEST_F(StreamTest, IntervalsRunOnRealTimeAndTimeOutsOnGameTime) {
  int reading = 0;
  int polls = 0;
  // The comma counts the poll first and then gives the reading, so polls shows how often the timer
  // fired.
  const auto poll = RealInterval(1).Map([&](Pulse) { return ++polls, reading; });
  Watch(poll.Distinct(), seen);
  Watch(poll.Filter([](int n) { return n == 9; }).Timeout(2), late);
  Time::SetScale(0);
  Step(0.95);
  EXPECT_EQ(polls, 0);
  Step(2.05);
  reading = 7;
  Step(1);
  EXPECT_THAT(seen, ElementsAre("0", "7"));
  EXPECT_THAT(late, IsEmpty());
  // Four seconds passed for two subscriptions, each with its own timer: 4 * 2 = 8. With game time
  // at a stop, the time-out of 2 has not begun to run down.
  EXPECT_EQ(polls, 8);

  Time::SetScale(1);
  Step(2);
  EXPECT_THAT(late, ElementsAre("time-out"));
  polls = 0;
  Step(3);
  EXPECT_EQ(polls, 3) << "the time-out stops the timer behind it";
}

TEST_F(StreamTest, ThenPassesOnTheSecondStreamAndEveryFailure) {
  const Subject<int> login;
  const Subject<int> reply;
  const auto send = [&](int) -> Stream<int> { return reply; };
  Watch(login.Timeout(1).Then(send), seen);
  // Resolving in time also ends the time-out, so the two seconds that follow bring no failure.
  login.Resolve(1);
  Step(2);
  reply.Resolve(5);
  EXPECT_THAT(seen, ElementsAre("5", "done"));

  // login has already ended, so a late subscriber gets "done" and send is not called.
  Watch(login.Then(send), late);
  Watch(Subject<int>().Timeout(1).Then(send), late);
  Watch(Stream<int>::Just(1).Map([](int) -> int { throw std::runtime_error("map"); }), late);
  Step(1);
  EXPECT_THAT(late, ElementsAre("done", "map", "time-out"));
}

TEST_F(StreamTest, ThrottleLetsTheLastOfABurstThrough) {
  // Published before anyone listens, so the 0 is lost.
  MessageBroker::Publish(0);
  Watch(MessageBroker::Receive<int>().ThrottleFrame(), seen);
  MessageBroker::Publish(1);
  MessageBroker::Publish(2);
  EXPECT_THAT(seen, IsEmpty());
  Step(0.1);
  EXPECT_THAT(seen, ElementsAre("2"));
}

TEST_F(StreamTest, EndingASubscriptionReachesItsSource) {
  int cleanUps = 0;
  int conversions = 0;
  std::vector<Observer<int>> sources;
  const auto stream = Stream<int>::Create([&](Observer<int> out) {
                        sources.push_back(out);
                        out.OnEnd([&] { ++cleanUps; });
                      }).Map([&](int n) { return ++conversions, n; });
  Watch(stream, seen).Cancel();
  EXPECT_EQ(cleanUps, 1);

  Watch(stream, seen);
  owner.reset();
  // The observers kept here outlive their subscriptions, and a value sent through them must not
  // even reach the Map.
  for (const auto& source : sources) source.Resolve(1);
  Step(0.1);
  EXPECT_EQ(cleanUps, 2);
  EXPECT_EQ(conversions, 0);
  EXPECT_THAT(seen, IsEmpty());
}

}  // namespace
}  // namespace kestrum
