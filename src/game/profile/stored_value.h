#pragma once

#include <chrono>
#include <limits>
#include <optional>
#include <string>

#include "engine/time/date_time.h"
#include "game/framework/event_id.h"

namespace kestrum {

// The forms in which values are kept in the preference store. Each describes one key and caches
// nothing. A Write saves the store at once.

struct StoredInt {
  using Value = int;
  static constexpr int kMin = std::numeric_limits<int>::min();
  static constexpr int kMax = std::numeric_limits<int>::max();

  int Read() const;
  void Write(int value) const;
  // Stops at the ends of the 32-bit range.
  void Add(int amount) const;

  const char* key;
  int fallback = 0;
  // Posted after every write, changed or not.
  EventID event = EventID::NONE;
  // Bounds on what is read; the stored number is left as it is.
  int lowest = kMin;
  int highest = kMax;
};

// Stored as 1 or 0. Any other number reads false.
struct StoredSwitch {
  using Value = bool;

  bool Read() const;
  void Write(bool value) const;

  const char* key;
  bool fallback = false;
  // Puts a written value into effect.
  void (*apply)(bool) = nullptr;
};

struct StoredText {
  using Value = std::string;

  std::string Read() const;
  void Write(const std::string& value) const;

  const char* key;
};

// Stored as the text of a signed 64-bit number. Bits 0 to 61 count ticks since the year 1: in UTC
// when bit 63 marks a local time, as it does in all that the game writes, and else as they stand.
struct StoredDate {
  using Value = DateTime;
  // The range that can be stored, so differences of stored dates never overflow.
  static constexpr DateTime kEarliest = std::chrono::local_days(std::chrono::year(1) / 1 / 1);
  static constexpr DateTime kLatest =
      std::chrono::local_days(std::chrono::year(10'000) / 1 / 1) - Ticks(1);

  static std::string Encode(DateTime date);
  // Nothing when the key is missing, or holds no date; the latter is logged.
  static std::optional<DateTime> Find(const std::string& key);

  // Where there is no date, first stores the time `age` before `clock`'s.
  DateTime Read() const;
  void Write(DateTime value) const;

  const char* key;
  DateTime (*clock)() = Calendar::Now;
  std::chrono::days age{0};
};

// Inside a class: `KESTRUM_STORED(Coin, StoredInt{"coin"});` gives Coin(), SetCoin(value), and the
// description itself as kCoin.
#define KESTRUM_STORED(Name, ...)                                                        \
  static constexpr auto k##Name = __VA_ARGS__;                                           \
  static auto Name() { return k##Name.Read(); }                                          \
  static void Set##Name(const decltype(k##Name)::Value& value) { k##Name.Write(value); } \
  static_assert(true, "takes the semicolon")

}  // namespace kestrum
