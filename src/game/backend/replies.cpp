/*
 * Sorts a pushed message by its Name into the variant that GSocket visits, and instantiates the
 * templates that replies.h declares extern.
 */
#include "game/backend/replies.h"

namespace kestrum {

template Reply<MessageResponse> ReadReply(const std::optional<JsonValue>&, Payload);
template ProfileModel ReadBody(const MessageResponse&);

PushedMessage ReadPushedMessage(const JsonValue& argument) {
  const auto message = ReadPayload<MessageResponse>(argument);
  // Null gives nothing here, and so does a text that holds null.
  if (!message) throw JsonError("expected a message");
  if (message->Name == REMOTECONFIG_RESPONSE) return ReadBody<RemoteConfigResponse>(*message);
  if (message->Name == DATA_CHANGED_RESPONSE) return ReadBody<DataChangedResponse>(*message);
  if (message->Name == ON_USER_LOGIN) return ReadBody<OnUserLogin>(*message);
  return {};
}

}  // namespace kestrum
