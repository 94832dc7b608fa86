#pragma once
// Reads the special opponents' configuration from its JSON asset:
//   {"minimumLeaguesTierRequirement", "maxNumberOfFreeGamesPerDay",
//    "firstGameOfTheDayResetHour", "minutesBetweenServerTimeChecks",
//    "avatarRewardTooltipText", "emoteRewardTooltipText", "hatRewardTooltipText",
//    "doubleXpRewardTooltipText",
//    "opponents": [{"uniqueId", "name", "uniqueFileId", "isHidden", "emoteAssetID",
//                   "avatarAssetID", "monthToAppear", "yearToAppear",
//                   "optionalCustomizedNextMatchNotification",
//                   "rewards": [{"numberRequiredWins", "rewardType": "CustomizationOption"
//                                | "XPBoost", "reward": <reward key>}],
//                   "rewardTracks": [{"rewardTrackName", "rewards": [...]}]}]}
// An opponent without a name, with an id outside the special opponents'
// range or a month outside 1-12 is refused with a log line, as is a reward
// whose key names no reward asset; the rest loads. Lists are bounded.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "competition/leagues/specialopponent/TBXSpecialOpponentSystemConfiguration.h"

namespace TBX::Rewards {
class TBXVisualCustomizationReward;
}

namespace TBX::Leagues {

struct TBXSpecialOpponentConfigurationReader {
    static constexpr std::size_t MAX_OPPONENTS = 1000;
    static constexpr std::size_t MAX_REWARDS_PER_TRACK = 64;
    static constexpr std::size_t MAX_TRACKS = 16;

    // The reward asset of a key; none when there is none.
    using RewardResolver = std::function<std::shared_ptr<Rewards::TBXVisualCustomizationReward>(
        const std::string& rewardKey)>;

    struct Result {
        std::shared_ptr<TBXSpecialOpponentSystemConfiguration> configuration;
        std::string error;
    };
    // None with the error when the text is not a JSON object.
    static Result Parse(std::string_view text, const RewardResolver& rewards);
};

}  // namespace TBX::Leagues
