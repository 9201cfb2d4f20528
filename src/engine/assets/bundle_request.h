#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "engine/assets/asset_bundle.h"
#include "engine/core/ref.h"
#include "engine/routines/waits.h"

namespace kestrum {

// Loads a bundle on another thread. Destroying the request abandons the load, and frees the bundle.
//
//   BundleRequest request(path);
//   co_await request;
//   if (!request.Bundle()) Log::Error("{}", request.Error());
class BundleRequest final : public CustomWait, public Object {
 public:
  explicit BundleRequest(std::filesystem::path file);

  bool KeepWaiting() override { return !outcome; }

  // Null while waiting and after a failure.
  const AssetBundle* Bundle() const;
  // Empty unless the load has failed.
  std::string Error() const { return outcome ? outcome->error : std::string(); }

 private:
  struct Outcome {
    std::optional<AssetBundle> bundle;
    std::string error;
  };

  std::optional<Outcome> outcome;
};

}  // namespace kestrum
