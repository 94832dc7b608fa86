/*
 * Turns the JSON text into a configuration that holds just the entries the rest of the code can
 * use. Parse reads the general settings, then checks and builds one opponent at a time, and
 * ReadRewards serves both the plain reward list and each named track. The caller's resolver is
 * called during parsing to turn reward keys into assets. Only a text that isn't a JSON object
 * fails as a whole; a refused opponent or reward is left out and reading goes on.
 */
#include "competition/leagues/specialopponent/TBXSpecialOpponentConfigurationReader.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "foundations/logging/KVTLogger.h"
#include "meta/rewards/TBXVisualCustomizationReward.h"

namespace TBX::Leagues {

using KVT::Common::KVTLogger;
using Json = nlohmann::json;
using Config = TBXSpecialOpponentSystemConfiguration;

namespace {

// The fallback covers a missing key and a value of another type alike: "3" in quotes or 2.5 counts
// as absent and isn't converted.
int IntOr(const Json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}
// Null, numbers and other non-text values give the fallback too.
std::string TextOr(const Json& j, const char* key, std::string fallback = {}) {
    const auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : fallback;
}

// Keeps the order of the JSON list; nothing is sorted by required wins. A value that isn't an
// array gives an empty list.
TBXSpecialOpponentRewardList ReadRewards(
    const Json& list, const std::string& opponent,
    const TBXSpecialOpponentConfigurationReader::RewardResolver& resolve) {
    TBXSpecialOpponentRewardList rewards;
    if (!list.is_array()) return rewards;
    for (const auto& entry : list) {
        // Counts accepted rewards, not entries: skipped ones use up no room. Once 64 are in, the
        // next entry of whatever kind logs the error and ends the list.
        if (rewards.size() >= TBXSpecialOpponentConfigurationReader::MAX_REWARDS_PER_TRACK) {
            KVTLogger::LogError("Special Opponent | too many rewards for " + opponent);
            break;
        }
        if (!entry.is_object()) continue;
        auto reward = std::make_shared<TBXSpecialOpponentRewardDefinition>();
        reward->numberRequiredWins = IntOr(entry, "numberRequiredWins", 1);
        const std::string type = TextOr(entry, "rewardType", "CustomizationOption");
        // A boost needs no asset, so its key is never looked up. Every other type text, unknown
        // ones included, is treated as a cosmetic.
        if (type == "XPBoost") {
            reward->rewardType = SpecialOpponentRewardType::XPBoost;
        } else {
            const std::string key = TextOr(entry, "reward");
            // Calling an empty std::function would throw, so without a resolver each cosmetic is
            // logged as not found and left out.
            reward->customizationOption = resolve ? resolve(key) : nullptr;
            if (!reward->customizationOption) {
                KVTLogger::LogError("Special Opponent | reward \"" + key + "\" of " + opponent +
                                    " not found");
                // Keeps cosmetics without an asset out of the list; TBXSpecialOpponentDefinition
                // reads customizationOption without a null check.
                continue;
            }
        }
        rewards.push_back(std::move(reward));
    }
    return rewards;
}

}  // namespace

TBXSpecialOpponentConfigurationReader::Result TBXSpecialOpponentConfigurationReader::Parse(
    std::string_view text, const RewardResolver& rewards) {
    Result result;
    // With exceptions turned off, malformed text gives a discarded value, which isn't an object.
    // The next check thus catches syntax errors as well as a top-level array or number.
    const Json doc = Json::parse(text, nullptr, false);
    if (!doc.is_object()) {
        result.error = "the special opponents' configuration is not a JSON object";
        return result;
    }
    auto config = std::make_shared<TBXSpecialOpponentSystemConfiguration>();
    config->minimumLeaguesTierRequirement = IntOr(doc, "minimumLeaguesTierRequirement", 2);
    config->maxNumberOfFreeGamesPerDay = std::max(0, IntOr(doc, "maxNumberOfFreeGamesPerDay", 2));
    // Held to an hour of the day: 25 becomes 23 and -1 becomes 0.
    config->firstGameOfTheDayResetHour =
        std::clamp(IntOr(doc, "firstGameOfTheDayResetHour", 0), 0, 23);
    config->minutesBetweenServerTimeChecks =
        std::max(0, IntOr(doc, "minutesBetweenServerTimeChecks", 5));
    config->avatarRewardTooltipText = TextOr(doc, "avatarRewardTooltipText");
    config->emoteRewardTooltipText = TextOr(doc, "emoteRewardTooltipText");
    config->hatRewardTooltipText = TextOr(doc, "hatRewardTooltipText");
    config->doubleXpRewardTooltipText = TextOr(doc, "doubleXpRewardTooltipText");
    const auto list = doc.find("opponents");
    if (list != doc.end() && list->is_array()) {
        for (const auto& entry : *list) {
            // Refused opponents don't count towards the limit, since only accepted ones are in the
            // list.
            if (config->specialOpponentConfigurations.size() >= MAX_OPPONENTS) {
                KVTLogger::LogError("Special Opponent | too many opponents; the rest are left out");
                break;
            }
            if (!entry.is_object()) continue;
            // A missing or non-integer month becomes 0 and so fails the range check below, which
            // spares a separate test for absence.
            const int id = IntOr(entry, "uniqueId", 0);
            const std::string name = TextOr(entry, "name");
            const int month = IntOr(entry, "monthToAppear", 0);
            if (name.empty() || id < Config::MINIMUM_SPECIAL_OPPONENT_UNIQUE_ID ||
                id > Config::MAXIMUM_SPECIAL_OPPONENT_UNIQUE_ID || month < 1 || month > 12) {
                KVTLogger::LogError("Special Opponent | opponent refused: id " +
                                    std::to_string(id) + ", month " + std::to_string(month));
                continue;
            }
            auto definition = std::make_shared<TBXSpecialOpponentDefinition>();
            auto participant =
                std::make_shared<TBXSpecialOpponentLeaguesParticipantDefinition>(id, name);
            participant->uniqueFileId = IntOr(entry, "uniqueFileId", 0);
            participant->assetBundleName = TextOr(entry, "assetBundleName");
            definition->participantDefinition = std::move(participant);
            definition->isHidden = entry.value("isHidden", false);
            // -1 means no id of its own; the definition then takes the emote or avatar from the
            // opponent's rewards.
            definition->emoteAssetID = IntOr(entry, "emoteAssetID", -1);
            definition->avatarAssetID = IntOr(entry, "avatarAssetID", -1);
            // The cast relies on the check above for 1 to 12; CalculateLeaveDate later builds a
            // date from this number.
            definition->monthToAppear = static_cast<TBXSpecialOpponentMonth>(month);
            definition->yearToAppear = IntOr(entry, "yearToAppear", 2024);
            definition->optionalCustomizedNextMatchNotification =
                TextOr(entry, "optionalCustomizedNextMatchNotification");
            // Also the list used when no track is selected or the selected name is unknown, so it
            // is read even for opponents with tracks.
            definition->specialOpponentRewards =
                ReadRewards(entry.value("rewards", Json::array()), name, rewards);
            if (auto tracks = entry.find("rewardTracks");
                tracks != entry.end() && tracks->is_array())
                for (const auto& track : *tracks) {
                    // Tracks past the limit are dropped without a log line, unlike opponents and
                    // rewards.
                    if (definition->specialOpponentRewardsTracks.size() >= MAX_TRACKS) break;
                    if (!track.is_object()) continue;
                    // A track is kept even if its name is missing or all its rewards were refused.
                    definition->specialOpponentRewardsTracks.push_back(
                        {TextOr(track, "rewardTrackName"),
                         ReadRewards(track.value("rewards", Json::array()), name, rewards)});
                }
            config->specialOpponentConfigurations.push_back(std::move(definition));
        }
    }
    result.configuration = std::move(config);
    return result;
}

}  // namespace TBX::Leagues
