#pragma once

#include "game/backend/g_error.h"

namespace kestrum {

// What a request class says about itself. The route is the Socket.IO event that carries it.
struct MessageAttribute {
  const char* Name;
  const char* Route = "msg";
  bool Log = true;
};

// The members of messages are spelt as they are on the wire.
struct MessageBase {
  NullableText Name;
  bool Log = false;
  std::string Route = "msg";
};
BOOST_DESCRIBE_STRUCT(MessageBase, (), (Name, Log, Route))

struct MessageRequest : MessageBase {
  MessageRequest() = default;
  explicit MessageRequest(MessageAttribute attribute)
      : MessageBase{attribute.Name, attribute.Log, attribute.Route} {}
};
BOOST_DESCRIBE_STRUCT(MessageRequest, (MessageBase), ())

// The envelope of a request. Any request converts to it, so the sending operations take this.
struct MessageData : MessageBase {
  template <std::derived_from<MessageRequest> Request>
  MessageData(const Request& request)
      : MessageBase{request.Name, false, request.Route}, Body(ToJson(request)) {}

  JsonValue Body;
};
BOOST_DESCRIBE_STRUCT(MessageData, (MessageBase), (Body))

// The shape of every acknowledgement and pushed message.
struct MessageResponse : MessageBase {
  virtual ~MessageResponse() = default;

  bool IsSuccess() const { return Status == 1; }

  int32_t Status = 0;
  NullableText Msg;
  JsonValue Body;
  std::optional<GError> Error;

  // Not used.
  virtual void Execute() {}
};
BOOST_DESCRIBE_STRUCT(MessageResponse, (MessageBase), (Status, Msg, Body, Error))

}  // namespace kestrum
