/*
 * Works out which meld a newly gained card can make or enlarge, given the present melds and the
 * deadwood. Several searches propose a meld holding the card, and
 * IdentifyNewOrExtendedMeldWithNewCard scores the proposals by melded cards and then by remaining
 * deadwood, while DoesNewCardMakeOrExtendAMeld only asks whether one exists. The run searches rest
 * on a shared end test that works out which ranks may come next at either end and how many jokers
 * would fill the gap. The searches hold no state between calls and work on copies, but the helpers
 * that grow a run change the lists passed to them. The remaining functions answer placement
 * questions: at which indexes a card may enter a meld, and which joker it may replace.
 */
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "game/model/meldsearch/RummyMeldCandidates.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model::RummyUtil {
namespace {

// Highest rank a run position can take: an ace placed after the king. It is a position only, as
// the card itself is looked up with rank 1.
constexpr int kMaxRunRank = RummyCard::RANK_ACE_HIGH;

bool IsRunOrSet(const RummyCardList& cards) {
    return IsMeldRun(cards) || IsMeldSet(cards);
}

// Takes out one copy at most, so a second equal card stays in the list; a card that is absent
// changes nothing.
void RemoveFirstEqual(RummyCardList& list, const RummyCard& card) {
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) list.erase(it);
}

// The deadwood followed by the new card, and its jokers taken out in order.
void SplitWork(const RummyCardList& deadwood, const RummyCard& newCard, RummyCardList& work,
               RummyCardList& jokers) {
    work = deadwood;
    work.push_back(newCard);
    jokers.clear();
    for (const RummyCard& card : work) {
        if (card.IsJoker()) jokers.push_back(card);
    }
    std::erase_if(work, [](const RummyCard& c) { return c.IsJoker(); });
}

// Drops the empty places and closes the gaps, so the result can be shorter than the slot list.
RummyCardList WithoutSlots(const SlotList& list) {
    RummyCardList cards;
    for (const auto& entry : list) {
        if (entry) cards.push_back(*entry);
    }
    return cards;
}

// An empty place never equals a card, so only filled places can match.
bool SlotListContains(const SlotList& list, const RummyCard& card) {
    return std::find(list.begin(), list.end(), std::optional<RummyCard>(card)) != list.end();
}

// A card that could join a run end, and how many free jokers must first fill the places between it
// and the run.
struct RunCandidate {
    RummyCard card;
    int jokersBefore;
};

// The cards that would extend the run at one end, with the free jokers each
// needs; false (after logging) when the run cannot be read.
bool RunEndCandidates(const RummyCardList& run, bool after, int numFreeJokers,
                      std::vector<RunCandidate>& candidates) {
    candidates.clear();
    // A run below the minimum size is reported as an error and not just turned down, so callers
    // should pass only whole runs to the end tests.
    if (run.size() < static_cast<std::size_t>(MIN_CARDS_REQUIRED_FOR_MELD)) {
        KVT::Common::KVTLogger::LogError(
            "Cannot check if a card extends given run when run provided has too few cards to be "
            "a valid run.");
        return false;
    }
    const int count = static_cast<int>(run.size());
    int index = -1;
    if (after) {
        for (int i = count - 1; i >= 0 && index < 0; --i) {
            if (!run[static_cast<std::size_t>(i)].IsJoker()) index = i;
        }
    } else {
        for (int i = 0; i < count && index < 0; ++i) {
            if (!run[static_cast<std::size_t>(i)].IsJoker()) index = i;
        }
    }
    // A run of jokers alone has no rank to count from.
    if (index < 0) {
        LogErrorFormatAsException("Could not find non-joker in run");
        return false;
    }
    const RummyCard& x = run[static_cast<std::size_t>(index)];
    if (after) {
        // An ace that is not the first card is high: nothing follows it.
        if (x.IsAce() && index != 0) return true;
        const int trailing = count - 1 - index;
        for (int k = 0; k <= numFreeJokers; ++k) {
            // Jokers behind the last natural card take up ranks of their own. For 5, 6, joker the
            // count starts at 6 with one trailing joker, so k = 0 gives 8 and k = 1 gives 9.
            const int target = x.rank + trailing + 1 + k;
            // Targets only rise with k, so once one is past the high ace the rest are too.
            if (target > kMaxRunRank) break;
            // The deck is given as 0 because CardMatchesRunEnd compares suit and rank only; a card
            // of another deck matches just as well.
            candidates.push_back(
                {RummyCard::Get(target == kMaxRunRank ? 1 : target, x.suit, 0), k});
        }
    } else {
        const int leading = index;
        for (int k = 0; k <= numFreeJokers; ++k) {
            // The mirror of the other end: for joker, 6, 7 there is one leading joker, so k = 0
            // gives 4 and k = 1 gives 3. Below rank 1 there is no place left.
            const int target = x.rank - leading - 1 - k;
            if (target < 1) break;
            candidates.push_back({RummyCard::Get(target, x.suit, 0), k});
        }
    }
    return true;
}

