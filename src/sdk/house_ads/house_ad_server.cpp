/*
 * Answers connect, load and open requests after short real-time delays. WhyNotLoaded and
 * WhyNotOpened hold the rules, and give an error or nothing when the request may go on. Open
 * creates the view at once, but hands it over and starts it in a delayed call.
 */
#include "sdk/house_ads/house_ad_server.h"

#include "engine/host/host.h"
#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "sdk/house_ads/full_screen_ad_view.h"

namespace kestrum {
namespace {

constexpr float kConnectSeconds = 0.1f;
constexpr float kLoadSeconds = 0.25f;

}  // namespace

void HouseAdServer::Connect(Owner owner, Action done) {
  CallAfter(owner, kConnectSeconds, std::move(done)).Unscaled();
}

void HouseAdServer::Load(Owner owner,
                         std::function<void(const std::optional<AdError>&)> done) const {
  // The reason is looked up when the delay ends, so a device that goes offline during the load
  // gets NoNetwork. The copied server keeps the answer independent of this object's lifetime.
  const auto answer = [server = *this, done = std::move(done)] { done(server.WhyNotLoaded()); };
  CallAfter(owner, kLoadSeconds, answer).Unscaled();
}

void HouseAdServer::Open(Owner owner, const char* path, bool isLoaded,
                         std::function<void(FullScreenAdView&)> opened,
                         std::function<void(const AdError&)> failed) const {
  if (const auto error = WhyNotOpened(isLoaded)) {
    CallAfter(owner, 0, std::bind_front(std::move(failed), *error)).Unscaled();
    return;
  }
  const Ref<FullScreenAdView> view = Instantiate<FullScreenAdView>(path);
  // Bound to the view, so that the player can close it even when its owner has gone.
  CallAfter(view, 0, [view, opened = Bind(owner, std::move(opened))] {
    // Comes before Play, so that the listener is connected when the countdown starts.
    opened(*view);
    view->Play();
  }).Unscaled();
}

std::optional<AdError> HouseAdServer::WhyNotLoaded() const {
  if (!Host::Current().IsOnline()) return AdError{"NoNetwork", "the device is offline"};
  if (supply == AdSupply::NoFill) return AdError{"NoFill", "there is no ad; try --ads fill"};
  return std::nullopt;
}

std::optional<AdError> HouseAdServer::WhyNotOpened(bool isLoaded) const {
  // The order decides which reason is given: an ad that isn't loaded gets NotReady even while
  // another one is open.
  if (!isLoaded) return AdError{"NotReady", "load an ad first"};
  if (FullScreenAdView::IsOpen()) return AdError{"AlreadyShowing", "wait for the open ad to close"};
  if (supply == AdSupply::ShowFails) return AdError{"DisplayFailed", "try --ads fill"};
  return std::nullopt;
}

}  // namespace kestrum
