#pragma once

#include <variant>

#include "game/backend/profile_model.h"
#include "game/backend/responses.h"

// Reading what the server says. These functions take any JSON and touch no state.

namespace kestrum {

// A value that the server may also send as a text that holds its JSON. Throws JsonError.
template <class T>
std::optional<T> ReadPayload(const JsonValue& json) {
  return FromJson<std::optional<T>>(json.IsText() ? JsonValue::Parse(json.AsText()) : json);
}

// Throws JsonError, also when there is no body.
template <class T>
T ReadBody(const MessageResponse& response) {
  std::optional<T> body = ReadPayload<T>(response.Body);
  if (!body) throw JsonError("expected a Body");
  return std::move(*body);
}

// What an acknowledgement comes to.
template <class T>
struct Reply {
  static Reply Unreadable(std::string why) {
    return {.error = GError{GErrorCode::Unknown}, .problem = std::move(why)};
  }

  // Only for a success.
  std::optional<T> value;
  // Missing too for a failure whose reply names no error.
  std::optional<GError> error;
  // Why it could not be read, for the log.
  std::string problem;
};

enum class Payload { Body, Whole };

// `argument` is the acknowledgement's first, if it has any. A success gives its Body or the whole
// response as a T. Null gives an empty error; what can't be read gives the code Unknown.
template <std::derived_from<MessageResponse> T>
Reply<T> ReadReply(const std::optional<JsonValue>& argument, Payload payload) {
  if (!argument) return Reply<T>::Unreadable("expected an argument");
  try {
    std::optional<T> response = ReadPayload<T>(*argument);
    if (!response) return {.error = GError{}};
    if (!response->IsSuccess()) return {.error = response->Error};
    if (payload == Payload::Body) return {.value = ReadBody<T>(*response)};
    return {.value = std::move(response)};
  } catch (const JsonError& error) {
    return Reply<T>::Unreadable(error.what());
  }
}

// The names of pushed messages.
inline constexpr auto REMOTECONFIG_RESPONSE = "REMOTECONFIG_RESPONSE";
inline constexpr auto DATA_CHANGED_RESPONSE = "DATA_CHANGED_RESPONSE";
inline constexpr auto ON_USER_LOGIN = "ON_USER_LOGIN";

// Empty for a message of any other name.
using PushedMessage =
    std::variant<std::monostate, RemoteConfigResponse, DataChangedResponse, OnUserLogin>;

// Throws JsonError.
PushedMessage ReadPushedMessage(const JsonValue& argument);

// Made once, in replies.cpp.
extern template Reply<MessageResponse> ReadReply(const std::optional<JsonValue>&, Payload);
extern template ProfileModel ReadBody(const MessageResponse&);

}  // namespace kestrum