// Fits a card against the possible ranks at one end and reports the jokers that must go in
// between. After 5, 6, 7 a 9 of the same suit fits with one free joker and sets jokersNeeded to 1;
// with none free it fails and jokersNeeded stays 0.
bool CardMatchesRunEnd(const RummyCard& card, const RummyCardList& run, bool after,
                       int numFreeJokers, int& jokersNeeded) {
    jokersNeeded = 0;
    std::vector<RunCandidate> candidates;
    if (!RunEndCandidates(run, after, numFreeJokers, candidates)) return false;
    // A joker can stand for whatever comes next, so it fits wherever the end still has room, and
    // it needs no further joker.
    if (card.IsJoker()) return !candidates.empty();
    for (const RunCandidate& c : candidates) {
        if (c.card.suit == card.suit && c.card.rank == card.rank) {
            jokersNeeded = c.jokersBefore;
            return true;
        }
    }
    return false;
}

// Places the card in front of the run, or else after it, when it fits there.
bool PlaceAtRunEnd(RummyCardList& meld, const RummyCard& card) {
    // The front is tried first, so a joker that would fit at both ends goes in front. A run that
    // already reaches its lowest rank sends it to the back.
    if (CanCardBeforeExtendRun(card, meld)) {
        meld.insert(meld.begin(), card);
        return true;
    }
    if (CanCardAfterExtendRun(card, meld)) {
        meld.push_back(card);
        return true;
    }
    return false;
}

}  // namespace

// Collects one proposal from each of six searches and keeps the one that leaves the most cards
// melded, then the least deadwood value. On a full tie the earlier one stays, so the order of the
// list below decides. The simple extension is scored last and must be strictly better to replace
// the best found.
std::optional<RummyCardList> IdentifyNewOrExtendedMeldWithNewCard(const MeldArrangement& melds,
                                                                  const RummyCardList& deadwood,
                                                                  const RummyCard& newCard) {
    const std::optional<RummyCardList> candidates[] = {
        FindBestSetFromDeadwoodUsingCard(deadwood, newCard),
        FindBestSequenceFromDeadwoodUsingCard(deadwood, newCard),
        FindBestSetFromExistingMeldsUsingCard(melds, newCard),
        FindBestSequenceFromExistingMeldsUsingCard(melds, deadwood, newCard),
        FindJokeSwapMeld(melds, deadwood, newCard),
        FindNewMeldFromAddingNewCard(melds, deadwood, newCard)};
    std::optional<RummyCardList> best;
    std::int32_t bestMelded = 0;
    std::int32_t bestDeadwood = 0;
    for (const auto& candidate : candidates) {
        if (!candidate) continue;
        std::int32_t melded = 0;
        std::int32_t value = 0;
        GenerateComparisonDataFromMeldAndDeadwood(candidate, melds, deadwood, melded, value);
        if (!best || melded > bestMelded || (melded == bestMelded && value < bestDeadwood)) {
            best = candidate;
            bestMelded = melded;
            bestDeadwood = value;
        }
    }
    const std::optional<RummyCardList> simple =
        IdentifySimpleMeldExtensionOrAddition(melds, deadwood, newCard);
    if (!simple) return best;
    std::int32_t simpleMelded = 0;
    std::int32_t simpleDeadwood = 0;
    GenerateComparisonDataFromMeldAndDeadwood(simple, melds, deadwood, simpleMelded,
                                              simpleDeadwood);
    if (!best || simpleMelded > bestMelded ||
        (simpleMelded == bestMelded && simpleDeadwood < bestDeadwood)) {
        return simple;
    }
    return best;
}

