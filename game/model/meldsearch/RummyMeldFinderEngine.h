#pragma once
// The search behind the meld finder's free mode: every way to give the cards
// that fit both a set and a run to runs or to sets, sets and runs built for
// each, jokers placed where they help most, and the arrangement with the most
// melded cards, then the highest preference score, then the earliest
// assignment in the order of its bit mask kept. It follows the card-list
// operations of the finder step by step, but works on small card codes and
// bit masks with fixed-size buffers. The candidate sets and runs of each rank
// and suit are worked out once per call for every choice of that group's
// dual-use cards; the assignments are then walked as a tree from the highest
// mask bit down, and a subtree whose bound shows it cannot win is skipped,
// which gives the result of trying every assignment in turn. The answers to
// the thread's last few inputs are kept and given again for the same input.
// The working
// state (about 60 KB) is kept per thread, so that a call allocates only its
// result once the tables have grown.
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
    // Forgets the thread's kept answers, so that the next call searches
    // (for timing the search itself).
    static void ForgetRecentArrangements();
};

}  // namespace Rummy::Model
