#pragma once

#include <memory>
#include <optional>

#include "engine/core/app_local.h"
#include "game/backend/profile_model.h"

namespace kestrum {

class Context {
 public:
  // Never null: while none is stored, each call makes an empty profile that is not kept.
  static std::shared_ptr<ProfileModel> CurrentUserPlayfabProfile();
  static void SetCurrentUserPlayfabProfile(std::shared_ptr<ProfileModel> value);

  static void ExitGame();

  // Not used.
  static int MAX_LEVEL();
  // Android's API level; nothing on another system.
  static std::optional<int> GetSDKLevel();

 private:
  static inline AppLocal<std::shared_ptr<ProfileModel>> profile;
};

}  // namespace kestrum
