/*
 * Reads the write key and game identifier from the app's configuration and chooses between that
 * key and a caller's default.
 */
#include "services/analytics/KVTPostbackAnalyticsConfig.h"

#include "platform/config/KVTAppConfiguration.h"

namespace KVT::Analytics {

std::optional<KVTPostbackAnalyticsConfig> KVTPostbackAnalyticsConfig::Load() {
    const auto& settings = Platform::KVTAppConfiguration::Current();
    auto key = settings.GetString(API_KEY_SETTING);
    auto game = settings.GetString(GAME_IDENTIFIER_SETTING);
    // One setting is enough for a config; the other is then left empty.
    if (!key && !game) return std::nullopt;
    return KVTPostbackAnalyticsConfig{key.value_or(""), game.value_or("")};
}

std::string KVTPostbackAnalyticsConfig::ApiKeyOr(
    const std::optional<KVTPostbackAnalyticsConfig>& config, std::string_view defaultKey) {
    // A key of only blanks, tabs or line breaks counts as missing; any other key is returned
    // untrimmed.
    if (!config || config->treasureDataApiKey.find_first_not_of(" \t\r\n") == std::string::npos)
        return std::string(defaultKey);
    return config->treasureDataApiKey;
}

}  // namespace KVT::Analytics
