/*
 * Turns a pool of cards into raw material for a meld search: finished sets and runs, plus near
 * misses with empty places for jokers. Sets come from grouping by rank in two passes, first copies
 * and then second copies. Runs are built suit by suit, once with the ace low and once with it
 * high, and one of the two readings is kept for each suit. A separate scan finds melds among
 * neighbours in a given order and also serves the run search for its second copies. No state is
 * kept between calls.
 */
#include "game/model/meldsearch/RummyMeldCandidates.h"

#include <algorithm>
#include <array>

namespace Rummy::Model::RummyUtil {
namespace {

// Runs are searched suit by suit in this order, which is also their order in
// the result.
constexpr std::array<std::int32_t, 4> kRunSuitOrder = {
    RummyCard::SUIT_CLUBS, RummyCard::SUIT_HEARTS, RummyCard::SUIT_SPADES,
    RummyCard::SUIT_DIAMONDS};

// A null list ignores nothing, so callers can pass their optional pointer straight through.
bool IsIgnored(const RummyCardList* ignoredCards, const RummyCard& card) {
    return ignoredCards != nullptr && ignoredCards->Contains(card);
}

// A linear search, because the map is a vector of pairs in first-appearance order. The iterator
// can go stale once an entry is added to or erased from that vector.
RankQuantities::iterator FindRank(RankQuantities& map, std::int32_t rank) {
    return std::find_if(map.begin(), map.end(), [&](const auto& e) { return e.first == rank; });
}

// Takes out one copy at most; a card that is not in the list leaves it unchanged.
void RemoveFirstEqual(RummyCardList& list, const RummyCard& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) list.erase(it);
}

bool IsRunOrSet(const RummyCardList& cards) {
    return IsMeldRun(cards) || IsMeldSet(cards);
}

// The cards at [first, last) of the list.
RummyCardList Slice(const RummyCardList& list, std::size_t first, std::size_t last) {
    RummyCardList slice;
    // last is exclusive, so a caller that holds the index of the final card passes that index plus
    // one.
    slice.assign(list.begin() + static_cast<std::ptrdiff_t>(first),
                 list.begin() + static_cast<std::ptrdiff_t>(last));
    return slice;
}

// The card order of the model (suit, rank with the ace first, deck). Distinct
// cards never compare equal, so the stable sort adds nothing but certainty.
void SortByCardOrder(RummyCardList& cards) {
    std::stable_sort(cards.begin(), cards.end(),
                     [](const RummyCard& a, const RummyCard& b) { return a.CompareTo(b) < 0; });
}

// Sorted copy with the aces placed for a run search: two leading aces send
// the second to the end; with the ace high a single leading ace goes there.
RummyCardList PrepareSuitCards(const RummyCardList& cards, bool isAceHigh) {
    RummyCardList list = cards;
    SortByCardOrder(list);
    // The sort has brought the aces to the front. With two of them one stays at each end, so the
    // same list can serve a low run and a high run; the ace that does not fit the chosen rank
    // value simply joins no neighbour.
    if (list.size() >= 2 && list[0].IsAce() && list[1].IsAce()) {
        // Copied before the erase, which would otherwise leave a reference to the wrong card.
        const RummyCard second = list[1];
        list.erase(list.begin() + 1);
        list.push_back(second);
    } else if (isAceHigh && !list.empty() && list[0].IsAce()) {
        const RummyCard first = list[0];
        list.erase(list.begin());
        list.push_back(first);
    }
    return list;
}

// One pass of the set search over a map of rank quantities.
void AddSetMelds(RankQuantities& quantities, RankQuantities* duplicates, int maxJokers,
                 bool skipDuplicateOptimization, std::vector<RummyCardList>& sets,
                 std::vector<AlmostMeld>& almostSets) {
    // Three or more cards of a rank give a set, a pair gives an almost-set, a single card gives
    // nothing. The lists may be changed in place, so the map is spent after the pass.
    for (auto& [rank, list] : quantities) {
        if (list.size() > 2) {
            if (!skipDuplicateOptimization && duplicates != nullptr && list.size() == 4) {
                auto dup = FindRank(*duplicates, rank);
                if (dup != duplicates->end() && dup->second.size() == 2) {
                    // Two suits doubled: the two second copies with a card of
                    // another suit, and the remaining three, make two sets.
                    const RummyCardList copies = dup->second;
                    // Example: sevens of all four suits plus second copies of clubs and hearts.
                    // The lone card is then a spade or a diamond, say the spade; the sets become
                    // clubs, hearts, spades and clubs, hearts, diamonds, so six cards are melded
                    // instead of four.
                    auto lone = std::find_if(list.begin(), list.end(), [&](const RummyCard& c) {
                        return !copies.FindDuplicate(c).has_value();
                    });
                    if (lone != list.end()) {
                        RummyCardList set = copies;
                        set.push_back(*lone);
                        sets.push_back(std::move(set));
                        // Erasing the pair keeps the later pass over the duplicates from offering
                        // it again as an almost-set. Erasing the lone card leaves three for the
                        // set pushed below; otherwise it would stand in both sets.
                        duplicates->erase(dup);
                        list.erase(lone);
                    }
                }
            }
            sets.push_back(list);
        } else if (list.size() == 2 && maxJokers > 0) {
            AlmostMeld almost;
            // One empty place completes a three-card set, however many jokers maxJokers allows.
            almost.potentialSetCards = {list[0], list[1], std::nullopt};
            almostSets.push_back(std::move(almost));
        }
    }
}

}  // namespace

