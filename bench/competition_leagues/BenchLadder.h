#pragma once
// The ladder the leagues benchmarks run on: three tiers of one category (so
// every roster holds 20 entries), 200 rivals and the four placement points.
#include <memory>

#include "competition/leagues/TBXLeaguesConfiguration.h"
#include "game/bots/data/TBXBotParametersScriptableObject.h"
#include "game/bots/data/TBXIBotParameters.h"

namespace BenchLeaguesLadder {

struct Parameters : TBX::Bots::TBXIBotParameters {};
struct Set : TBX::Bots::TBXBotParametersScriptableObject {
    const TBX::Bots::TBXIBotParameters* GetBotParameters() const override { return &parameters; }
    Parameters parameters;
};

inline void Fill(TBX::Leagues::TBXLeaguesConfiguration& c) {
    for (int i = 0; i < 3; ++i) {
        auto tier = std::make_shared<TBX::Leagues::TBXLeaguesTierDefinition>();
        tier->gemTier = "final";
        tier->tierTitle = "Tier";
        tier->_pointsToCompleteTier = 500 * (i + 1);
        tier->botsParameters = {std::make_shared<Set>()};
        c._baseTierDefinitions.push_back(tier);
    }
    for (int i = 0; i < 200; ++i)
        c.participantDefinitions.push_back(
            std::make_shared<TBX::Leagues::TBXLeaguesParticipantDefinition>(1001 + i, "Rival"));
    c.pointsForGamePlacement = {100, 60, 30, 10};
}

}  // namespace BenchLeaguesLadder