// Skips all scoring and stops at the first search that finds something, so it costs less than
// identifying the meld when only yes or no is wanted.
bool DoesNewCardMakeOrExtendAMeld(const MeldArrangement& melds, const RummyCardList& deadwood,
                                  const RummyCard& newCard) {
    // The same candidates as above, in the same order; any one is a meld.
    return FindBestSetFromDeadwoodUsingCard(deadwood, newCard) ||
           FindBestSequenceFromDeadwoodUsingCard(deadwood, newCard) ||
           FindBestSetFromExistingMeldsUsingCard(melds, newCard) ||
           FindBestSequenceFromExistingMeldsUsingCard(melds, deadwood, newCard) ||
           FindJokeSwapMeld(melds, deadwood, newCard) ||
           FindNewMeldFromAddingNewCard(melds, deadwood, newCard) ||
           IdentifySimpleMeldExtensionOrAddition(melds, deadwood, newCard);
}

// Scores the table as it would be if the proposed meld were laid down. The caller's melds and
// deadwood are copied and stay unchanged.
void GenerateComparisonDataFromMeldAndDeadwood(const std::optional<RummyCardList>& meld,
                                               const MeldArrangement& melds,
                                               const RummyCardList& deadwood,
                                               std::int32_t& totalMeldedCards,
                                               std::int32_t& deadwoodValue) {
    // The worst possible score on both counts, so no proposal never beats a real one.
    if (!meld) {
        totalMeldedCards = std::numeric_limits<std::int32_t>::min();
        deadwoodValue = std::numeric_limits<std::int32_t>::max();
        return;
    }
    RummyCardList rest = deadwood;
    // Cards of the meld that are not in the deadwood, such as the new card or those already
    // melded, are passed over here.
    for (const RummyCard& card : *meld) RemoveFirstEqual(rest, card);
    MeldArrangement newMelds = melds;
    // A proposal that shares a card with a present meld is taken as its new form and replaces it.
    // A three-card meld grown to four thus does not stand beside its old self and get counted
    // twice; with no shared card the proposal is added as a new meld.
    auto overlap = std::find_if(newMelds.begin(), newMelds.end(), [&](const RummyCardList& m) {
        return std::any_of(m.begin(), m.end(),
                           [&](const RummyCard& c) { return meld->Contains(c); });
    });
    if (overlap != newMelds.end()) {
        *overlap = *meld;
    } else {
        newMelds.push_back(*meld);
    }
    totalMeldedCards = GetTotalCountOfMeldedCards(newMelds);
    deadwoodValue = rest.TotalScoreValueIgnoreJokers();
}

// Looks for a set among the deadwood and the new card, then tops it up with jokers to at most four
// cards. A natural new card must be in the set before the jokers are added; a joker new card
// instead looks for the set it helps best.
std::optional<RummyCardList> FindBestSetFromDeadwoodUsingCard(const RummyCardList& deadwood,
                                                              const RummyCard& newCard) {
    RummyCardList work;
    RummyCardList jokers;
    SplitWork(deadwood, newCard, work, jokers);
    std::vector<AlmostMeld> almostSets;
    const MeldArrangement sets =
        GetSetMelds(work, static_cast<int>(jokers.size()), almostSets, nullptr, true, false);
    std::optional<RummyCardList> chosen;
    if (newCard.IsJoker()) {
        for (const RummyCardList& set : sets) {
            // A set of four has no room for the joker.
            if (set.size() > 3) continue;
            if (!chosen || set.size() > chosen->size() ||
                (set.size() == chosen->size() &&
                 GetCommonSortValueFromCardList(set) > GetCommonSortValueFromCardList(*chosen))) {
                chosen = set;
            }
        }
        const AlmostMeld* bestAlmost = nullptr;
        for (const AlmostMeld& almost : almostSets) {
            if (bestAlmost == nullptr ||
                GetCommonSortValueFromCardList(almost.GetList()) >
                    GetCommonSortValueFromCardList(bestAlmost->GetList())) {
                bestAlmost = &almost;
            }
        }
        // An almost set, when there is one, takes the place of a full set chosen above, so the
        // joker goes to completing a new set. Its empty places are dropped here and filled by the
        // joker loop below.
        if (bestAlmost != nullptr) chosen = WithoutSlots(bestAlmost->GetList());
    } else {
        for (const RummyCardList& set : sets) {
            if (set.Contains(newCard)) {
                chosen = set;
                break;
            }
        }
        if (!chosen) {
            for (const AlmostMeld& almost : almostSets) {
                if (SlotListContains(almost.GetList(), newCard)) {
                    chosen = WithoutSlots(almost.GetList());
                    break;
                }
            }
        }
    }
    if (!chosen) return std::nullopt;
    // The last joker first, so a joker new card goes in before the others.
    while (chosen->size() <= 3 && !jokers.empty()) {
        chosen->push_back(jokers.back());
        jokers.pop_back();
    }
    // Two natural cards and one joker make three and pass; two cards with no joker stop here.
    if (chosen->size() < 3) return std::nullopt;
    if (!chosen->Contains(newCard)) return std::nullopt;
    return chosen;
}

