#pragma once

#include <any>
#include <functional>
#include <map>
#include <vector>

#include "engine/scene/component.h"
#include "game/framework/event_id.h"

namespace kestrum {

// Empty for most events.
using EventPayload = std::any;

// The scene's event bus. It is made on first use and ends, with all its listeners, with the scene.
//
//   EventDispatcher::Instance()->RegisterListener(EventID::CHANGE_COIN, this, &Bar::ShowCoins);
class EventDispatcher final : public Component {
 public:
  using Callback = std::function<void(const EventPayload&)>;

  static Ref<EventDispatcher> Instance();
  static bool HasInstance() { return static_cast<bool>(s_instance); }

  // `method` takes a `const EventPayload&` or nothing. A listener ends with its owner, and one that
  // is registered twice is called twice.
  template <class T, class Base, class... Payload>
  void RegisterListener(EventID event, T* owner, void (Base::*method)(Payload...)) {
    listeners[event].push_back({owner, method, [owner, method](const EventPayload& payload) {
                                  (owner->*method)(static_cast<Payload>(payload)...);
                                }});
  }
  // For a listener that is never removed.
  void RegisterListener(EventID event, Owner owner, Callback call);

  // Takes back the latest registration of that method for that owner.
  template <class T, class Method>
  void RemoveListener(EventID event, T* owner, Method method) {
    RemoveLast(event, [&](const Listener& listener) {
      const auto* registered = std::any_cast<Method>(&listener.method);
      return listener.owner == owner && registered && *registered == method;
    });
  }
  void ClearAllListener() { listeners.clear(); }

  // Calls, in order, the listeners that are registered as the post begins. A failure in one of them
  // ends the post and passes to the caller.
  void PostEvent(EventID event, const EventPayload& payload = {});

 private:
  struct Listener {
    Owner owner;
    std::any method;
    Callback call;
  };

  void Created() override;
  void Destroyed() override;
  void RemoveLast(EventID event, const std::function<bool(const Listener&)>& matches);

  static inline Ref<EventDispatcher> s_instance;
  std::map<EventID, std::vector<Listener>> listeners;
};

// The bus's operations, with the calling component first.
struct EventDispatcherExtension {
  template <class T, class Call>
  static void RegisterListener(T* listener, EventID event, Call call) {
    EventDispatcher::Instance()->RegisterListener(event, listener, std::move(call));
  }
  template <class T, class Method>
  static void RemoveListener(T* listener, EventID event, Method method) {
    EventDispatcher::Instance()->RemoveListener(event, listener, method);
  }
  static void PostEvent(const Component* /*sender*/, EventID event,
                        const EventPayload& payload = {}) {
    EventDispatcher::Instance()->PostEvent(event, payload);
  }
};

}  // namespace kestrum
