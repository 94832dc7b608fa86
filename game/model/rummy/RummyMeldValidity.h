#pragma once
// The one definition of a valid set and a valid run in the Rummy model, and
// the small card-list tests built on it. Everything here is pure and never
// changes the lists it is given.
#include <cstdint>
#include <optional>
#include <span>

#include "game/model/rummy/RummyCard.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model::RummyUtil {

// A plain list of cards in which an empty entry marks a place a joker could
// fill.
using SlotList = std::vector<std::optional<RummyCard>>;

// Fewest cards of a meld; most cards of a set (one per natural suit).
inline constexpr int MIN_CARDS_REQUIRED_FOR_MELD = 3;
inline constexpr int MAX_CARDS_IN_SET = 4;

// 3 or 4 cards of one rank in different suits, at least 2 of them natural,
// jokers standing for missing suits.
bool IsMeldSet(std::span<const RummyCard> cards);
inline bool IsMeldSet(const RummyCardList& cards) {
    return IsMeldSet(std::span<const RummyCard>(cards));
}
// 3 or more cards of one suit in ascending consecutive order; jokers fill
// gaps or stand at either end; the ace is low (A-2-3) or high only as the last
// card after the king; no wrap-around.
bool IsMeldRun(std::span<const RummyCard> cards);
inline bool IsMeldRun(const RummyCardList& cards) {
    return IsMeldRun(std::span<const RummyCard>(cards));
}
// Whether the cards with the card added in front (or at the end) are a run
// or a set; nothing is copied.
bool IsMeldWithCardAdded(std::span<const RummyCard> cards, const RummyCard& card, bool atFront);
// Whether the cards with the one at index replaced by the card are a run or
// a set; nothing is copied.
bool IsMeldWithCardReplaced(std::span<const RummyCard> cards, std::size_t index,
                            const RummyCard& card);
// Whether the card makes the set bigger. A set of fewer than 3 cards is an
// error and answers false.
bool CanCardExtendSet(const RummyCard& card, const RummyCardList& set);

// Rank of the first natural card, -1 when there is none.
std::int32_t GetCommonRankFromCardList(const RummyCardList& cards);
// Rank of the first card that is present and natural, -1 when none.
std::int32_t GetCommonRankFromCardList(std::span<const std::optional<RummyCard>> cards);
// Suit of the first natural card, -1 when there is none.
std::int32_t GetCommonSuitFromCardList(const RummyCardList& cards);
// SortValue of the first card that is present and natural, -1 when none.
std::int32_t GetCommonSortValueFromCardList(std::span<const std::optional<RummyCard>> cards);
std::int32_t GetCommonSortValueFromCardList(const RummyCardList& cards);

bool DoesHandContainAJoker(const RummyCardList& cards);
std::optional<RummyCard> GetJokerInHand(const RummyCardList& cards);
// Whether the list holds another deck's copy of the card.
bool IsCardDuplicate(const RummyCard& card, const RummyCardList& cards);
// Sum of score values, a joker counting 15 and an ace 11.
std::int32_t GetTotalValueOfCards(const RummyCardList& cards);
// Whether some earlier card and some later card would make a set or a run
// with one joker added after them.
bool ContainsTwoConnectedNonJokerCards(const RummyCardList& cards);

}  // namespace Rummy::Model::RummyUtil