const SlotList& AlmostMeld::GetList() const {
    // When both lists are empty this gives the empty set list. The reference points into this
    // object and must not outlive it.
    return potentialSequenceCards.empty() ? potentialSetCards : potentialSequenceCards;
}

int AlmostMeld::GetNumberOfNulls() const {
    auto nulls = [](const SlotList& l) {
        return static_cast<int>(std::count(l.begin(), l.end(), std::nullopt));
    };
    return nulls(potentialSequenceCards) + nulls(potentialSetCards);
}

int AlmostMeld::GetSize() const {
    return static_cast<int>(potentialSequenceCards.size() + potentialSetCards.size());
}

int AlmostMeld::GetTotalDeadwoodScore() const {
    int total = 0;
    for (const SlotList* l : {&potentialSequenceCards, &potentialSetCards}) {
        for (const auto& card : *l) {
            // Empty places and jokers add nothing, so the total does not depend on how many places
            // are still open.
            if (card && !card->IsJoker()) total += card->ScoreValue();
        }
    }
    return total;
}

bool AlmostMeld::HasMissingCards() const {
    return GetNumberOfNulls() > 0;
}

bool AlmostMeld::Equals(const AlmostMeld& other) const {
    // Order matters: the same cards with the empty place elsewhere are another candidate.
    // GetSequenceMelds relies on this to drop repeats found under both ace readings.
    return potentialSequenceCards == other.potentialSequenceCards &&
           potentialSetCards == other.potentialSetCards;
}

RankQuantities BuildRankQuantities(const RummyCardList& cards, const RummyCardList* ignoredCards,
                                   RankQuantities& duplicateRankQuantities) {
    RankQuantities quantities;
    duplicateRankQuantities.clear();
    for (const RummyCard& card : cards) {
        if (card.IsJoker() || IsIgnored(ignoredCards, card)) continue;
        auto entry = FindRank(quantities, card.rank);
        if (entry == quantities.end()) {
            // emplace_back may move the storage, so entry is not used after this.
            quantities.emplace_back(card.rank, RummyCardList{card});
            continue;
        }
        // Keeps the main list of a rank to one card per suit. Clubs 7, hearts 7 and a second clubs
        // 7 give a main list of two cards and a duplicate list that holds the last one.
        const bool sameSuitListed = std::any_of(
            entry->second.begin(), entry->second.end(),
            [&](const RummyCard& c) { return c.rank == card.rank && c.suit == card.suit; });
        if (sameSuitListed) {
            auto dup = FindRank(duplicateRankQuantities, card.rank);
            if (dup == duplicateRankQuantities.end()) {
                duplicateRankQuantities.emplace_back(card.rank, RummyCardList{card});
            } else {
                dup->second.push_back(card);
            }
        } else {
            entry->second.push_back(card);
        }
    }
    return quantities;
}

