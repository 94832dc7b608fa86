#pragma once
// A participant of the current leagues match: its definition and its rank in
// the tier.
#include <cstdint>
#include <memory>

#include "competition/leagues/TBXLeaguesParticipantDefinition.h"

namespace TBX::Leagues {

struct TBXLeaguesParticipantData {
    std::shared_ptr<const TBXLeaguesParticipantDefinition> participantDefinition;
    std::int32_t currentRankInTier = 0;
};

}  // namespace TBX::Leagues
