#pragma once
// How likely a parameter set is seated at one seat index.
#include <cstdint>

#include "foundations/containers/KVTIWeightedItem.h"

namespace TBX::Bots {

class TBXBotSeatIndexWeightPair : public KVT::Common::KVTIWeightedItem {
public:
    TBXBotSeatIndexWeightPair() = default;
    TBXBotSeatIndexWeightPair(std::int32_t argSeat, std::int32_t argWeight)
        : _weight(argWeight), seat(argSeat) {}

    std::int32_t weight() const override { return _weight; }
    bool operator==(const TBXBotSeatIndexWeightPair& other) const {
        return _weight == other._weight && seat == other.seat;
    }

    std::int32_t _weight = 0;
    std::int32_t seat = -1;
};

}  // namespace TBX::Bots
