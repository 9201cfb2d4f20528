/*
 * Keeps a single bus component and, for each event, a list of listeners in order of registration.
 * Created claims the shared instance and Destroyed gives it up. Listeners whose owners are gone
 * stay in the list until the next post of their event drops them.
 */
#include "game/framework/event_dispatcher.h"

#include <algorithm>

#include "engine/core/enum_name.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace kestrum {

Ref<EventDispatcher> EventDispatcher::Instance() {
  if (!s_instance) s_instance = Node::Create("Singleton - EventDispatcher").Add<EventDispatcher>();
  return s_instance;
}

void EventDispatcher::Created() {
  if (s_instance && s_instance != this) {
    Log::Info("An instance of EventDispatcher already exist : {} So destroy this instance : {}",
              s_instance->GetNode().Name(), GetNode().Name());
    GetNode().Destroy();
    return;
  }
  s_instance = this;
}

void EventDispatcher::Destroyed() {
  // A duplicate turned away by Created must not take the real instance down with it.
  if (s_instance != this) return;
  ClearAllListener();
  s_instance = nullptr;
}

void EventDispatcher::RegisterListener(EventID event, Owner owner, Callback call) {
  // `method` stays empty, so RemoveListener can never match this entry.
  listeners[event].push_back({.owner = owner, .call = std::move(call)});
}

void EventDispatcher::RemoveLast(EventID event,
                                 const std::function<bool(const Listener&)>& matches) {
  const auto entry = listeners.find(event);
  if (entry == listeners.end()) {
    Log::Info("RemoveListener, not found key : {}", EnumName(event));
    return;
  }
  auto& chain = entry->second;
  const auto last = std::find_if(chain.rbegin(), chain.rend(), matches);
  // base() points one past the match. In a chain A, B, A the last A is at 2, base() is at 3, and
  // std::prev leads back to 2.
  if (last != chain.rend()) chain.erase(std::prev(last.base()));
}

void EventDispatcher::PostEvent(EventID event, const EventPayload& payload) {
  const auto entry = listeners.find(event);
  if (entry == listeners.end()) {
    Log::Info("No listeners for this event : {}", EnumName(event));
    return;
  }
  std::erase_if(entry->second, [](const Listener& listener) { return !listener.owner; });
  if (entry->second.empty()) {
    Log::Info("PostEvent {}but no listener remain, Remove this key", EnumName(event));
    listeners.erase(entry);
    return;
  }
  // A copy, because a listener may register, remove or clear listeners while the loop runs. One
  // that is removed during the post is still called if its owner lives.
  const std::vector<Listener> chain = entry->second;
  for (const Listener& listener : chain) {
    // Checked again, since an earlier listener may have destroyed this owner.
    if (listener.owner) listener.call(payload);
  }
}

}  // namespace kestrum
