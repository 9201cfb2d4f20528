#pragma once

#include "engine/streams/stream.h"
#include "game/framework/message_router.h"
#include "game/framework/service_factory.h"

namespace kestrum {

// The operations of the game's one MessageRouter, which ApplicationStart registers.
class GameUtils {
 public:
  template <class T>
  static void RaiseMessage(const T& message) {
    Router()->RaiseMessage(message);
  }
  template <class T>
  static void AddHandler(const Handler<T>& handler) {
    Router()->AddHandler(handler);
  }
  template <class T>
  static void RemoveHandler(const Handler<T>& handler) {
    Router()->RemoveHandler(handler);
  }

  // Each subscription is a handler, so it falls silent when the scene ends.
  template <class T>
  static Stream<T> AsObservable() {
    return Stream<T>::Create([](Observer<T> out) {
      const Handler<T> handler(out.Lifetime(), [out](const T& message) { out.Next(message); });
      AddHandler(handler);
      out.OnEnd([handler] { RemoveHandler(handler); });
    });
  }

 private:
  static std::shared_ptr<MessageRouter> Router() {
    auto router = ServiceFactory::Instance().Resolve<MessageRouter>();
    if (!router) throw std::logic_error("register the MessageRouter before using GameUtils");
    return router;
  }
};

}  // namespace kestrum
