#pragma once
// The consent flow's analytics settings: the event-collection endpoint's
// write key and the game's identifier. The key is a secret, so it is a
// setting of the app's configuration ("PostbackAnalyticsApiKey"), never a
// built-in text; "PostbackAnalyticsGameIdentifier" names the game. A reader
// without the settings, or with a blank key, uses its own default key.
#include <optional>
#include <string>
#include <string_view>

namespace KVT::Analytics {

struct KVTPostbackAnalyticsConfig {
    static constexpr std::string_view RESOURCE_PATH = "Config/PostbackAnalyticsConfig";
    static constexpr std::string_view API_KEY_SETTING = "PostbackAnalyticsApiKey";
    static constexpr std::string_view GAME_IDENTIFIER_SETTING = "PostbackAnalyticsGameIdentifier";

    std::string treasureDataApiKey;
    std::string gameIdentifier;

    // From the app's configuration; none when neither setting is there.
    static std::optional<KVTPostbackAnalyticsConfig> Load();
    // The write key to use: this one unless it is missing or blank.
    static std::string ApiKeyOr(const std::optional<KVTPostbackAnalyticsConfig>& config,
                                std::string_view defaultKey);
};

}  // namespace KVT::Analytics
