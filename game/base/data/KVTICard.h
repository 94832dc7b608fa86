#pragma once
// What code below the table reads of a table card object: its rank and suit.
// The table's card (KVTCard) implements it; the model and the deal keep only
// non-owning pointers to table cards and never create or destroy one.
#include "game/base/data/KVTCardRankSuit.h"

namespace KVT::Card {

class KVTICard {
public:
    virtual ~KVTICard() = default;
    virtual KVTCardRank GetRank() const = 0;
    virtual KVTCardSuit GetSuit() const = 0;
};

}  // namespace KVT::Card
