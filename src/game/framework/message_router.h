#pragma once

#include <functional>
#include <map>
#include <memory>
#include <typeindex>
#include <vector>

#include "game/framework/service.h"

namespace kestrum {

// A handler of messages of type T. Copies of it are the same handler to the router.
template <class T>
class Handler {
 public:
  using Call = std::function<void(const T&)>;

  // Ends with `target`, which is the Application for a free function.
  Handler(Owner owner, Call call)
      : target(owner),
        delegate(std::make_shared<std::function<void(const void*)>>(
            [call = std::move(call)](const void* message) {
              call(*static_cast<const T*>(message));
            })) {}

 private:
  friend class MessageRouter;

  Owner target;
  std::shared_ptr<const std::function<void(const void*)>> delegate;
};

// Delivers a message to the handlers of exactly its type. The end of a scene drops every handler.
class MessageRouter final : public IMultiSceneSingleton {
 public:
  // A handler that is there already is not added again. During a raise, it waits for the next.
  template <class T>
  void AddHandler(const Handler<T>& handler) {
    Add({typeid(T), handler.target, handler.delegate});
  }

  // During a raise, takes effect once that has ended.
  template <class T>
  void RemoveHandler(const Handler<T>& handler) {
    Remove({typeid(T), handler.target, handler.delegate});
  }

  // A handler that fails ends the raise; the failure is logged and goes no further.
  template <class T>
  void RaiseMessage(const T& message) {
    if constexpr (std::is_polymorphic_v<T>) {
      Raise(typeid(message), dynamic_cast<const void*>(&message));
    } else {
      Raise(typeid(T), &message);
    }
  }

  void Reset() { handlers.clear(); }
  Routine HandleNewSceneLoaded() override;

 private:
  struct MessageHandler {
    std::type_index type;
    Owner target;
    std::shared_ptr<const std::function<void(const void*)>> delegate;

    bool operator==(const MessageHandler&) const = default;
  };

  void Add(const MessageHandler& handler);
  void Remove(const MessageHandler& handler);
  void Raise(const std::type_info& type, const void* message);

  std::map<std::type_index, std::vector<MessageHandler>> handlers;
  std::vector<MessageHandler> pendingRemovals;
  bool isRaisingMessage = false;
};

}  // namespace kestrum
