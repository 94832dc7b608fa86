/*
 * Describes a hint card by the names of its rank and suit, not their numbers.
 */
#include "game/base/hints/KVTHintCard.h"

#include "foundations/util/KVTTextFormat.h"

namespace KVT::Hints {

std::string KVTHintCard::ToString() const {
    return Common::Format("[KVTHintCard: rank={0}, suit={1}]", GetCardRankName(rank),
                          GetCardSuitName(suit));
}

}  // namespace KVT::Hints
