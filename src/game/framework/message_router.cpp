/*
 * Keeps a list of handlers for each message type and calls them in the order they were added.
 * Removals asked for during a raise are queued, and the outermost raise carries them out when it
 * completes.
 */
#include "game/framework/message_router.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace kestrum {
namespace {

// Call inside a catch block.
std::string FailureText() {
  try {
    throw;
  } catch (const std::exception& failure) {
    return failure.what();
  } catch (...) {
    return "an unknown failure";
  }
}

}  // namespace

void MessageRouter::Add(const MessageHandler& handler) {
  auto& list = handlers[handler.type];
  if (std::ranges::count(list, handler) == 0) list.push_back(handler);
}

void MessageRouter::Remove(const MessageHandler& handler) {
  const auto entry = handlers.find(handler.type);
  if (entry == handlers.end() || std::ranges::count(entry->second, handler) == 0) return;
  if (isRaisingMessage) {
    pendingRemovals.push_back(handler);
  } else {
    std::erase(entry->second, handler);
  }
}

void MessageRouter::Raise(const std::type_info& type, const void* message) {
  const auto entry = handlers.find(type);
  if (entry == handlers.end()) return;

  // Remembers whether a handler of another raise led here, so that an inner raise doesn't clear
  // the flag under the outer one.
  const bool isNested = std::exchange(isRaisingMessage, true);
  try {
    // Goes through a copy, since a handler may add others and so move the list's storage.
    for (const MessageHandler& handler : std::vector(entry->second)) {
      if (handler.target) (*handler.delegate)(message);
    }
  } catch (...) {
    isRaisingMessage = isNested;
    Log::Error("Exception while raising message {}: {}", TypeName(type), FailureText());
    return;
  }
  isRaisingMessage = isNested;
  if (isNested) return;
  // The flag is down by now, so Remove erases at once and doesn't queue again.
  for (const MessageHandler& handler : std::exchange(pendingRemovals, {})) Remove(handler);
}

Routine MessageRouter::HandleNewSceneLoaded() { co_await NextFrame{}; }

}  // namespace kestrum
