#include "game/bots/simple/RummyBotSimplePlacing.h"

#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelRound.h"

namespace Rummy::Bots::RummyBotSimplePlacing {

Model::RummyCardList Leftover(const Model::RummyCardList& cards) {
    Model::RummyCardList leftover;
    Model::RummyUtil::IdentifyMaxValueMelds(cards, leftover, false, false);
    return leftover;
}

std::optional<Model::RummyCardList> DecideWhetherToPlaceAMeld(Model::RummyModelGame& model,
                                                              int& stackIdx, int& cardPosition) {
    stackIdx = -1;
    cardPosition = -1;
    Model::RummyModelRound* round = model.currentRound();
    const Model::RummyModelStackHand* hand = round ? round->GetActiveHand() : nullptr;
    if (hand == nullptr) return std::nullopt;
    Model::RummyCardList leftover;
    const auto melds =
        Model::RummyUtil::IdentifyMaxValueMelds(hand->allCards, leftover, false, false);
    if (!melds.empty()) {
        stackIdx = round->meldTable.GetSuggestedStackIdxForNewMeld();
        cardPosition = 0;
        return melds.front();
    }
    if (round->IsPlayerRestrictedFromMakingNonMeldTablePlay(round->GetCurrentTurnPlayerIndex())) {
        return std::nullopt;
    }
    for (const Model::RummyCard& card : leftover) {
        int position = 0;
        const int stack =
            round->meldTable.GetSuggestedStackIdxLocation(Model::RummyCardList{card}, position);
        if (stack != -1) {
            stackIdx = stack;
            cardPosition = position;
            return Model::RummyCardList{card};
        }
    }
    return std::nullopt;
}

}  // namespace Rummy::Bots::RummyBotSimplePlacing