std::vector<RummyCardList> GetSetMelds(const RummyCardList& cards, int maxJokers,
                                       std::vector<AlmostMeld>& almostSets,
                                       const RummyCardList* ignoredCards,
                                       bool skipDuplicateOptimization, bool /*iterateFromEnd*/) {
    almostSets.clear();
    std::vector<RummyCardList> sets;
    RankQuantities duplicates;
    RankQuantities quantities = BuildRankQuantities(cards, ignoredCards, duplicates);
    // This pass must come first: it may take pairs out of duplicates, and the next pass works on
    // what is left. That next pass gets no duplicates list, which switches the doubled-suit split
    // off.
    AddSetMelds(quantities, &duplicates, maxJokers, skipDuplicateOptimization, sets, almostSets);
    AddSetMelds(duplicates, nullptr, maxJokers, skipDuplicateOptimization, sets, almostSets);
    return sets;
}

std::vector<RummyCardList> GetSequenceMelds(const RummyCardList& cards, int maxJokers,
                                            std::vector<AlmostMeld>& almostSequences,
                                            const RummyCardList* ignoredCards,
                                            bool iterateFromEnd) {
    // Gives the reference below something to bind to when the pointer is null.
    const RummyCardList noneIgnored;
    const RummyCardList& ignored = ignoredCards != nullptr ? *ignoredCards : noneIgnored;
    std::vector<RummyCardList> result;
    std::vector<AlmostMeld> almostAll;
    for (std::int32_t suit : kRunSuitOrder) {
        // Jokers are dropped here, so the runs below hold natural cards only; jokers come in as
        // the empty places of almost-runs.
        const RummyCardList suitCards = RemoveJokersOffSuitAndIgnoredCards(cards, suit, ignored);
        if (suitCards.empty()) continue;
        std::vector<AlmostMeld> almostLow;
        std::vector<AlmostMeld> almostHigh;
        // The same cards are searched twice because the ace has a single rank value in each
        // search, while a run may begin or end with it.
        std::vector<RummyCardList> low =
            GetSequenceMeldsOfSpecificSuit(suitCards, maxJokers, false, almostLow, iterateFromEnd);
        std::vector<RummyCardList> high =
            GetSequenceMeldsOfSpecificSuit(suitCards, maxJokers, true, almostHigh, iterateFromEnd);
        // The pointer looks into low or high, so neither vector may change while it is in use.
        // Searching from the back finds the run that was added last.
        auto lastWithAce = [](const std::vector<RummyCardList>& runs) -> const RummyCardList* {
            for (auto it = runs.rbegin(); it != runs.rend(); ++it) {
                if (std::any_of(it->begin(), it->end(),
                                [](const RummyCard& c) { return c.IsAce(); }))
                    return &*it;
            }
            return nullptr;
        };
        const RummyCardList* a = lastWithAce(low);
        const RummyCardList* b = lastWithAce(high);
        // The ace decides. Low wins when its ace run is longer or when the high reading has no ace
        // run; a tie, or no ace run in either, goes to high. For A 2 3 4 Q K the low reading has A
        // 2 3 4 and the high one Q K A, and since 3 < 4 low is taken.
        const bool takeLow = (a != nullptr && b != nullptr && b->size() < a->size()) ||
                             (a != nullptr && b == nullptr);
        const std::vector<RummyCardList>& taken = takeLow ? low : high;
        result.insert(result.end(), taken.begin(), taken.end());
        // The almost-runs of both readings are kept, whichever runs were taken. Those without an
        // ace can turn up in both, so an equal one is added once.
        for (const std::vector<AlmostMeld>* source : {&almostHigh, &almostLow}) {
            for (const AlmostMeld& almost : *source) {
                if (std::find(almostAll.begin(), almostAll.end(), almost) == almostAll.end()) {
                    almostAll.push_back(almost);
                }
            }
        }
    }
    // Largest first; equal sizes keep the order in which they were found.
    std::stable_sort(
        almostAll.begin(), almostAll.end(),
        [](const AlmostMeld& x, const AlmostMeld& y) { return x.GetSize() > y.GetSize(); });
    almostSequences = std::move(almostAll);
    return result;
}

