/*
 * Loads two queues from the preferences on demand and writes the private one back. Both accessors
 * keep the result of LoadQueue in an optional member, and SaveCachedData goes through the private
 * accessor, so a save can itself cause the first load.
 */
#include "game/backend/user_data_services.h"

#include "engine/host/host.h"
#include "engine/prefs/preference_store.h"

namespace kestrum {
namespace {

template <class Queue>
Queue LoadQueue(const char* key) {
  const std::string text = Prefs().GetString(key);
  if (text.empty()) return {};
  try {
    return FromJson<Queue>(JsonValue::Parse(text));
  } catch (const JsonError& error) {
    Log::Error("[UserDataServices] {} is damaged ({}); repair or delete that preference", key,
               error.what());
    // Passed on rather than answered with an empty queue, which a later save would write over the
    // stored text.
    throw;
  }
}

}  // namespace

void UserDataServices::Init() {
  OnDataChange.ThrottleFrame().Subscribe(this, [](Pulse) {});
  OnStreamEventChange.ThrottleFrame().Subscribe(this, [](Pulse) {});
}

UserDataServices::PrivateQueue& UserDataServices::PrivateDataQueueNew() {
  // Unset means not loaded yet. A queue that loaded empty is set, so it is not read again.
  if (!privateDataQueue_new) privateDataQueue_new = LoadQueue<PrivateQueue>(PRIVATE_DATAQUEUE_NEW);
  return *privateDataQueue_new;
}

UserDataServices::EventQueue& UserDataServices::Event_queue() {
  if (!event_queue) event_queue = LoadQueue<EventQueue>(EVENT_STREAM_CACHED);
  return *event_queue;
}

void UserDataServices::SaveCachedData() {
  if (!private_change) return;
  try {
    // The queue in memory may have been set without a look at the stored one.
    LoadQueue<PrivateQueue>(PRIVATE_DATAQUEUE_NEW);
    Prefs().SetString(PRIVATE_DATAQUEUE_NEW, ToJson(PrivateDataQueueNew()).Dump());
    if (!Prefs().Save()) throw std::runtime_error("the preferences can't be written");
    // Cleared last, so a save that fails is tried again by the next call.
    private_change = false;
  } catch (const std::runtime_error& error) {
    Log::Error("Save Error{}", error.what());
  }
}

bool UserDataServices::NonternetConnection() const { return !Host::Current().IsOnline(); }

}  // namespace kestrum
