/*
 * Draws by a random number and discards a random card from the first of three lists that is not
 * empty. The lists widen step by step from loose cards to the whole hand to whatever is marked
 * playable. Table plays are not random, as they come from the shared placing code.
 */
#include "game/bots/simple/RummyBotRandom.h"

#include "game/bots/simple/RummyBotSimplePlacing.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

// The pile is not looked at, so the answer can be true while it is empty; the bot base then draws
// from the stock.
bool RummyBotRandom::DecideWhetherToDrawTheDiscard(Model::RummyModelGame& /*model*/) {
    return Model::RummyUtil::GetNextRandom(0, 2) == 0;
}

std::optional<RummyCardList> RummyBotRandom::DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                                       int& stackIdx,
                                                                       int& cardPosition) {
    return RummyBotSimplePlacing::DecideWhetherToPlaceAMeld(model, stackIdx, cardPosition);
}

std::optional<RummyCard> RummyBotRandom::DecideWhichCardToDiscard(Model::RummyModelGame& model) {
    Model::RummyModelRound* round = model.currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr || hand->allCards.empty()) return std::nullopt;
    // Only cards the round lets go: not the discard taken this turn, not a
    // joker taken from the table this turn.
    auto discardable = [&](const RummyCardList& from) {
        RummyCardList cards;
        for (const RummyCard& card : from) {
            if (hand->playableCards.Contains(card) && !round->IsCardAStolenJoker(card))
                cards.push_back(card);
        }
        return cards;
    };
    RummyCardList choice = discardable(RummyBotSimplePlacing::Leftover(hand->allCards));
    // A fully melded hand has no leftover, so cards that belong to melds become candidates too.
    if (choice.empty()) choice = discardable(hand->allCards);
    // This list skips the check for a joker taken from the table, and is reached only when no card
    // of the hand passes both checks.
    if (choice.empty()) choice = hand->playableCards;
    if (choice.empty()) return std::nullopt;
    return Model::RummyUtil::GetRandomItem(choice);
}

}  // namespace Rummy::Bots
