/*
 * Answers who plays and who won within a bracket, working from the winning indexes recorded in
 * each match.
 */
#include "competition/dynamicevents/tournament/TBXTimedTourneyBracket.h"

#include <algorithm>

namespace TBX::DynamicEvent::TimedTourney {

bool TBXTimedTourneyTeam::HasAppUser() const {
    return std::any_of(begin(), end(), [](const auto& p) { return p && p->IsHumanPlayer(); });
}

bool TBXTimedTourneyMatch::HasWinner(std::int32_t index) const {
    return std::find(winningTeamIndexes.begin(), winningTeamIndexes.end(), index) !=
           winningTeamIndexes.end();
}

std::vector<TBXTimedTourneyTeamPtr> TBXTimedTourneyMatch::GetWinningTeams() const {
    std::vector<TBXTimedTourneyTeamPtr> teams;
    // With two teams and recorded indexes 1 and 5, only team 1 is returned. An index recorded
    // twice returns its team twice.
    for (auto index : winningTeamIndexes)
        if (index >= 0 && static_cast<std::size_t>(index) < size()) teams.push_back((*this)[index]);
    return teams;
}

std::vector<TBXTimedTourneyTeamPtr> TBXTimedTourneyMatch::GetLosingTeams() const {
    std::vector<TBXTimedTourneyTeamPtr> teams;
    // A match without recorded winners returns all its teams here, so check IsComplete before
    // treating them as beaten.
    for (std::size_t i = 0; i < size(); ++i)
        if (!HasWinner(static_cast<std::int32_t>(i))) teams.push_back((*this)[i]);
    return teams;
}

}  // namespace TBX::DynamicEvent::TimedTourney
