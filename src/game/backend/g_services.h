/*
 * Answers which outside accounts the current profile is linked to, by testing whether each id is
 * filled in, and forwards login requests to the backend client.
 */
#pragma once

#include "game/backend/context.h"
#include "game/backend/g_socket.h"

namespace kestrum {

// Which accounts the logged-in player has linked.
class GServices {
 public:
  static bool IsFBLinked() { return Has(&ProfileModel::FacebookId); }
  static bool IsGoogleLinked() { return Has(&ProfileModel::GoogleId); }
  static bool IsGameCenterLinked() { return Has(&ProfileModel::GameCenterId); }
  static bool IsAppleLinked() { return Has(&ProfileModel::AppleId); }
  static bool IsVerified() {
    return IsFBLinked() || IsGoogleLinked() || IsGameCenterLinked() || IsAppleLinked();
  }

  static Stream<Pulse> LoginSequence(bool showLoading) {
    return GSocket::Instance().SendLoginRequest(showLoading);
  }

 private:
  static bool Has(std::string ProfileModel::*id) {
    // While no profile is stored this reads a fresh empty one. The temporary pointer keeps the
    // profile alive until the test is done.
    return !(*Context::CurrentUserPlayfabProfile().*id).empty();
  }
};

}  // namespace kestrum