RummyCardList RemoveJokersOffSuitAndIgnoredCards(const RummyCardList& cards, std::int32_t suit,
                                                 const RummyCardList& ignoredCards) {
    RummyCardList result;
    for (const RummyCard& card : cards) {
        if (!card.IsJoker() && card.suit == suit && !ignoredCards.Contains(card)) {
            result.push_back(card);
        }
    }
    SortByCardOrder(result);
    return result;
}

std::vector<RummyCardList> GetSequenceMeldsOfSpecificSuit(const RummyCardList& cards, int maxJokers,
                                                          bool isAceHigh,
                                                          std::vector<AlmostMeld>& almostSequences,
                                                          bool iterateFromEnd) {
    almostSequences.clear();
    std::vector<RummyCardList> result;
    if (cards.empty()) return result;
    const std::int32_t desired = isAceHigh ? RummyCard::RANK_ACE_HIGH : RummyCard::RANK_ACE_LOW;
    // Rank value with the ace at the chosen end. The gaps below are differences of these values,
    // so 1 means the next card of a run.
    auto rv = [desired](const RummyCard& c) {
        return c.GetRankValueConsideringDesiredRank(desired);
    };

    // Maximal runs of the sorted cards; second copies are set aside.
    RummyCardList list = PrepareSuitCards(cards, isAceHigh);
    RummyCardList duplicates;
    auto addRun = [&](std::size_t first, std::size_t last) {
        // last is the index of the final card, hence the plus one. Shorter stretches are dropped
        // here, and their cards can return in the almost-runs.
        if (last + 1 - first >= static_cast<std::size_t>(MIN_CARDS_REQUIRED_FOR_MELD)) {
            result.push_back(Slice(list, first, last + 1));
        }
    };
    // Index where the current stretch of consecutive ranks began; empty while no stretch is open.
    std::optional<std::size_t> runStart;
    std::size_t i = 0;
    while (i + 1 < list.size()) {
        const RummyCard x = list[i];
        const RummyCard y = list[i + 1];
        if (rv(y) == rv(x)) {
            // Equal rank within one suit means a second copy. i stays where it is after the erase,
            // so x is next compared with the card behind the copy and a run continues across it.
            duplicates.push_back(y);
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i) + 1);
            continue;
        }
        if (rv(y) - rv(x) == 1) {
            if (!runStart) runStart = i;
            // y is the last card, so no later pair would close the run. For 5 6 7 7 the test fails
            // at the pair 6 7, because the second 7 is still listed; the line after the loop then
            // closes 5 6 7.
            if (i + 2 == list.size()) {
                addRun(*runStart, i + 1);
                runStart.reset();
            }
        } else if (runStart) {
            // The gap lies between x and y, so x at index i is the last card of the run.
            addRun(*runStart, i);
            runStart.reset();
        }
        ++i;
    }
    // Still open: removing a second copy made the last card of the run the
    // last card of the list.
    if (runStart) addRun(*runStart, list.size() - 1);

    // Runs among the second copies themselves.
    for (const RummyCardList& meld :
         IdentifySpecificTypeOfMeldsInOrder(duplicates, nullptr, iterateFromEnd, false)) {
        // The scan returned lists of its own, so taking the cards out of duplicates does not
        // disturb this loop. What remains there is left for splitting runs.
        result.push_back(meld);
        for (const RummyCard& card : meld) RemoveFirstEqual(duplicates, card);
    }

    // A second copy inside a run splits it into two runs that share the rank.
    std::size_t j = 0;
    while (j < duplicates.size()) {
        // Copied, because duplicates shrinks inside the loop below.
        const RummyCard c = duplicates[j];
        std::optional<RummyCard> next;
        if (j + 1 < duplicates.size()) next = duplicates[j + 1];
        // Two consecutive second copies are inserted together; the first part then needs only one
        // card in front of them instead of two.
        const bool pair = next && rv(*next) - rv(c) == 1;
        bool didSplit = false;
        std::size_t r = 0;
        while (r < result.size()) {
            // A copy, since the run is erased from result before its parts are added.
            const RummyCardList run = result[r];
            const auto copy = run.FindDuplicate(c);
            if (!copy) {
                ++r;
                continue;
            }
            const std::size_t k =
                static_cast<std::size_t>(std::find(run.begin(), run.end(), *copy) - run.begin());
            const std::size_t after = run.size() - k - 1;
            RummyCardList firstPart = Slice(run, 0, k);
            // k cards stand before the copy, and both parts must reach three. For 3 4 5 6 7 with
            // another 5, k is 2 and size - k is 3, giving 3 4 5 and 5 6 7.
            if (!pair && k >= 2 && run.size() - k >= 3) {
                firstPart.push_back(c);
            } else if (pair && k >= 1 && after >= 2) {
                // For 4 5 6 7 with another 5 and 6, k is 1 and after is 2, giving 4 5 6 and 5 6 7.
                firstPart.push_back(c);
                firstPart.push_back(*next);
            } else {
                ++r;
                continue;
            }
            // The run's own copy opens the second part, while the second copies went to the first
            // part, so the two share a rank but no card.
            RummyCardList secondPart = Slice(run, k, run.size());
            result.erase(result.begin() + static_cast<std::ptrdiff_t>(r));
            result.push_back(std::move(firstPart));
            result.push_back(std::move(secondPart));
            RemoveFirstEqual(duplicates, c);
            if (pair) RemoveFirstEqual(duplicates, *next);
            didSplit = true;
            // The run that moved into place r is tried next.
        }
        // A split took at least one entry out of duplicates, so the old index no longer fits and
        // the search starts over. As the list shrinks each time, the restarts come to an end.
        j = didSplit ? 0 : j + 1;
    }

    // Without jokers no empty place could be filled; almostSequences was emptied at the top and
    // stays empty.
    if (maxJokers <= 0) return result;

    // Almost-runs among the cards left out of every run.
    RummyCardList rest;
    // Goes through the original cards, not the thinned list, so second copies that no run took are
    // considered again.
    for (const RummyCard& card : cards) {
        const bool inRun = std::any_of(result.begin(), result.end(), [&](const RummyCardList& run) {
            return run.Contains(card);
        });
        if (!inRun) rest.push_back(card);
    }
    RummyCardList l;
    for (const RummyCard& card : PrepareSuitCards(rest, isAceHigh)) {
        // Keeps one card of each rank among neighbours, so a gap of 0 cannot occur below.
        if (!l.empty() && rv(l.back()) == rv(card)) continue;
        l.push_back(card);
    }
    const int n = static_cast<int>(l.size());
    auto at = [&](int index) -> const RummyCard& { return l[static_cast<std::size_t>(index)]; };
    // A gap of d leaves d - 1 empty places between two cards.
    auto gap = [&](int index) { return rv(at(index + 1)) - rv(at(index)); };
    auto addAlmost = [&](SlotList cardsWithSlots) {
        AlmostMeld almost;
        almost.potentialSequenceCards = std::move(cardsWithSlots);
        almostSequences.push_back(std::move(almost));
    };
    for (int index = 0; index < n; ++index) {
        const RummyCard& x = at(index);
        const bool hasY = index + 1 < n;
        // Example: 4 5 7 8 with one joker. At the 5 the gap is 2, so one place is missing; the 4
        // and the 8 adjoin the two cards and come along, giving 4 5 empty 7 8.
        if (hasY && gap(index) != 1 && gap(index) - 1 <= maxJokers) {
            SlotList cardsWithSlots;
            if (index > 0 && gap(index - 1) == 1) cardsWithSlots.push_back(at(index - 1));
            cardsWithSlots.push_back(x);
            for (int s = 0; s < gap(index) - 1; ++s) cardsWithSlots.push_back(std::nullopt);
            cardsWithSlots.push_back(at(index + 1));
            if (index + 2 < n && gap(index + 1) == 1) cardsWithSlots.push_back(at(index + 2));
            addAlmost(std::move(cardsWithSlots));
        }
        if (hasY && gap(index) == 1) {
            const RummyCard& y = at(index + 1);
            // The empty place goes to either side of a neighbouring pair, but not beyond an ace: A
            // 2 can only grow upward and K A only downward.
            if (!x.IsAce()) addAlmost({std::nullopt, x, y});
            if (!y.IsAce()) addAlmost({x, y, std::nullopt});
        }
        // Skips the second card of a neighbouring pair, so 4 5 is joined to a run as a whole and
        // not once more as 5 alone.
        if (index == 0 || gap(index - 1) != 1) {
            const bool withY = hasY && gap(index) == 1;
            const std::int32_t top = withY ? rv(at(index + 1)) : rv(x);
            for (const RummyCardList& run : result) {
                if (top < rv(run.front())) {
                    // For loose 4 5 and the run 7 8 9, top is 5 and g is 7 - 5 - 1 = 1, giving 4 5
                    // empty 7 8 9.
                    const int g = rv(run.front()) - top - 1;
                    if (g <= maxJokers) {
                        SlotList cardsWithSlots{x};
                        if (withY) cardsWithSlots.push_back(at(index + 1));
                        for (int s = 0; s < g; ++s) cardsWithSlots.push_back(std::nullopt);
                        cardsWithSlots.insert(cardsWithSlots.end(), run.begin(), run.end());
                        addAlmost(std::move(cardsWithSlots));
                    }
                } else if (rv(x) > rv(run.back())) {
                    // The same above the run: 3 4 5 and a loose 7 give g = 7 - 5 - 1 = 1. A card
                    // within the span of the run meets neither test and is not joined to it.
                    const int g = rv(x) - rv(run.back()) - 1;
                    if (g <= maxJokers) {
                        SlotList cardsWithSlots(run.begin(), run.end());
                        for (int s = 0; s < g; ++s) cardsWithSlots.push_back(std::nullopt);
                        cardsWithSlots.push_back(x);
                        if (withY) cardsWithSlots.push_back(at(index + 1));
                        addAlmost(std::move(cardsWithSlots));
                    }
                }
            }
        }
    }
    return result;
}

