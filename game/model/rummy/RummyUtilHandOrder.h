#pragma once
// Help for a hand the player arranged by hand: whether to offer re-sorting it
// into its best melds, the re-sort itself, and which cards left or joined a
// meld through one change (for the meld bars of the table).
#include <optional>

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyCardList.h"

namespace Rummy::Model {
class RummyIModelHandView;
class RummyModelPlayer;
class RummyModelStackHand;
}  // namespace Rummy::Model

namespace Rummy::Model::RummyUtil {

// True when the hand has a sorting override, its arrangement shows no meld,
// and its cards hold melds (free order, jokers allowed); then the melds and
// the deadwood. Otherwise the melds are empty and the deadwood none.
bool ShouldHintSortHand(const RummyModelPlayer& player, MeldArrangement& optimalHandMelds,
                        std::optional<RummyCardList>& optimalHandDeadwood);
// The same; the order is the melds' cards, meld after meld, then the
// deadwood.
bool ShouldHintSortHand(const RummyModelPlayer& player,
                        std::optional<RummyCardList>& optimalOrderedHand);
// Re-sorts the player's hand view into that order when the hint applies.
bool TrySortManuallySortedHandIntoOptimalArrangement(const RummyModelPlayer& player,
                                                     RummyIModelHandView& handView);
// Refills the hand view with the table cards of the order, runs its
// hand-order update and, unless prevented, its compacting animation.
void UpdateHandWithGivenOrder(RummyIModelHandView& handView, const RummyCardList& order,
                              bool preventVisualUpdates);

// Which cards of the hand left a meld (leftMeldCards) and joined one
// (joinedMeldCards) through one change: changedCard added to or removed from
// the hand, or the hand rearranged from previousOrderedHand. oldMelds are
// the melds before the change. Outputs are none without a hand, without a
// change, or (the two card lists) while the hand has no deadwood yet.
void GetCardsThatChangedMeldStatus(const RummyModelStackHand* hand,
                                   const std::optional<RummyCard>& changedCard, bool didAddCard,
                                   std::optional<RummyCardList>& leftMeldCards,
                                   std::optional<RummyCardList>& joinedMeldCards,
                                   std::optional<MeldArrangement>& oldMelds,
                                   const RummyCardList* previousOrderedHand);

}  // namespace Rummy::Model::RummyUtil
