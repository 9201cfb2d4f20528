/*
 * Works out day, week and month boundaries by flooring times to whole days, and turns counts of
 * seconds into countdown texts. The texts share Countdown, which clamps and splits the count; the
 * ShowTime variants differ in which units they show and hand over to each other by size.
 */
#include "game/framework/time_manager.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace kestrum {
namespace {

using namespace std::chrono;

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
constexpr int kDay = 24 * kHour;

// Splits seconds into units, each the remainder of the next larger one: 90061 gives 1 day, 1 hour,
// 1 minute and 1 second. The members are initialized in the order of their declaration, so total
// must stay first.
struct Countdown {
  explicit Countdown(int64_t remaining) : total(std::max<int64_t>(remaining, 0)) {}

  int64_t total;
  int64_t days = total / kDay;
  int64_t hours = total % kDay / kHour;
  int64_t minutes = total % kHour / kMinute;
  int64_t seconds = total % kMinute;
};

year_month MonthOf(DateTime time) {
  const year_month_day date(floor<days>(time));
  return date.year() / date.month();
}

}  // namespace

int64_t TimeManager::CaculateTime(DateTime oldTime, DateTime newTime) {
  return duration_cast<seconds>(newTime - oldTime).count();
}

// The remainder of a whole second is taken first, so 2.345 s gives 345 and exactly 3 s gives 0.
int TimeManager::CaculatePing(DateTime oldTime, DateTime newTime) {
  return static_cast<int>(duration_cast<milliseconds>((newTime - oldTime) % 1s).count());
}

// At midnight itself this is 86400; in the last second of the day it is cut to 0.
int64_t TimeManager::TimeLeftPassTheDay(DateTime currentTime) {
  return CaculateTime(currentTime, ParseTimeStartDay(currentTime) + days(1));
}

// Compares dates and not elapsed time, so 23:59 to 00:01 counts, while an earlier date does not.
bool TimeManager::IsPassTheDay(DateTime oldTime, DateTime currentTime) {
  return ParseTimeStartDay(currentTime) > ParseTimeStartDay(oldTime);
}

DateTime TimeManager::ParseTimeStartDay(DateTime time) { return floor<days>(time); }

DateTime TimeManager::EndOfDay(DateTime time) { return ParseTimeStartDay(time) + days(1) - 1ms; }

DateTime TimeManager::ParseTimeStartWeek(DateTime time) {
  constexpr const char* kDayNames[] = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                       "Thursday", "Friday", "Saturday"};
  const local_days day = floor<days>(time);
  const int sinceSunday = static_cast<int>(weekday(day).c_encoding());
  Log::Info("time.DayOfWeek {}", kDayNames[sinceSunday]);
  // Wednesday is 3 and goes back 2 days; Sunday is 0 and goes forward 1.
  return day + days(1 - sinceSunday);
}

// Midnight at the start of that day; the calendar settles its number, such as 29 in February 2024.
DateTime TimeManager::GetLastDayOfMonth(DateTime time) { return local_days(MonthOf(time) / last); }

int TimeManager::GetWeekNumberOfMonth(DateTime date) {
  const local_days day = floor<days>(date);
  local_days firstMonday(MonthOf(date) / Monday[1]);
  // Stepping back by a month also crosses the year, from January to December.
  if (firstMonday > day) firstMonday = local_days((MonthOf(date) - months(1)) / Monday[1]);
  // With the first Monday on the 3rd, the 16th is 13 days on: 13 / 7 = 1, so week 2. The 17th
  // starts week 3.
  return static_cast<int>((day - firstMonday) / weeks(1)) + 1;
}

std::string TimeManager::ShowTime2(int64_t remainingTime) {
  const Countdown left(remainingTime);
  if (left.days > 0) return fmt::format("{} Day {} Hour", left.days, left.hours);
  if (left.hours > 0) return fmt::format("{}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
  return fmt::format("{:02}:{:02}", left.minutes, left.seconds);
}

// Below an hour ShowTime3 supplies the leading "00:" that ShowTime2 leaves out.
std::string TimeManager::ShowTime(int64_t remainingTime) {
  return remainingTime < kHour ? ShowTime3(remainingTime) : ShowTime2(remainingTime);
}

std::string TimeManager::ShowTime3(int64_t remainingTime) {
  const Countdown left(remainingTime);
  if (left.days > 0) return fmt::format("{} Days", left.days);
  return fmt::format("{:02}:{:02}:{:02}", left.hours, left.minutes, left.seconds);
}

void TimeManager::ShowTime(Text& text, int64_t remainingTime) {
  const Countdown left(remainingTime);
  if (left.total < kMinute) {
    text.text = std::to_string(left.seconds);
  } else if (left.total < kHour) {
    text.text = fmt::format("{}:{:02}", left.minutes, left.seconds);
  } else if (left.total < kDay) {
    text.text = ShowTime2(left.total);
  }
}

std::string TimeManager::ShowMinutesTime(int64_t remainingTime) {
  return ShowTime2(remainingTime < kMinute ? remainingTime : 0);
}

std::string TimeManager::ToDateTimeString(int64_t seconds) {
  const Countdown left(seconds);
  if (left.total < kMinute) return fmt::format("{} s", left.seconds);
  if (left.total < kHour) return fmt::format("{}m:{:02}s", left.minutes, left.seconds);
  // Days are folded into the hours: 100000 s gives 27 here, where left.hours would be 3.
  return fmt::format("{}h:{:02}m:{:02}s", left.total / kHour, left.minutes, left.seconds);
}

// Both numbers belong to the caller and must persist between calls. The text is first written when
// timer reaches the interval, so a timer that starts at 3600 writes it on the first call. The
// count runs on below zero, and the caller has to notice its end.
void TimeManager::ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow) {
  remainingTime -= Time::RealDelta();
  timer += Time::RealDelta();
  if (timer < (remainingTime > kDay ? kHour : 1.0f)) return;
  textShow.text = ShowTime(static_cast<int64_t>(remainingTime));
  timer = 0;
}

}  // namespace kestrum
