#pragma once

#include <boost/describe/enum.hpp>

#include <stdexcept>

#include "game/backend/record_json.h"

namespace kestrum {

// The server may send numbers that have no name here.
enum class GErrorCode : int32_t {
  Unknown = 1,
  Success = 0,
  AccountBanned = 1002,
  MultiDeviceOnline = 1003,
  ServerDown = -1,
  FACEBOOK_ALREADY_LINK = 1004,
  CheckInternet = 1005,
  Logining = 1006,
  NotLogin = 1007,
  UpdateRequire = 1008,
};
BOOST_DESCRIBE_ENUM(GErrorCode, Unknown, Success, AccountBanned, MultiDeviceOnline, ServerDown,
                    FACEBOOK_ALREADY_LINK, CheckInternet, Logining, NotLogin, UpdateRequire)

// Every failure of the backend client, whether it arose here or came in a reply.
struct GError {
  // One line.
  std::string ToString() const;
  // The message, then a line for each detail.
  std::string GenerateErrorReport() const;

  GErrorCode Error = GErrorCode::Success;
  std::string ErrorMessage;
  // With AccountBanned, has the client delete all its preferences.
  bool ClearData = false;
  TextMap<std::vector<std::string>> ErrorDetails;
  JsonValue CustomData;
};
BOOST_DESCRIBE_STRUCT(GError, (), (Error, ErrorMessage, ClearData, ErrorDetails, CustomData))

// What the backend's streams fail with, unless they time out.
class GException : public std::runtime_error {
 public:
  explicit GException(GError cause)
      : std::runtime_error(cause.ErrorMessage), error(std::move(cause)) {}

  const GError& Error() const { return error; }
  GErrorCode ErrorCode() const { return error.Error; }

 private:
  GError error;
};

}  // namespace kestrum
