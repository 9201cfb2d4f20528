#pragma once

#include <string>

namespace kestrum {

enum class CantConnectCode {
  NoInternet,
  IAPCantInit,
  TamzelIO_NoInternet,
  Photon_Disconect,
  PlayfabError,
  FacebookError,
};

// Where a failure was seen. The other numbers from 0 to 64 are reserved for screens that this game
// does not have.
enum class FunctionCode {
  TamzelIO_OnLoginError = 22,
  ButtonTeamFunctionInMainHome = 61,
};

struct VostrelErrorCodes {
  // " function&cause&online&ping", to append to a message that the player may quote to support.
  static std::string GetErrorCode(FunctionCode function, CantConnectCode cause);
};

}  // namespace kestrum