bool AreAnyCardsInRangeIgnored(const RummyCardList* ignoredCards, int i, int j,
                               const RummyCardList& cards) {
    if (ignoredCards == nullptr || j < i) return false;
    // Indexes outside the list are clipped, so only cards that exist are looked at. The two
    // helpers below clip the same way.
    for (int k = std::max(i, 0); k <= j && k < static_cast<int>(cards.size()); ++k) {
        if (ignoredCards->Contains(cards[static_cast<std::size_t>(k)])) return true;
    }
    return false;
}

int CountNumberOfJokersInRange(int i, int j, const RummyCardList& cards) {
    int count = 0;
    for (int k = std::max(i, 0); k <= j && k < static_cast<int>(cards.size()); ++k) {
        if (cards[static_cast<std::size_t>(k)].IsJoker()) ++count;
    }
    return count;
}

RummyCardList MakePotentialMeldOfRangeOfCards(int i, int j, const RummyCardList& cards) {
    RummyCardList meld;
    for (int k = std::max(i, 0); k <= j && k < static_cast<int>(cards.size()); ++k) {
        meld.push_back(cards[static_cast<std::size_t>(k)]);
    }
    return meld;
}

bool ShouldTryToSplitJokersIntoANewMeld(int i, int j, const RummyCard& current,
                                        const RummyCard& previous, const RummyCardList& cards,
                                        const RummyCardList* ignoredCards) {
    if (!current.IsJoker() || !previous.IsJoker()) return false;
    // The range helpers clip silently, so without this test a window over the edge would be judged
    // by fewer cards than asked for.
    if (i < 0 || j >= static_cast<int>(cards.size())) return false;
    if (AreAnyCardsInRangeIgnored(ignoredCards, i, j, cards)) return false;
    return IsRunOrSet(MakePotentialMeldOfRangeOfCards(i, j, cards));
}

