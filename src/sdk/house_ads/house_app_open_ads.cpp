/*
 * Makes app-open ads that can each be shown once. The source asks its server and hands every
 * loaded ad to the caller, who then owns it. The ad opens its own view and passes the view's
 * events on as its signals.
 */
#include "sdk/house_ads/house_app_open_ads.h"

#include <utility>

#include "sdk/house_ads/full_screen_ad_view.h"

namespace kestrum {
namespace {

class HouseAppOpenAd final : public AppOpenAd, public Object {
 public:
  explicit HouseAppOpenAd(HouseAdServer source) : server(source) {}

  std::string ResponseInfo() const override { return HouseAdServer::kNetworkName; }

  void Show() override {
    server.Open(
        this, HouseAdPaths::kAppOpen, !std::exchange(used, true),
        [this](FullScreenAdView& view) { Follow(view); },
        [this](const AdError& error) { failed.Emit(error); });
  }

 private:
  void Follow(FullScreenAdView& view) {
    view.clicked.Connect(this, [this] { clicked.Emit(); });
    view.closed.Connect(this, [this] { closed.Emit(); });
    // A listener may destroy this ad during any of these events, so the guard is tested before
    // each further one. Without it, the next Emit would use a destroyed signal.
    const Owner self = this;
    opened.Emit();
    if (self) impressionRecorded.Emit();
    if (self) paid.Emit({0, "USD"});
  }

  HouseAdServer server;
  bool used = false;
};

class HouseAppOpenAds final : public AppOpenAds, public Object {
 public:
  explicit HouseAppOpenAds(AdSupply supply) : server(supply) {}

  void Initialize(std::function<void(const Status&)> done) override {
    const Status status{"Ready", {{HouseAdServer::kNetworkName, true}}};
    HouseAdServer::Connect(this, std::bind_front(std::move(done), status));
  }

  void Load(const std::string&, LoadHandler done) override {
    server.Load(this, [this, done = std::move(done)](const std::optional<AdError>& error) {
      error ? done(nullptr, *error) : done(std::make_unique<HouseAppOpenAd>(server), {});
    });
  }

 private:
  HouseAdServer server;
};

}  // namespace

std::unique_ptr<AppOpenAds> MakeHouseAppOpenAds(AdSupply supply) {
  return std::make_unique<HouseAppOpenAds>(supply);
}

}  // namespace kestrum
