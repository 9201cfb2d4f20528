/*
 * Turns typed values into entries of the preference store and back. Numbers and switches are
 * stored as integers, dates as text through StoredText. Reads tolerate damaged content: integers
 * are clamped, and a text that is no date counts as missing. Nothing is cached, so every read sees
 * the last write.
 */
#include "game/profile/stored_value.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/prefs/preference_store.h"
#include "game/framework/event_dispatcher.h"

namespace kestrum {
namespace {

constexpr int64_t kLocalMark = std::numeric_limits<int64_t>::min();
constexpr int64_t kTickRange = int64_t{1} << 62;
constexpr Ticks kYearOne = StoredDate::kEarliest.time_since_epoch();
constexpr Ticks kDay = std::chrono::days(1);

std::optional<DateTime> Decode(const std::string& text) {
  int64_t number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  // The whole text has to be the number: "12a" is refused, and so is empty text.
  if (error != std::errc{} || stop != end) return std::nullopt;

  Ticks ticks(number & (kTickRange - 1));
  DateTime date(kYearOne + ticks);
  if (number & kLocalMark) {
    // East of Greenwich, the first hours of the year 1 are negative in UTC and have wrapped around.
    if (ticks > Ticks(kTickRange) - kDay) ticks -= Ticks(kTickRange);
    date = Calendar::ToLocal(UtcTime(kYearOne + ticks));
  }
  // The day of slack is for time zones: the earliest date, stored in one zone, reads some hours
  // earlier in a zone further west.
  if (date < StoredDate::kEarliest - kDay || date > StoredDate::kLatest) return std::nullopt;
  return date;
}

}  // namespace

int StoredInt::Read() const { return std::clamp(Prefs().GetInt(key, fallback), lowest, highest); }

void StoredInt::Write(int value) const {
  Prefs().SetInt(key, value);
  Prefs().Save();
  // Posted last, so a listener that reads the value finds the new one.
  if (event != EventID::NONE) EventDispatcher::Instance()->PostEvent(event);
}

void StoredInt::Add(int amount) const {
  // Starts from the stored number, not from the bounded one that Read gives. With `highest` 5 and
  // 7 stored, adding -1 stores 6, which still reads as 5. The sum is 64 bits wide, so it cannot
  // overflow before it is clamped.
  const int64_t sum = int64_t{Prefs().GetInt(key, fallback)} + amount;
  Write(static_cast<int>(std::clamp<int64_t>(sum, kMin, kMax)));
}

bool StoredSwitch::Read() const { return Prefs().GetInt(key, fallback ? 1 : 0) == 1; }

void StoredSwitch::Write(bool value) const {
  Prefs().SetInt(key, value ? 1 : 0);
  if (apply) apply(value);
  Prefs().Save();
}

std::string StoredText::Read() const { return Prefs().GetString(key); }

void StoredText::Write(const std::string& value) const {
  Prefs().SetString(key, value);
  Prefs().Save();
}

std::string StoredDate::Encode(DateTime date) {
  const UtcTime instant = Calendar::ToUtc(std::clamp(date, kEarliest, kLatest));
  const Ticks ticks = instant.time_since_epoch() - kYearOne;
  // One tick before the year 1 in UTC is -1, and the mask makes it 2^62 - 1. Decode sees that this
  // lies within a day of 2^62 and subtracts 2^62 to get -1 back.
  return std::to_string((ticks.count() & (kTickRange - 1)) | kLocalMark);
}

std::optional<DateTime> StoredDate::Find(const std::string& key) {
  if (!Prefs().Has(key)) return std::nullopt;
  const std::optional<DateTime> date = Decode(Prefs().GetString(key));
  if (!date) Log::Error("The preference \"{}\" holds no date; it is read as missing", key);
  return date;
}

DateTime StoredDate::Read() const {
  if (const auto stored = Find(key)) return *stored;
  const DateTime date = clock() - age;
  // Stored so that later reads return this same moment instead of one that moves with the clock.
  // It also replaces a damaged date.
  Write(date);
  return date;
}

void StoredDate::Write(DateTime value) const { StoredText{key}.Write(Encode(value)); }

}  // namespace kestrum
