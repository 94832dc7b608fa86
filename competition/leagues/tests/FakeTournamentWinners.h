#pragma once
// The daily tournament's winners as a test names them: the participants of
// the listed unique ids; no one by default.
#include <cstdint>
#include <set>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"
#include "competition/services/TBXICurrentTournamentWinners.h"

namespace LeaguesTest {

struct FakeTournamentWinners final : TBX::Leagues::TBXICurrentTournamentWinners {
    bool IsACurrentTournamentWinner(
        const TBX::Leagues::TBXLeaguesParticipantDefinition& participant) const override {
        return winnerIds.count(participant.uniqueId) > 0;
    }
    std::set<std::int32_t> winnerIds;
};

}  // namespace LeaguesTest
