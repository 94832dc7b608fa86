/*
 * Splits the active hand into melds and leftover cards, then offers the first meld or, without
 * one, tries the leftover cards in order. A joker swap is rehearsed on a deep copy, so the search
 * for a play leaves the real round as it was. The target is handed back through the two reference
 * arguments, which are both -1 whenever no play is returned.
 */
#include "game/bots/simple/RummyBotSimplePlacing.h"

#include <memory>

#include "game/bots/rules/RummyBotBase.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyModelConsts.h"
#include "game/model/rummy/RummyModelGame.h"
#include "game/model/rummy/RummyModelInput.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"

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
    // One meld is returned per call, so a hand with two melds needs a further call to put down the
    // second.
    if (!melds.empty()) {
        stackIdx = round->meldTable.GetSuggestedStackIdxForNewMeld();
        cardPosition = 0;
        return melds.front();
    }
    // The restriction concerns plays other than new melds, so it is checked after the meld step;
    // checked earlier, it would stop the very meld a restricted player may still put down.
    if (round->IsPlayerRestrictedFromMakingNonMeldTablePlay(round->GetCurrentTurnPlayerIndex())) {
        return std::nullopt;
    }
    const Model::RummyModelTableMelds& table = round->meldTable;
    for (const Model::RummyCard& card : leftover) {
        int position = 0;
        int stack = table.GetSuggestedStackIdxLocation(Model::RummyCardList{card}, position);
        if (stack == -1) continue;
        int swapPosition = 0;
        // The card replaces a joker only when its suggested position is the joker's own. If the
        // joker is at 3 and the card is meant for 0, it is a plain lay-off, no joker enters the
        // hand and no rehearsal is needed.
        if (table.GetRecommendedJokerSwap(stack, card, swapPosition) && swapPosition == position &&
            !JokerSwapLeavesAPlayForTheJoker(model, *hand, card, stack, position)) {
            // The joker would be stuck in the hand: the card is laid off
            // instead, when it can be.
            if (!table.GetLayoffForDeadwoodCard(card, stack, position)) continue;
        }
        stackIdx = stack;
        cardPosition = position;
        return Model::RummyCardList{card};
    }
    return std::nullopt;
}

// Sends the swap through the copy's normal input handling, so the round itself judges it and moves
// the joker into the hand before a play for it is looked for. A missing copy or round, or a
// refused swap, counts as no play.
bool JokerSwapLeavesAPlayForTheJoker(Model::RummyModelGame& model,
                                     const Model::RummyModelStackHand& hand,
                                     const Model::RummyCard& card, int stackIdx, int position) {
    const std::unique_ptr<Model::RummyModelGame> copy =
        Model::RummyUtil::GetDeepCopyOfModel(&model);
    Model::RummyModelRound* round = copy ? copy->currentRound() : nullptr;
    if (round == nullptr) return false;
    auto swap =
        std::make_shared<Model::RummyModelInput>(Model::RummyCardList{card}, hand.id, stackIdx,
                                                 position, Model::RummyModelConsts::MOVE_DEFAULT);
    if (!round->HandleInput(swap, nullptr)) return false;
    return RummyBotBase::FindStolenJokerPlay(*round).has_value();
}

}  // namespace Rummy::Bots::RummyBotSimplePlacing
