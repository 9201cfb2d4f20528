/*
 * Implements ad mediation with the game's own templates. The mediation object holds two
 * full-screen formats and a banner, each with its own load state and copy of the server. A
 * full-screen Show uses up the loaded ad and opens a view, whose signals Follow passes on. A
 * banner needs both a finished load and a wish to be seen, in either order, and stays loaded when
 * hidden.
 */
#include "sdk/house_ads/house_ad_mediation.h"

#include <utility>

#include "engine/scene/template.h"
#include "engine/tweens/tween.h"
#include "sdk/house_ads/full_screen_ad_view.h"

namespace kestrum {
namespace {

enum class LoadState { Empty, Loading, Loaded };

class HouseFullScreenAds final : public FullScreenAds, public Object {
 public:
  struct Format {
    const char* name;
    const char* path;
    bool rewards;
  };

  HouseFullScreenAds(HouseAdServer source, Format kind) : server(source), format(kind) {}

  void Load(const std::string&) override {
    // The load under way emits one event, which answers this call too.
    if (state == LoadState::Loading) return;
    if (state == LoadState::Loaded) {
      // The ad is kept and reported again, through a delay of 0 so that the event doesn't come
      // inside Load.
      CallAfter(this, 0, [this] { loaded.Emit(); }).Unscaled();
      return;
    }
    state = LoadState::Loading;
    server.Load(this, [this](const std::optional<AdError>& error) {
      // Set before the event, so that a listener that calls Load again after a failure isn't
      // turned away as still loading.
      state = error ? LoadState::Empty : LoadState::Loaded;
      error ? loadFailed.Emit(*error) : loaded.Emit();
    });
  }

  bool IsReady(const std::string&) const override { return state == LoadState::Loaded; }

  void Show(const std::string& unit, const std::string& placement) override {
    const bool isLoaded = IsReady(unit);
    // The ad is spent here, even if the server then refuses to open it, so every further Show
    // needs a new Load.
    if (isLoaded) state = LoadState::Empty;
    const AdInfo info{HouseAdServer::kNetworkName, unit, format.name, placement};
    server.Open(
        this, format.path, isLoaded, [this, info](FullScreenAdView& view) { Follow(view, info); },
        [this](const AdError& error) { displayFailed.Emit(error); });
  }

 private:
  // Runs before the view's countdown starts, so these connections miss none of its events. The
  // revenue in `info` stays at its default of 0.
  void Follow(FullScreenAdView& view, const AdInfo& info) {
    view.clicked.Connect(this, [this] { clicked.Emit(); });
    view.closed.Connect(this, [this] { hidden.Emit(); });
    if (format.rewards) view.watched.Connect(this, [this] { rewardReceived.Emit({"reward", 1}); });
    displayed.Emit();
    revenuePaid.Emit(info);
  }

  HouseAdServer server;
  Format format;
  LoadState state = LoadState::Empty;
};

class HouseBannerAds final : public BannerAds, public Object {
 public:
  explicit HouseBannerAds(HouseAdServer source) : server(source) {}

  void Create(const std::string& unit, BannerPosition) override { Load(unit); }
  void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBackgroundColor(const std::string&, Color) override {}
  void SetWidth(const std::string&, float) override {}

  void Show(const std::string& unit) override {
    // Set first, because the answer to a load may come much later and Appear then has to know that
    // the banner is wanted.
    wanted = true;
    Load(unit);
    Appear(unit);
  }

  void Hide(const std::string&) override {
    wanted = false;
    // Only the view goes; the state stays Loaded, so the next Show builds a new view without
    // another load.
    if (view) view->DestroyNow();
  }

 private:
  void Load(const std::string& unit) {
    // A failed load puts the state back to Empty, which is what lets Show try again.
    if (state != LoadState::Empty) return;
    state = LoadState::Loading;
    server.Load(this, [this, unit](const std::optional<AdError>& error) {
      state = error ? LoadState::Empty : LoadState::Loaded;
      Appear(unit);
      error ? loadFailed.Emit(*error) : loaded.Emit();
    });
  }

  void Appear(const std::string& unit) {
    // Both Show and the load's answer come here, and the later one builds the view. If Show comes
    // during the load, its own call returns here and the answer's call goes on.
    if (view || !wanted || state != LoadState::Loaded) return;
    view = Instantiate(HouseAdPaths::kBanner);
    view->KeepAcrossScenes();
    if (auto* button = view->GetInActiveChildren<Button>()) {
      button->onClick.Connect(this, [this] { clicked.Emit(); });
    }
    const AdInfo info{HouseAdServer::kNetworkName, unit, "BANNER"};
    // Show can reach this line directly, so the event waits instead of coming inside that call.
    // Each new view reports once.
    CallAfter(this, 0, [this, info] { revenuePaid.Emit(info); }).Unscaled();
  }

  HouseAdServer server;
  LoadState state = LoadState::Empty;
  bool wanted = false;
  Ref<Node> view;
};

class HouseAdMediation final : public AdMediation, public Object {
 public:
  explicit HouseAdMediation(HouseAdServer server)
      : interstitials(server, {"INTER", HouseAdPaths::kInterstitial, false}),
        rewardedVideos(server, {"REWARDED", HouseAdPaths::kRewarded, true}),
        banners(server) {}

  std::string PlatformName() const override { return "Kestrum"; }
  std::string MediationNetwork() const override { return "direct"; }

  void SetVerboseLogging(bool) override {}
  void SetSdkKey(const std::string&) override {}
  void Initialize() override {
    HouseAdServer::Connect(this, [this] { initialized.Emit(); });
  }

  FullScreenAds& Interstitials() override { return interstitials; }
  FullScreenAds& RewardedVideos() override { return rewardedVideos; }
  BannerAds& Banners() override { return banners; }

 private:
  HouseFullScreenAds interstitials;
  HouseFullScreenAds rewardedVideos;
  HouseBannerAds banners;
};

}  // namespace

std::unique_ptr<AdMediation> MakeHouseAdMediation(AdSupply supply) {
  return std::make_unique<HouseAdMediation>(HouseAdServer(supply));
}

}  // namespace kestrum
