#pragma once
// The bracket of one daily tournament: stages of matches, matches of teams,
// teams of leagues players. A team that wins its qualifier match is the same
// object in the final, so teams compare by identity.
#include <cstdint>
#include <memory>
#include <vector>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"

namespace TBX::DynamicEvent::TimedTourney {

using TBXTourneyPlayer = std::shared_ptr<TBX::Leagues::TBXLeaguesParticipantDefinition>;

class TBXTimedTourneyTeam : public std::vector<TBXTourneyPlayer> {
public:
    // Some seat holds the human player's definition.
    bool HasAppUser() const;
};
using TBXTimedTourneyTeamPtr = std::shared_ptr<TBXTimedTourneyTeam>;

class TBXTimedTourneyMatch : public std::vector<TBXTimedTourneyTeamPtr> {
public:
    // Indexes into the teams, in the order they were recorded.
    std::vector<std::int32_t> winningTeamIndexes;

    bool IsComplete() const { return !winningTeamIndexes.empty(); }
    // The teams at the recorded indexes, in recorded order; indexes outside
    // the teams are skipped.
    std::vector<TBXTimedTourneyTeamPtr> GetWinningTeams() const;
    // The teams not recorded as winning, in list order.
    std::vector<TBXTimedTourneyTeamPtr> GetLosingTeams() const;
    // Empties the teams; the winning indexes stay.
    void ResetTeams() { clear(); }
    bool HasWinner(std::int32_t index) const;
};

using TBXTimedTourneyStage = std::vector<TBXTimedTourneyMatch>;
// Index 0 is the qualifier, index 1 the final.
using TBXTimedTourneyBracket = std::vector<TBXTimedTourneyStage>;

}  // namespace TBX::DynamicEvent::TimedTourney
