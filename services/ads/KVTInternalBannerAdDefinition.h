#pragma once
// A banner of the app's own, shown in a banner slot when the ad library has
// none: its picture and, per app store, where a press leads and which
// attribution link it calls.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Sprite.h"

namespace Engine {
class Resources;
}

namespace KVT::Common {

struct KVTInternalBannerAdDefinition {
    std::string name;
    // The picture's file name in the banners' folder, and the picture once
    // the app has loaded it.
    std::string imageName;
    std::optional<Engine::Sprite> image;
    std::string iosClickUrl;
    std::string iosAttributionLink;
    std::string androidClickUrl;
    std::string androidAttributionLink;
    std::string amazonClickUrl;
    std::string amazonAttributionLink;
};

// The banners of a JSON document: {"banners": [{"name", "image", and the
// six links by their field names}]}; a member of the wrong kind keeps its
// default and is named in `warnings`. None when the text is no such object.
std::optional<std::vector<KVTInternalBannerAdDefinition>> ParseInternalBannerAdDefinitions(
    std::string_view json, std::string& error, std::vector<std::string>& warnings);

// Loads each banner's picture, "<folder>/<imageName>", as a sprite of the
// whole picture; a banner whose picture does not load keeps none and is
// named in `missing`.
void LoadInternalBannerAdImages(std::vector<KVTInternalBannerAdDefinition>& banners,
                                Engine::Resources& resources, const std::string& folder,
                                std::vector<std::string>& missing);

// The names the UI reports a banner's placement by.
struct KVTBannerAdTrackingNames {
    static constexpr const char* PLAYFIELD = "Playfield";
    static constexpr const char* DAILY_CHALLENGES_CALENDAR = "DailyChallengesCalendar";
    static constexpr const char* SETTINGS = "Settings";
    static constexpr const char* LEADERBOARD = "Leaderboard";
};

}  // namespace KVT::Common
