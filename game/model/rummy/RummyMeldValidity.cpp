/*
 * Judges whether a row of cards forms a set or a run, and answers small questions about card
 * lists. Both tests are templates over anything with a size and an index operator, so the public
 * functions wrap their input in a light view: the cards as they are, with one more at an end, or
 * with one replaced. The views hold references and live no longer than the call that builds them.
 * The search for connected pairs builds small trial lists and puts them through the same two
 * tests.
 */
#include "game/model/rummy/RummyMeldValidity.h"

#include <algorithm>
#include <vector>

#include "foundations/logging/KVTLogger.h"

namespace Rummy::Model::RummyUtil {

namespace {

// The tests below read their cards through an indexable view, so that a
// meld with one more card at an end can be judged without copying it.
struct SpanCards {
    std::span<const RummyCard> cards;
    std::size_t size() const { return cards.size(); }
    const RummyCard& operator[](std::size_t i) const { return cards[i]; }
};

template <bool atFront>
struct CardsWithOneMore {
    std::span<const RummyCard> cards;
    const RummyCard& card;
    std::size_t size() const { return cards.size() + 1; }
    const RummyCard& operator[](std::size_t i) const {
        if constexpr (atFront) {
            return i == 0 ? card : cards[i - 1];
        } else {
            return i == cards.size() ? card : cards[i];
        }
    }
};

struct CardsWithOneReplaced {
    std::span<const RummyCard> cards;
    std::size_t index;
    const RummyCard& card;
    std::size_t size() const { return cards.size(); }
    const RummyCard& operator[](std::size_t i) const { return i == index ? card : cards[i]; }
};

// Takes the rank from the first natural card, then wants that rank from the other naturals and no
// suit twice. The order of the cards plays no part.
template <typename Cards>
bool IsSet(const Cards& cards) {
    const std::size_t count = cards.size();
    if (count <= 2) return false;
    std::int32_t rank = -1;
    for (std::size_t i = 0; i < count && rank == -1; ++i) {
        if (!cards[i].IsJoker()) rank = cards[i].rank;
    }
    // The rank is still -1 when the list holds nothing but jokers, so such a list is no set.
    if (rank < RummyCard::GetMinRank()) return false;
    constexpr int kSuits = static_cast<int>(RummyCard::NORMAL_SUITS.size());
    int jokers = 0;
    int naturals = 0;
    // More distinct suits than there are would leave no room for any
    // joker count, so a few are all that need remembering.
    std::int32_t suitsSeen[kSuits];
    int distinctSuits = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const RummyCard& card = cards[i];
        if (card.IsJoker()) {
            ++jokers;
            continue;
        }
        if (card.rank != rank) return false;
        if (std::find(suitsSeen, suitsSeen + distinctSuits, card.suit) !=
            suitsSeen + distinctSuits) {
            return false;
        }
        // Keeps the write below inside the fixed buffer should a further distinct suit value turn
        // up.
        if (distinctSuits == kSuits) return false;
        suitsSeen[distinctSuits++] = card.suit;
        ++naturals;
    }
    // Each joker needs a free suit: 7h 7s with two jokers passes, as 2 <= 4 - 2, while 7h 7s 7d
    // with two jokers fails, as 2 > 4 - 3. This also caps a set at four cards.
    return naturals >= 2 && jokers <= kSuits - distinctSuits;
}

// Walks the cards in table order, with expected holding the rank the next place must have. The
// first natural card fixes it and each later card, joker or not, moves it up by one. In 5h, joker,
// 7h it becomes 6 after the five and 7 after the joker, so the seven fits.
template <typename Cards>
bool IsRun(const Cards& cards) {
    const std::size_t size = cards.size();
    if (size <= 2) return false;
    std::int32_t suit = -1;
    for (std::size_t i = 0; i < size && suit == -1; ++i) {
        if (!cards[i].IsJoker()) suit = cards[i].suit;
    }
    if (suit == -1) return false;
    // expected rank, last value and implied start; unset until the first
    // natural card
    bool seenNatural = false;
    std::int32_t expected = 0;
    std::int32_t lastValue = 0;
    std::int32_t start = 0;
    int naturals = 0;
    const int count = static_cast<int>(size);
    for (int index = 0; index < count; ++index) {
        const RummyCard& card = cards[static_cast<std::size_t>(index)];
        if (card.IsJoker()) {
            // Jokers ahead of the first natural card have no known rank yet; start accounts for
            // them by their number.
            if (seenNatural) {
                ++expected;
                ++lastValue;
            }
            continue;
        }
        if (card.suit != suit) return false;
        if (!seenNatural) {
            seenNatural = true;
            expected = card.rank;
            // The rank that falls to index 0. Joker, 2h, 3h gives 2 - 1 = 1, a low ace, while two
            // jokers before the 2h give 0, which the final test turns down.
            start = card.rank - index;
        } else {
            // An ace in the place after the king must end the row, so K, A, 2 and K, A, joker both
            // fail here.
            if (expected == RummyCard::RANK_ACE_HIGH && index != count - 1) return false;
            if (card.GetRankValueConsideringDesiredRank(expected) != expected) return false;
        }
        ++naturals;
        ++expected;
        lastValue = card.GetRankValueConsideringDesiredRank(expected);
    }
    // The limit on lastValue stops jokers from running past the high ace: Q, K, joker ends at 14
    // and passes, and one more joker makes it 15 and fails.
    return seenNatural && lastValue <= RummyCard::RANK_ACE_HIGH && start >= 1 && naturals >= 2;
}

}  // namespace

