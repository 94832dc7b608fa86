#pragma once
// A named table of leagues points by game placement (index 0 = first place),
// with optional tables per tier (entry t serves tier t).
#include <cstdint>
#include <string>
#include <vector>

namespace TBX::Leagues {

class TBXLeaguesPointsDefinition {
public:
    struct InternalPointsDefinition {
        std::vector<std::int32_t> pointsForGamePlacement;
    };

    // The table of that tier; none when the list is too short or the
    // tier's table is empty.
    const std::vector<std::int32_t>* GetAlternatePointsForLeaguesTier(int leaguesTier) const {
        if (leaguesTier < 0 || static_cast<std::size_t>(leaguesTier) >=
                                   leaguesTierAlternatePointsForGamePlacement.size())
            return nullptr;
        const auto& table =
            leaguesTierAlternatePointsForGamePlacement[static_cast<std::size_t>(leaguesTier)];
        return table.pointsForGamePlacement.empty() ? nullptr : &table.pointsForGamePlacement;
    }

    std::string definitionId;
    std::vector<std::int32_t> pointsForGamePlacement;
    std::vector<InternalPointsDefinition> leaguesTierAlternatePointsForGamePlacement;
};

}  // namespace TBX::Leagues
