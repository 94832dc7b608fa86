/*
 * Holds the table's row of meld stacks and answers where cards may go: into an empty stack as a
 * new meld, to either end of a meld as a layoff, or in place of a joker. Callers name a stack by
 * its index in the round, which GetMeld turns into a place in melds. The Can tests feed the
 * searches for places, and AddCards repeats them before it changes a meld. GetLayoffChains plans
 * for the whole table at once; it rewrites the deadwood list it is given but leaves the melds
 * alone.
 */
#include "game/model/rummy/RummyModelTableMelds.h"

#include <algorithm>

#include "foundations/logging/KVTLogger.h"
#include "game/model/meldsearch/RummyMeldFinderNewCard.h"
#include "game/model/rummy/RummyMeldValidity.h"
#include "game/model/rummy/RummyUtilLog.h"

namespace Rummy::Model {
namespace {

bool IsRunOrSet(const RummyCardList& cards) {
    return RummyUtil::IsMeldRun(cards) || RummyUtil::IsMeldSet(cards);
}

bool Has(const std::vector<int>& positions, int position) {
    return std::find(positions.begin(), positions.end(), position) != positions.end();
}

}  // namespace

// Creates the stacks up front with consecutive ids, so a start of 6 gives 6, 7, 8 and so on. A
// free place on the table is thus an empty stack, not a missing one.
RummyModelTableMelds::RummyModelTableMelds(std::int32_t startingStackId) {
    STARTING_IDX = startingStackId;
    melds.reserve(RummyModelConsts::NUM_MAX_MELD_STACKS);
    for (int i = 0; i < RummyModelConsts::NUM_MAX_MELD_STACKS; ++i) {
        melds.emplace_back(startingStackId + i);
    }
}

const RummyModelStackMeld* RummyModelTableMelds::GetMeld(std::int32_t stackIdx) const {
    const std::int32_t meldIdx = MELD_IDX_FROM_STACK(stackIdx);
    // An index that leads outside melds gives nullptr, which the tests below take as a refusal.
    if (meldIdx < 0 || meldIdx >= static_cast<std::int32_t>(melds.size())) return nullptr;
    return &melds[static_cast<std::size_t>(meldIdx)];
}

RummyModelStackMeld* RummyModelTableMelds::GetMeld(std::int32_t stackIdx) {
    // The cast only removes the const added on this line; the object itself is not const in this
    // overload.
    return const_cast<RummyModelStackMeld*>(std::as_const(*this).GetMeld(stackIdx));
}

void RummyModelTableMelds::AddCards(std::int32_t stackIdx, const RummyCardList& cards,
                                    int cardPosition, bool preventCalculations) {
    if (!CanAddCardsToMeld(stackIdx, cards, cardPosition)) {
        RummyUtil::LogErrorFormatAsException("Error ineligible meld selection");
        return;
    }
    // Needs no null check: each of the three tests behind CanAddCardsToMeld refuses a stack that
    // GetMeld does not find.
    GetMeld(stackIdx)->InsertCards(cards, cardPosition, preventCalculations);
}

void RummyModelTableMelds::RemoveCard(std::int32_t stackIdx, const RummyCard& card) {
    if (RummyModelStackMeld* meld = GetMeld(stackIdx)) {
        auto it = std::find(meld->allCards.begin(), meld->allCards.end(), card);
        if (it != meld->allCards.end()) meld->allCards.erase(it);
    }
}

bool RummyModelTableMelds::CanAddCardsToMeld(std::int32_t stackIdx, const RummyCardList& cards,
                                             int position) const {
    // The tests below read cards.front(), which needs at least one card.
    if (cards.empty()) return false;
    // Filled by the swap test and then dropped; only the yes or no counts here.
    std::optional<RummyCard> joker;
    return CanJokerSwap(stackIdx, cards.front(), position, joker) ||
           CanCreateNewMeld(stackIdx, cards) ||
           CanLayoffCardOnMeld(stackIdx, cards.front(), position);
}

bool RummyModelTableMelds::CanCreateNewMeld(std::int32_t stackIdx,
                                            const RummyCardList& cards) const {
    const RummyModelStackMeld* meld = GetMeld(stackIdx);
    return meld != nullptr && meld->allCards.empty() && IsRunOrSet(cards);
}

bool RummyModelTableMelds::CanLayoffCardOnMeld(std::int32_t stackIdx, const RummyCard& card,
                                               int position) const {
    const RummyModelStackMeld* meld = GetMeld(stackIdx);
    if (meld == nullptr) return false;
    const RummyCardList& cards = meld->allCards;
    // A layoff goes outside the present cards. A meld of three takes positions 0 and 4; 1 to 3
    // name cards inside it, which only a joker swap can address.
    if (position != 0 && position != static_cast<int>(cards.size()) + 1) return false;
    return RummyUtil::IsMeldWithCardAdded(cards, card, position == 0);
}

bool RummyModelTableMelds::CanJokerSwap(std::int32_t stackIdx, const RummyCard& swapCard,
                                        int jokerPosition,
                                        std::optional<RummyCard>& jokerCard) const {
    // Cleared first, so a refusal never leaves the caller with a joker from an earlier call. A
    // joker cannot be swapped for another joker.
    jokerCard.reset();
    const RummyModelStackMeld* meld = GetMeld(stackIdx);
    if (meld == nullptr || swapCard.IsJoker()) return false;
    jokerCard = RummyUtil::CanJokerSwapForCard(swapCard, meld->allCards, jokerPosition);
    return jokerCard.has_value();
}

bool RummyModelTableMelds::IsStackEmpty(std::int32_t stackIdx) const {
    const RummyModelStackMeld* meld = GetMeld(stackIdx);
    return meld != nullptr && meld->allCards.empty();
}

bool RummyModelTableMelds::CanAnyCardLayoff(const RummyCardList& cards) const {
    return std::any_of(cards.begin(), cards.end(), [&](const RummyCard& card) {
        // Asking for both ends of sets makes a set count as soon as either end accepts the card.
        return !GetAllPossibleLayoffLocations(card, true).empty();
    });
}

bool RummyModelTableMelds::CanCardBeJokerSwappedWithAnyMelds(const RummyCard& card) const {
    for (const RummyModelStackMeld& meld : melds) {
        int position = 0;
        if (GetRecommendedJokerSwap(meld.id, card, position)) return true;
    }
    return false;
}

std::vector<RummyModelTableMelds::Location> RummyModelTableMelds::GetAllPossibleJokerSwapLocations(
    const RummyCard& card) const {
    std::vector<Location> places;
    for (const RummyModelStackMeld& meld : melds) {
        // Positions count from 1 here, since a swap names a card in the meld. An empty meld adds
        // nothing, and a meld where two positions fit adds both.
        for (int position = 1; position <= static_cast<int>(meld.allCards.size()); ++position) {
            std::optional<RummyCard> joker;
            if (CanJokerSwap(meld.id, card, position, joker))
                places.emplace_back(meld.id, position);
        }
    }
    return places;
}

std::vector<RummyModelTableMelds::Location> RummyModelTableMelds::GetAllPossibleLayoffLocations(
    const RummyCard& card, bool includeSimilarImpactedSetPositions) const {
    std::vector<Location> places;
    for (const RummyModelStackMeld& meld : melds) {
        // Laying a card on either end of a set has the same effect, so the front is listed only on
        // request. A set of three in stack 8 that takes the card gives (8, 4), or (8, 0) and (8,
        // 4) with the flag.
        const bool isSet = RummyUtil::IsMeldSet(meld.allCards);
        if ((!isSet || includeSimilarImpactedSetPositions) &&
            CanLayoffCardOnMeld(meld.id, card, 0)) {
            places.emplace_back(meld.id, 0);
        }
        const int end = static_cast<int>(meld.allCards.size()) + 1;
        if (CanLayoffCardOnMeld(meld.id, card, end)) places.emplace_back(meld.id, end);
    }
    return places;
}

std::vector<RummyModelTableMelds::Location> RummyModelTableMelds::GetAllPossibleStackIdxLocation(
    const RummyCardList& cards) const {
    std::vector<Location> places;
    // A single card may have many places, with the joker swaps listed before the layoffs. Several
    // cards can only form a new meld, so they get one place at most: the first empty stack.
    if (cards.size() == 1) {
        places = GetAllPossibleJokerSwapLocations(cards.front());
        const std::vector<Location> layoffs = GetAllPossibleLayoffLocations(cards.front(), true);
        places.insert(places.end(), layoffs.begin(), layoffs.end());
    } else if (IsRunOrSet(cards)) {
        const std::int32_t empty = FirstEmptyStackIdx();
        if (empty != -1) places.emplace_back(empty, 0);
    }
    return places;
}

std::optional<RummyCard> RummyModelTableMelds::GetRecommendedJokerSwap(std::int32_t stackIdx,
                                                                       const RummyCard& swapCard,
                                                                       int& cardPosition) const {
    // Set before the early return, so a refused stack or card leaves position 0.
    cardPosition = 0;
    const RummyModelStackMeld* meld = GetMeld(stackIdx);
    if (meld == nullptr || swapCard.IsJoker()) return std::nullopt;
    return RummyUtil::GetRecommendedJokerSwapForCard(swapCard, meld->allCards, cardPosition);
}

bool RummyModelTableMelds::GetAllRecommendedLayoffOnMeld(std::int32_t stackIdx,
                                                         const RummyCard& card, int& cardPosition,
                                                         std::vector<int>& allPositions) const {
    allPositions.clear();
    const RummyModelStackMeld* meld = GetMeld(stackIdx);
    if (meld == nullptr) {
        // The two failures differ in the position they leave: 0 for a stack that is not found, -1
        // for a meld that takes the card at neither end.
        cardPosition = 0;
        return false;
    }
    if (CanLayoffCardOnMeld(stackIdx, card, 0)) allPositions.push_back(0);
    const int end = static_cast<int>(meld->allCards.size()) + 1;
    if (CanLayoffCardOnMeld(stackIdx, card, end)) allPositions.push_back(end);
    if (allPositions.empty()) {
        cardPosition = -1;
        return false;
    }
    // The front was pushed before the end, so the end wins when both fit. A run of three open on
    // both sides gives the positions 0 and 4 and recommends 4.
    cardPosition = allPositions.back();
    return true;
}

bool RummyModelTableMelds::GetRecommendedLayoffOnMeld(std::int32_t stackIdx, const RummyCard& card,
                                                      int& cardPosition) const {
    std::vector<int> positions;
    return GetAllRecommendedLayoffOnMeld(stackIdx, card, cardPosition, positions);
}

std::int32_t RummyModelTableMelds::FirstEmptyStackIdx() const {
    for (const RummyModelStackMeld& meld : melds) {
        if (meld.allCards.empty()) return meld.id;
    }
    return -1;
}

std::int32_t RummyModelTableMelds::GetSuggestedStackIdxForNewMeld() const {
    const std::int32_t empty = FirstEmptyStackIdx();
    if (empty == -1) {
        KVT::Common::KVTLogger::LogErrorFormatAsException(
            "CRITICAL GAMEPLAY ERROR, there are no available melds for gameplay.");
    }
    // The error is only logged; callers still get -1 and must handle it.
    return empty;
}

std::int32_t RummyModelTableMelds::GetSuggestedStackIdxLocation(const RummyCardList& cards,
                                                                int& cardPosition) const {
    cardPosition = 0;
    if (cards.size() == 1) {
        // Joker swaps are tried on the whole table before the first layoff, so a swap on the last
        // meld beats a layoff on the first one. Within each round the first meld that fits wins.
        for (const RummyModelStackMeld& meld : melds) {
            int position = 0;
            if (GetRecommendedJokerSwap(meld.id, cards.front(), position)) {
                cardPosition = position;
                return meld.id;
            }
        }
        for (const RummyModelStackMeld& meld : melds) {
            int position = 0;
            std::vector<int> positions;
            if (GetAllRecommendedLayoffOnMeld(meld.id, cards.front(), position, positions)) {
                cardPosition = position;
                return meld.id;
            }
        }
    } else if (cards.size() > 1) {
        // A full table is an ordinary answer here (no place), not the gameplay
        // error that asking for a new meld's stack reports.
        const std::int32_t stackIdx = FirstEmptyStackIdx();
        // The new meld starts at position 0, set at the top of the method.
        if (stackIdx != -1 && CanCreateNewMeld(stackIdx, cards)) return stackIdx;
    }
    cardPosition = 0;
    return -1;
}

std::optional<RummyCardList> RummyModelTableMelds::GetLayoffForDeadwoodCard(
    const RummyCard& card, std::int32_t& stackIdx, int& cardPosition) const {
    cardPosition = -1;
    for (const RummyModelStackMeld& meld : melds) {
        // Written before the test, so after a failure it names the last meld tried. Only the
        // returned value tells whether a place was found; cardPosition is then -1.
        stackIdx = meld.id;
        std::vector<int> positions;
        if (GetAllRecommendedLayoffOnMeld(meld.id, card, cardPosition, positions)) {
            return RummyCardList{card};
        }
    }
    return std::nullopt;
}

// Chooses where a joker helps most. Best is a run end where the joker closes the gap to a deadwood
// card: with 5-6-7 of hearts the joker stands for the 8, and a 9 of hearts in the deadwood
// connects, as would a 3 at the front. Among connections the highest score value wins. Without
// one, the set with the most valuable cards is taken, and after that the first meld that accepts
// the joker.
std::optional<RummyCardList> RummyModelTableMelds::GetBestLayoffForJokerDeadwoodCard(
    const RummyCardList& deadwood, const RummyCard& card, bool connectionsOnly,
    std::int32_t& stackIdx, int& cardPosition) const {
    stackIdx = 0;
    cardPosition = 0;
    std::optional<RummyCard> connection;
    std::optional<RummyCard> setCard;
    // The first natural card of the run's suit two ranks beyond an end that
    // beats the connection found so far.
    auto findConnection = [&](std::int32_t suit, std::int32_t rank) -> std::optional<RummyCard> {
        for (const RummyCard& d : deadwood) {
            if (d.IsJoker() || d.suit != suit || d.rank != rank) continue;
            if (!connection || d.ScoreValue() > connection->ScoreValue()) return d;
        }
        return std::nullopt;
    };
    for (const RummyModelStackMeld& meld : melds) {
        int chosen = 0;
        std::vector<int> accepted;
        if (!GetAllRecommendedLayoffOnMeld(meld.id, card, chosen, accepted)) continue;
        const RummyCardList& cards = meld.allCards;
        if (RummyUtil::IsMeldSet(cards)) {
            // Once a connection is known, sets no longer matter. A connection found after a set
            // overwrites its stack and position, so the outputs belong to the connection whenever
            // there is one.
            if (connection) continue;
            // The set is valued by its first natural card, as a joker would not show the set's
            // rank.
            const auto first = std::find_if(cards.begin(), cards.end(),
                                            [](const RummyCard& c) { return !c.IsJoker(); });
            if (first != cards.end() && (!setCard || first->ScoreValue() > setCard->ScoreValue())) {
                setCard = *first;
                stackIdx = meld.id;
                cardPosition = chosen;
            }
            continue;
        }
        if (!RummyUtil::IsMeldRun(cards)) continue;
        const std::int32_t suit = RummyUtil::GetCommonSuitFromCardList(cards);
        const int end = static_cast<int>(cards.size()) + 1;
        bool taken = false;
        if (Has(accepted, end)) {
            if (auto found = findConnection(suit, cards.GetEndingRank() + 2)) {
                connection = found;
                stackIdx = meld.id;
                cardPosition = end;
                taken = true;
            }
        }
        // The front is searched only when the end brought no better connection, so one meld
        // replaces the choice once at most.
        if (!taken && Has(accepted, 0)) {
            if (auto found = findConnection(suit, cards.GetStartingRank() - 2)) {
                connection = found;
                stackIdx = meld.id;
                cardPosition = 0;
            }
        }
    }
    if (connectionsOnly) {
        if (!connection) {
            // A set may have filled the outputs during the loop, so they are reset before
            // reporting that nothing connects.
            stackIdx = -1;
            cardPosition = 0;
            return std::nullopt;
        }
        return RummyCardList{card};
    }
    // Reached when the joker fits at most on runs without a connection; the call sets both outputs
    // anew.
    if (!connection && !setCard) return GetLayoffForDeadwoodCard(card, stackIdx, cardPosition);
    return RummyCardList{card};
}

namespace {

// Values of a chain's ends: ascending natural cards, an ace low only in front
// of a two; a lone ace may stand either side.
int ChainFirstValue(const RummyCardList& chain) {
    if (chain.front().IsAce() && chain.size() > 1) return 1;
    return chain.front().SortValue();
}

// The value compared with a run's first card. A lone ace counts 1 here, so it can also go before a
// low start.
int ChainLastValue(const RummyCardList& chain) {
    if (chain.size() == 1 && chain.front().IsAce()) return 1;
    return chain.back().SortValue();
}

}  // namespace

// Plans which deadwood goes where: it builds chains, gives them to run ends, lengthens them with
// spare jokers and then serves the sets. The deadwood list is also working space. It comes back
// sorted, with its natural cards still in it, including those in the result, and with only the
// unspent jokers, at the end. A null or empty list gives no chains.
std::vector<RummyModelTableMelds::LayoffChain> RummyModelTableMelds::GetLayoffChains(
    RummyCardList* deadwood) const {
    std::vector<LayoffChain> result;
    if (deadwood == nullptr || deadwood->empty()) return result;

    // The jokers go to a pool (scanning from the end), the rest is sorted.
    RummyCardList pool;
    // Filled from the end and emptied from the back, so the joker that came first in the deadwood
    // is used first.
    for (auto it = deadwood->rbegin(); it != deadwood->rend(); ++it) {
        if (it->IsJoker()) pool.push_back(*it);
    }
    std::erase_if(*deadwood, [](const RummyCard& c) { return c.IsJoker(); });
    std::stable_sort(
        deadwood->begin(), deadwood->end(),
        [](const RummyCard& a, const RummyCard& b) { return a.SortValue() < b.SortValue(); });
    // Needs a joker in the pool; each caller checks the pool or the gap size beforehand.
    auto takeJoker = [&pool]() {
        const RummyCard joker = pool.back();
        pool.pop_back();
        return joker;
    };

    // Chains of consecutive cards of one suit.
    std::vector<RummyCardList> chains;
    std::vector<std::int32_t> decksSeen;
    for (const RummyCard& card : *deadwood) {
        if (std::find(decksSeen.begin(), decksSeen.end(), card.deck) == decksSeen.end()) {
            decksSeen.push_back(card.deck);
        }
        bool placed = false;
        std::size_t looked = 0;
        for (auto chain = chains.rbegin(); chain != chains.rend() && looked < decksSeen.size();
             ++chain, ++looked) {
            const RummyCard& last = chain->back();
            if (last.suit != card.suit) continue;
            // The cards come in ascending order, so a chain can only grow at its back, by a card
            // exactly one higher.
            if (last.SortValue() == card.SortValue() - 1) {
                chain->push_back(card);
                placed = true;
                break;
            }
            if (last.rank != card.rank) break;
        }
        // Aces come after the other ranks in the sorted list, so the chains that start with a two
        // already exist here. An ace goes below a two only when no chain took it at the high end.
        if (!placed && card.IsAce()) {
            for (RummyCardList& chain : chains) {
                if (chain.front().suit == card.suit && chain.front().rank == 2) {
                    chain.insert(chain.begin(), card);
                    placed = true;
                    break;
                }
            }
        }
        if (!placed) chains.push_back(RummyCardList{card});
    }
    // Shortest first, because the search below runs from the back and so offers the longest chains
    // first. Among equal lengths the chain made later is tried first.
    std::stable_sort(
        chains.begin(), chains.end(),
        [](const RummyCardList& a, const RummyCardList& b) { return a.size() < b.size(); });

    // Run ends take a chain each (bridging with pooled jokers); set ends are
    // open places. outer: the value of a recorded chain's outermost card.
    std::vector<Location> openPlaces;
    // This list and outward share their index with result. The places on sets are added to result
    // without entries here, so the jokers that lengthen chains must be dealt out before the sets
    // are served.
    std::vector<int> outer;
    std::vector<bool> outward;  // true: beyond the run's end, false: before its start
    for (const RummyModelStackMeld& meld : melds) {
        const RummyCardList& cards = meld.allCards;
        if (cards.empty()) continue;
        const int count = static_cast<int>(cards.size());
        if (RummyUtil::IsMeldSet(cards)) {
            openPlaces.emplace_back(meld.id, count + 1);
            continue;
        }
        if (!RummyUtil::IsMeldRun(cards)) continue;
        const std::int32_t suit = RummyUtil::GetCommonSuitFromCardList(cards);
        const int first = cards.GetValueOfCardInMeld(0);
        const int last = cards.GetValueOfCardInMeld(count - 1);
        // A run that already ends in a high ace or starts with a low one has no room on that side,
        // so the side counts as taken from the start.
        bool endTaken = last == RummyCard::RANK_ACE_HIGH;
        bool frontTaken = first == RummyCard::RANK_ACE_LOW;
        for (int k = static_cast<int>(chains.size()) - 1; k >= 0; --k) {
            const RummyCardList chain = chains[static_cast<std::size_t>(k)];
            if (chain.front().suit != suit) continue;
            // Read again for each chain, as a chain placed earlier may have used jokers, also on
            // another meld.
            const int jokers = static_cast<int>(pool.size());
            const int fv = ChainFirstValue(chain);
            const int lv = ChainLastValue(chain);
            LayoffChain layoff;
            layoff.toIndex = meld.id;
            // The gap must be filled by jokers. Behind a run that ends in 7, a chain 10-J needs 10
            // - 7 - 1 = 2 jokers; it becomes joker, joker, 10, J at position 4 of a run of three,
            // and its outer value is 7 + 4 = 11.
            if (!endTaken && fv > last && fv - last - 1 <= jokers) {
                for (int g = 0; g < fv - last - 1; ++g) layoff.chain.push_back(takeJoker());
                layoff.chain.AddRange(chain);
                layoff.toPosition = count + 1;
                outer.push_back(last + static_cast<int>(layoff.chain.size()));
                outward.push_back(true);
                endTaken = true;
            } else if (!frontTaken && lv < first && first - lv - 1 <= jokers) {
                // Before a run that starts with 7, a chain 4-5 needs one joker. It is built as 4,
                // 5, joker and reversed to joker, 5, 4, with an outer value of 7 - 3 = 4. The card
                // next to the run comes first on both sides, so a later joker can simply be
                // appended.
                layoff.chain = chain;
                for (int g = 0; g < first - lv - 1; ++g) layoff.chain.push_back(takeJoker());
                std::reverse(layoff.chain.begin(), layoff.chain.end());
                layoff.toPosition = 0;
                outer.push_back(first - static_cast<int>(layoff.chain.size()));
                outward.push_back(false);
                frontTaken = true;
            } else {
                continue;
            }
            result.push_back(std::move(layoff));
            // Counting k down keeps this loop valid: the erase moves only chains that were already
            // looked at.
            chains.erase(chains.begin() + k);
        }
    }

    // Pooled jokers lengthen the first recorded chain that can still grow.
    while (!pool.empty()) {
        bool placed = false;
        for (std::size_t i = 0; i < result.size() && !placed; ++i) {
            if (outward[i] ? outer[i] >= RummyCard::RANK_ACE_HIGH
                           : outer[i] <= RummyCard::RANK_ACE_LOW) {
                continue;
            }
            result[i].chain.push_back(takeJoker());
            outer[i] += outward[i] ? 1 : -1;
            placed = true;
        }
        if (!placed) break;
    }

    // Open places on sets: a missing suit of the set's rank from a chain not
    // used, else a pooled joker.
    for (const Location& place : openPlaces) {
        // The place was recorded from a meld's own id, so the stack is found. Each set receives
        // one card at most.
        const RummyCardList& set = GetMeld(place.first)->allCards;
        const std::int32_t rank = RummyUtil::GetCommonRankFromCardList(set);
        bool filled = false;
        for (std::size_t k = 0; k < chains.size() && !filled; ++k) {
            for (const RummyCard& card : chains[k]) {
                const bool suitMissing =
                    std::none_of(set.begin(), set.end(),
                                 [&](const RummyCard& c) { return c.suit == card.suit; });
                // Both must hold: the rank alone would let in a second card of a suit the set
                // already has.
                if (card.rank == rank && suitMissing) {
                    result.push_back({place.first, RummyCardList{card}, place.second});
                    filled = true;
                    break;
                }
            }
            // Setting filled also ends the loop, so k is not used again after the erase has moved
            // the later chains.
            if (filled) chains.erase(chains.begin() + static_cast<std::ptrdiff_t>(k));
        }
        if (!filled && !pool.empty()) {
            result.push_back({place.first, RummyCardList{takeJoker()}, place.second});
        }
    }

    // Returns the jokers without a place to the caller; the others are now only in the result.
    deadwood->AddRange(pool);
    return result;
}

}  // namespace Rummy::Model
