#pragma once
// Roman numerals, for player titles and tiers.
#include <cstdint>
#include <string>

namespace KVT::Extensions {

// "M" per thousand, then the hundreds, tens and units; 0 gives "".
std::string ToRomanNumeral(std::uint32_t argNum);
// A negative number gets "-" before the numeral of its absolute value.
std::string ToRomanNumeral(std::int32_t argNum);

}  // namespace KVT::Extensions
