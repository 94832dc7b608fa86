#pragma once
// The order of cards in a sorted hand, as one key per card: the group (the
// hand meld's index; deadwood after the melds or before them), the place
// inside the meld, then rank and suit (or suit and rank), and finally the
// card's earlier index. Comparing whole keys gives a strict weak order, so
// a stable sort of the hand never depends on the order of comparisons.
#include <cstdint>
#include <tuple>

namespace Rummy::Model {
class RummyCard;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Table {

struct RummyHandSortOptions {
    bool sortOnlyMelds = false;
    bool ignoreMeldedCards = false;
    bool meldsToLeft = false;
    bool bySuit = false;
};

using RummyHandSortKey = std::tuple<int, int, int, int, int>;

// Rank value for sorting: two to king as they are, ace 14, joker 15.
int RummyHandSortRankValue(const Model::RummyCard& card);
// Suit value for sorting: diamonds 1, clubs 2, hearts 3, spades 4, joker 5.
int RummyHandSortSuitValue(const Model::RummyCard& card);

RummyHandSortKey MakeRummyHandSortKey(const Model::RummyCard& card, int earlierIndex,
                                      const Model::RummyModelStackHand* hand,
                                      const RummyHandSortOptions& options);

}  // namespace Rummy::Table
