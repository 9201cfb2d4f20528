/*
 * Finds the device's language and changes letter case through ICU. The locale is read from the
 * current Host on each call, so a Host must be there and a change of its locale takes effect at
 * once. Text is decoded from UTF-8 to ICU's UTF-16, converted and encoded again.
 */
#include "engine/host/locale.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>

#include "engine/host/host.h"

namespace kestrum {
namespace {

icu::Locale DeviceLocale() {
  return icu::Locale::createCanonical(Host::Current().Locale().c_str());
}

icu::UnicodeString Decode(std::string_view text) { return icu::UnicodeString::fromUTF8(text); }

std::string Encode(const icu::UnicodeString& text) {
  std::string bytes;
  text.toUTF8String(bytes);
  return bytes;
}

}  // namespace

SystemLanguage DeviceLanguage() {
  using enum SystemLanguage;
  constexpr std::pair<std::string_view, SystemLanguage> kCodes[] = {
      {"ar", Arabic},     {"zh", Chinese}, {"en", English},  {"fr", French},  {"de", German},
      {"id", Indonesian}, {"it", Italian}, {"ja", Japanese}, {"ko", Korean},  {"pt", Portuguese},
      {"ru", Russian},    {"es", Spanish}, {"th", Thai},     {"tr", Turkish}, {"vi", Vietnamese}};
  const icu::Locale locale = DeviceLocale();
  for (const auto& [code, language] : kCodes) {
    // Compares the language part alone: "pt_BR" gives "pt", so Portuguese.
    if (code == locale.getLanguage()) return language;
  }
  return Unknown;
}

std::string ToUpper(std::string_view text) { return Encode(Decode(text).toUpper(DeviceLocale())); }

std::string ToLower(std::string_view text) { return Encode(Decode(text).toLower(DeviceLocale())); }

std::string FirstToUpper(std::string_view text) {
  icu::UnicodeString whole = Decode(text);
  // Steps over one code point, so a surrogate pair is not split. Empty text gives 0.
  const int32_t length = whole.moveIndex32(0, 1);
  icu::UnicodeString first(whole, 0, length);
  // The replacement may be longer than what it replaces: "ß" becomes "SS".
  return Encode(whole.replace(0, length, first.toUpper(DeviceLocale())));
}

}  // namespace kestrum
