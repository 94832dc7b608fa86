#pragma once
// The meld finder: arranges a set of cards (normally a hand) into melds and
// deadwood. Free mode may use any cards together and searches every way to
// give the cards that fit both a set and a run to one or the other; in-order
// mode keeps the player's arrangement and melds only neighbouring cards.
// Pure and deterministic: the same cards in the same order with the same
// options always give the same melds in the same order.
//
// Where the finder orders equal candidates (the candidate arrangements by
// preference score, the almost melds by size or by the use they make of the
// joker spaces), equal ones keep the order in which they were found.
#include <cstdint>
#include <optional>
#include <type_traits>
#include <vector>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model {
class RummyModelStackHand;
}

namespace Rummy::Model::RummyUtil {

// An array of melds.
using MeldArrangement = std::vector<RummyCardList>;

// The best arrangement of the cards; deadwood receives the cards of the input
// in no meld, in input order, so every card is in one or the other. With
// ignoreJokers in free mode the jokers take no part and all end in the
// deadwood. In free mode a card listed twice is melded at most once, and a
// pool beyond the search's limits (RummyMeldFinderEngine) is logged and gives
// no melds.
MeldArrangement IdentifyMaxValueMelds(const RummyCardList& availableCards, RummyCardList& deadwood,
                                      bool inOrder, bool ignoreJokers);
// The same into lists the caller keeps, whose storage is reused: for the
// hand, which finds its melds again after every change. Neither list may be
// availableCards itself.
void IdentifyMaxValueMeldsInto(const RummyCardList& availableCards, MeldArrangement& melds,
                               RummyCardList& deadwood, bool inOrder, bool ignoreJokers);
// The hand's own settings: its arranged order in in-order mode when it has a
// sorting override, else all its cards in free mode; jokers always used.
MeldArrangement IdentifyMaxValueMeldsWithHandSortingSettings(const RummyModelStackHand& hand,
                                                             RummyCardList& deadwood);

// Natural cards that could go into a set and into a run: another suit's card
// of the same rank, and another card of the suit within totalJokers ranks.
// Empty in in-order mode.
RummyCardList GetCardsWhichCanBeUsedInSetsAndSequences(const RummyCardList& list, int totalJokers,
                                                       bool inOrder);

// Calls the operation with every subset of fullSet whose size lies in
// min..max, numbered by a bit mask (bit k: element k), elements in index
// order, one reused list. More than 31 elements is an error and visits
// nothing.
template <typename List, typename Operation>
void ForEachSubset(const List& fullSet, Operation&& subsetOperation, int minElementsPresent,
                   int maxElementsPresent) {
    if constexpr (std::is_constructible_v<bool, Operation>) {
        if (!static_cast<bool>(subsetOperation)) return;
    }
    const std::size_t n = fullSet.size();
    if (n > 31) {
        LogError("Cannot generate subsets for 32 or more elements using an int bitmask.");
        return;
    }
    List subset;
    subset.reserve(n);
    const std::uint64_t total = std::uint64_t{1} << n;
    for (std::uint64_t mask = 0; mask < total; ++mask) {
        subset.clear();
        for (std::size_t k = 0; k < n; ++k) {
            if ((mask >> k) & 1u) subset.push_back(fullSet[k]);
        }
        const int size = static_cast<int>(subset.size());
        if (size >= minElementsPresent && size <= maxElementsPresent) subsetOperation(subset);
    }
}

// The variations with the most melded cards, in order.
std::vector<MeldArrangement> FindBestMeldOptionsFromVariations(
    const std::vector<MeldArrangement>& variations);
// The candidate with the highest preference score (the first among equals);
// no candidates give no melds.
MeldArrangement GetPreferredMelds(const std::vector<MeldArrangement>& candidates);
// Sum over the melds of 15 per card plus the natural cards' score values.
std::int32_t GetPreferenceScore(const MeldArrangement& arrangement);
// Drops melds that reuse a card of an earlier meld, and every meld equal to
// one dropped; logs when it drops any.
MeldArrangement FixAnyDoubleUsedCardsInMelds(const MeldArrangement& arrangement,
                                             const RummyCardList& hand);
// Drops melds that are neither a run nor a set; logs when it drops any.
MeldArrangement FixAnyInvalidMelds(const MeldArrangement& arrangement, const RummyCardList& hand);
// The cards less, for every card of every meld, the first equal card.
RummyCardList GetUnusedCards(const RummyCardList& cards, const MeldArrangement& melds);
int GetTotalCountOfMeldedCards(const MeldArrangement& melds);

// List helpers over lists that may hold empty places.
bool DoesRummyCardListContainJoker(const SlotList* cards);
// Whether a card is in a list in which a search ends at the first empty place.
bool ContainsBeforeEmptyPlace(const SlotList& list, const RummyCard& card);
// Whether a card of list is in one or in two (two searched up to its first
// empty place).
bool IsAnyCardFromListInEitherIgnoreList(const SlotList& list, const RummyCardList& one,
                                         const SlotList& two);
// Whether any entry of first, an empty place included, is in second.
bool DoesAnyCardInFirstListExistInSecond(const SlotList& first, const RummyCardList& second);
// Whether every card of first is in second.
bool IsFirstListASubsetOfTheSecond(const RummyCardList& first, const SlotList& second);
// Whether a list of lists, other than the one at index skip, shares a card
// with first.
bool IsAnyCardFromListsInFirstListExcludingSecondList(const MeldArrangement& lists,
                                                      const SlotList& first, std::size_t skip);

}  // namespace Rummy::Model::RummyUtil
