/*
 * Checks the texts made from a number of seconds, the refresh of a countdown label and the
 * arithmetic on dates. Most cases sit on a boundary: zero, a minute, an hour, a day, midnight or
 * the turn of a week. Dates are built as local midnights, with an offset added where the time of
 * day matters.
 */
#include "game/framework/time_manager.h"

#include "engine/scene/node.h"
#include "engine/ui/text.h"
#include "support/game_test.h"

namespace kestrum {
namespace {

using namespace std::chrono;

using TimeManagerTest = GameTest;

DateTime On(year_month_day date) { return local_days(date); }

// Each row holds one duration as the different functions print it. 100000 is one day and 13600
// seconds, so 1 day, 3 hours, 46 minutes and 40 seconds; the form with units counts on in hours,
// 24 + 3 = 27. Negative input prints as zero, and from a day on the label overload leaves its text
// alone.
TEST_F(TimeManagerTest, CountdownTexts) {
  const struct {
    int64_t seconds;
    const char *two, *plain, *three, *label, *units, *minute;
  } kCases[] = {
      {-5, "00:00", "00:00:00", "00:00:00", "0", "0 s", "00:00"},
      {9, "00:09", "00:00:09", "00:00:09", "9", "9 s", "00:09"},
      {60, "01:00", "00:01:00", "00:01:00", "1:00", "1m:00s", "00:00"},
      {3599, "59:59", "00:59:59", "00:59:59", "59:59", "59m:59s", "00:00"},
      {3605, "1:00:05", "1:00:05", "01:00:05", "1:00:05", "1h:00m:05s", "00:00"},
      {86400, "1 Day 0 Hour", "1 Day 0 Hour", "1 Days", "as it was", "24h:00m:00s", "00:00"},
      {100000, "1 Day 3 Hour", "1 Day 3 Hour", "1 Days", "as it was", "27h:46m:40s", "00:00"},
  };
  Text& label = Node::Create("Label").Add<Text>();
  for (const auto& expected : kCases) {
    EXPECT_EQ(TimeManager::ShowTime2(expected.seconds), expected.two);
    EXPECT_EQ(TimeManager::ShowTime(expected.seconds), expected.plain);
    EXPECT_EQ(TimeManager::ShowTime3(expected.seconds), expected.three);
    EXPECT_EQ(TimeManager::ToDateTimeString(expected.seconds), expected.units);
    EXPECT_EQ(TimeManager::ShowMinutesTime(expected.seconds), expected.minute);
    label.text = "as it was";
    TimeManager::ShowTime(label, expected.seconds);
    EXPECT_EQ(label.text, expected.label);
  }
}

TEST_F(TimeManagerTest, ACountdownRefreshesEachSecondOrFromADayOnEachHour) {
  const struct {
    float left, timer;
    const char* shown;
  } kCases[] = {
      {500, 0.5f, ""},
      {500, 0.99f, "00:08:19"},
      {100'000, 0.99f, ""},
      {100'000, 3599.99f, "1 Day 3 Hour"},
  };
  Text& label = Node::Create("Label").Add<Text>();
  Step();
  // Copied by value, since the call changes both numbers. A timer of 0.99 passes 1 with the next
  // frame and refreshes the label, by then just under 500 seconds, cut to 499 or 08:19. From a day
  // on the timer has to pass 3600.
  for (auto [left, timer, shown] : kCases) {
    label.text = "";
    TimeManager::ShowTimeTextOptimal(left, timer, label);
    EXPECT_EQ(label.text, shown) << left << ' ' << timer;
    // The timer goes back to 0 exactly when the label is written.
    EXPECT_EQ(timer == 0, *shown != 0);
  }
}

TEST_F(TimeManagerTest, SpansAreCutTowardsZeroAndDoNotWrap) {
  const DateTime midnight = On(2024y / 1 / 15);
  EXPECT_EQ(TimeManager::CaculateTime(midnight + 900ms, midnight + 2100ms), 1);
  // The span is -1.2 seconds, cut to -1, where rounding down would give -2. The ping keeps only
  // the milliseconds beyond whole seconds: -1200 becomes -200.
  EXPECT_EQ(TimeManager::CaculateTime(midnight + 2100ms, midnight + 900ms), -1);
  EXPECT_EQ(TimeManager::CaculatePing(midnight + 2100ms, midnight + 900ms), -200);
  // The result is far beyond 32 bits, so the seconds must be counted in 64.
  EXPECT_EQ(TimeManager::CaculateTime(On(1y / 1 / 1), On(2024y / 1 / 1)), 63'839'664'000);
  EXPECT_EQ(TimeManager::TimeLeftPassTheDay(midnight), 86400);
  EXPECT_EQ(TimeManager::TimeLeftPassTheDay(midnight - 500ms), 0);
}

TEST_F(TimeManagerTest, WeeksBeginOnMonday) {
  EXPECT_EQ(TimeManager::ParseTimeStartWeek(On(2024y / 1 / 20) + 9h), On(2024y / 1 / 15));
  // A Sunday is matched with the Monday after it, while the Saturday before goes back to the 15th.
  EXPECT_EQ(TimeManager::ParseTimeStartWeek(On(2024y / 1 / 21)), On(2024y / 1 / 22));
  EXPECT_THAT(Logged(), testing::ElementsAre("time.DayOfWeek Saturday", "time.DayOfWeek Sunday"));

  EXPECT_EQ(TimeManager::GetWeekNumberOfMonth(On(2024y / 1 / 7)), 1);
  EXPECT_EQ(TimeManager::GetWeekNumberOfMonth(On(2024y / 1 / 8)), 2);
  EXPECT_EQ(TimeManager::GetWeekNumberOfMonth(On(2025y / 1 / 5)), 5);
  EXPECT_EQ(TimeManager::GetLastDayOfMonth(On(2024y / 2 / 3) + 9h), On(2024y / 2 / 29));
}

}  // namespace

}  // namespace kestrum
