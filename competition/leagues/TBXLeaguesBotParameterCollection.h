#pragma once
// A bot pool (one difficulty level's parameter sets), and an alternate track
// of pools selected by id (entry k serves difficulty level k).
#include <string>
#include <vector>

#include "competition/leagues/TBXLeaguesTierDefinition.h"

namespace TBX::Leagues {

struct TBXLeaguesBotParameterCollection {
    TBXBotParametersPool botsParameters;
};

struct TBXLeaguesBotParameterOverride {
    std::string id;
    std::vector<TBXLeaguesBotParameterCollection> tierOverrides;
};

}  // namespace TBX::Leagues
