#pragma once
// Card choices shared by the bots and the hints: the cards playable now, the
// discard that keeps the most cards melded, the jokers that melds can give
// up, and the preferred one of several melds.
#include <optional>
#include <vector>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyModelGame;
class RummyModelRound;
}  // namespace Rummy::Model

namespace Rummy::Model::RummyUtil {

// The model game's playable cards now (stock, discard pile, hands): a new
// list for every caller, empty without a round in play.
RummyCardList GetPlayableCards(const RummyModelGame* model);

// The card of the hand (among the eligible ones; any when eligible is none)
// whose removal leaves the most cards melded. Among those: the natural cards
// of the highest score value (also given in lastEqualComparisonCards), with
// checkConnections narrowed to the least connected against the round's
// table; the final pick is the highest sort value, the first on ties.
std::optional<RummyCard> GetHighestTotalValueLeftoverCardToRemove(
    const RummyModelRound* round, const RummyCardList* hand,
    const RummyCardList* eligibleCardsToRemove, bool checkConnections, bool includeGaps,
    RummyCardList& lastEqualComparisonCards);

// Takes the jokers the melds can give up out of them: jokers at either end of
// a run while it keeps at least three cards, and one joker of a set of four or
// more. A meld that is neither is logged. The freed jokers in order found.
RummyCardList FindFreeJokers(std::vector<RummyCardList>& melds);

// The option with the most cards, then the highest total with the joker
// penalty (the first among equals); none without options.
std::optional<RummyCardList> GetPreferredMeld(const std::vector<RummyCardList>* meldOptions);

}  // namespace Rummy::Model::RummyUtil
