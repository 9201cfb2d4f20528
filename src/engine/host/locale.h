#pragma once

#include <boost/describe/enum.hpp>

#include <string>
#include <string_view>

namespace kestrum {

BOOST_DEFINE_ENUM_CLASS(SystemLanguage, Unknown, Arabic, Chinese, English, French, German,
                        Indonesian, Italian, Japanese, Korean, Portuguese, Russian, Spanish, Thai,
                        Turkish, Vietnamese)

SystemLanguage DeviceLanguage();

// These take and give UTF-8, and follow the device's locale: in Turkish, "i" becomes "İ".
std::string ToUpper(std::string_view text);
std::string ToLower(std::string_view text);
// Changes the first character only.
std::string FirstToUpper(std::string_view text);

}  // namespace kestrum
