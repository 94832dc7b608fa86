#pragma once
// The melds laid down on the table: one meld stack per table meld stack index
// (6 to 25). Answers where cards can start a new meld, be laid off at either
// end of a meld or take a joker's place, and which place to suggest. The play
// phase changes the table only through AddCards and RemoveCard. A stack index
// whose meld index lies outside 0..19 names no meld: tests answer false and
// lookups answer nothing.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "game/model/rummy/RummyCardList.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelStackMeld.h"

namespace Rummy::Model {

class RummyModelTableMelds {
public:
    // A place on the table: (stack index, position). Position 0 is before
    // the first card, count + 1 after the last; cards on a meld count from 1.
    using Location = std::pair<std::int32_t, std::int32_t>;

    // A chain of deadwood cards to lay off on one meld end.
    struct LayoffChain {
        std::int32_t toIndex = 0;
        RummyCardList chain;
        std::int32_t toPosition = 0;
    };

    // Stack index of the first meld stack; each table sets it to its own.
    static inline std::int32_t STARTING_IDX = RummyModelConsts::STACK_TYPE_MELD_START;

    explicit RummyModelTableMelds(std::int32_t startingStackId);

    static std::int32_t STACK_IDX_FROM_MELD(std::int32_t meldIdx) { return meldIdx + STARTING_IDX; }
    static std::int32_t MELD_IDX_FROM_STACK(std::int32_t stackIdx) {
        return stackIdx - STARTING_IDX;
    }

    // The meld stack of a stack index, or none.
    const RummyModelStackMeld* GetMeld(std::int32_t stackIdx) const;
    RummyModelStackMeld* GetMeld(std::int32_t stackIdx);

    // Places the cards when CanAddCardsToMeld allows it; otherwise logs and
    // leaves the table unchanged.
    void AddCards(std::int32_t stackIdx, const RummyCardList& cards, int cardPosition,
                  bool preventCalculations);
    void RemoveCard(std::int32_t stackIdx, const RummyCard& card);

    bool CanAddCardsToMeld(std::int32_t stackIdx, const RummyCardList& cards, int position) const;
    bool CanCreateNewMeld(std::int32_t stackIdx, const RummyCardList& cards) const;
    bool CanLayoffCardOnMeld(std::int32_t stackIdx, const RummyCard& card, int position) const;
    bool CanJokerSwap(std::int32_t stackIdx, const RummyCard& swapCard, int jokerPosition,
                      std::optional<RummyCard>& jokerCard) const;
    bool IsStackEmpty(std::int32_t stackIdx) const;
    bool CanAnyCardLayoff(const RummyCardList& cards) const;
    bool CanCardBeJokerSwappedWithAnyMelds(const RummyCard& card) const;

    std::vector<Location> GetAllPossibleJokerSwapLocations(const RummyCard& card) const;
    // On a set both ends have the same effect: its front is offered only with
    // includeSimilarImpactedSetPositions.
    std::vector<Location> GetAllPossibleLayoffLocations(
        const RummyCard& card, bool includeSimilarImpactedSetPositions) const;
    std::vector<Location> GetAllPossibleStackIdxLocation(const RummyCardList& cards) const;

    std::optional<RummyCard> GetRecommendedJokerSwap(std::int32_t stackIdx,
                                                     const RummyCard& swapCard,
                                                     int& cardPosition) const;
    bool GetAllRecommendedLayoffOnMeld(std::int32_t stackIdx, const RummyCard& card,
                                       int& cardPosition, std::vector<int>& allPositions) const;
    bool GetRecommendedLayoffOnMeld(std::int32_t stackIdx, const RummyCard& card,
                                    int& cardPosition) const;
    // The first empty meld stack; -1 (and a logged error) when all hold cards.
    std::int32_t GetSuggestedStackIdxForNewMeld() const;
    std::int32_t GetSuggestedStackIdxLocation(const RummyCardList& cards, int& cardPosition) const;

    // Where a deadwood card can be laid off on this table: a list holding
    // just the card and its place, or nothing. (The round's table is the
    // model game's; callers holding the game pass its current round's table.)
    std::optional<RummyCardList> GetLayoffForDeadwoodCard(const RummyCard& card,
                                                          std::int32_t& stackIdx,
                                                          int& cardPosition) const;
    // Where a joker from a hand's deadwood helps most: on a run end from
    // which it reaches a deadwood card two ranks beyond, else on the set of
    // the highest cards, else anywhere it lays off.
    std::optional<RummyCardList> GetBestLayoffForJokerDeadwoodCard(const RummyCardList& deadwood,
                                                                   const RummyCard& card,
                                                                   bool connectionsOnly,
                                                                   std::int32_t& stackIdx,
                                                                   int& cardPosition) const;

    // Which deadwood cards could be laid off, as chains, on which meld ends.
    // The deadwood list is changed: its jokers go into a pool, its natural
    // cards are sorted by value, and the jokers no chain used come back at
    // its end. Nothing in the game calls it.
    std::vector<LayoffChain> GetLayoffChains(RummyCardList* deadwood) const;

    std::vector<RummyModelStackMeld> melds;

private:
    // The first meld stack with no card, or -1; nothing logged.
    std::int32_t FirstEmptyStackIdx() const;
};

}  // namespace Rummy::Model
