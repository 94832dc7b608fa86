/*
 * Builds a Roman numeral from decimal digits, repeating M for the thousands and looking up the
 * other three; the signed overload puts the sign before the unsigned result.
 */
#include "foundations/extensions/IntExtensions.h"

namespace KVT::Extensions {
namespace {
// Indexed by the digit itself; entry 0 is empty, so a zero digit adds nothing.
constexpr const char* ROMAN_NUMERALS_HUNDREDS[] = {"",  "C",  "CC",  "CCC",  "CD",
                                                   "D", "DC", "DCC", "DCCC", "CM"};
constexpr const char* ROMAN_NUMERALS_TENS[] = {"",  "X",  "XX",  "XXX",  "XL",
                                               "L", "LX", "LXX", "LXXX", "XC"};
constexpr const char* ROMAN_NUMERALS_ONES[] = {"",  "I",  "II",  "III",  "IV",
                                               "V", "VI", "VII", "VIII", "IX"};
}  // namespace

std::string ToRomanNumeral(std::uint32_t argNum) {
    std::string out(argNum / 1000, 'M');
    // Leaves 0 to 999, so the hundreds index stays below 10. For 1994, M is followed by CM, XC and
    // IV.
    argNum %= 1000;
    out += ROMAN_NUMERALS_HUNDREDS[argNum / 100];
    out += ROMAN_NUMERALS_TENS[(argNum / 10) % 10];
    out += ROMAN_NUMERALS_ONES[argNum % 10];
    return out;
}

std::string ToRomanNumeral(std::int32_t argNum) {
    // The absolute value through unsigned arithmetic, so the lowest value works too.
    const std::uint32_t magnitude =
        argNum < 0 ? 0u - static_cast<std::uint32_t>(argNum) : static_cast<std::uint32_t>(argNum);
    return (argNum < 0 ? "-" : "") + ToRomanNumeral(magnitude);
}

}  // namespace KVT::Extensions
