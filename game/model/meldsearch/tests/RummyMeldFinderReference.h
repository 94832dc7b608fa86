/*
 * Splits the dual-use cards between runs and sets, builds one arrangement for each split and keeps
 * the best. Within an arrangement the steps hand on three lists and change them in place: the
 * melds so far, the jokers left and the cards already used. Their order matters: gaps are judged
 * against the finished melds, and loose jokers are placed only after the gaps have had their turn.
 * Candidate generation, the meld tests and the final repairs are calls into RummyUtil.
 */
#pragma once
// A plain reference of the meld finder's free mode, step by step on card
// lists: every subset of the dual-use cards, sets and runs from the candidate
// generators, almost melds sorted into joker-space order, filled with jokers,
// free jokers placed, the arrangement with the most melded cards and then the
// highest preference score kept. Slow and simple on purpose; the production
// search must give exactly its result.
//
// Ties: every sort here is stable, so candidates that compare equal keep the
// order in which they were produced (the same order the production search
// documents).
#include <algorithm>
#include <cstddef>
#include <optional>
#include <vector>

#include "game/model/meldsearch/RummyMeldCandidates.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyMeldValidity.h"

namespace RummyMeldFinderReference {

using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyUtil::AlmostMeld;
using Rummy::Model::RummyUtil::MeldArrangement;
using Rummy::Model::RummyUtil::SlotList;
namespace Util = Rummy::Model::RummyUtil;

// The order of the arguments counts: AddFreeJokers uses it to put a joker before or behind a run.
inline RummyCardList Concat(const RummyCardList& a, const RummyCardList& b) {
    RummyCardList c = a;
    c.insert(c.end(), b.begin(), b.end());
    return c;
}

// The first meld of allMelds whose cards all lie in the almost meld while no
// other meld shares a card with it.
inline bool WouldAlmostMeldBeABetterAllowedMeldThanAnExistingSubset(const MeldArrangement& allMelds,
                                                                    const SlotList& almost,
                                                                    std::size_t* lesser) {
    for (std::size_t i = 0; i < allMelds.size(); ++i) {
        // Meld i is left out of the second test because its cards are in the almost meld by the
        // first. With 4h 5h 6h melded, an almost meld of 4h 5h 6h, a gap and 8h qualifies unless
        // 8h lies in another meld.
        if (Util::IsFirstListASubsetOfTheSecond(allMelds[i], almost) &&
            !Util::IsAnyCardFromListsInFirstListExcludingSecondList(allMelds, almost, i)) {
            // Written only on success; a caller that needs just the answer passes null.
            if (lesser != nullptr) *lesser = i;
            return true;
        }
    }
    return false;
}

// The net gain of filling an almost meld, in cards and in points, after taking off what is melded
// already.
struct Effective {
    int size;
    int score;
};

inline Effective EffectiveOf(const MeldArrangement& allMelds, const AlmostMeld& almost) {
    Effective e{almost.GetSize(), almost.GetTotalDeadwoodScore()};
    std::size_t lesser = 0;
    if (WouldAlmostMeldBeABetterAllowedMeldThanAnExistingSubset(allMelds, almost.GetList(),
                                                                &lesser)) {
        // The cards of the swallowed meld are no gain. An almost meld of size 5 around a run of 3
        // counts as 2, so it ranks behind a new one of size 3.
        e.size -= static_cast<int>(allMelds[lesser].size());
        e.score -= allMelds[lesser].TotalScoreValueIgnoreJokers();
    }
    return e;
}

inline void SortAlmostMeldsIntoNullGroups(const MeldArrangement& allMelds,
                                          const std::vector<AlmostMeld>& allAlmostMelds,
                                          std::vector<AlmostMeld>& almostMeldsWithOneNull,
                                          std::vector<AlmostMeld>& almostMeldsWithMultipleNulls) {
    almostMeldsWithOneNull.clear();
    almostMeldsWithMultipleNulls.clear();
    for (const AlmostMeld& almost : allAlmostMelds) {
        const int nulls = almost.GetNumberOfNulls();
        // The groups are kept apart because one almost meld with several gaps competes for its
        // jokers with several that need one each. An almost meld without a gap enters neither
        // group.
        if (nulls >= 2) {
            almostMeldsWithMultipleNulls.push_back(almost);
        } else if (nulls == 1) {
            almostMeldsWithOneNull.push_back(almost);
        }
    }
    // Net size decides first and points only break ties: size 3 with 12 points goes before size 2
    // with 20, which goes before size 2 with 11.
    auto byJokerSpaces = [&](const AlmostMeld& a, const AlmostMeld& b) {
        const Effective ea = EffectiveOf(allMelds, a);
        const Effective eb = EffectiveOf(allMelds, b);
        if (ea.size != eb.size) return ea.size > eb.size;
        return ea.score > eb.score;
    };
    std::stable_sort(almostMeldsWithOneNull.begin(), almostMeldsWithOneNull.end(), byJokerSpaces);
    std::stable_sort(almostMeldsWithMultipleNulls.begin(), almostMeldsWithMultipleNulls.end(),
                     byJokerSpaces);
}

// Removes one entry at most, so an equal entry added by another meld stays. Empty slots compare
// equal to each other and are removed one at a time too.
inline void RemoveFirst(SlotList& list, const std::optional<RummyCard>& entry) {
    auto it = std::find(list.begin(), list.end(), entry);
    if (it != list.end()) list.erase(it);
}

// Returns the almost melds in the order in which they may claim jokers. The one-gap list is taken
// by value because entries that win a comparison are erased from it.
inline std::vector<AlmostMeld> SortAlmostMeldsByBestUseOfJokerSpaces(
    std::vector<AlmostMeld> almostMeldsWithOneNull,
    const std::vector<AlmostMeld>& almostMeldsWithMultipleNulls, const MeldArrangement& allMelds,
    const RummyCardList& subsetIgnored) {
    std::vector<AlmostMeld> result;
    SlotList ignoreTwo;
    for (const AlmostMeld& m : almostMeldsWithMultipleNulls) {
        // Here any overlap rules the meld out, even with a meld it contains; the exception for a
        // contained meld applies to one-gap almost melds below. ignoreTwo holds the slots claimed
        // by earlier rounds.
        if (Util::IsAnyCardFromListInEitherIgnoreList(m.GetList(), subsetIgnored, ignoreTwo))
            continue;
        const int k = m.GetNumberOfNulls();
        std::vector<AlmostMeld> taken;
        int sizeSum = 0;
        int scoreSum = 0;
        for (const AlmostMeld& o : almostMeldsWithOneNull) {
            // The rivals may use no more jokers than the meld they are compared with, one for each
            // of its k gaps.
            if (static_cast<int>(taken.size()) >= k) break;
            if (WouldAlmostMeldBeABetterAllowedMeldThanAnExistingSubset(allMelds, o.GetList(),
                                                                        nullptr) ||
                !Util::IsAnyCardFromListInEitherIgnoreList(o.GetList(), subsetIgnored, ignoreTwo)) {
                taken.push_back(o);
                sizeSum += o.GetSize();
                scoreSum += o.GetTotalDeadwoodScore();
                // Claimed at once, so that the next rival in this loop is checked against these
                // cards as well.
                ignoreTwo.insert(ignoreTwo.end(), o.GetList().begin(), o.GetList().end());
            }
        }
        // Two rivals of size 3 sum to 6 and beat a single meld of size 5. On a full tie, or with
        // no rival found, the meld with several gaps wins.
        if (m.GetSize() < sizeSum ||
            (m.GetSize() == sizeSum && m.GetTotalDeadwoodScore() < scoreSum)) {
            for (const AlmostMeld& o : taken) {
                result.push_back(o);
                // Erased here so that the remainder appended at the end does not list it a second
                // time.
                auto it =
                    std::find(almostMeldsWithOneNull.begin(), almostMeldsWithOneNull.end(), o);
                if (it != almostMeldsWithOneNull.end()) almostMeldsWithOneNull.erase(it);
            }
        } else {
            // The rivals lost, so their claims are withdrawn before the winner's slots go in;
            // otherwise later rounds would avoid cards that are free again.
            for (const AlmostMeld& o : taken) {
                for (const auto& entry : o.GetList()) RemoveFirst(ignoreTwo, entry);
            }
            ignoreTwo.insert(ignoreTwo.end(), m.GetList().begin(), m.GetList().end());
            result.push_back(m);
        }
    }
    // The leftovers come last and may still share cards with those chosen above;
    // AddOrSwitchAlmostMeldsIntoAllMelds checks them again.
    result.insert(result.end(), almostMeldsWithOneNull.begin(), almostMeldsWithOneNull.end());
    return result;
}

inline void AddOrSwitchAlmostMeldsIntoAllMelds(const std::vector<AlmostMeld>& allAlmostMelds,
                                               RummyCardList& jokers, MeldArrangement& allMelds,
                                               RummyCardList& subsetIgnored) {
    for (const AlmostMeld& almost : allAlmostMelds) {
        // Guarantees a joker for each gap below, where front() is called without a further check.
        // A later almost meld with fewer gaps can still fit, so the loop goes on.
        if (static_cast<int>(jokers.size()) < almost.GetNumberOfNulls()) continue;
        std::size_t lesser = 0;
        if (WouldAlmostMeldBeABetterAllowedMeldThanAnExistingSubset(allMelds, almost.GetList(),
                                                                    &lesser)) {
            // The contained meld makes way for its larger version. Its cards stay in
            // subsetIgnored, which is right because the new meld holds them all.
            const RummyCardList removed = allMelds[lesser];
            allMelds.erase(std::find(allMelds.begin(), allMelds.end(), removed));
        } else if (Util::DoesAnyCardInFirstListExistInSecond(almost.GetList(), subsetIgnored)) {
            continue;
        }
        RummyCardList meld;
        for (const auto& entry : almost.GetList()) {
            if (entry) {
                meld.push_back(*entry);
            } else {
                meld.push_back(jokers.front());
                jokers.erase(jokers.begin());
            }
        }
        // Later almost melds in this loop must see these cards as used, or a card could be melded
        // twice.
        subsetIgnored.AddRange(meld);
        allMelds.push_back(meld);
    }
}

// Gives each joker to the first run that accepts it, then starts again from the first meld with
// the next joker. A full pass without a placement ends the loop.
inline void AddFreeJokers(MeldArrangement& melds, RummyCardList& jokers) {
    bool placed = true;
    while (!jokers.empty() && placed) {
        placed = false;
        const RummyCard joker = jokers.front();
        for (RummyCardList& meld : melds) {
            if (!Util::IsMeldRun(meld)) continue;
            // Nothing can follow an ace at the end, so the joker goes in front. From 9c Tc Jc with
            // At and 2t, At is appended first; it counts as an ace, so 2t goes to the front: 2t 9c
            // Tc Jc At.
            if (meld.back().IsAce() && !meld.front().IsAce()) {
                const RummyCardList trial = Concat(RummyCardList{joker}, meld);
                if (Util::IsMeldRun(trial)) {
                    meld = trial;
                    placed = true;
                }
            } else if (!meld.back().IsAce()) {
                const RummyCardList trial = Concat(meld, RummyCardList{joker});
                if (Util::IsMeldRun(trial)) {
                    meld = trial;
                    placed = true;
                }
            }
            if (placed) {
                jokers.erase(jokers.begin());
                break;
            }
        }
    }
    // Set again because the run loop may have ended on a failed pass, while sets can still take
    // jokers.
    placed = true;
    while (!jokers.empty() && placed) {
        placed = false;
        const RummyCard joker = jokers.front();
        for (RummyCardList& meld : melds) {
            // A set holds four cards at most, so 5h 5s 5d takes one joker and leaves a second one
            // over.
            if (!Util::IsMeldSet(meld) || meld.size() > 3) continue;
            const RummyCardList trial = Concat(meld, RummyCardList{joker});
            if (Util::IsMeldSet(trial)) {
                meld = trial;
                jokers.erase(jokers.begin());
                placed = true;
                break;
            }
        }
    }
}

inline MeldArrangement FindBestMeldsWithDualUseCards(const RummyCardList& dualUseCards,
                                                     const RummyCardList& sequenceOnlyCards,
                                                     const RummyCardList& ignoredCards,
                                                     int numJokers,
                                                     const RummyCardList& availableCards,
                                                     bool ignoreJokers, bool iterateFromEnd) {
    // Dual-use cards outside the subset are barred from runs, and those in it from sets, so no
    // dual-use card is offered to both generators. For 7s 7h 7d 8d 9d the empty subset gives the
    // set of sevens, and the subset 7d gives the run.
    RummyCardList setOnly;
    for (const RummyCard& card : dualUseCards) {
        if (!sequenceOnlyCards.Contains(card)) setOnly.push_back(card);
    }
    RummyCardList jokers;
    if (!ignoreJokers) {
        for (const RummyCard& card : ignoredCards) {
            if (card.IsJoker()) jokers.push_back(card);
        }
    }
    std::vector<AlmostMeld> almostSets;
    const RummyCardList setIgnored = Concat(sequenceOnlyCards, ignoredCards);
    MeldArrangement sets =
        Util::GetSetMelds(availableCards, numJokers, almostSets, &setIgnored, false, false);
    std::vector<AlmostMeld> almostSequences;
    const RummyCardList runIgnored = Concat(setOnly, ignoredCards);
    MeldArrangement runs = Util::GetSequenceMelds(availableCards, numJokers, almostSequences,
                                                  &runIgnored, iterateFromEnd);
    MeldArrangement allMelds = sets;
    allMelds.insert(allMelds.end(), runs.begin(), runs.end());
    RummyCardList subsetIgnored;
    // Must be filled before the almost melds are ranked, since it marks the cards they may not
    // take from finished melds.
    for (const RummyCardList& meld : allMelds) subsetIgnored.AddRange(meld);
    // Sets go before runs; the stable sorts keep that order on ties.
    std::vector<AlmostMeld> allAlmost = almostSets;
    allAlmost.insert(allAlmost.end(), almostSequences.begin(), almostSequences.end());
    std::vector<AlmostMeld> oneNull;
    std::vector<AlmostMeld> multipleNulls;
    SortAlmostMeldsIntoNullGroups(allMelds, allAlmost, oneNull, multipleNulls);
    const std::vector<AlmostMeld> chosen =
        SortAlmostMeldsByBestUseOfJokerSpaces(oneNull, multipleNulls, allMelds, subsetIgnored);
    AddOrSwitchAlmostMeldsIntoAllMelds(chosen, jokers, allMelds, subsetIgnored);
    AddFreeJokers(allMelds, jokers);
    return allMelds;
}

inline std::vector<MeldArrangement> EvaluateMaxValueMeldOptionsOverAllSubsets(
    const RummyCardList& dualUseCards, const RummyCardList& ignoredCards, int numJokers,
    const RummyCardList& availableCards, bool ignoreJokers, int& maxValueSoFar,
    bool iterateFromEnd) {
    int max = 0;
    std::vector<MeldArrangement> options;
    // The last two arguments bound the subset size. With 32 or more dual-use cards the callback
    // never runs, and the result is empty.
    Util::ForEachSubset(
        dualUseCards,
        [&](const RummyCardList& subset) {
            MeldArrangement melds =
                FindBestMeldsWithDualUseCards(dualUseCards, subset, ignoredCards, numJokers,
                                              availableCards, ignoreJokers, iterateFromEnd);
            const int count = Util::GetTotalCountOfMeldedCards(melds);
            // Counts of 3, 6, 5 and 6 leave the two arrangements of 6, in the order visited; the
            // choice between them falls to the caller.
            if (count > max) {
                max = count;
                options.clear();
            }
            if (count < max) return;
            options.push_back(std::move(melds));
        },
        0, 31);
    maxValueSoFar = max;
    return options;
}

// The free mode of the meld finder.
inline MeldArrangement IdentifyMaxValueMelds(const RummyCardList& availableCards,
                                             RummyCardList& deadwood, bool ignoreJokers) {
    RummyCardList ignoredCards;
    for (const RummyCard& card : availableCards) {
        if (card.IsJoker()) ignoredCards.push_back(card);
    }
    // With ignoreJokers the jokers still sit in ignoredCards, so they form no melds and end up in
    // the deadwood.
    const int totalJokers = ignoreJokers ? 0 : static_cast<int>(ignoredCards.size());
    const RummyCardList dualUse =
        Util::GetCardsWhichCanBeUsedInSetsAndSequences(availableCards, totalJokers, false);
    int max = 0;
    const std::vector<MeldArrangement> candidates = EvaluateMaxValueMeldOptionsOverAllSubsets(
        dualUse, ignoredCards, totalJokers, availableCards, ignoreJokers, max, false);
    MeldArrangement arrangement = Util::GetPreferredMelds(candidates);
    arrangement = Util::FixAnyDoubleUsedCardsInMelds(arrangement, availableCards);
    arrangement = Util::FixAnyInvalidMelds(arrangement, availableCards);
    // Taken after both repairs, so the cards of a dropped meld return to the deadwood.
    deadwood = Util::GetUnusedCards(availableCards, arrangement);
    return arrangement;
}

}  // namespace RummyMeldFinderReference
