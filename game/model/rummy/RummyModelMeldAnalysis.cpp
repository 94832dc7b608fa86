/*
 * Answers how single cards fit a group of cards, using flag tables with one layer per deck.
 * PopulateAddCard marks the first free layer and PopulateRemoveCard clears the last marked one, so
 * the front layer tells whether at least one copy is there and the back layer whether all copies
 * are. Held cards are therefore read from the front layer and dead cards from the back layer.
 * Reanalyze fills the tables and AddOrRemoveCard then changes them one card at a time;
 * GetNumberOfConnections gives 0 for a card that has not been marked first.
 */
#include "game/model/rummy/RummyModelMeldAnalysis.h"

#include <algorithm>

#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyModelTableMelds.h"

namespace Rummy::Model {
namespace {

constexpr std::int32_t kKing = RummyCard::RANK_KING;
constexpr std::int32_t kAceHigh = RummyCard::RANK_ACE_HIGH;

// Takes either table shape and keeps the number of layers; only the flags are reset.
template <typename Table>
void Clear(Table& table) {
    for (auto& layer : table) {
        for (auto& row : layer) row.fill(false);
    }
}

// The rank as a table index: the ace above the king is the ace.
std::int32_t TableRank(std::int32_t rank) {
    return rank == kAceHigh ? 1 : rank;
}

}  // namespace

// At least one layer must exist, because the queries call front() and back() on the tables, which
// is undefined on an empty vector. The table melds are kept as a bare pointer, so they must
// outlive this object.
RummyModelMeldAnalysis::RummyModelMeldAnalysis(int argNumberOfDecks,
                                               const RummyModelTableMelds* argTableMelds)
    : numberOfDecks(std::max(argNumberOfDecks, 1)), tableMelds(argTableMelds) {
    const std::size_t layers = static_cast<std::size_t>(numberOfDecks);
    allSetsByDeck.resize(layers);
    allSequencesByDeck.resize(layers);
    deadSetsByDeck.resize(layers);
    deadSequencesByDeck.resize(layers);
    Clear(allSetsByDeck);
    Clear(allSequencesByDeck);
    Clear(deadSetsByDeck);
    Clear(deadSequencesByDeck);
}

void RummyModelMeldAnalysis::Reanalyze(const RummyCardList& allCards,
                                       const RummyCardList* deadCards) {
    Clear(allSetsByDeck);
    Clear(allSequencesByDeck);
    Clear(deadSetsByDeck);
    Clear(deadSequencesByDeck);
    // The joker count is replaced, not added to. Without the clearing above, cards of an earlier
    // call would stay marked and push the new ones into later layers.
    numberOfJokersInCurrentHand =
        PopulateDataSetsWithCardList(allCards, allSequencesByDeck, allSetsByDeck);
    // With a null list the dead tables stay empty, so no card counts as dead.
    if (deadCards != nullptr) {
        PopulateDataSetsWithCardList(*deadCards, deadSequencesByDeck, deadSetsByDeck);
    }
}

RummyModelMeldAnalysis::CardResult RummyModelMeldAnalysis::AddOrRemoveCard(const RummyCard& card,
                                                                           bool added) {
    CardResult result;
    // These two answers must be read before the tables change below.
    result.isRankPreviouslyAPossibleSet = IsPartOfPossibleSet(card, 3);
    result.isCardPreviouslyAPossibleSequence = IsPartOfPossibleSequence(card, 3);
    result.changeInJokers = added ? PopulateAddCard(card, allSequencesByDeck, allSetsByDeck)
                                  : PopulateRemoveCard(card, allSequencesByDeck, allSetsByDeck);
    numberOfJokersInCurrentHand += result.changeInJokers;
    result.isRankNowAPossibleSet = IsPartOfPossibleSet(card, 3);
    result.isCardNowAPossibleSequence = IsPartOfPossibleSequence(card, 3);
    // Both calls allow at most one dead suit, so an incomplete set is a rank held in exactly two
    // suits.
    result.isRankNowAnIncompleteSet = !result.isRankNowAPossibleSet && IsPartOfPossibleSet(card, 2);
    result.isCardNowAnIncompleteSequence =
        !result.isCardNowAPossibleSequence && IsPartOfPossibleSequence(card, 2);
    return result;
}

bool RummyModelMeldAnalysis::IsPresent(std::int32_t suit, std::int32_t rank) const {
    // Folding comes before the range check, so rank 14 passes as the ace, while 0 or 15 gives
    // false instead of indexing outside the row.
    rank = TableRank(rank);
    if (suit < 1 || suit > 4 || rank < 1 || rank > kKing) return false;
    return allSequencesByDeck
        .front()[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
}

bool RummyModelMeldAnalysis::IsDead(std::int32_t suit, std::int32_t rank) const {
    rank = TableRank(rank);
    if (suit < 1 || suit > 4 || rank < 1 || rank > kKing) return false;
    // The back layer is marked once every deck's copy is: with two decks, one dead seven of hearts
    // leaves the other within reach.
    return deadSequencesByDeck
        .back()[static_cast<std::size_t>(suit)][static_cast<std::size_t>(rank)];
}

int RummyModelMeldAnalysis::HeldSuits(std::int32_t rank) const {
    rank = TableRank(rank);
    if (rank < 1 || rank > kKing) return 0;
    // Suits are counted, not cards: two copies of the same card from two decks count once.
    const auto& flags = allSetsByDeck.front()[static_cast<std::size_t>(rank)];
    return static_cast<int>(std::count(flags.begin(), flags.end(), true));
}

int RummyModelMeldAnalysis::DeadSuits(std::int32_t rank) const {
    int dead = 0;
    for (std::int32_t suit = 1; suit <= 4; ++suit) dead += IsDead(suit, rank) ? 1 : 0;
    return dead;
}

bool RummyModelMeldAnalysis::IsPartOfPossibleSet(const RummyCard& card, int size) const {
    if (IsInvalidComparisonCard(card)) return false;
    return DeadSuits(card.rank) <= 1 && HeldSuits(card.rank) >= size;
}

bool RummyModelMeldAnalysis::IsPartOfPossibleSequence(const RummyCard& card, int size) const {
    if (IsInvalidComparisonCard(card) || !IsPresent(card.suit, card.rank)) return false;
    int n = 1;
    // Starting at 14 lets the downward scan from an ace meet the king and queen.
    const int high = card.rank == 1 ? kAceHigh : card.rank;
    if (size >= 2 && high >= 2) {
        // Keeps the scan from going below rank 1: for a two and size 3 the limit is min(2, 3) - 1
        // = 1, so just the ace is tested.
        const int limit = std::min(high, size) - 1;
        for (int step = 1; step <= limit; ++step) {
            if (!IsPresent(card.suit, high - step)) break;
            ++n;
        }
    }
    // With 4, 5 and 6 of a suit held and size 3, the five finds the four, misses the three and
    // gets here with n = 2; the six found by the upward scan makes it 3.
    if (n >= size) return true;
    // Upwards with the ace low; after the king comes the ace, and nothing
    // after it.
    for (int rank = card.rank + 1; rank <= kAceHigh; ++rank) {
        if (!IsPresent(card.suit, rank)) return false;
        if (++n >= size) return true;
    }
    return false;
}

int RummyModelMeldAnalysis::GetCountOfSmallestPotentialSetOfRank(const RummyCard& card) const {
    // The result is the number of suits whose every copy of this rank is dead, from 0 to 4.
    return IsInvalidComparisonCard(card) ? 0 : DeadSuits(card.rank);
}

int RummyModelMeldAnalysis::GetCountOfHighestPotentialSetOfRank(const RummyCard& card) const {
    return IsInvalidComparisonCard(card) ? 0 : HeldSuits(card.rank);
}

int RummyModelMeldAnalysis::GetCountOfHighestPotentialSetOfRank(std::int32_t rank) const {
    return HeldSuits(rank);
}

bool RummyModelMeldAnalysis::IsPartOfAGapRun(const RummyCard& card) const {
    if (IsInvalidComparisonCard(card) || !IsPresent(card.suit, card.rank)) return false;
    const std::int32_t s = card.suit;
    const std::int32_t r = card.rank;
    // The card two away must be held and the one between not dead: a five and a seven pass while a
    // six can still come. A six already held passes too, as its presence is not tested.
    if (r >= 3 && IsPresent(s, r - 2) && !IsDead(s, r - 1)) return true;
    // The ace is stored as rank 1, so a queen and ace around the king need their own tests, here
    // seen from the ace and below from the queen.
    if (r == 1 && IsPresent(s, RummyCard::RANK_QUEEN) && !IsDead(s, kKing)) return true;
    const bool twoAbove = (r <= RummyCard::RANK_JACK && IsPresent(s, r + 2)) ||
                          (r == RummyCard::RANK_QUEEN && IsPresent(s, 1));
    return r < kKing && twoAbove && !IsDead(s, r + 1);
}

bool RummyModelMeldAnalysis::IsPartOfAGapTableRun(const RummyCard& card,
                                                  const RummyModelTableMelds* melds) const {
    if (IsInvalidComparisonCard(card) || melds == nullptr) return false;
    const int high = card.rank == 1 ? kAceHigh : card.rank;
    for (const RummyModelStackMeld& meld : melds->melds) {
        const RummyCardList& cards = meld.allCards;
        if (!RummyUtil::IsMeldRun(cards) || cards.front().suit != card.suit) continue;
        const std::int32_t first = cards.front().rank;
        const std::int32_t last = cards.back().rank;
        // For a table run 5-6-7, a three fits below if the four is not dead, and a nine above if
        // the eight is not dead. The ace counts as 1 at the lower end and as 14 at the upper.
        if (first >= 3 && card.rank == first - 2 && !IsDead(card.suit, first - 1)) return true;
        if (last <= RummyCard::RANK_QUEEN && high == last + 2 && !IsDead(card.suit, last + 1)) {
            return true;
        }
    }
    return false;
}

// Adds up a score from same-rank cards, neighbours in suit and finished melds. The six of a held
// 5-6-7 with nothing else around gets 1 for the five, 1 for the seven and 3 for the run length, so
// 5; a nine held in three suits gets 2 + 3 = 5 as well. Dead neighbours can make the result
// negative.
float RummyModelMeldAnalysis::GetNumberOfConnections(const RummyCard& card,
                                                     bool includeGaps) const {
    if (IsInvalidComparisonCard(card) || !IsPresent(card.suit, card.rank)) return 0.0f;
    const std::int32_t s = card.suit;
    const std::int32_t r = card.rank;
    float c = DeadSuits(r) <= 1 ? static_cast<float>(HeldSuits(r) - 1) : 0.0f;
    if (r >= 2) {
        if (IsDead(s, r - 1)) {
            c -= 1.0f;
        } else if (IsPresent(s, r - 1)) {
            c += 1.0f;
            if (r >= 3 && IsPresent(s, r - 2)) c += 1.0f;
        } else if (includeGaps && HeldSuits(r - 1) <= 1) {
            // Here the card between is neither held nor dead, so the pair is worth half a point: a
            // seven with the five held, but not the six, gains 0.5.
            if (r >= 3 && IsPresent(s, r - 2)) c += 0.5f;
        }
    }
    // A king must stop here: its upper neighbour would be rank 14, which IsPresent and IsDead read
    // as the ace.
    if (r <= RummyCard::RANK_QUEEN) {
        if (IsDead(s, r + 1)) {
            c -= 1.0f;
        } else if (IsPresent(s, r + 1)) {
            c += 1.0f;
            // The bound keeps a queen with the king held from counting the ace as rank 14.
            if (r + 2 <= kKing && IsPresent(s, r + 2)) c += 1.0f;
        } else if (includeGaps && HeldSuits(r + 1) <= 1) {
            if (r <= RummyCard::RANK_JACK && IsPresent(s, r + 2)) c += 0.5f;
        }
    }
    if (IsPartOfPossibleSet(card, 3)) c += static_cast<float>(HeldSuits(r));
    if (IsPartOfPossibleSequence(card, 3)) {
        // The unbroken present run through the card, ace low only.
        int length = 1;
        for (int k = r - 1; k >= 1 && IsPresent(s, k); --k) ++length;
        for (int k = r + 1; k <= kKing && IsPresent(s, k); ++k) ++length;
        c += static_cast<float>(length);
    }
    // This half point does not depend on includeGaps.
    if (IsPartOfAGapTableRun(card, tableMelds)) c += 0.5f;
    return c;
}

int RummyModelMeldAnalysis::PopulateDataSetsWithCardList(const RummyCardList& cards,
                                                         SequenceTable& sequences, SetTable& sets) {
    int jokers = 0;
    for (const RummyCard& card : cards) jokers += PopulateAddCard(card, sequences, sets);
    return jokers;
}

int RummyModelMeldAnalysis::PopulateAddCard(const RummyCard& card, SequenceTable& sequences,
                                            SetTable& sets) {
    if (card.IsJoker()) return 1;
    if (IsInvalidComparisonCard(card)) return 0;
    const auto suit = static_cast<std::size_t>(card.suit);
    const auto rank = static_cast<std::size_t>(card.rank);
    // The break makes one card take one layer: the first copy goes to layer 0, a second to layer
    // 1. A copy that finds every layer taken leaves no mark.
    for (auto& layer : sequences) {
        if (!layer[suit][rank]) {
            layer[suit][rank] = true;
            break;
        }
    }
    for (auto& layer : sets) {
        if (!layer[rank][suit - 1]) {
            layer[rank][suit - 1] = true;
            break;
        }
    }
    return 0;
}

int RummyModelMeldAnalysis::PopulateRemoveCard(const RummyCard& card, SequenceTable& sequences,
                                               SetTable& sets) {
    if (card.IsJoker()) return -1;
    if (IsInvalidComparisonCard(card)) return 0;
    const auto suit = static_cast<std::size_t>(card.suit);
    const auto rank = static_cast<std::size_t>(card.rank);
    // Going from the back keeps the marked layers contiguous from the front: with two copies
    // marked, removing one clears layer 1, and IsPresent still finds the other in layer 0.
    for (auto layer = sequences.rbegin(); layer != sequences.rend(); ++layer) {
        if ((*layer)[suit][rank]) {
            (*layer)[suit][rank] = false;
            break;
        }
    }
    for (auto layer = sets.rbegin(); layer != sets.rend(); ++layer) {
        if ((*layer)[rank][suit - 1]) {
            (*layer)[rank][suit - 1] = false;
            break;
        }
    }
    return 0;
}

bool RummyModelMeldAnalysis::IsInvalidComparisonCard(const RummyCard& card) {
    return card.suit < 1 || card.suit > 4 || card.rank < 1 || card.rank > kKing;
}

}  // namespace Rummy::Model
