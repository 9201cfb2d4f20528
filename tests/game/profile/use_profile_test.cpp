/*
 * Pins how profile values are stored, read and repaired, by writing raw preferences and comparing
 * them with what the accessors return, or the other way round. Numbers are bounded when read,
 * dates are kept as text with a marker bit, and the list of unlocked levels is a JSON array.
 * Damaged text must be logged as an error and replaced by a usable value. The key names and text
 * formats are part of what is tested, since saved games depend on them.
 */
#include "game/profile/use_profile.h"

#include "engine/prefs/preference_store.h"
#include "game/framework/event_dispatcher.h"
#include "game/profile/config_game_base.h"
#include "game/profile/unlocked_levels.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using namespace std::chrono;

using UseProfileTest = GameTest;

TEST_F(UseProfileTest, ReadRulesLeaveTheStoredNumbersAlone) {
  Prefs().SetInt("winstreak", 7);
  Prefs().SetInt("numb_watch_ads_heart", -1);
  Prefs().SetInt("flameup_item", 3);
  Prefs().SetInt("ONOFF_MUSIC", 2);
  EXPECT_EQ(UseProfile::WinStreak(), 5);
  EXPECT_EQ(UseProfile::NumbWatchAdsHeart(), 0);
  EXPECT_EQ(UseProfile::FlameUp_Item(), 2);
  // A stored 2 is neither of the usual flag values and reads as off.
  EXPECT_FALSE(UseProfile::OnMusic());
  EXPECT_EQ(Prefs().GetInt("winstreak"), 7);

  // Both names share one stored number. RetentionD returns it as it is, while PayingType raises a
  // negative one to 0.
  UseProfile::SetPayingType(-3);
  EXPECT_EQ(UseProfile::RetentionD(), -3);
  UseProfile::SetRetentionD(-3);
  EXPECT_EQ(UseProfile::PayingType(), 0);
}

TEST_F(UseProfileTest, ListenersSeeEveryWriteAfterItIsStored) {
  std::vector<int> seen;
  EventDispatcher::Instance()->RegisterListener(
      EventID::CHANGE_COIN, Application::Current(),
      [&](const EventPayload&) { seen.push_back(UseProfile::Coin()); });
  UseProfile::SetCoin(40);
  // Writing the same value again still notifies, so listeners cannot take an event as proof of a
  // change.
  UseProfile::SetCoin(40);
  EXPECT_THAT(seen, testing::ElementsAre(40, 40));
}

TEST_F(UseProfileTest, DatesAreStoredAsMarkedUtcTicks) {
  const DateTime newYear = local_days(2024y / 1 / 1);
  UseProfile::SetLastTimeOnline(newYear + 7h);
  EXPECT_EQ(UseProfile::GetDateTime("LAST_TIME_ONLINE", {}), newYear + 7h);
  // Local 07:00 at an offset of 7 hours is midnight UTC, 638396640000000000 ticks. Setting the top
  // bit marks it as a local time and makes the signed number negative.
  EXPECT_EQ(Prefs().GetString("LAST_TIME_ONLINE"), "-8584975396854775808");

  // The same ticks without the top bit, first bare and then with bit 62 set. Neither is shifted by
  // the offset when read.
  for (const char* unmarked : {"638396640000000000", "5250082658427387904"}) {
    Prefs().SetString("LAST_TIME_ONLINE", unmarked);
    EXPECT_EQ(UseProfile::LastTimeOnline(), newYear);
  }
  // Going to UTC subtracts the offset, so the earliest date at +7 and the latest at -11 fall
  // outside the range, yet they must survive the round trip.
  for (const hours offset : {-11h, 7h}) {
    host.utcOffset = offset;
    for (const DateTime end : {StoredDate::kEarliest, StoredDate::kLatest}) {
      UseProfile::SetLastTimeOnline(end);
      EXPECT_EQ(UseProfile::LastTimeOnline(), end);
    }
  }
}

