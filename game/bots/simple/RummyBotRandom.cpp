#include "game/bots/simple/RummyBotRandom.h"

#include "game/bots/simple/RummyBotSimplePlacing.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilRandom.h"

namespace Rummy::Bots {

using Model::RummyCard;
using Model::RummyCardList;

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
    RummyCardList leftover = RummyBotSimplePlacing::Leftover(hand->allCards);
    if (leftover.empty()) leftover = hand->allCards;
    return Model::RummyUtil::GetRandomItem(leftover);
}

}  // namespace Rummy::Bots
