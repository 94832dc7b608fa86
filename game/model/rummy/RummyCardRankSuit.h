#pragma once
// The Rummy deal-order entry: like the base entry, but jokers (suit 5) are
// valid, so a joker's code (its number's rank character, then 5) logs nothing.
#include <string>

#include "game/base/data/KVTCardRankSuit.h"

namespace Rummy::Model {

class RummyCardRankSuit : public KVT::Card::KVTCardRankSuit {
public:
    using KVT::Card::KVTCardRankSuit::KVTCardRankSuit;

    // Logs for a rank outside 1..13 or a suit outside 1..5, and encodes all
    // the same.
    std::string ToEncodedString() const override;
};

}  // namespace Rummy::Model
