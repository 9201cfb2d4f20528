#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace kestrum {

using Action = std::function<void()>;

// Wraps `call` so that it does nothing once `owner` has gone. For callbacks that are handed to
// something that may outlive their owner.
template <class Call>
auto Bind(Owner owner, Call call) {
  return [owner, call = std::move(call)](auto&&... args) {
    if (owner) call(std::forward<decltype(args)>(args)...);
  };
}

enum class Connection : uint64_t { None };

// A list of listeners. While it is being called a listener may change it, call it again or destroy
// it: those that are added wait for the next call, those that are removed are not called any more.
template <class... Args>
class Signal {
 public:
  Signal() = default;
  Signal(const Signal&) = delete;
  Signal& operator=(const Signal&) = delete;
  ~Signal() { Clear(); }

  Connection Connect(Owner owner, std::function<void(Args...)> call) {
    // The list is replaced, never changed, so a call in progress keeps the one that it began with.
    auto next = std::make_shared<List>();
    if (listeners) {
      for (const auto& listener : *listeners) {
        if (listener->owner) next->push_back(listener);
      }
    }
    const Connection connection{++connectionCount};
    next->push_back(std::make_shared<Listener>(Listener{connection, owner, std::move(call)}));
    listeners = std::move(next);
    return connection;
  }

  template <class T, class Base>
  Connection Connect(T* owner, void (Base::*method)(Args...)) {
    return Connect(owner, [owner, method](Args... args) { (owner->*method)(args...); });
  }

  void Disconnect(Connection connection) {
    if (!listeners) return;
    for (const auto& listener : *listeners) {
      if (listener->connection == connection) listener->owner = nullptr;
    }
  }

  void Clear() {
    if (!listeners) return;
    for (const auto& listener : *listeners) listener->owner = nullptr;
    listeners.reset();
  }

  // A listener that fails is logged and the rest are still called.
  void Emit(Args... args) const {
    const std::shared_ptr<const List> current = listeners;
    if (!current) return;
    for (const auto& listener : *current) {
      if (listener->owner) Guarded("a listener", [&] { listener->call(args...); });
    }
  }

 private:
  struct Listener {
    Connection connection;
    Owner owner;
    std::function<void(Args...)> call;
  };
  using List = std::vector<std::shared_ptr<Listener>>;

  std::shared_ptr<const List> listeners;
  uint64_t connectionCount = 0;
};

}  // namespace kestrum
