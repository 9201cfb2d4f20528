/*
 * Checks when the app-open ad is loaded, shown, held back and given up. Start launches the game
 * with a chosen ad supply and then registers and initialises the service; tests go on by reporting
 * changes of visibility and by reading the log, where most decisions leave a line.
 */
#include "game/ads_analytics/google_admobe.h"

#include "game/framework/application_start.h"
#include "game/profile/use_profile.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using testing::Contains;
using testing::StartsWith;

class GoogleAdmobeTest : public GameTest {
 protected:
  GoogleAdmobe& Start(AdSupply supply) {
    line.settings.ads = supply;
    UseProfile::SetCurrentLevel(2);
    Launch();
    auto& ads = ApplicationStart::RegisterMonoService<GoogleAdmobe>();
    ads.Init();
    return ads;
  }
};

TEST_F(GoogleAdmobeTest, ShowsTheFirstAdAtOnceAndLaterOnesInTheForeground) {
  GoogleAdmobe& ads = Start(AdSupply::Fill);
  StepUntil([] { return IsShown("AdClose"); });
  EXPECT_FALSE(ads.TryShowAOAIfAvailable());
  Tap("AdClose");
  StepUntil([&] { return ads.IsReady(); });
  // This first return to the foreground brings no ad. After a move to the background, the next
  // return does.
  ads.OnAppStateChanged(AppVisibility::Foreground);
  Step(1);
  ads.OnAppStateChanged(AppVisibility::Background);
  EXPECT_FALSE(IsShown("AppOpenAd"));
  EXPECT_THAT(Logged(),
              testing::IsSupersetOf({"[Admob] AOA paid 0 USD", "[Admob] AOA is already showing.",
                                     "[Admob] Throttle show AOA."}));

  ads.OnAppStateChanged(AppVisibility::Foreground);
  Step();
  EXPECT_TRUE(ads.IsShowingAds());

  // The player is not trapped under an ad whose manager has gone.
  ads.GetNode().DestroyNow();
  Step(2.1);
  Tap("AdClose");
  EXPECT_FALSE(IsShown("AppOpenAd"));
}

TEST_F(GoogleAdmobeTest, GivesUpAfterTenLoadsUntilTheNextShow) {
  GoogleAdmobe& ads = Start(AdSupply::NoFill);
  Step(6);
  // Six seconds leave time for more than ten tries, so the count shows the limit.
  EXPECT_THAT(Logged(), Contains(StartsWith("[Admob] AOA failed to load: NoFill")).Times(10));
  Forget();
  // With nothing loaded, the request returns false but starts one new load. The one made offline
  // starts none.
  EXPECT_FALSE(ads.TryShowAOAIfAvailable());
  Step(1);
  host.online = false;
  EXPECT_FALSE(ads.TryShowAOAIfAvailable());
  EXPECT_THAT(Logged(), Contains("[Admob] Loading App Open Ad...").Times(1));
  EXPECT_THAT(Logged(), Contains("[Admob] No internet for AOA."));
}

TEST_F(GoogleAdmobeTest, ReplacesAnAdThatFailsToOpen) {
  const GoogleAdmobe& ads = Start(AdSupply::ShowFails);
  Step(2);
  EXPECT_THAT(Logged(), Contains(StartsWith("[Admob] AOA open failed: ")).Times(1));
  // The replacement is loaded and kept ready, but does not open by itself.
  EXPECT_TRUE(ads.IsReady());
  EXPECT_FALSE(ads.IsShowingAds());
}

}  // namespace
}  // namespace kestrum
