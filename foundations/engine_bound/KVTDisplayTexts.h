#pragma once
// Display texts from ICU for the support summary: numbers in a culture's
// format and language names. Display only; machine data never comes here.
#include <string>
#include <string_view>

namespace KVT::Common::Detail {

// Two decimals with the culture's group and decimal separators ("N2");
// "1234.50" when ICU cannot format it.
std::string FormatN2(double value, std::string_view cultureName);
// The English name of a language code ("en" gives "English"); "Unknown" for
// an empty or unknown code.
std::string EnglishLanguageName(std::string_view languageCode);

}  // namespace KVT::Common::Detail
