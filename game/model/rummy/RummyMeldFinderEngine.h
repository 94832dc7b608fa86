#pragma once
// The search behind the meld finder's free mode: every way to give the cards
// that fit both a set and a run to runs or to sets, sets and runs built for
// each, jokers placed where they help most, and the arrangement with the most
// melded cards and then the highest preference score kept. It follows the
// card-list operations of the finder step by step, but works on small card
// codes and bit masks with fixed-size buffers, so the loop over the
// assignments allocates nothing; the candidate sets and runs of each rank and
// suit are worked out once per call and looked up in that loop. Its working
// state takes about 60 KB of stack.
#include <vector>

#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {

class RummyMeldFinderEngine {
public:
    // Largest pool the search takes: natural cards (after equal entries are
    // dropped) and jokers. A larger pool is an error and gives no melds.
    static constexpr int MAX_NATURAL_CARDS = 64;
    static constexpr int MAX_JOKERS = 190;
    // Most dual-use cards whose assignments can be enumerated.
    static constexpr int MAX_DUAL_USE_CARDS = 31;

    // The chosen arrangement of the free hand, melds in the finder's order,
    // before the double-use and validity repairs. A card listed twice (equal
    // rank, suit and deck) is melded at most once; cards that are neither a
    // joker nor a natural card of rank 1-13 and suit 1-4 take no part. Never
    // throws; an input beyond the limits above logs an error and gives no
    // melds. The melds are written into result, whose lists keep their
    // storage.
    static void FindBestArrangement(const RummyCardList& availableCards, bool ignoreJokers,
                                    std::vector<RummyCardList>& result);
};

}  // namespace Rummy::Model
