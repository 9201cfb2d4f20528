/*
 * Builds the node trees of the game's own ads and registers them as templates. The full-screen
 * kinds start from BuildFullScreenAd, which makes the backdrop, the poster and the top bar; their
 * builders then give the view its duration and the nodes for the wait. The banner is a strip with
 * a canvas of its own. A tap on the picture goes to AdPicture::ShowNext in both layouts, and the
 * full-screen view also gets that button as its click area.
 */
#include "layouts/ads/house_ads.h"

#include "engine/host/host.h"
#include "engine/scene/template.h"
#include "layouts/ads/ad_picture.h"
#include "layouts/widgets.h"
#include "sdk/house_ads/full_screen_ad_view.h"
#include "sdk/house_ads/house_ad_server.h"

namespace kestrum {
namespace {

// In front of the game and the developer menu, and behind a scene's fade.
constexpr Sorting kBannerSorting{SortingLayer::Top, 1000};
// Above the banner's 1000, so a full-screen ad covers it.
constexpr Sorting kFullScreenSorting{SortingLayer::Top, 100'000};

constexpr float kCloseDelay = 2;
constexpr float kVideoLength = 5;

constexpr Color kNight = Rgb(0x3b2550);
constexpr float kTopBarHeight = 190;
// Scaled down where the screen is too short for it.
constexpr Vec2 kPosterSize{1080, 1730};
constexpr Vec2 kPictureSize{850, 1020};
constexpr Vec2 kCloseSize{120, 120};
constexpr Vec2 kCloseOffset{-100, 0};

void AddAdMark(Node& parent, const Place& place, float fontSize) {
  Image& mark = AddImage(parent, "AdMark", "round_rect", place);
  mark.color = kHoney;
  AddLabel(mark.GetNode(), "AdMarkText", "Ad", kLabelText.Sized(fontSize), Fill());
}

// Returns the area to tap.
Button& AddLivingPicture(Node& poster, Vec2 center) {
  Node& node = AddNode(poster, "AdPicture", At(kCenter, center, kPictureSize));
  Node& window = AddBlocker(node, "AdWindow").GetNode();
  // Cuts off what overhangs, since the moving picture is scaled to fill the window.
  window.Add<ClipRect>();
  auto& picture = node.Add<AdPicture>();
  picture.moving = AddNode(window, "AdMoving").Add<SkeletonGraphic>();
  // Keeps the animation running while game time is stopped.
  picture.moving->unscaledTime = true;
  // Added after the moving picture, so that it lies in front and can fade to uncover it.
  picture.thumbnail = AddNode(window, "AdThumbnail").Add<Image>();
  // Reaches 24 units past the picture on each side, which is why it hangs on the node and not on
  // the clipped window.
  AddImage(node, "AdFrame", "frame", Fill({-24, -24, -24, -24}));
  Node& ribbon = AddImage(node, "AdRibbon", "ribbon", At(kBottom, {0, -40}, {700, 150})).GetNode();
  picture.title = AddLabel(ribbon, "AdTitle", "", kButtonText, At(kCenter, {0, 17}, {520, 80}));

  auto& button = node.Add<Button>();
  button.showsState = false;
  button.onClick.Connect(&picture, &AdPicture::ShowNext);
  return button;
}

Button& AddPoster(Node& area) {
  Node& poster = AddNode(area, "AdPoster", At(kCenter, {}, kPosterSize));
  // An area 1557 high gives a scale of 0.9; one taller than the poster leaves it at its own size.
  poster.SetScale(std::min(area.Size().y / kPosterSize.y, 1.0f));
  const Vec2 pictureCenter{0, -20};
  AddImage(poster, "AdRays", "rays", At(kCenter, pictureCenter, {2600, 2600})).color.a = 0.16f;
  AddImage(poster, "AdLogo", "logo", At(kTop, {0, -160}, {645, 315}));
  Button& picture = AddLivingPicture(poster, pictureCenter);
  AddLabel(poster, "AdSlogan", "Piece it together. Watch it come alive!",
           kLabelText.Colored(kCream).Sized(52), BottomBand(70, 130, 40));
  AddLabel(poster, "AdInvitation", "Tap the picture to see another",
           kLabelText.Colored(kSand).Sized(38), BottomBand(56, 66, 40));
  return picture;
}

struct FullScreenAd {
  FullScreenAdView& view;
  Node& topBar;
};

FullScreenAd BuildFullScreenAd(Node& root) {
  MakeOverlayCanvas(root, kFullScreenSorting);
  AddBlocker(root, "AdBackdrop", kNight);
  const Vec2 screen = Host::Current().ScreenSize();
  // The height above the safe area, turned from pixels into canvas units: 80 pixels on a screen
  // 720 wide would make 120 units on a canvas 1080 wide.
  const float notch = (screen.y - Host::Current().SafeArea().max.y) * Canvas::kWidth / screen.x;

  auto& view = root.Add<FullScreenAdView>();
  // The body starts below the notch and the bar, so its height is what AddPoster has to fit into.
  view.clickArea = AddPoster(AddNode(root, "AdBody", Fill({.top = notch + kTopBarHeight})));
  Node& bar = AddNode(root, "AdTopBar", TopBand(kTopBarHeight, notch));
  AddAdMark(bar, At(kLeft, {105, 0}, {130, 76}), 46);
  view.closeButton = AddIconButton(bar, "AdClose", "icon_close", "btn_round_coral",
                                   At(kRight, kCloseOffset, kCloseSize));
  return {view, bar};
}

// The countdown stands where the close button will be.
void BuildInterstitial(Node& root) {
  const auto [view, bar] = BuildFullScreenAd(root);
  view.duration = kCloseDelay;
  Image& dial = AddImage(bar, "AdWait", "circle", At(kRight, kCloseOffset, {100, 100}));
  dial.color = {Vec3(kWhite), 0.18f};
  view.whileWatching = dial.GetNode();
  view.countdown = AddLabel(dial.GetNode(), "AdCountdown", "", kButtonText, Fill());
}

void BuildRewardedVideo(Node& root) {
  const auto [view, bar] = BuildFullScreenAd(root);
  view.duration = kVideoLength;
  view.skippable = true;

  view.whileWatching = AddNode(bar, "AdWait");
  const TextStyle caption = kLabelText.Colored(kCream);
  AddLabel(*view.whileWatching, "AdWaitText", "Reward in", caption,
           At(kCenter, {-28, 34}, {260, 64}));
  // Caption and number read as one centred line: together they span from -158 to 156.
  view.countdown = AddLabel(*view.whileWatching, "AdCountdown", "",
                            caption.Colored(kHoney).Sized(60), At(kCenter, {126, 36}, {60, 76}));
  // Track and progress hang on the waiting group, so they are shown and hidden with it.
  Image& track = AddImage(*view.whileWatching, "AdTrack", "bar_back", At(kCenter, {0, -32}));
  view.progress = AddImage(track.GetNode(), "AdProgress", "bar_fill", At(kCenter));
  view.progress->filled = true;

  view.whenWatched = AddNode(bar, "AdRewarded");
  AddImage(*view.whenWatched, "AdCheck", "icon_check", At(kCenter, {-200, 0}, {76, 76}));
  AddLabel(*view.whenWatched, "AdRewardedText", "Reward earned!", caption.Sized(52),
           At(kCenter, {45, 0}, {400, 70}));
}

// Its nodes are ordered by texture: the picture, the shared sprites, the letters.
void BuildBanner(Node& root) {
  constexpr float kPictureWidth = 300;
  MakeOverlayCanvas(root, kBannerSorting);
  Node& band = AddBlocker(root, "AdBanner").GetNode();
  // Limits the blocker to the bottom strip, leaving the rest of the canvas without one.
  BottomBand(kBannerHeight).ApplyTo(band);
  band.Add<ClipRect>();

  // Without a moving picture ShowNext stops after changing the sprite, so the banner loads no
  // bundle.
  auto& picture = band.Add<AdPicture>();
  picture.thumbnail =
      AddNode(band, "AdBannerPicture", At(kLeft, {kPictureWidth / 2, 0}, {kPictureWidth, 360}))
          .Add<Image>();
  AddImage(band, "AdBannerBack", "white", Fill({.left = kPictureWidth})).color = kNight;
  AddImage(band, "AdBannerEdge", "white", TopBand(5)).color = kHoney;
  AddAdMark(band, At(kRight, {-72, -2}, {92, 60}), 34);
  const auto addLine = [&](const char* name, const char* text, TextStyle style, float y) {
    // A centre at 635 and a width of 610 put the left edge at 330, 30 units to the right of the
    // picture.
    AddLabel(band, name, text, style, At(kLeft, {635, y}, {610, 64})).alignment = kLeft;
  };
  addLine("AdBannerName", "Kestrum", kLabelText.Colored(kHoney).Sized(52), 22);
  addLine("AdBannerSlogan", "Twenty pictures that come alive", kLabelText.Colored(kCream).Sized(36),
          -32);

  auto& button = band.Add<Button>();
  button.showsState = false;
  button.onClick.Connect(&picture, &AdPicture::ShowNext);
}

}  // namespace

void RegisterHouseAds() {
  RegisterTemplate(HouseAdPaths::kInterstitial, BuildInterstitial);
  // Both kinds share one builder, and so the same two second wait.
  RegisterTemplate(HouseAdPaths::kAppOpen, BuildInterstitial);
  RegisterTemplate(HouseAdPaths::kRewarded, BuildRewardedVideo);
  RegisterTemplate(HouseAdPaths::kBanner, BuildBanner);
}

}  // namespace kestrum
