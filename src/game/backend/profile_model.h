#pragma once

#include <boost/describe/enum.hpp>

#include "engine/streams/reactive_value.h"
#include "game/backend/record_json.h"

namespace kestrum {

enum class UserRole { Player = 0, Tester = 1, Manager = 2, Admin = 99 };
BOOST_DESCRIBE_ENUM(UserRole, Player, Tester, Manager, Admin)

// The body of a successful login reply. An account id is empty unless that account is linked.
struct ProfileModel {
  bool Verifed() const { return Verified.Value(); }

  std::string CountryCode;
  std::string GId;
  std::string FacebookId;
  std::string GoogleId;
  std::string GameCenterId;
  std::string AppleId;
  int32_t DataVersion = 0;
  std::string DisplayName;
  std::string AvatarUrl;
  float LTVInApp = 0;
  bool NewlyCreated = false;
  bool UploadAll = false;
  kestrum::UserRole UserRole{};
  int32_t Title = 0;
  // The client's own; it is not read from the reply.
  ReactiveValue<bool> Verified;
  TextMap<JsonValue> Data;
  std::vector<std::string> ListKey;
  TextMap<JsonValue> Settings;
};
BOOST_DESCRIBE_STRUCT(ProfileModel, (),
                      (CountryCode, GId, FacebookId, GoogleId, GameCenterId, AppleId, DataVersion,
                       DisplayName, AvatarUrl, LTVInApp, NewlyCreated, UploadAll, UserRole, Title,
                       Data, ListKey, Settings))

// Not used.
struct DeviceInfo {
  NullableText DeviceId;
  int32_t AppVersion = 0;
  NullableText OS;
  NullableText DeviceModel;
  int32_t Platform = 0;
  NullableText AppsflyerId;
  NullableText AdvertisingId;
  NullableText PushToken;
};
BOOST_DESCRIBE_STRUCT(DeviceInfo, (),
                      (DeviceId, AppVersion, OS, DeviceModel, Platform, AppsflyerId, AdvertisingId,
                       PushToken))

}  // namespace kestrum
