#pragma once
// A weighted parameter asset of the card-game layer: how likely it is picked
// among other sets, and how likely it is seated at each seat index.
#include <cstdint>
#include <string>

#include "foundations/containers/KVTIWeightedItem.h"
#include "foundations/containers/KVTWeightedList.h"
#include "game/bots/data/TBXBotSeatIndexWeightPair.h"

namespace TBX::Bots {

class TBXIBotParameters;

class TBXBotParametersScriptableObject : public KVT::Common::KVTIWeightedItem {
public:
    std::int32_t weight() const override { return _weight; }
    virtual const TBXIBotParameters* GetBotParameters() const = 0;

    // "seat:weight" pairs in list order joined by commas ("1:50,2:25"); empty
    // for an empty list.
    std::string GetSeatWeightString() const;

    std::int32_t _weight = 0;
    KVT::Common::KVTWeightedList<TBXBotSeatIndexWeightPair> seatWeights;
};

}  // namespace TBX::Bots