// Builds a run from the deadwood around the new card in three steps: pick a full or gapped run,
// fill its gaps with jokers, then lengthen it with the jokers left over.
std::optional<RummyCardList> FindBestSequenceFromDeadwoodUsingCard(const RummyCardList& deadwood,
                                                                   const RummyCard& newCard) {
    RummyCardList work;
    RummyCardList jokers;
    SplitWork(deadwood, newCard, work, jokers);
    // Aces are left out of both card lists, a new ace included, so the natural cards searched here
    // are 2 to king.
    std::erase_if(work, [](const RummyCard& c) { return c.IsAce(); });
    // The new card is put in by hand because it is not part of the deadwood; only its own suit can
    // share a run with it.
    RummyCardList suited{newCard};
    for (const RummyCard& card : deadwood) {
        if (card.suit == newCard.suit) suited.push_back(card);
    }
    std::erase_if(suited, [](const RummyCard& c) { return c.IsAce(); });
    const int numJokers = static_cast<int>(jokers.size());

    std::optional<SlotList> chosen;
    std::vector<AlmostMeld> almost;
    if (newCard.IsJoker()) {
        GetSequenceMelds(work, numJokers, almost, nullptr, false);
        const AlmostMeld* best = nullptr;
        for (const AlmostMeld& a : almost) {
            const int slots = a.GetNumberOfNulls();
            // The run needs at least one gap, or the joker would have no place in it, and no more
            // gaps than there are jokers. numJokers already counts the new card.
            if (slots < 1 || slots > numJokers) continue;
            if (best == nullptr || a.GetSize() > best->GetSize() ||
                (a.GetSize() == best->GetSize() &&
                 a.GetTotalDeadwoodScore() > best->GetTotalDeadwoodScore())) {
                best = &a;
            }
        }
        if (best != nullptr) chosen = best->GetList();
    } else {
        const MeldArrangement runs = GetSequenceMelds(suited, numJokers, almost, nullptr, false);
        for (const RummyCardList& run : runs) {
            if (run.Contains(newCard)) {
                chosen = SlotList(run.begin(), run.end());
                break;
            }
        }
        if (!chosen) {
            const AlmostMeld* best = nullptr;
            for (const AlmostMeld& a : almost) {
                if (!SlotListContains(a.GetList(), newCard)) continue;
                // Gaps are not weighed against the jokers here; a run with too many is turned down
                // after the filling step.
                if (best == nullptr || a.GetSize() > best->GetSize()) best = &a;
            }
            if (best != nullptr) chosen = best->GetList();
        }
    }
    if (!chosen) return std::nullopt;

    // Empty places from the front, each with the last remaining joker.
    for (auto& entry : *chosen) {
        if (!entry && !jokers.empty()) {
            entry = jokers.back();
            jokers.pop_back();
        }
    }
    // A place still empty means the jokers ran out, and a run with a hole is no meld.
    if (std::find(chosen->begin(), chosen->end(), std::nullopt) != chosen->end())
        return std::nullopt;
    RummyCardList run = WithoutSlots(*chosen);
    if (run.size() < static_cast<std::size_t>(MIN_CARDS_REQUIRED_FOR_MELD)) return std::nullopt;
    // Spare jokers go behind the run first and in front only when the back is closed, unlike
    // PlaceAtRunEnd. The size test is made before adding, so the run can reach 14 cards but not
    // more.
    while (!jokers.empty() && run.size() <= 13) {
        const RummyCard joker = jokers.back();
        if (CanCardAfterExtendRun(joker, run)) {
            run.push_back(joker);
        } else if (CanCardBeforeExtendRun(joker, run)) {
            run.insert(run.begin(), joker);
        } else {
            break;
        }
        jokers.pop_back();
    }
    if (!run.Contains(newCard)) return std::nullopt;
    return run;
}

