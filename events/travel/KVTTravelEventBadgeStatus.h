/*
 * Names how many of a travel event's three badges are earned and turns that number into text.
 */
#pragma once
// The number of badges earned in one travel event.
#include <cstdint>
#include <string_view>

namespace KVT::Events::Travel {

// The values are ordered: GetBadgeSpriteForStatus compares with > SecondBadge, and loading clamps
// the stored number to 0 through ThirdBadge.
enum class KVTTravelEventBadgeStatus : std::int32_t {
    NONE = 0,
    FirstBadge = 1,
    SecondBadge = 2,
    ThirdBadge = 3,
};

constexpr std::string_view ToString(KVTTravelEventBadgeStatus s) {
    switch (s) {
        case KVTTravelEventBadgeStatus::NONE:
            return "NONE";
        case KVTTravelEventBadgeStatus::FirstBadge:
            return "FirstBadge";
        case KVTTravelEventBadgeStatus::SecondBadge:
            return "SecondBadge";
        case KVTTravelEventBadgeStatus::ThirdBadge:
            return "ThirdBadge";
    }
    // Reached only by a number cast from outside the four values.
    return "Unknown";
}

}  // namespace KVT::Events::Travel
