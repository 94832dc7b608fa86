#pragma once
// The badge tiers of a brain-training event and what one tier asks for: a
// number of card-game points and a number of mini-game points.
#include <cstdint>
#include <string>

namespace KVT::Events::BrainTraining {

enum class KVTBrainTrainingEventBadgeTier : std::int32_t {
    NONE = 0,
    First = 1,
    Second = 2,
    Third = 3,
    Fourth = 4,
};

// The member's name (First, Second, ...); the number itself for a value
// outside the scale, as stored texts may hold one.
std::string TierName(KVTBrainTrainingEventBadgeTier tier);

class KVTBrainTrainingEventTierPointsConfig {
public:
    KVTBrainTrainingEventTierPointsConfig() = default;
    KVTBrainTrainingEventTierPointsConfig(KVTBrainTrainingEventBadgeTier tier,
                                          std::int32_t cardPoints, std::int32_t miniGamePoints)
        : _badgeTierLevel(tier),
          _cardGamePointsRequired(cardPoints),
          _miniGamePointsRequired(miniGamePoints) {}

    KVTBrainTrainingEventBadgeTier badgeTierLevel() const { return _badgeTierLevel; }
    std::int32_t cardGamePointsRequired() const { return _cardGamePointsRequired; }
    std::int32_t miniGamePointsRequired() const { return _miniGamePointsRequired; }
    bool operator==(const KVTBrainTrainingEventTierPointsConfig&) const = default;

    KVTBrainTrainingEventBadgeTier _badgeTierLevel = KVTBrainTrainingEventBadgeTier::NONE;
    std::int32_t _cardGamePointsRequired = 0;
    std::int32_t _miniGamePointsRequired = 0;
};

}  // namespace KVT::Events::BrainTraining
