#pragma once
// One day's challenger: the leagues rival who sits at the table that day,
// the bot parameters it plays with (none until assigned) and the day's
// difficulty.
#include <memory>
#include <utility>
#include <vector>

#include "meta/dailychallenges/challenger/TBXDailyChallengerConfiguration.h"

namespace TBX::Leagues {
class TBXLeaguesParticipantDefinition;
}
namespace TBX::Bots {
class TBXIBotParameters;
}

namespace TBX::DailyChallenges {

class TBXDailyChallengerData {
public:
    using Difficulty = TBXDailyChallengerDifficulty;
    using ParticipantPtr = std::shared_ptr<const Leagues::TBXLeaguesParticipantDefinition>;
    using BotParametersList = std::vector<std::shared_ptr<const Bots::TBXIBotParameters>>;

    explicit TBXDailyChallengerData(ParticipantPtr participant)
        : participantDefinition(std::move(participant)) {}
    virtual ~TBXDailyChallengerData() = default;

    ParticipantPtr participantDefinition;
    BotParametersList botParameters;
    Difficulty difficulty = Difficulty::Easy;
};

}  // namespace TBX::DailyChallenges
