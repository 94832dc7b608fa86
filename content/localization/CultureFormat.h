#pragma once
// Culture-aware display formatting over ICU: culture names, number symbols,
// grouped and percent numbers, and case mapping. Cultures are BCP 47 names
// ("en-GB", "zh-HK"); the empty name is the invariant culture. Display only:
// machine data never passes through here.
#include <cstdint>
#include <string>
#include <string_view>

namespace KVT::Content::Culture {

// Whether the name is a language with an optional script and a known
// region, as a culture can be built from ("EN-CZ" yes, "PT-BR-BR" no).
bool IsValidName(std::string_view name);
// The usual spelling of a valid name ("EN-cz" gives "en-CZ").
std::string Canonical(std::string_view name);
// The specific culture of a language code: the language with its most likely
// region ("DE" gives "de-DE", "PT-BR" gives "pt-BR", "ES-419" gives "es-419").
std::string SpecificFor(std::string_view languageCode);

// The number format of a culture, as far as percent texts need it.
struct NumberFormat {
    std::string decimalSeparator = ".";
    std::string groupSeparator = ",";
    std::string percentSymbol = "%";
    // 0 "n %", 1 "n%", 2 "%n", 3 "% n".
    int percentPositivePattern = 0;
    int percentDecimalDigits = 2;
};
NumberFormat NumberFormatOf(std::string_view culture);

// value * 100 with the format's digits, separators and pattern.
std::string FormatPercent(double fraction, const NumberFormat& format);
// A whole number with group separators ("N0").
std::string FormatGrouped(std::int64_t value, std::string_view culture);
// Whole numbers with group separators ("N0") for a label that changes often:
// the culture's separator is looked up (through ICU) only when the culture
// changes, and the text is written into the caller's string, which keeps its
// storage, so formatting again allocates nothing.
class GroupedNumberFormatter {
public:
    void Format(std::int64_t value, std::string_view culture, std::string& out);

private:
    std::string culture_;
    std::string groupSeparator_;
    bool ready_ = false;
};
// A number with a fixed count of decimals and group separators ("N<d>").
std::string FormatFixed(double value, int decimals, std::string_view culture);

std::string ToTitleCase(std::string_view text, std::string_view culture);
std::string ToLower(std::string_view text, std::string_view culture);
std::string ToUpperInvariant(std::string_view text);
std::string ToLowerInvariant(std::string_view text);

}  // namespace KVT::Content::Culture
