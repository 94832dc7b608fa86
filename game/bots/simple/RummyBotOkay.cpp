/*
 * Works out each decision afresh from the round's active hand and keeps no state between calls.
 * The draw decision sets the hand's own deadwood figure against a simulated hand, and the discard
 * decision reads the hand's deadwood list, so both rely on the hand's melds having been calculated
 * for its present cards.
 */
#include "game/bots/simple/RummyBotOkay.h"

#include <algorithm>

#include "game/bots/simple/RummyBotSimplePlacing.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

bool RummyBotOkay::DecideWhetherToDrawTheDiscard(Model::RummyModelGame& model) {
    Model::RummyModelRound* round = model.currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    const std::optional<RummyCard> top = round ? round->discardStack.GetTopCard() : std::nullopt;
    if (hand == nullptr || !top) return false;
    RummyCardList withDiscard = hand->allCards;
    withDiscard.push_back(*top);
    RummyCardList after = RummyBotSimplePlacing::Leftover(withDiscard);
    // The most valuable loose card stands for the discard that follows the draw. With deadwood of
    // 9 and 3 (12), an unmeldable top card worth 5 gives 17 less 9, which is 8, so it is taken;
    // one worth 9 gives 21 less 9, again 12, and is refused.
    if (auto highest = after.GetHighestValueCard()) {
        after.erase(std::find(after.begin(), after.end(), *highest));
    }
    return hand->deadwoodValueIgnoreJokers() - after.TotalScoreValueIgnoreJokers() > 0;
}

std::optional<RummyCardList> RummyBotOkay::DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                                     int& stackIdx,
                                                                     int& cardPosition) {
    return RummyBotSimplePlacing::DecideWhetherToPlaceAMeld(model, stackIdx, cardPosition);
}

std::optional<RummyCard> RummyBotOkay::DecideWhichCardToDiscard(Model::RummyModelGame& model) {
    Model::RummyModelRound* round = model.currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr) return std::nullopt;
    RummyCardList loosePlayable;
    // The deadwood may be unset; the loose list then stays empty and the choice falls to the
    // playable cards as a whole.
    if (hand->deadwood()) {
        for (const RummyCard& card : *hand->deadwood()) {
            if (hand->playableCards.Contains(card)) loosePlayable.push_back(card);
        }
    }
    // Loose cards go first so that melds stay whole. A melded card is given up only when no loose
    // card is playable.
    if (auto card = loosePlayable.GetHighestValueCard()) return card;
    return hand->playableCards.GetHighestValueCard();
}

}  // namespace Rummy::Bots
