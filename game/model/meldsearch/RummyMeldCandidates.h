#pragma once
// Candidate melds on which the meld finder builds its arrangements: the sets
// of a pool of cards, the runs of each suit, the almost melds that lack cards
// a joker could supply, and the scan that finds melds among neighbouring
// cards of a given order. Pure and deterministic; the lists given are never
// changed. Melds of a result are card lists in meld order (a run ascending,
// jokers where the cards they replace would stand).
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyMeldValidity.h"

namespace Rummy::Model::RummyUtil {

// A candidate meld that lacks cards: empty entries are the places a joker
// would fill. Exactly one of the two lists is filled in practice.
struct AlmostMeld {
    SlotList potentialSequenceCards;
    SlotList potentialSetCards;

    // The sequence list when it holds anything, else the set list.
    const SlotList& GetList() const;
    int GetNumberOfNulls() const;
    // Entries of both lists, empty places included.
    int GetSize() const;
    // Score values of the natural cards of both lists.
    int GetTotalDeadwoodScore() const;
    bool HasMissingCards() const;
    // Same lengths and the same card (or empty place) at every index.
    bool Equals(const AlmostMeld& other) const;
    friend bool operator==(const AlmostMeld& a, const AlmostMeld& b) { return a.Equals(b); }
};

// A map from rank to cards that keeps the order in which ranks first appear.
using RankQuantities = std::vector<std::pair<std::int32_t, RummyCardList>>;

// The cards of each rank (jokers and ignored cards skipped, first appearance
// order); second copies of a card already listed go to duplicates instead.
RankQuantities BuildRankQuantities(const RummyCardList& cards, const RummyCardList* ignoredCards,
                                   RankQuantities& duplicateRankQuantities);

// The sets of the pool in the order found; pairs become almost-sets when
// jokers may be used. iterateFromEnd has no effect.
std::vector<RummyCardList> GetSetMelds(const RummyCardList& cards, int maxJokers,
                                       std::vector<AlmostMeld>& almostSets,
                                       const RummyCardList* ignoredCards,
                                       bool skipDuplicateOptimization, bool iterateFromEnd);

// The runs of every suit (clubs, hearts, spades, diamonds), with the
// almost-runs largest first.
std::vector<RummyCardList> GetSequenceMelds(const RummyCardList& cards, int maxJokers,
                                            std::vector<AlmostMeld>& almostSequences,
                                            const RummyCardList* ignoredCards, bool iterateFromEnd);

// The natural cards of one suit that are not ignored, in card order.
RummyCardList RemoveJokersOffSuitAndIgnoredCards(const RummyCardList& cards, std::int32_t suit,
                                                 const RummyCardList& ignoredCards);

// The runs of the cards of one suit with the ace low or high, and the
// almost-runs (when jokers may be used).
std::vector<RummyCardList> GetSequenceMeldsOfSpecificSuit(const RummyCardList& cards, int maxJokers,
                                                          bool isAceHigh,
                                                          std::vector<AlmostMeld>& almostSequences,
                                                          bool iterateFromEnd);

// Melds made only of cards that stand next to each other in the given order,
// scanning forward or from the end; with splitJokers two jokers side by side
// are parted when the second starts a meld of its own with the next two cards.
std::vector<RummyCardList> IdentifySpecificTypeOfMeldsInOrder(const RummyCardList& availableCards,
                                                              const RummyCardList* ignoredCards,
                                                              bool iterateFromEnd,
                                                              bool splitJokers);

// Helpers of the neighbour scan; indexes are inclusive.
bool AreAnyCardsInRangeIgnored(const RummyCardList* ignoredCards, int i, int j,
                               const RummyCardList& cards);
int CountNumberOfJokersInRange(int i, int j, const RummyCardList& cards);
RummyCardList MakePotentialMeldOfRangeOfCards(int i, int j, const RummyCardList& cards);
bool ShouldTryToSplitJokersIntoANewMeld(int i, int j, const RummyCard& current,
                                        const RummyCard& previous, const RummyCardList& cards,
                                        const RummyCardList* ignoredCards);

}  // namespace Rummy::Model::RummyUtil
