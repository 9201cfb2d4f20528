/*
 * Plain records for message bodies. Each extends MessageResponse and is listed with
 * Boost.Describe, so that generic code can walk its fields by name. A struct and its listing are
 * separate, so a field added to one has to be added to the other: an unlisted field still compiles
 * but is missing from the description.
 */
#pragma once

#include "game/backend/message.h"

namespace kestrum {

// --- Bodies of pushed messages

struct RemoteConfigResponse : MessageResponse {
  TextMap<std::string> Data;
};
// The base is named so that a walk over inherited members reaches it as well.
BOOST_DESCRIBE_STRUCT(RemoteConfigResponse, (MessageResponse), (Data))

struct DataChangedResponse : MessageResponse {
  int32_t DataVersion = 0;
  NullableText Message;
  TextMap<JsonValue> Data;
  TextMap<JsonValue> DataProtected;
  std::vector<std::string> ListKey;
};
BOOST_DESCRIBE_STRUCT(DataChangedResponse, (MessageResponse),
                      (DataVersion, Message, Data, DataProtected, ListKey))

struct OnUserLogin : MessageResponse {
  bool FirstLoginToDay = false;
};
BOOST_DESCRIBE_STRUCT(OnUserLogin, (MessageResponse), (FirstLoginToDay))

// --- Answers to requests that the game does not send

BOOST_DEFINE_ENUM_CLASS(LinkFBType, FirstLink, LinkNewDevice, ReLogin)

struct LinkResponse : MessageResponse {
  // The account's id on the backend.
  NullableText TamzelId;
  // The empty braces give the zero value, FirstLink, so the field never starts undefined.
  LinkFBType LinkType{};
  NullableText DisplayName;
  NullableText AvatarUrl;
  NullableText FacebookId;
  NullableText GoogleId;
  NullableText GameCenterId;
  NullableText AppleId;
  TextMap<JsonValue> Data;
  bool UploadAll = false;
  int32_t DataVersion = 0;
  std::vector<std::string> ListKey;
};
BOOST_DESCRIBE_STRUCT(LinkResponse, (MessageResponse),
                      (TamzelId, LinkType, DisplayName, AvatarUrl, FacebookId, GoogleId,
                       GameCenterId, AppleId, Data, UploadAll, DataVersion, ListKey))

struct AllKeyResponse : MessageResponse {
  std::vector<std::string> ListKey;
};
BOOST_DESCRIBE_STRUCT(AllKeyResponse, (MessageResponse), (ListKey))

}  // namespace kestrum
