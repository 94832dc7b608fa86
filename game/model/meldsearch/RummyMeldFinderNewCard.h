#pragma once
// What one card would do for a hand: given the hand's melds and deadwood (as
// the meld finder found them) and a new card, the best meld the card would
// create or extend; and the small run tests that search rests on (whether a
// card extends a run at either end, bridging with free jokers; whether it can
// take a joker's place; at which hand positions it extends a meld). The melds
// and deadwood given are never changed.
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model::RummyUtil {

// The best new or extended meld with the card: candidates from the deadwood,
// from the existing melds, a joker swap and a new arrangement, then the
// simple extension when it does better.
std::optional<RummyCardList> IdentifyNewOrExtendedMeldWithNewCard(const MeldArrangement& melds,
                                                                  const RummyCardList& deadwood,
                                                                  const RummyCard& newCard);
// Whether IdentifyNewOrExtendedMeldWithNewCard gives a meld, without
// choosing among the candidates: it stops at the first one.
bool DoesNewCardMakeOrExtendAMeld(const MeldArrangement& melds, const RummyCardList& deadwood,
                                  const RummyCard& newCard);
// How a candidate meld leaves the hand: melded cards when it replaces the
// first meld it overlaps (or joins the melds), and the natural value of the
// deadwood without its cards. No candidate gives the lowest count and the
// highest value.
void GenerateComparisonDataFromMeldAndDeadwood(const std::optional<RummyCardList>& meld,
                                               const MeldArrangement& melds,
                                               const RummyCardList& deadwood,
                                               std::int32_t& totalMeldedCards,
                                               std::int32_t& deadwoodValue);

std::optional<RummyCardList> FindBestSetFromDeadwoodUsingCard(const RummyCardList& deadwood,
                                                              const RummyCard& newCard);
std::optional<RummyCardList> FindBestSequenceFromDeadwoodUsingCard(const RummyCardList& deadwood,
                                                                   const RummyCard& newCard);
std::optional<RummyCardList> FindBestSetFromExistingMeldsUsingCard(const MeldArrangement& melds,
                                                                   const RummyCard& newCard);
std::optional<RummyCardList> FindBestSequenceFromExistingMeldsUsingCard(
    const MeldArrangement& melds, const RummyCardList& deadwood, const RummyCard& newCard);
// The deadwood is not used.
std::optional<RummyCardList> FindJokeSwapMeld(const MeldArrangement& melds,
                                              const RummyCardList& deadwood,
                                              const RummyCard& newCard);
// The meld holding the card in the best arrangement of all the hand's cards
// and the card, when that arrangement melds more cards in more melds.
std::optional<RummyCardList> FindNewMeldFromAddingNewCard(const MeldArrangement& melds,
                                                          const RummyCardList& deadwood,
                                                          const RummyCard& newCard);
std::optional<RummyCardList> IdentifySimpleMeldExtensionOrAddition(const MeldArrangement& melds,
                                                                   const RummyCardList& deadwood,
                                                                   const RummyCard& newCard);

// The positions of a hand (whose meld cards start at firstMeldCardIndex) at
// which the card would extend the meld, in the order found, each once;
// indexOfCardToMove is the hand index of the card being moved, or -1.
std::vector<std::int32_t> GetValidMeldExtendingIndexesForCard(int firstMeldCardIndex,
                                                              const RummyCardList& meld,
                                                              const RummyCard& card,
                                                              int indexOfCardToMove);

// Grows a run with the new card, spare cards and jokers, in place.
RummyCardList& FindBiggestSequenceWithMeldAndNewCards(RummyCardList& meld, const RummyCard& newCard,
                                                      RummyCardList& deadwood,
                                                      RummyCardList& jokers);
// Moves the first available card that fits in front of the run, or else
// after it, into the run.
bool FindACardToAddToMeld(RummyCardList& meld, RummyCardList& availableCards);

// Whether the card extends the run before its first or after its last card;
// with free jokers the card may stand that many ranks further, and
// jokersNeeded tells how many jokers would bridge the gap.
bool CanCardBeforeExtendRun(const RummyCard& card, const RummyCardList& run);
bool CanCardAfterExtendRun(const RummyCard& card, const RummyCardList& run);
bool CanCardBeforeExtendRun(const RummyCard& card, const RummyCardList& run, int numFreeJokers,
                            int& jokersNeeded);
bool CanCardAfterExtendRun(const RummyCard& card, const RummyCardList& run, int numFreeJokers,
                           int& jokersNeeded);

bool DoesCardExtendGivenMeld(bool startedMeldIsRun, const RummyCard& card,
                             const RummyCardList& meld);
bool DoesCardExtendGivenCardExcludingIgnoredCards(const RummyCardList& ignoredCards,
                                                  bool startedMeldIsRun, const RummyCard& card,
                                                  const RummyCardList& meld);

// The first joker of the list that the card can replace (the list staying a
// set or a run), with its 1-based position; cardPosition is 0 when none.
std::optional<RummyCard> GetRecommendedJokerSwapForCard(const RummyCard& card,
                                                        const RummyCardList& list,
                                                        int& cardPosition);
// The joker at the 1-based position that the card can replace, if any.
std::optional<RummyCard> CanJokerSwapForCard(const RummyCard& card, const RummyCardList& list,
                                             int position);

}  // namespace Rummy::Model::RummyUtil
