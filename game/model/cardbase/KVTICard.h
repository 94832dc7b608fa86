#pragma once
// What the model reads of a table card object: its rank and suit. The table's
// card (KVTCard) implements it; the model keeps only non-owning pointers to
// table cards and never creates or destroys one.
#include "game/model/cardbase/KVTCardRankSuit.h"

namespace KVT::Card {

class KVTICard {
public:
    virtual ~KVTICard() = default;
    virtual KVTCardRank GetRank() const = 0;
    virtual KVTCardSuit GetSuit() const = 0;
};

}  // namespace KVT::Card
