#pragma once
// The weighted point tables of simulated champions rival games: one for
// general rivals (also used in chase mode) and one for challengers. Each
// entry is the points of one simulated game and its weight.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundations/containers/KVTIWeightedItem.h"
#include "foundations/containers/KVTWeightedList.h"

namespace TBX::Leagues {

enum class ChampionsBotPointsDistributionType : std::int32_t {
    None = -1,
    General = 0,
    Chase = 1,
    Challenger = 2
};
std::string_view ToString(ChampionsBotPointsDistributionType type);

class ChampionsBotWeightedPoint : public KVT::Common::KVTIWeightedItem {
public:
    ChampionsBotWeightedPoint() = default;
    ChampionsBotWeightedPoint(std::int32_t points, std::int32_t weight)
        : pointValue(points), _weight(weight) {}
    std::int32_t weight() const override { return _weight; }
    bool operator==(const ChampionsBotWeightedPoint& other) const {
        return pointValue == other.pointValue && _weight == other._weight;
    }

    std::int32_t pointValue = 0;
    std::int32_t _weight = 0;
};

struct TBXLeaguesChampionsBotPointsDistributionConfig {
    using WeightedPoints = KVT::Common::KVTWeightedList<ChampionsBotWeightedPoint>;
    WeightedPoints generalBotPointsDistributionWeights;
    WeightedPoints challengerBotPointsDistributionWeights;
};

struct TBXChampionsPointTablesReadResult {
    std::optional<TBXLeaguesChampionsBotPointsDistributionConfig> config;
    std::string error;  // empty when the text was accepted
};
// Reads the two tables from JSON ("generalBotPointsDistributionWeights" and
// "challengerBotPointsDistributionWeights", arrays of {"pointValue",
// "weight"}); a weight below 1 refuses the whole text.
TBXChampionsPointTablesReadResult ParseChampionsBotPointsDistributionConfig(std::string_view text);

}  // namespace TBX::Leagues