// Picks the highest-ranking present set that can take the card; of equal ranks the earlier one
// stays. The card is added at the end of a copy.
std::optional<RummyCardList> FindBestSetFromExistingMeldsUsingCard(const MeldArrangement& melds,
                                                                   const RummyCard& newCard) {
    const RummyCardList* best = nullptr;
    for (const RummyCardList& meld : melds) {
        if (!IsMeldSet(meld) || !CanCardExtendSet(newCard, meld)) continue;
        if (best == nullptr || GetCommonRankFromCardList(meld) > GetCommonRankFromCardList(*best)) {
            best = &meld;
        }
    }
    if (best == nullptr) return std::nullopt;
    RummyCardList grown = *best;
    grown.push_back(newCard);
    return grown;
}

// Tries to grow every present run with the new card and the deadwood, and keeps the longest
// result, then the one with the higher score.
std::optional<RummyCardList> FindBestSequenceFromExistingMeldsUsingCard(
    const MeldArrangement& melds, const RummyCardList& deadwood, const RummyCard& newCard) {
    RummyCardList spare;
    RummyCardList jokers;
    for (const RummyCard& card : deadwood) {
        (card.IsJoker() ? jokers : spare).push_back(card);
    }
    std::optional<RummyCardList> best;
    for (const RummyCardList& meld : melds) {
        if (!IsMeldRun(meld)) continue;
        RummyCardList grown = meld;
        // Growing a run uses up cards from these lists, so each run starts with fresh copies and
        // may use the whole deadwood.
        RummyCardList spareCopy = spare;
        RummyCardList jokersCopy = jokers;
        FindBiggestSequenceWithMeldAndNewCards(grown, newCard, spareCopy, jokersCopy);
        // A run that grew only by deadwood cards, without the new card, is no answer to the
        // question asked.
        if (!grown.Contains(newCard) || grown.size() <= meld.size()) continue;
        if (!best || grown.size() > best->size() ||
            (grown.size() == best->size() &&
             grown.TotalScoreValueIgnoreJokers() > best->TotalScoreValueIgnoreJokers())) {
            best = std::move(grown);
        }
    }
    return best;
}

// Grows the run in place, removing the cards it uses from deadwood and jokers, and returns the
// same meld. Natural cards go before jokers. With 5, 6, 7, a new 3 of the same suit and one joker,
// the 3 does not fit at first; the joker goes in front as the 4, and the next pass puts the 3
// before it.
RummyCardList& FindBiggestSequenceWithMeldAndNewCards(RummyCardList& meld, const RummyCard& newCard,
                                                      RummyCardList& deadwood,
                                                      RummyCardList& jokers) {
    bool placed = false;
    // A pass that goes round again has added a card from a finite supply, so the loop ends.
    // Starting over matters, since an added card can open the place for one that did not fit
    // before.
    for (;;) {
        if (!placed && !newCard.IsJoker()) placed = PlaceAtRunEnd(meld, newCard);
        // At 13 cards with the new card still out, spare natural cards are held back so that they
        // cannot take the last place from a joker new card.
        const bool skipSpare = meld.size() > 12 && !placed;
        if (!skipSpare && FindACardToAddToMeld(meld, deadwood)) continue;
        if (placed) {
            if (FindACardToAddToMeld(meld, jokers)) continue;
            return meld;
        }
        // A joker new card waits until no spare natural card fits, but goes in ahead of the
        // deadwood's jokers.
        if (newCard.IsJoker() && PlaceAtRunEnd(meld, newCard)) {
            placed = true;
            continue;
        }
        if (FindACardToAddToMeld(meld, jokers)) continue;
        return meld;
    }
}

// Adds one card per call, the first in list order that fits either end, and takes it out of
// availableCards. The caller repeats the call, since the new end may suit a card passed over
// earlier.
bool FindACardToAddToMeld(RummyCardList& meld, RummyCardList& availableCards) {
    for (auto it = availableCards.begin(); it != availableCards.end(); ++it) {
        // Copied, because the entry is erased from the list after it has been placed.
        const RummyCard card = *it;
        if (PlaceAtRunEnd(meld, card)) {
            availableCards.erase(it);
            return true;
        }
    }
    return false;
}

