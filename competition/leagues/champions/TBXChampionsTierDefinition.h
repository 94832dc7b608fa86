#pragma once
// A champions tier: one of the numbered tiers after the base tiers. It adds
// the size of its weekly promotion zone and its place within a series.
#include <cstdint>
#include <string>

#include "competition/leagues/TBXLeaguesTierDefinition.h"

namespace TBX::Leagues {

class TBXChampionsTierDefinition : public TBXLeaguesTierDefinition {
public:
    // The tier's Roman numeral: the highest tier of a series shows I.
    std::string GetChampionsTierNumeral(std::int32_t numChampionsTiers) const;

    // How many places of the roster promote when a weekly frame ends.
    std::int32_t numPromotingParticipants = 0;
    // 1-based position of the tier within a series.
    std::int32_t tierNumber = 1;
};

}  // namespace TBX::Leagues
