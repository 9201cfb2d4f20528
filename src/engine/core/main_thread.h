#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <stop_token>
#include <type_traits>

#include "engine/core/signal.h"

namespace kestrum {

// How long a game on virtual time, which runs far faster than the world outside, holds its next
// frame for an answer from another thread. On real time no frame ever waits.
using Patience = std::chrono::milliseconds;
inline constexpr Patience kLocalPatience{60'000};
inline constexpr Patience kNetworkPatience{1'000};

// The way from other threads to the main thread. Get it there, then copy it to any thread.
class MainThread {
 public:
  static MainThread Current();

  // Runs `call` at the start of a frame, in posting order, if `owner` still lives.
  // Does nothing once the Application has ended.
  void Post(Owner owner, Action call) const;

  // Says that a Post is to come. Drop the token, on any thread, once it has been made.
  [[nodiscard]] std::shared_ptr<void> Expect(Patience patience) const;

  // Runs `work` on a thread of its own. The Application asks it to stop, and waits, as it ends.
  static void Spawn(std::function<void(std::stop_token)> work);

  // The first step of a frame.
  static void Deliver(bool waitForExpected);
  static void StopWorkers();

 private:
  struct Mailbox;
  explicit MainThread(std::shared_ptr<Mailbox> target) : mailbox(std::move(target)) {}

  std::shared_ptr<Mailbox> mailbox;
};

// Runs `work(stop_token)` on another thread, then `done(result)` on the main thread in a later
// frame, if `owner` still lives. `work` must not touch Objects, and reports failure in its result.
// `done` may be destroyed on either thread.
template <class Work, class Done>
void RunInBackground(Owner owner, Patience patience, Work work, Done done) {
  using Result = std::invoke_result_t<Work, std::stop_token>;
  const MainThread main = MainThread::Current();
  MainThread::Spawn([=, work = std::move(work), done = std::move(done),
                     expected = main.Expect(patience)](const std::stop_token& stop) mutable {
    const auto untilPosted = std::move(expected);
    auto result = std::make_shared<Result>(work(stop));
    main.Post(owner, [done = std::move(done), result]() mutable { done(std::move(*result)); });
  });
}

}  // namespace kestrum