std::optional<RummyCardList> FindJokeSwapMeld(const MeldArrangement& melds,
                                              const RummyCardList& /*deadwood*/,
                                              const RummyCard& newCard) {
    std::optional<RummyCardList> kept;
    for (const RummyCardList& meld : melds) {
        int position = 0;
        if (!GetRecommendedJokerSwapForCard(newCard, meld, position)) continue;
        if (!kept || meld.size() > kept->size() ||
            (meld.size() == kept->size() &&
             meld.TotalScoreValueIgnoreJokers() > kept->TotalScoreValueIgnoreJokers())) {
            RummyCardList swapped = meld;
            // The position counts from 1, the list from 0.
            swapped[static_cast<std::size_t>(position - 1)] = newCard;
            kept = std::move(swapped);
        }
    }
    return kept;
}

// Arranges all melded cards, the deadwood and the new card afresh. The result counts only if it
// has both more melded cards and more melds than now: from two melds with six cards it takes at
// least three melds and seven cards.
std::optional<RummyCardList> FindNewMeldFromAddingNewCard(const MeldArrangement& melds,
                                                          const RummyCardList& deadwood,
                                                          const RummyCard& newCard) {
    RummyCardList all;
    for (const RummyCardList& meld : melds) all.AddRange(meld);
    all.AddRange(deadwood);
    all.push_back(newCard);
    const int before = GetTotalCountOfMeldedCards(melds);
    RummyCardList rest;
    const MeldArrangement arrangement = IdentifyMaxValueMelds(all, rest, false, false);
    if (GetTotalCountOfMeldedCards(arrangement) <= before || arrangement.size() <= melds.size()) {
        return std::nullopt;
    }
    std::optional<RummyCardList> found;
    for (const RummyCardList& meld : arrangement) {
        // There is no break, so if several melds hold an equal card the last one is returned.
        if (meld.Contains(newCard)) found = meld;
    }
    return found;
}

// Tries three answers in turn: a present meld that already holds the card, a meld made from the
// deadwood with it, and a present meld it can simply be put into. The first that succeeds is
// returned without comparing it to the others.
std::optional<RummyCardList> IdentifySimpleMeldExtensionOrAddition(const MeldArrangement& melds,
                                                                   const RummyCardList& deadwood,
                                                                   const RummyCard& newCard) {
    for (const RummyCardList& meld : melds) {
        if (meld.Contains(newCard)) return meld;
    }
    RummyCardList pool = deadwood;
    // The deadwood may already hold the new card; adding it again would put the same card into the
    // search twice.
    if (!pool.Contains(newCard)) pool.push_back(newCard);
    RummyCardList rest;
    for (const RummyCardList& meld : IdentifyMaxValueMelds(pool, rest, false, false)) {
        if (meld.Contains(newCard)) return meld;
    }
    for (const RummyCardList& meld : melds) {
        // With a first index of 0 and no card being moved, the positions are plain indexes into
        // this meld and can be used for the insert.
        const std::vector<std::int32_t> positions =
            GetValidMeldExtendingIndexesForCard(0, meld, newCard, -1);
        if (!positions.empty()) {
            RummyCardList extended = meld;
            // For a run this is the front or the back; for a set the first position is 0, so the
            // card goes in front.
            extended.insert(extended.begin() + positions.front(), newCard);
            return extended;
        }
    }
    return std::nullopt;
}

