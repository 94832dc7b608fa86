#pragma once
// Numbers in the online analytics parameters: two decimals with grouped
// thousands in the invariant culture, as 1,234.50, whatever the device's
// language.
#include <cmath>
#include <string>

namespace TBX::Online {

inline std::string InvariantN2(double value) {
    const bool negative = value < 0;
    const long long cents = std::llround((negative ? -value : value) * 100.0);
    std::string whole = std::to_string(cents / 100);
    for (int at = static_cast<int>(whole.size()) - 3; at > 0; at -= 3) whole.insert(at, ",");
    const long long fraction = cents % 100;
    return (negative ? "-" : "") + whole + (fraction < 10 ? ".0" : ".") + std::to_string(fraction);
}

}  // namespace TBX::Online
