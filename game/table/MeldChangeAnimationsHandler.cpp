/*
 * Keeps the size and the meld bars of the hand's cards in step with its melds after a change.
 * HandleNewCard asks RummyUtil which cards joined or left a meld, sends each group to TweenScales
 * in the opposite direction, and then sets the bars again. The two scales come from UpdateScales
 * once it has been called, and until then from the playfield's layout.
 */
#include "game/table/MeldChangeAnimationsHandler.h"

#include <memory>

#include "game/base/KVTCard.h"
#include "game/controller/RummyGameLogic.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/model/rummy/RummyUtilHandOrder.h"
#include "game/table/RummyPlayfield.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Table {

using KVT::Common::KVTCard;

void MeldChangeAnimationsHandler::UpdateScales(float normal, float small) {
    normalScale = normal;
    smallScale = small;
    // Negative when melded cards are the smaller ones: scales of 1.0 and 0.8 give -0.2.
    scaleDownDelta = small - normal;
    hasScales = true;
}

void MeldChangeAnimationsHandler::TweenScales(const Model::RummyCardList& cards, float from,
                                              float to, float duration) {
    // The tween outlives this call, so it shares a list of handles and skips a card that is gone
    // by the time a step runs.
    auto handles = std::make_shared<std::vector<Engine::Handle<KVTCard>>>();
    for (const Model::RummyCard& c : cards)
        if (KVTCard* card = playfield.GetCardObject(c)) handles->emplace_back(card);
    if (handles->empty()) return;
    auto set = [handles](float scale) {
        for (const auto& h : *handles)
            if (KVTCard* card = h.Get()) card->UpdateNormalScale(scale);
    };
    // Going from 1.0 to 0.8, a factor of 0.5 sets 0.9. The completion sets the target itself, so
    // the cards end on the exact scale.
    KVT::UI::KVTGenericTweener::WithAction(
        [set, from, to](float factor) { set(from + (to - from) * factor); }, duration, 0.0f,
        KVT::UI::KVTTweenerBase::TweenEasing::Linear, [set, to] { set(to); })
        ->Start();
}

void MeldChangeAnimationsHandler::HandleNewCard(const Model::RummyModelStackHand* currentHand,
                                                const std::optional<Model::RummyCard>& changedCard,
                                                bool didAddCard,
                                                const Model::RummyCardList* previousOrderedHand) {
    if (currentHand == nullptr) return;
    // hasScales stays false on this path, so the layout is asked again at the next change and a
    // new layout is picked up. The melded scale is a product: a card scale of 0.9 and a melds
    // scale of 0.8 give 0.72.
    if (!hasScales) {
        float cardScale = 1.0f, meldsScale = 1.0f;
        if (!playfield.GetHumanMeldCardScales(cardScale, meldsScale)) return;
        normalScale = cardScale;
        smallScale = cardScale * meldsScale;
        scaleDownDelta = smallScale - normalScale;
    }
    std::optional<Model::RummyCardList> left, joined;
    std::optional<Model::RummyUtil::MeldArrangement> oldMelds;
    Model::RummyUtil::GetCardsThatChangedMeldStatus(currentHand, changedCard, didAddCard, left,
                                                    joined, oldMelds, previousOrderedHand);
    const Controller::RummyGameLogic* logic = playfield.gameLogic();
    const float duration = logic ? logic->gameplayTimingParameters.cardScaleTweenDuration : 0.0f;
    if (joined) TweenScales(*joined, normalScale, smallScale, duration);
    if (left) {
        TweenScales(*left, smallScale, normalScale, duration);
        for (const Model::RummyCard& c : *left)
            playfield.ClearMeldBarOnCard(playfield.GetCardObject(c), true);
    }
    // Bars are set on all melded cards, not just the changed ones, because a bar depends on the
    // meld's index in the list, and that can shift when another meld appears or goes. It runs
    // after the clearing above, so a card that is still melded ends with its bar.
    if (const auto& melds = currentHand->melds()) {
        for (std::size_t m = 0; m < melds->size(); ++m)
            for (const Model::RummyCard& c : (*melds)[m])
                playfield.SetMeldBarOnCardForMeldIndex(playfield.GetCardObject(c),
                                                       static_cast<int>(m), true);
    }
}

}  // namespace Rummy::Table