// Lists the hand indexes at which the card may be put so that it belongs to the meld, where
// firstMeldCardIndex is the meld's start in the hand. Pass -1 as indexOfCardToMove when the card
// does not come from the hand. The list is empty when the card does not fit.
std::vector<std::int32_t> GetValidMeldExtendingIndexesForCard(int firstMeldCardIndex,
                                                              const RummyCardList& meld,
                                                              const RummyCard& card,
                                                              int indexOfCardToMove) {
    std::vector<std::int32_t> positions;
    auto adjust = [&](int x) {
        // Lifting a card out moves everything behind it down by one: with the card at index 2, a
        // target of 5 becomes 4. Targets at or before the card's own index stay as they are.
        return indexOfCardToMove != -1 && indexOfCardToMove < x ? x - 1 : x;
    };
    auto add = [&](int x) {
        // The shift can make two targets equal. Targets 4, 5, 6 with the moved card at 4 become 4,
        // 4, 5, and the repeat is dropped.
        if (std::find(positions.begin(), positions.end(), x) == positions.end())
            positions.push_back(x);
    };
    const int size = static_cast<int>(meld.size());
    if (IsMeldRun(meld)) {
        const auto it = std::find(meld.begin(), meld.end(), card);
        if (it != meld.end()) {
            // A card already in the run keeps its own place, so no shift is applied.
            add(firstMeldCardIndex + static_cast<int>(it - meld.begin()));
        } else if (CanCardBeforeExtendRun(card, meld)) {
            add(adjust(firstMeldCardIndex));
        } else if (CanCardAfterExtendRun(card, meld)) {
            add(adjust(firstMeldCardIndex + size));
        }
    } else if (IsMeldSet(meld) && CanCardExtendSet(card, meld)) {
        // A set has no order, so every place in it will do. A card from outside also has the place
        // after the last one; a card already inside adds no further place.
        const int places = meld.Contains(card) ? size : size + 1;
        for (int k = 0; k < places; ++k) add(adjust(firstMeldCardIndex + k));
    }
    return positions;
}

// With no free jokers the card must directly adjoin the front of the run.
bool CanCardBeforeExtendRun(const RummyCard& card, const RummyCardList& run) {
    int jokersNeeded = 0;
    return CanCardBeforeExtendRun(card, run, 0, jokersNeeded);
}

bool CanCardAfterExtendRun(const RummyCard& card, const RummyCardList& run) {
    int jokersNeeded = 0;
    return CanCardAfterExtendRun(card, run, 0, jokersNeeded);
}

bool CanCardBeforeExtendRun(const RummyCard& card, const RummyCardList& run, int numFreeJokers,
                            int& jokersNeeded) {
    return CardMatchesRunEnd(card, run, false, numFreeJokers, jokersNeeded);
}

bool CanCardAfterExtendRun(const RummyCard& card, const RummyCardList& run, int numFreeJokers,
                           int& jokersNeeded) {
    return CardMatchesRunEnd(card, run, true, numFreeJokers, jokersNeeded);
}

// A run is tested at its back only, so a card that would fit in front gives false. The caller
// states the kind of meld; it is not checked here.
bool DoesCardExtendGivenMeld(bool startedMeldIsRun, const RummyCard& card,
                             const RummyCardList& meld) {
    return startedMeldIsRun ? CanCardAfterExtendRun(card, meld) : CanCardExtendSet(card, meld);
}

bool DoesCardExtendGivenCardExcludingIgnoredCards(const RummyCardList& ignoredCards,
                                                  bool startedMeldIsRun, const RummyCard& card,
                                                  const RummyCardList& meld) {
    if (ignoredCards.Contains(card)) return false;
    return DoesCardExtendGivenMeld(startedMeldIsRun, card, meld);
}

// Finds the first joker whose place the card can take with the list still a run or a set, and
// returns that joker. cardPosition counts from 1 and is 0 when there is none.
std::optional<RummyCard> GetRecommendedJokerSwapForCard(const RummyCard& card,
                                                        const RummyCardList& list,
                                                        int& cardPosition) {
    cardPosition = 0;
    if (card.IsJoker()) return std::nullopt;
    RummyCardList probe = list;
    for (std::size_t i = 0; i < probe.size(); ++i) {
        if (!probe[i].IsJoker()) continue;
        const RummyCard joker = probe[i];
        probe[i] = card;
        const bool fits = IsRunOrSet(probe);
        // The joker is put back before the result is used, so each try differs from the list in
        // one place only.
        probe[i] = joker;
        if (fits) {
            cardPosition = static_cast<int>(i) + 1;
            return joker;
        }
    }
    return std::nullopt;
}

// Tests one given place, counted from 1, where GetRecommendedJokerSwapForCard searches for one. A
// place outside the list or one without a joker gives no swap.
std::optional<RummyCard> CanJokerSwapForCard(const RummyCard& card, const RummyCardList& list,
                                             int position) {
    if (card.IsJoker()) return std::nullopt;
    if (position < 1 || position > static_cast<int>(list.size())) return std::nullopt;
    const std::size_t index = static_cast<std::size_t>(position - 1);
    if (!list[index].IsJoker()) return std::nullopt;
    if (!IsMeldWithCardReplaced(list, index, card)) return std::nullopt;
    return list[index];
}

}  // namespace Rummy::Model::RummyUtil
