#pragma once
// A banner of the app's own, shown in a banner slot when the ad library has
// none: its picture and, per app store, where a press leads and which
// attribution link it calls.
#include <optional>
#include <string>

#include "engine/render/Sprite.h"

namespace KVT::Common {

struct KVTInternalBannerAdDefinition {
    std::string name;
    std::optional<Engine::Sprite> image;
    std::string iosClickUrl;
    std::string iosAttributionLink;
    std::string androidClickUrl;
    std::string androidAttributionLink;
    std::string amazonClickUrl;
    std::string amazonAttributionLink;
};

// The names the UI reports a banner's placement by.
struct KVTBannerAdTrackingNames {
    static constexpr const char* PLAYFIELD = "Playfield";
    static constexpr const char* DAILY_CHALLENGES_CALENDAR = "DailyChallengesCalendar";
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* LEADERBOARD = "Leaderboard";
};

}  // namespace KVT::Common
