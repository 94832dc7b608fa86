/*
 * Turns a card into a sort key for ordering a hand: its meld group, its place in that meld, two
 * rank and suit values, and its earlier index. The rank and suit helpers matter only for deadwood
 * in a full sort.
 */
#include "game/table/RummyHandSortKey.h"

#include <algorithm>

#include "game/model/rummy/RummyModelStackHand.h"

namespace Rummy::Table {

int RummyHandSortRankValue(const Model::RummyCard& card) {
    if (card.IsJoker()) return 15;
    // A low ace counts as 14, so it sorts next to the joker's 15 instead of at its own rank.
    return card.rank == Model::RummyCard::RANK_ACE_LOW ? 14 : card.rank;
}

int RummyHandSortSuitValue(const Model::RummyCard& card) {
    switch (card.suit) {
        case Model::RummyCard::SUIT_DIAMONDS:
            return 1;
        case Model::RummyCard::SUIT_CLUBS:
            return 2;
        case Model::RummyCard::SUIT_HEARTS:
            return 3;
        case Model::RummyCard::SUIT_SPADES:
            return 4;
        case Model::RummyCard::SUIT_JOKERS:
            return 5;
        default:
            return 0;
    }
}

RummyHandSortKey MakeRummyHandSortKey(const Model::RummyCard& card, int earlierIndex,
                                      const Model::RummyModelStackHand* hand,
                                      const RummyHandSortOptions& options) {
    int group = 0, inMeld = 0;
    // Without a hand or melds, every card is deadwood in group 0.
    const bool useMelds =
        hand && !options.ignoreMeldedCards && hand->melds() && !hand->melds()->empty();
    bool deadwood = true;
    if (useMelds) {
        const int meld = hand->GetMeldIndexForCard(card);
        deadwood = meld < 0;
        if (deadwood) {
            // With three melds (groups 0 to 2), deadwood gets 3 or -1, outside the meld range on
            // either side.
            group = options.meldsToLeft ? static_cast<int>(hand->melds()->size()) : -1;
        } else {
            group = meld;
            const auto& cards = (*hand->melds())[static_cast<std::size_t>(meld)];
            // Equal cards get the same place here; earlierIndex still tells them apart.
            inMeld = static_cast<int>(std::find(cards.begin(), cards.end(), card) - cards.begin());
        }
    }
    if (!deadwood) return {group, inMeld, 0, 0, earlierIndex};
    // Deadwood keeps its earlier order when only the melds are sorted.
    if (options.sortOnlyMelds) return {group, 0, 0, 0, earlierIndex};
    const int rank = RummyHandSortRankValue(card);
    const int suit = RummyHandSortSuitValue(card);
    // A 7 of hearts gives 3, 7 by suit and 7, 3 by rank.
    return options.bySuit ? RummyHandSortKey{group, 0, suit, rank, earlierIndex}
                          : RummyHandSortKey{group, 0, rank, suit, earlierIndex};
}

}  // namespace Rummy::Table
