#pragma once

#include "engine/core/app_local.h"
#include "engine/streams/subject.h"

namespace kestrum {

// One stream for each type of message, for the whole run.
class MessageBroker {
 public:
  template <class Message>
  static void Publish(const Message& message) {
    channel<Message>->Next(message);
  }

  template <class Message>
  static Stream<Message> Receive() {
    return *channel<Message>;
  }

 private:
  template <class Message>
  static inline AppLocal<Subject<Message>> channel;
};

}  // namespace kestrum
