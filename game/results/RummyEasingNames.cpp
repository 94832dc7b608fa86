/*
 * Turns an easing's name into its enum value through the name's place in a table: "CubeOut" stands
 * at index 5 and so becomes value 5.
 */
#include "game/results/RummyEasingNames.h"

#include <array>

namespace Rummy::Results {

std::optional<KVT::UI::KVTTweenerBase::TweenEasing> EasingFromName(std::string_view name) {
    // In the order of the easing values.
    static constexpr std::array<std::string_view, 25> kNames{
        "Linear",     "BackIn",       "BackOut",   "BackInOut",  "CubeIn",
        "CubeOut",    "CubeInOut",    "ElasticIn", "ElasticOut", "ElasticInOut",
        "ExpoIn",     "ExpoOut",      "ExpoInOut", "QuadIn",     "QuadOut",
        "QuadInOut",  "SineIn",       "SineOut",   "SineInOut",  "IOSEaseIn",
        "IOSEaseOut", "IOSEaseInOut", "QuarticIn", "QuarticOut", "QuarticInOut"};
    // The match is exact, including case; an unknown or empty name gives no value, and the caller
    // decides what to use instead.
    for (std::size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<KVT::UI::KVTTweenerBase::TweenEasing>(i);
    return std::nullopt;
}

}  // namespace Rummy::Results