std::vector<RummyCardList> IdentifySpecificTypeOfMeldsInOrder(const RummyCardList& availableCards,
                                                              const RummyCardList* ignoredCards,
                                                              bool iterateFromEnd,
                                                              bool splitJokers) {
    const RummyCardList& cards = availableCards;
    const int count = static_cast<int>(cards.size());
    auto card = [&](int index) -> const RummyCard& {
        return cards[static_cast<std::size_t>(index)];
    };
    std::vector<RummyCardList> result;
    RummyCardList meld;
    // Says whether meld holds a valid meld that may still grow. A window that failed also stays in
    // meld, so it must not be read while open is false.
    bool open = false;
    if (!iterateFromEnd) {
        for (int p = 0; p < count; ++p) {
            if (open) {
                // Example: hearts 5 6, joker, joker, two kings. Unsplit, the meld grows to 5 6
                // joker joker and the kings are left over, four cards in all. Split, joker king
                // king starts a meld of its own and all six are used.
                const bool split =
                    splitJokers && ShouldTryToSplitJokersIntoANewMeld(
                                       p, p + 2, card(p), card(p - 1), cards, ignoredCards);
                if (!split && !IsIgnored(ignoredCards, card(p))) {
                    // Grown in a copy, so a card that does not fit leaves meld intact for the push
                    // below.
                    RummyCardList grown = meld;
                    grown.push_back(card(p));
                    if (IsRunOrSet(grown)) {
                        meld = std::move(grown);
                        continue;
                    }
                }
                // The card that ended the meld is not consumed; the same p may start the next one.
                result.push_back(meld);
                open = false;
            }
            // A new meld needs p, p + 1 and p + 2. With fewer cards left nothing can start, and
            // the finished meld is already in result.
            if (p >= count - 2) return result;
            for (int w = 2; p + w < count; ++w) {
                // A wider window would still contain the ignored card, so this start is given up.
                if (AreAnyCardsInRangeIgnored(ignoredCards, p, p + w, cards)) {
                    meld.clear();
                    open = false;
                    break;
                }
                // The window has w + 1 cards, so w jokers leave at most one natural card. Joker
                // joker 7 8 is passed over at three cards and tested at four.
                if (CountNumberOfJokersInRange(p, p + w, cards) >= w) continue;
                meld = MakePotentialMeldOfRangeOfCards(p, p + w, cards);
                open = IsRunOrSet(meld);
                // p moves to the last card of the window, and the loop's own step goes past it. A
                // window that fails is not widened; the next start is tried instead.
                if (open) p += w;
                break;
            }
        }
    } else {
        // Mirror of the forward scan: windows reach back from p, so the result lists the melds
        // from last to first.
        for (int p = count - 1; p >= 0; --p) {
            if (open) {
                const bool split =
                    splitJokers && ShouldTryToSplitJokersIntoANewMeld(
                                       p - 2, p, card(p), card(p + 1), cards, ignoredCards);
                if (!split && !IsIgnored(ignoredCards, card(p))) {
                    // The card goes in front, so the meld keeps the given order although it is
                    // read backwards.
                    RummyCardList grown{card(p)};
                    grown.insert(grown.end(), meld.begin(), meld.end());
                    if (IsRunOrSet(grown)) {
                        meld = std::move(grown);
                        continue;
                    }
                }
                result.push_back(meld);
                open = false;
            }
            if (p < 2) return result;
            for (int w = 2; p - w >= 0; ++w) {
                if (AreAnyCardsInRangeIgnored(ignoredCards, p - w, p, cards)) {
                    meld.clear();
                    open = false;
                    break;
                }
                if (CountNumberOfJokersInRange(p - w, p, cards) >= w) continue;
                meld = MakePotentialMeldOfRangeOfCards(p - w, p, cards);
                open = IsRunOrSet(meld);
                if (open) p -= w;
                break;
            }
        }
    }
    // A meld that reached the end of the list was not closed inside the loop.
    if (open && meld.size() > 2) result.push_back(meld);
    return result;
}

}  // namespace Rummy::Model::RummyUtil