TEST_F(UseProfileTest, AMissingDateIsStoredFromItsOwnClock) {
  // Moving the trusted clock apart from the device clock shows which of them a default comes from:
  // the first opening uses the trusted one, the unlimited hearts the device's.
  host.trustedTime -= 100h;
  const DateTime yesterday = Calendar::Now() - 24h;
  EXPECT_EQ(UseProfile::FirstTimeOpenGame(), yesterday - 100h);
  EXPECT_EQ(UseProfile::TimeUnlimitHeart(), yesterday);
  host.Skip(1h);
  // An hour later the value is unchanged, so the first read must have stored its default.
  EXPECT_EQ(UseProfile::TimeUnlimitHeart(), yesterday);
  EXPECT_THAT(Logged(), testing::IsEmpty());
}

TEST_F(UseProfileTest, ADamagedDateIsLoggedOnceAndReadsAsMissing) {
  for (const char* damaged :
       {"", "soon", "12x", "99999999999999999999", "9223372036854775807", "-5000000000000000000"}) {
    Prefs().SetString("TIME_LAST_OVER_HEALTH", damaged);
    // The second read must give the same fallback without logging again.
    for (int read = 0; read < 2; ++read)
      EXPECT_EQ(UseProfile::TimeLastOverHealth(), Calendar::Now());
    EXPECT_EQ(Logged(LogLevel::Error).size(), 1u) << damaged;
    Forget();
  }

  Prefs().SetString("date_recive_gift_daily", "");
  EXPECT_EQ(UseProfile::GetDateTimeReciveDailyGift(), StoredDate::kEarliest);
  Prefs().SetString("date_recive_gift_daily", "soon");
  EXPECT_EQ(UseProfile::GetDateTimeReciveDailyGift(), StoredDate::kEarliest);
  // Both texts read as the earliest date, but together they log a single error.
  EXPECT_EQ(Logged(LogLevel::Error).size(), 1u);
}

TEST_F(UseProfileTest, UnlockingAppendsOrRebuildsTheList) {
  // A valid list gets the played level plus one appended, even if that repeats an entry, and the
  // sum stops at the maximum. A damaged one is rebuilt from 1 up to that level, so "[1,2" with 3
  // played becomes [1,2,3,4]. The entry 4294967298 must not be narrowed to 2 and accepted.
  const struct {
    const char* stored;
    int played;
    const char* result;
    bool isDamaged;
  } kCases[] = {
      {"", 7, "[1,2]", false},
      {"[1, 2]", 2, "[1,2,3]", false},
      {"[1,2,3]", 1, "[1,2,3,2]", false},
      {"[1]", StoredInt::kMax, "[1,2147483647]", false},
      {"[1,2", 3, "[1,2,3,4]", true},
      {"[1,\"2\"]", 2, "[1,2,3]", true},
      {"[1,4294967298]", 1, "[1,2]", true},
      {"{}", StoredInt::kMin, "[1]", true},
  };
  for (const auto& [stored, played, result, isDamaged] : kCases) {
    UseProfile::SetListSave(stored);
    UseProfile::SetLevelEggChest(played);
    UnlockedLevels::UnlockNext();
    EXPECT_EQ(UseProfile::ListSave(), result);
    EXPECT_EQ(Logged(LogLevel::Error).size(), isDamaged ? 1u : 0u) << stored;
    Forget();
  }

  UseProfile::SetListSave("damaged");
  UseProfile::SetLevelEggChest(StoredInt::kMax);
  UnlockedLevels::UnlockNext();
  // A rebuild for a huge played level is cut at MAX_LEVEL, which keeps the list from growing
  // without bound.
  EXPECT_EQ(std::ssize(UnlockedLevels::Read().value()), KeyPref::MAX_LEVEL);
}

TEST_F(UseProfileTest, TheFirstInstalledVersionIsNotReplaced) {
  EXPECT_EQ(ConfigGameBase::VersionFirstInstall(), ConfigGameBase::versionCode);
  EXPECT_TRUE(Prefs().Has("VERSION_FIRST_INSTALL"));
  // Stands for a game first installed with another version: once stored, the number wins over
  // versionCode.
  Prefs().SetInt("VERSION_FIRST_INSTALL", 5);
  EXPECT_EQ(ConfigGameBase::VersionFirstInstall(), 5);
}

}  // namespace

}  // namespace kestrum
