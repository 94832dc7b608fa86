/*
 * Turns the campaign list's JSON text into definitions, in list order. Damage is contained by
 * level: an unreadable document gives an empty list, a row without an integer id is skipped, and
 * both are logged. Other missing or mistyped fields fall back to an empty string or false, so
 * later code sees them as not given.
 */
#include "services/sponsored/KVTSponsoredAdCampaignDefinition.h"

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"

namespace KVT::SponsoredAd {
namespace {

std::string Text(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    // A value of another type counts as missing: a number under a text key gives an empty string,
    // with no conversion.
    return it != row.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool Flag(const nlohmann::json& row, const char* key) {
    const auto it = row.find(key);
    // Only a JSON true counts; 1 or "true" reads as false.
    return it != row.end() && it->is_boolean() && it->get<bool>();
}

}  // namespace

std::vector<KVTSponsoredAdCampaignDefinition> KVTSponsoredAdCampaignDefinition::ParseList(
    std::string_view json) {
    std::vector<KVTSponsoredAdCampaignDefinition> out;
    // With exceptions turned off, malformed text gives a discarded value. That is not an object,
    // so it ends in the same error branch as a wrong top-level type.
    const auto doc = nlohmann::json::parse(json, nullptr, false);
    const auto list = doc.is_object() ? doc.find("campaigns") : doc.end();
    if (!doc.is_object() || list == doc.end() || !list->is_array()) {
        Common::KVTLogger::LogError("[KVTSponsoredAdManager] Campaign list is not readable.");
        return out;
    }
    for (const auto& row : *list) {
        const auto id = row.is_object() ? row.find("definitionId") : row.end();
        if (!row.is_object() || id == row.end() || !id->is_number_integer()) {
            Common::KVTLogger::LogError("[KVTSponsoredAdManager] Campaign without an id skipped.");
            continue;
        }
        KVTSponsoredAdCampaignDefinition d;
        d.definitionId = id->get<std::int32_t>();
        d.startDateString = Text(row, "startDateString");
        d.endDateString = Text(row, "endDateString");
        d.eligibleCountriesCsv = Text(row, "eligibleCountriesCsv");
        const std::string prefab = Text(row, "prefabPath");
        // The row names the prefab without root or extension: "Ads/Spring" becomes
        // "Resources/Ads/Spring.json". An empty name leaves the path at its default instead of
        // building "Resources/.json".
        if (!prefab.empty()) d.prefabPath.setAssetPath("Resources/" + prefab + ".json");
        d.editorOverridesEnabled = Flag(row, "editorOverridesEnabled");
        d.editorOverrideCampaignConditionsMet = Flag(row, "editorOverrideCampaignConditionsMet");
        const auto rewards = row.find("rewardDefinitions");
        if (rewards != row.end() && rewards->is_array()) {
            for (const auto& r : *rewards) {
                const auto type = r.is_object() ? r.find("type") : r.end();
                // A reward without an integer type is dropped without a log line, while its
                // campaign and the other rewards stay.
                if (type == r.end() || !type->is_number_integer()) continue;
                d.rewardDefinitions.push_back(
                    {static_cast<Common::KVTVisualCustomizationRewardType>(type->get<int>()),
                     Text(r, "resourceId")});
            }
        }
        // Ids are not compared, so two rows with the same one both end up in the result.
        out.push_back(std::move(d));
    }
    return out;
}

}  // namespace KVT::SponsoredAd
