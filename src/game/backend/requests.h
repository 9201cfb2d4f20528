/*
 * Defines the requests as plain structs that carry their own wire name and, where it is not the
 * usual one, their route. A request is filled in and handed to a sending operation of GSocket; the
 * conversion to MessageData then copies its name and route to the envelope and its JSON to Body.
 * That JSON comes from the BOOST_DESCRIBE_STRUCT line, so a member missing there compiles but is
 * never sent.
 */
#pragma once

#include "game/backend/cloud_records.h"
#include "game/backend/message.h"

namespace kestrum {

// Goes out as its number, so changing a value here changes the message.
enum class AggregateType { ADDED = 1, OVERRIDE = 2 };
BOOST_DESCRIBE_ENUM(AggregateType, ADDED, OVERRIDE)

struct MobileLoginRequest : MessageRequest {
  // Only the name is given, so the route stays "msg".
  MobileLoginRequest() : MessageRequest({"MOBILE_LOGIN_REQUEST"}) {}

  // A NullableText left unset goes out as null. Numbers and flags have no such state: untouched,
  // they go out as 0 and false.
  NullableText DeviceId;
  int32_t AppVersion = 0;
  NullableText OS;
  NullableText DeviceModel;
  int32_t Platform = 0;
  NullableText AppsflyerId;
  NullableText AdvertisingId;
  bool FirstOpen = false;
  NullableText AccessToken;
  NullableText PackageName;
  int32_t DataVersion = 0;
};
BOOST_DESCRIBE_STRUCT(MobileLoginRequest, (MessageRequest),
                      (DeviceId, AppVersion, OS, DeviceModel, Platform, AppsflyerId, AdvertisingId,
                       FirstOpen, AccessToken, PackageName, DataVersion))

// --- The backend understands these too; the game sends none of them.

struct FBLinkRequest : MessageRequest {
  FBLinkRequest() : MessageRequest({"FB_LINK_REQUEST_V2"}) {}

  NullableText AccessToken;
  NullableText DeviceId;
  NullableText OS;
  NullableText DeviceModel;
  int32_t Platform = 0;
  int32_t DataVersion = 0;
  NullableText Signature;
};
BOOST_DESCRIBE_STRUCT(FBLinkRequest, (MessageRequest),
                      (AccessToken, DeviceId, OS, DeviceModel, Platform, DataVersion, Signature))

struct DeviceDataRequest : MessageRequest {
  // The backend sees this text and not the struct's name, so the two may differ and the struct can
  // be renamed freely.
  DeviceDataRequest() : MessageRequest({"DEVICE_UPLOAD_REQUEST"}) {}

  int32_t DataVersion = 0;
  // Unset goes out as null, an empty map as {}.
  std::optional<TextMap<DataField>> Data;
};
BOOST_DESCRIBE_STRUCT(DeviceDataRequest, (MessageRequest), (DataVersion, Data))

struct SetNameRequest : MessageRequest {
  SetNameRequest() : MessageRequest({"SET_NAME"}) {}

  NullableText DisplayName;
};
BOOST_DESCRIBE_STRUCT(SetNameRequest, (MessageRequest), (DisplayName))

struct ConversionRequest : MessageRequest {
  ConversionRequest() : MessageRequest({"CONVERSION_REQUEST"}) {}

  NullableText Af_status;
  NullableText Media_source;
  NullableText Campaign;
  int32_t Cost_cents_USD = 0;
};
BOOST_DESCRIBE_STRUCT(ConversionRequest, (MessageRequest),
                      (Af_status, Media_source, Campaign, Cost_cents_USD))

struct LogDongbo : MessageRequest {
  LogDongbo() : MessageRequest({"LOG_DONG_BO"}) {}

  NullableText Reason;
  NullableText Action;
  NullableText Note;
};
BOOST_DESCRIBE_STRUCT(LogDongbo, (MessageRequest), (Reason, Action, Note))

struct UpdateCloudDataRequest : MessageRequest {
  UpdateCloudDataRequest() : MessageRequest({"UPDATE_CLOUD_DATA_REQUEST"}) {}
  // Delegates to the default constructor, which sets the message name.
  UpdateCloudDataRequest(std::string key, JsonValue value, AggregateType updateType)
      : UpdateCloudDataRequest() {
    Key = std::move(key);
    Value = std::move(value);
    UpdateType = updateType;
  }
  // Sends the value as a JSON text even if it holds JSON itself: {"a":1} arrives as a quoted
  // string, not as an object. To send an object, pass a JsonValue to the other constructor.
  UpdateCloudDataRequest(std::string key, const std::string& value)
      : UpdateCloudDataRequest(std::move(key), JsonValue::OfText(value), AggregateType::OVERRIDE) {}

  NullableText Key;
  JsonValue Value;
  // Starts at 0, which is neither ADDED nor OVERRIDE; after default construction it has to be set
  // by hand.
  AggregateType UpdateType{};
};
BOOST_DESCRIBE_STRUCT(UpdateCloudDataRequest, (MessageRequest), (Key, Value, UpdateType))

struct GoogleLoginRequest : MessageRequest {
  GoogleLoginRequest() : MessageRequest({"GOOGLE_LOGIN_REQUEST"}) {}

  NullableText GoogleId;
  NullableText DisplayName;
  NullableText AvatarUrl;
  int32_t DataVersion = 0;
};
BOOST_DESCRIBE_STRUCT(GoogleLoginRequest, (MessageRequest),
                      (GoogleId, DisplayName, AvatarUrl, DataVersion))

struct GameCenterLoginRequest : MessageRequest {
  GameCenterLoginRequest() : MessageRequest({"GAMECENTER_LOGIN_REQUEST"}) {}

  NullableText GameCenterId;
  NullableText DisplayName;
  int32_t DataVersion = 0;
};
BOOST_DESCRIBE_STRUCT(GameCenterLoginRequest, (MessageRequest),
                      (GameCenterId, DisplayName, DataVersion))

struct AppleLoginRequest : MessageRequest {
  AppleLoginRequest() : MessageRequest({"APPLE_LOGIN_REQUEST"}) {}

  NullableText AppleId;
  NullableText DisplayName;
};
BOOST_DESCRIBE_STRUCT(AppleLoginRequest, (MessageRequest), (AppleId, DisplayName))

struct BuyEnergyRequest : MessageRequest {
  // Has a route of its own, so it travels as the event "energy" instead of "msg", with BUY as its
  // name.
  explicit BuyEnergyRequest(int32_t type = 0) : MessageRequest({"BUY", "energy"}), Type(type) {}

  // The factories keep the bare numbers out of the calling code: CreateBuyByGemRequest, for one,
  // sends a Type of 2. Without an argument the constructor gives 0, the same as buying by coin.
  static BuyEnergyRequest CreateBuyByCoinRequest() { return BuyEnergyRequest(0); }
  static BuyEnergyRequest CreateBuyByVideoRequest() { return BuyEnergyRequest(1); }
  static BuyEnergyRequest CreateBuyByGemRequest() { return BuyEnergyRequest(2); }
  static BuyEnergyRequest CreateBuyByInappRequest() { return BuyEnergyRequest(3); }

  int32_t Type;
};
BOOST_DESCRIBE_STRUCT(BuyEnergyRequest, (MessageRequest), (Type))

}  // namespace kestrum
