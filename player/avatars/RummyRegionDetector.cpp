/*
 * Cuts a country code at its first dash, upper-cases it and walks the comma-separated list until
 * an entry equals it.
 */
#include "player/avatars/RummyRegionDetector.h"

#include <string>

namespace Rummy::Avatars {

bool RummyRegionDetector::IsUserInEurope(std::string_view countryCode) {
    if (countryCode.empty()) return false;
    const auto dash = countryCode.find('-');
    if (dash != std::string_view::npos && dash > 0) countryCode = countryCode.substr(0, dash);
    std::string code(countryCode);
    for (char& c : code) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    std::string_view list = EU_COUNTRIES;
    while (!list.empty()) {
        const auto comma = list.find(',');
        // Without a further comma, npos makes substr take the whole rest, so the last entry is
        // compared too.
        if (list.substr(0, comma) == code) return true;
        if (comma == std::string_view::npos) break;
        list.remove_prefix(comma + 1);
    }
    return false;
}

}  // namespace Rummy::Avatars
