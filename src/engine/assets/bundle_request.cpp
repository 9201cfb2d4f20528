/*
 * Reads a bundle in the background, then hands its ready pages to the host, one for each poll.
 */
#include "engine/assets/bundle_request.h"

#include "engine/core/main_thread.h"
#include "engine/host/host.h"

namespace kestrum {

BundleRequest::BundleRequest(std::filesystem::path file) {
  auto load = [file = std::move(file)](const std::stop_token&) -> Outcome {
    try {
      return {.bundle = AssetBundle::FromFile(file)};
    } catch (const std::exception& failure) {
      // The exception becomes part of the result, so the wait still ends and the text reaches
      // Error.
      return {.error = failure.what()};
    }
  };
  RunInBackground(this, kLocalPatience, std::move(load),
                  [this](Outcome result) { outcome = std::move(result); });
}

bool BundleRequest::KeepWaiting() {
  if (!outcome) return true;
  if (!outcome->bundle) return false;
  const std::vector<TexturePtr>& pages = outcome->bundle->SoonPages();
  // A refused upload ends the wait even with pages left. When two pages both upload, the calls
  // return true, true and then false.
  if (pagesUploaded == pages.size() || !Host::Current().Upload(*pages[pagesUploaded])) return false;
  ++pagesUploaded;
  return true;
}

const AssetBundle* BundleRequest::Bundle() const {
  return outcome && outcome->bundle ? &*outcome->bundle : nullptr;
}

}  // namespace kestrum
