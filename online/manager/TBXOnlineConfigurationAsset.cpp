/*
 * Fills the configuration from JSON text, starting from a default-constructed asset and
 * overwriting the fields the text holds. The file loader only reads the text and hands it to the
 * parser, so both report failure alike: an empty optional and a reason in the error string. Once
 * parsing succeeds, a field of the wrong type discards the whole result instead of leaving it half
 * filled.
 */
#include "online/manager/TBXOnlineConfigurationAsset.h"

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "content/localization/TextByKeyName.h"

namespace TBX::Online {

namespace {

// Leaves the field alone when the name is absent; a value of another type makes get throw, which
// ReadOnlineConfiguration catches.
template <typename T>
void Read(const nlohmann::json& data, const char* name, T& field) {
    if (const auto found = data.find(name); found != data.end()) field = found->get<T>();
}

void ReadText(const nlohmann::json& data, const char* name, KVT::Content::LocString& field) {
    // The JSON holds a key's name, not the text itself. An absent or empty name, or one the lookup
    // does not find, leaves the field as it was.
    std::string key;
    Read(data, name, key);
    if (key.empty()) return;
    if (auto text = KVT::Content::FindLocStringByKeyName(key)) field = *text;
}

}  // namespace

std::optional<TBXOnlineConfigurationAsset> ReadOnlineConfiguration(std::string_view json,
                                                                   std::string& error) {
    // With exceptions off, malformed text yields a discarded value, which is not an object either,
    // so one test covers both broken text and valid JSON such as an array.
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) {
        error = "the online configuration is not a JSON object";
        return std::nullopt;
    }
    TBXOnlineConfigurationAsset asset;
    TBXOnlineConfiguration& c = asset.configuration;
    try {
        Read(data, "playMenuWatchAdSprite", c.playMenuWatchAdSprite);
        Read(data, "playMenuFreePlaySprite", c.playMenuFreePlaySprite);
        Read(data, "freeTicketDispenseAllowed", c.freeTicketDispenseAllowed);
        Read(data, "freeTicketDispenseHour", c.freeTicketDispenseHour);
        Read(data, "freeTicketDispenseDays", c.freeTicketDispenseDays);
        Read(data, "multiroomService_GetConnectionEndpoint",
             c.multiroomService_GetConnectionEndpoint);
        Read(data, "matchmakingService_BaseURL", c.matchmakingService_BaseURL);
        ReadText(data, "onlineFtuePopupTitle", c.onlineFtuePopupTitle);
        ReadText(data, "onlineFtuePopupMainText", c.onlineFtuePopupMainText);
        ReadText(data, "optionalGXOnlineFtuePopupTitle", c.optionalGXOnlineFtuePopupTitle);
        ReadText(data, "optionalGXOnlineFtuePopupMainText", c.optionalGXOnlineFtuePopupMainText);
        // The nested block is optional. If it is not an object, find on it simply finds nothing
        // and both prefab fields keep their defaults.
        if (const auto lazy = data.find("lazyLoading"); lazy != data.end()) {
            Read(*lazy, "onlineAvatarSelectorControllerPrefab",
                 asset.lazyLoading.onlineAvatarSelectorControllerPrefab);
            Read(*lazy, "onlineConsentGallionPrefab", asset.lazyLoading.onlineConsentGallionPrefab);
        }
    } catch (const nlohmann::json::exception& e) {
        error = std::string("the online configuration has a field of the wrong type: ") + e.what();
        return std::nullopt;
    }
    return asset;
}

std::optional<TBXOnlineConfigurationAsset> LoadOnlineConfigurationFile(const std::string& path,
                                                                       std::string& error) {
    std::ifstream in(path);
    if (!in) {
        error = "cannot read " + path;
        return std::nullopt;
    }
    std::stringstream text;
    text << in.rdbuf();
    return ReadOnlineConfiguration(text.str(), error);
}

}  // namespace TBX::Online