bool IsMeldSet(std::span<const RummyCard> cards) {
    return IsSet(SpanCards{cards});
}

bool IsMeldRun(std::span<const RummyCard> cards) {
    return IsRun(SpanCards{cards});
}

bool IsMeldWithCardAdded(std::span<const RummyCard> cards, const RummyCard& card, bool atFront) {
    // The side is a template argument, so each case needs its own view type. It matters to a run,
    // while a set gives the same answer either way.
    if (atFront) {
        const CardsWithOneMore<true> view{cards, card};
        return IsRun(view) || IsSet(view);
    }
    const CardsWithOneMore<false> view{cards, card};
    return IsRun(view) || IsSet(view);
}

bool IsMeldWithCardReplaced(std::span<const RummyCard> cards, std::size_t index,
                            const RummyCard& card) {
    const CardsWithOneReplaced view{cards, index, card};
    return IsRun(view) || IsSet(view);
}

// Tests the size of the set but not its validity, so the caller must pass a real set. To 7h, 7s,
// joker a 7d can be added, but another 7h fails on its suit.
bool CanCardExtendSet(const RummyCard& card, const RummyCardList& set) {
    if (set.size() < static_cast<std::size_t>(MIN_CARDS_REQUIRED_FOR_MELD)) {
        KVT::Common::KVTLogger::LogError(
            "Cannot check if a card extends given set when set provided has too few cards to be "
            "a valid set.");
        return false;
    }
    if (set.size() >= static_cast<std::size_t>(MAX_CARDS_IN_SET)) return false;
    if (card.IsJoker()) return true;
    if (card.rank != GetCommonRankFromCardList(set)) return false;
    return std::none_of(set.begin(), set.end(),
                        [&](const RummyCard& c) { return c.suit == card.suit; });
}

// The other natural cards are not compared, so the answer holds for the whole list only when the
// list is known to share one rank.
std::int32_t GetCommonRankFromCardList(const RummyCardList& cards) {
    for (const RummyCard& card : cards) {
        if (!card.IsJoker()) return card.rank;
    }
    return -1;
}

std::int32_t GetCommonRankFromCardList(std::span<const std::optional<RummyCard>> cards) {
    for (const auto& card : cards) {
        if (card && !card->IsJoker()) return card->rank;
    }
    return -1;
}

std::int32_t GetCommonSuitFromCardList(const RummyCardList& cards) {
    for (const RummyCard& card : cards) {
        if (!card.IsJoker()) return card.suit;
    }
    return -1;
}

std::int32_t GetCommonSortValueFromCardList(std::span<const std::optional<RummyCard>> cards) {
    for (const auto& card : cards) {
        if (card && !card->IsJoker()) return card->SortValue();
    }
    return -1;
}

std::int32_t GetCommonSortValueFromCardList(const RummyCardList& cards) {
    for (const RummyCard& card : cards) {
        if (!card.IsJoker()) return card.SortValue();
    }
    return -1;
}

bool DoesHandContainAJoker(const RummyCardList& cards) {
    return std::any_of(cards.begin(), cards.end(), [](const RummyCard& c) { return c.IsJoker(); });
}

std::optional<RummyCard> GetJokerInHand(const RummyCardList& cards) {
    for (const RummyCard& card : cards) {
        if (card.IsJoker()) return card;
    }
    return std::nullopt;
}

bool IsCardDuplicate(const RummyCard& card, const RummyCardList& cards) {
    return cards.FindDuplicate(card).has_value();
}

std::int32_t GetTotalValueOfCards(const RummyCardList& cards) {
    std::int32_t total = 0;
    for (const RummyCard& card : cards) total += card.ScoreValue();
    return total;
}

// Tries each pair in list order with the joker last, so 5h before 6h counts as a run, but 6h
// before 5h does not. A joker already in the list never completes a pair, since both tests want
// two natural cards.
bool ContainsTwoConnectedNonJokerCards(const RummyCardList& cards) {
    if (cards.size() < 2) return false;
    const RummyCard joker(RummyCard::RANK_JOKER, RummyCard::SUIT_JOKERS, 0);
    for (std::size_t i = 0; i < cards.size(); ++i) {
        for (std::size_t j = i + 1; j < cards.size(); ++j) {
            const RummyCardList trial{cards[i], cards[j], joker};
            if (IsMeldSet(trial) || IsMeldRun(trial)) return true;
        }
    }
    return false;
}

}  // namespace Rummy::Model::RummyUtil
