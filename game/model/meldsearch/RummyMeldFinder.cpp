/*
 * Splits a hand into melds and the deadwood left over. A hand in the player's order is scanned in
 * four ways; the variation with the most melded cards wins, and ties go to the higher preference
 * score. An unordered hand goes to RummyMeldFinderEngine. Either result is checked for cards used
 * twice and then for invalid melds, and the deadwood is what the final melds do not use. The small
 * tests at the end compare cards with slot lists, whose empty places stand for missing cards.
 */
#include "game/model/meldsearch/RummyMeldFinder.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "game/model/meldsearch/RummyMeldCandidates.h"
#include "game/model/meldsearch/RummyMeldFinderEngine.h"
#include "game/model/rummy/RummyModelStackHand.h"

namespace Rummy::Model::RummyUtil {
namespace {

// Whether a card stands in two melds (or twice in one).
bool HasDoubleUsedCard(const MeldArrangement& arrangement) {
    // Each card is compared only with those after it: j starts at i + 1 in the same meld and at 0
    // in later ones. So no card is matched with itself and each pair is compared once.
    for (std::size_t m = 0; m < arrangement.size(); ++m) {
        for (std::size_t i = 0; i < arrangement[m].size(); ++i) {
            const RummyCard& card = arrangement[m][i];
            for (std::size_t n = m; n < arrangement.size(); ++n) {
                for (std::size_t j = (n == m ? i + 1 : 0); j < arrangement[n].size(); ++j) {
                    if (arrangement[n][j] == card) return true;
                }
            }
        }
    }
    return false;
}

}  // namespace

void IdentifyMaxValueMeldsInto(const RummyCardList& availableCards, MeldArrangement& melds,
                               RummyCardList& deadwood, bool inOrder, bool ignoreJokers) {
    if (inOrder) {
        // The player's order: neighbours only, scanned four ways.
        const RummyCardList noneIgnored;
        std::vector<MeldArrangement> variations;
        for (const auto& [fromEnd, splitJokers] :
             {std::pair{false, false}, {true, false}, {false, true}, {true, true}}) {
            // The order of the variations settles ties, because GetPreferredMelds keeps the
            // earlier one. ignoreJokers is not read on this path.
            variations.push_back(IdentifySpecificTypeOfMeldsInOrder(availableCards, &noneIgnored,
                                                                    fromEnd, splitJokers));
        }
        melds = GetPreferredMelds(FindBestMeldOptionsFromVariations(variations));
    } else {
        RummyMeldFinderEngine::FindBestArrangement(availableCards, ignoreJokers, melds);
    }
    // The repairs copy the arrangement; they run only when there is
    // something to repair.
    if (HasDoubleUsedCard(melds)) melds = FixAnyDoubleUsedCardsInMelds(melds, availableCards);
    // Looks at the arrangement as the double-use repair left it.
    if (std::any_of(melds.begin(), melds.end(),
                    [](const RummyCardList& m) { return !IsMeldRun(m) && !IsMeldSet(m); })) {
        melds = FixAnyInvalidMelds(melds, availableCards);
    }
    // The cards less, for every card of every meld, the first equal card.
    deadwood.assign(availableCards.begin(), availableCards.end());
    // deadwood was just refilled from availableCards, so the two must be different lists here.
    // This follows the repairs so that the cards of a dropped meld count as deadwood.
    for (const RummyCardList& meld : melds) {
        for (const RummyCard& card : meld) {
            auto it = std::find(deadwood.begin(), deadwood.end(), card);
            if (it != deadwood.end()) deadwood.erase(it);
        }
    }
}

MeldArrangement IdentifyMaxValueMelds(const RummyCardList& availableCards, RummyCardList& deadwood,
                                      bool inOrder, bool ignoreJokers) {
    // Fresh lists, so that deadwood may be the caller's input list too.
    MeldArrangement melds;
    RummyCardList unused;
    IdentifyMaxValueMeldsInto(availableCards, melds, unused, inOrder, ignoreJokers);
    // Assigned last, when availableCards is no longer read.
    deadwood = std::move(unused);
    return melds;
}

MeldArrangement IdentifyMaxValueMeldsWithHandSortingSettings(const RummyModelStackHand& hand,
                                                             RummyCardList& deadwood) {
    // A null pointer means there is no ordered hand; all cards are then searched without regard to
    // their order.
    if (const RummyCardList* ordered = hand.TryGetOrderedHand()) {
        return IdentifyMaxValueMelds(*ordered, deadwood, true, false);
    }
    return IdentifyMaxValueMelds(hand.allCards, deadwood, false, false);
}

RummyCardList GetCardsWhichCanBeUsedInSetsAndSequences(const RummyCardList& list, int totalJokers,
                                                       bool inOrder) {
    RummyCardList dualUse;
    // With a fixed order the answer is empty, without a look at the cards.
    if (inOrder) return dualUse;
    for (const RummyCard& card : list) {
        if (card.IsJoker()) continue;
        // Both tests must hold, one by rank and one by suit; totalJokers is passed as the rank
        // distance for the suit.
        if (list.ContainsAnyOfRankConsideringDesiredRank(card.rank, card, true) &&
            list.ContainsAnyOfSameSuitWithinXRank(card, totalJokers, true)) {
            dualUse.push_back(card);
        }
    }
    return dualUse;
}

std::vector<MeldArrangement> FindBestMeldOptionsFromVariations(
    const std::vector<MeldArrangement>& variations) {
    std::vector<MeldArrangement> candidates;
    // Starting at 0 lets a variation without melds tie, so the result is empty only when no
    // variation was given. Counts of 3, 6, 4 and 6 keep the second and the fourth, in that order.
    int best = 0;
    for (const MeldArrangement& variation : variations) {
        const int count = GetTotalCountOfMeldedCards(variation);
        if (count > best) {
            candidates.clear();
            best = count;
        }
        if (count == best) candidates.push_back(variation);
    }
    return candidates;
}

MeldArrangement GetPreferredMelds(const std::vector<MeldArrangement>& candidates) {
    // No candidate at all (nothing could be searched): no melds.
    if (candidates.empty()) return {};
    const MeldArrangement* best = &candidates.front();
    std::int32_t bestScore = GetPreferenceScore(*best);
    for (const MeldArrangement& candidate : candidates) {
        const std::int32_t score = GetPreferenceScore(candidate);
        // Strictly greater, so the first of equal candidates stays. best points into candidates
        // and is copied on return.
        if (score > bestScore) {
            best = &candidate;
            bestScore = score;
        }
    }
    return *best;
}

std::int32_t GetPreferenceScore(const MeldArrangement& arrangement) {
    std::int32_t score = 0;
    for (const RummyCardList& meld : arrangement) {
        if (meld.size() < static_cast<std::size_t>(MIN_CARDS_REQUIRED_FOR_MELD)) {
            // A short meld adds neither its cards nor their values; the other melds still count.
            LogWarning("meld processed with fewer than {0} cards.", MIN_CARDS_REQUIRED_FOR_MELD);
            continue;
        }
        // Every card counts 15, jokers included, and natural cards add their score value: three
        // cards worth 18 give 3 * 15 + 18 = 63. Candidates from FindBestMeldOptionsFromVariations
        // have equal card counts, so there the card values decide.
        score += static_cast<std::int32_t>(meld.size()) * 15 + meld.TotalScoreValueIgnoreJokers();
    }
    return score;
}

namespace {

MeldArrangement AcceptedMelds(const MeldArrangement& arrangement, const MeldArrangement& rejected) {
    MeldArrangement accepted;
    for (const RummyCardList& meld : arrangement) {
        if (std::find(rejected.begin(), rejected.end(), meld) == rejected.end()) {
            accepted.push_back(meld);
        }
    }
    return accepted;
}

}  // namespace

MeldArrangement FixAnyDoubleUsedCardsInMelds(const MeldArrangement& arrangement,
                                             const RummyCardList& hand) {
    RummyCardList used;
    MeldArrangement rejected;
    for (const RummyCardList& meld : arrangement) {
        const bool reused = std::any_of(meld.begin(), meld.end(),
                                        [&](const RummyCard& c) { return used.Contains(c); });
        if (reused) {
            rejected.push_back(meld);
        } else {
            // Only a meld that passes adds its cards. If the second meld is rejected for sharing a
            // card with the first, a third that overlaps only the second still passes.
            used.AddRange(meld);
        }
    }
    if (rejected.empty()) return arrangement;
    MeldArrangement accepted = AcceptedMelds(arrangement, rejected);
    KVT::Common::KVTLogger::LogErrorFormatAsExceptionWithCurrentStackTrace(
        "AUTO SORTING ERROR: (DOUBLE USE) bad melds {0}, accepted melds {1} : {2}",
        RummyCardList::ListToString(rejected), RummyCardList::ListToString(accepted),
        hand.ToString());
    return accepted;
}

MeldArrangement FixAnyInvalidMelds(const MeldArrangement& arrangement, const RummyCardList& hand) {
    MeldArrangement rejected;
    for (const RummyCardList& meld : arrangement) {
        // An invalid meld is rejected whole, not trimmed to a valid part.
        if (!IsMeldRun(meld) && !IsMeldSet(meld)) rejected.push_back(meld);
    }
    // With nothing to reject, the arrangement comes back unchanged and nothing is logged.
    if (rejected.empty()) return arrangement;
    MeldArrangement accepted;
    for (const RummyCardList& meld : arrangement) {
        if (IsMeldRun(meld) || IsMeldSet(meld)) accepted.push_back(meld);
    }
    KVT::Common::KVTLogger::LogErrorFormatAsExceptionWithCurrentStackTrace(
        "AUTO SORTING ERROR: (INVALID) bad melds {0}, accepted melds {1} : {2}",
        RummyCardList::ListToString(rejected), RummyCardList::ListToString(accepted),
        hand.ToString());
    return accepted;
}

RummyCardList GetUnusedCards(const RummyCardList& cards, const MeldArrangement& melds) {
    RummyCardList unused = cards;
    for (const RummyCardList& meld : melds) {
        for (const RummyCard& card : meld) {
            // Removes one copy for each melded card, so a further equal card stays unused. A
            // melded card that is not in the list is passed over, and the remaining cards keep
            // their order.
            auto it = std::find(unused.begin(), unused.end(), card);
            if (it != unused.end()) unused.erase(it);
        }
    }
    return unused;
}

int GetTotalCountOfMeldedCards(const MeldArrangement& melds) {
    int count = 0;
    // Jokers count like natural cards.
    for (const RummyCardList& meld : melds) count += static_cast<int>(meld.size());
    return count;
}

bool DoesRummyCardListContainJoker(const SlotList* cards) {
    // A null list holds no joker, and neither does an empty place.
    if (cards == nullptr) return false;
    return std::any_of(cards->begin(), cards->end(),
                       [](const std::optional<RummyCard>& c) { return c && c->IsJoker(); });
}

bool ContainsBeforeEmptyPlace(const SlotList& list, const RummyCard& card) {
    for (const auto& entry : list) {
        // The first empty place ends the search: in 5 6 empty 8 the 6 is found but the 8 is not.
        if (!entry) return false;
        if (entry->Equals(card)) return true;
    }
    return false;
}

bool IsAnyCardFromListInEitherIgnoreList(const SlotList& list, const RummyCardList& one,
                                         const SlotList& two) {
    return std::any_of(list.begin(), list.end(), [&](const std::optional<RummyCard>& c) {
        // one is searched whole, two only up to its first empty place. Empty places in list itself
        // match nothing.
        return c && (one.Contains(*c) || ContainsBeforeEmptyPlace(two, *c));
    });
}

bool DoesAnyCardInFirstListExistInSecond(const SlotList& first, const RummyCardList& second) {
    // An empty place is never found in a card list.
    return std::any_of(first.begin(), first.end(),
                       [&](const std::optional<RummyCard>& c) { return c && second.Contains(*c); });
}

bool IsFirstListASubsetOfTheSecond(const RummyCardList& first, const SlotList& second) {
    // An empty first list is a subset of anything. Repeats are not counted, so two equal cards may
    // match the same entry.
    return std::all_of(first.begin(), first.end(), [&](const RummyCard& c) {
        return std::find(second.begin(), second.end(), std::optional<RummyCard>(c)) != second.end();
    });
}

bool IsAnyCardFromListsInFirstListExcludingSecondList(const MeldArrangement& lists,
                                                      const SlotList& first, std::size_t skip) {
    for (std::size_t i = 0; i < lists.size(); ++i) {
        // skip is an index into lists; a value past the end leaves no list out.
        if (i == skip) continue;
        for (const RummyCard& c : lists[i]) {
            // Wrapped in an optional to compare with the slots; a card never equals an empty
            // place.
            if (std::find(first.begin(), first.end(), std::optional<RummyCard>(c)) != first.end()) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace Rummy::Model::RummyUtil
