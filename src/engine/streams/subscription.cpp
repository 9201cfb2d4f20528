/*
 * Holds the subscriptions handed to Keep until they have ended. AdvanceAll runs their timers and
 * then frees the ended ones, while Finish ends a subscription through Cancel before it tells the
 * subscriber how the stream ended.
 */
#include "engine/streams/subscription.h"

#include <utility>

#include "engine/core/app_local.h"

namespace kestrum {
namespace {

AppLocal<std::vector<std::unique_ptr<SubscriptionState>>> subscriptions;

}  // namespace

SubscriptionState::SubscriptionState(Owner subscriber, FailureHandler failed, Action completed)
    : owner(subscriber), onFailure(std::move(failed)), onCompleted(std::move(completed)) {}

void SubscriptionState::Keep(std::unique_ptr<SubscriptionState> state) {
  subscriptions->push_back(std::move(state));
}

void SubscriptionState::AdvanceAll() {
  auto& all = *subscriptions;
  // Those that start on the way wait for the next frame.
  for (size_t i = 0, count = all.size(); i < count; ++i) {
    // Refers to the heap object, not the vector's slot, so it stays valid when a timer subscribes
    // and the vector grows.
    SubscriptionState& state = *all[i];
    if (!state.owner) state.Cancel();
    if (state.IsAlive() && state.everyFrame) Guarded("a stream's timer", state.everyFrame);
  }
  std::erase_if(all, [](const auto& state) { return !state->IsAlive(); });
}

void SubscriptionState::Cancel() {
  Retire();
  // The list is taken out first, so a clean-up that cancels again finds it empty and none runs
  // twice.
  for (const Action& cleanUp : std::exchange(cleanUps, {})) Guarded("a stream's clean-up", cleanUp);
}

void SubscriptionState::Finish(const Failure& failure) {
  Cancel();
  Guarded("the end of a stream", [&] {
    if (!failure) {
      if (onCompleted) onCompleted();
    } else if (onFailure) {
      onFailure(failure);
    } else {
      std::rethrow_exception(failure);
    }
  });
}

}  // namespace kestrum
