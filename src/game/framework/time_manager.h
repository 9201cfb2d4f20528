#pragma once

#include <cstdint>
#include <string>

#include "engine/time/date_time.h"

namespace kestrum {

class Text;

// Date arithmetic on the player's wall clock, and the texts of countdowns.
class TimeManager {
 public:
  static DateTime GetCurrentRealTime() { return Calendar::Now(); }

  // Whole seconds, cut towards zero; negative when `newTime` is the earlier.
  static int64_t CaculateTime(DateTime oldTime, DateTime newTime);
  // Only the milliseconds beyond the whole seconds: -999 to 999.
  static int CaculatePing(DateTime oldTime, DateTime newTime);
  // Whole seconds to the next midnight.
  static int64_t TimeLeftPassTheDay(DateTime currentTime);
  static bool IsPassTheDay(DateTime oldTime, DateTime currentTime);

  static DateTime ParseTimeStartDay(DateTime time);
  // 23:59:59.999
  static DateTime EndOfDay(DateTime time);
  // The week's Monday; a Sunday gives the Monday after it.
  static DateTime ParseTimeStartWeek(DateTime time);
  static DateTime GetLastDayOfMonth(DateTime time);
  // From 1 at the month's first Monday. The days before that belong to the month before.
  static int GetWeekNumberOfMonth(DateTime date);

  // --- Countdowns, from seconds. A negative count shows as zero.

  // "00:05", "12:34", "1:00:05", "1 Day 1 Hour"
  static std::string ShowTime2(int64_t remainingTime);
  // "00:00:05", "00:12:34", "1:00:05", "1 Day 1 Hour"
  static std::string ShowTime(int64_t remainingTime);
  // "00:00:05", "00:12:34", "01:00:05", "1 Days"
  static std::string ShowTime3(int64_t remainingTime);
  // "5", "1:05", "1:00:05"; from a day on, the text stays as it is.
  static void ShowTime(Text& text, int64_t remainingTime);
  // "00:05"; from a minute on, "00:00".
  static std::string ShowMinutesTime(int64_t remainingTime);
  // "5 s", "1m:05s", "27h:46m:40s"
  static std::string ToDateTimeString(int64_t seconds);
  // Call once a frame: counts down in real time and refreshes the text once a second, or once an
  // hour while more than a day is left.
  static void ShowTimeTextOptimal(float& remainingTime, float& timer, Text& textShow);

  // Does nothing.
  static void ShowTimeOfText(Text& /*text*/, int64_t /*remainingTime*/) {}
};

}  // namespace kestrum
