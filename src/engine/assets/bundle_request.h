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

  // Once the bundle is read, it also waits while its pages that are ready to be drawn go to the
  // graphics card, one a frame, where there is one.
  bool KeepWaiting() override;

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
  size_t pagesUploaded = 0;
};

}  // namespace kestrum
