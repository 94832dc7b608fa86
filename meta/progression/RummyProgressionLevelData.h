#pragma once
// The Rummy level data: the base XP of a round that does not complete the
// game beside the framework's base XP of the round that completes it.
#include "meta/progression/KVTProgressionLevelData.h"

namespace Rummy::Progression {

class RummyProgressionLevelData : public KVT::Progression::KVTProgressionLevelData {
public:
    std::uint32_t expEarnedOnRoundWon = 20;
    // Adds "expEarnedOnRoundWon".
    void ReadJson(const nlohmann::json& j) override;
};

}  // namespace Rummy::Progression
