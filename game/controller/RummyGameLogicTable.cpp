// The table's single-card services: a card moved between two stacks without
// animation, one card's flight with the turn loop's completion, the card
// face of one card or of the whole deck, and a walk over the table's stacks.
#include <exception>
#include <memory>

#include "foundations/logging/KVTLogger.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/KVTDeck.h"
#include "game/base/services/KVTCardLoader.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/services/KVTIUIManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyIPlayfield.h"

namespace Rummy::Controller {

using KVT::Common::KVTCard;
using KVT::Common::KVTCardStack;
using KVT::Common::KVTLogger;

void RummyGameLogic::AddCardMoveToStack(KVTCard* card, KVTCardStack* from, KVTCardStack* to) {
    if (card == nullptr || to == nullptr) return;
    // The view and the model disagree only through a fault elsewhere: the
    // card leaves only a stack that holds it and always reaches the target,
    // whose own adding keeps a meld in the model's order and puts a hand's
    // new card in its place.
    if (from && from->GetCardIndex(*card) >= 0) from->RemoveAlways(card, false);
    to->AddAlways(card, false);
}

void RummyGameLogic::HandleCardMove(KVTCard* card, KVTCardStack* from, KVTCardStack* to,
                                    std::function<void()> completion, float moveTime, int index) {
    if (card == nullptr || from == nullptr || to == nullptr) return;
    if (index < 0) index = from->GetCardIndex(*card);
    auto finish = [this, completion = std::move(completion)]() mutable {
        AttemptViewBlockableCallback([this, completion = std::move(completion)] {
            AnimateAllHandsScrunching(true);
            const RummyGameLogicState* s = logicState();
            // A round that ended or was cleared during the flight stops here.
            if (!(s && s->roundInProgress && model_->currentRound()) || !completion) return;
            // The animations go on whatever the rest of the turn does.
            try {
                completion();
            } catch (const std::exception& e) {
                KVTLogger::LogException(e);
            }
        });
    };
    if (playfield_) {
        playfield_->MoveCardBetweenStacks(index, *from, *to, *card, false, moveTime,
                                          std::move(finish));
    } else {
        AddCardMoveToStack(card, from, to);
        finish();
    }
    // A card leaving a hand that is now empty lands without the move sound.
    const RummyPlayer* active = GetActivePlayer();
    const Model::RummyModelStackHand* activeHand = active ? active->handModel() : nullptr;
    const bool handEmptied =
        from->type == KVTCardStack::StackType::HAND && activeHand && activeHand->allCards.empty();
    if (!handEmptied) PlayCardMoveSound();
    if (ui_) ui_->UpdateToolbarUndoButtonInteractionForCurrentGameState();
    if (auto* gm = KVT::Common::KVTGameManagerBase::instance())
        gm->ResetFrameRateLimiterTimer(FRAME_LIMIT_CARD_PARTICLE_TIME);
}

void RummyGameLogic::ShakeCard(KVTCard& card, bool playSound) {
    goingOut = false;
    if (hud_) hud_->UpdateGoOutButtonStatus(true);
    TBXGameLogic::ShakeCard(card, playSound);
    const KVTCardStack* stack = card.myStack.Get();
    if (hud_ && stack && stack->type == KVTCardStack::StackType::STOCK) {
        auto* ui = KVT::UI::KVTIUIManager::instance();
        // Without a UI manager to ask, the phone's distance.
        const bool tablet = ui && ui->isTablet();
        const float distance =
            (tablet ? DRAWCOUNTER_SHAKE_DISTANCE_TABLET : DRAWCOUNTER_SHAKE_DISTANCE_PHONE) *
            card.GetTransform().LocalScale().x;
        hud_->ShakeDrawCounter(DRAWCOUNTER_NUMBER_OF_TIMES_TO_SHAKE, distance,
                               DRAWCOUNTER_SHAKE_DURATION);
    }
    // The refused card does not stay raised, nor its buttons offered.
    if (RummyPlayer* active = GetActivePlayer(); active && active->hand)
        active->hand->LowerRaisedCards();
    if (playfield_) playfield_->RefreshQuickActionButtons();
}

bool RummyGameLogic::IsLastCardFlight(const RummyPlayer* player) const {
    if (player == nullptr || !player->IsHumanPlayer()) return false;
    const Model::RummyModelStackHand* hand = HumanHandModel();
    // Without an input to ask, the move counts as a drag.
    return hand && hand->allCards.empty() && wasAttemptedMoveADragMovement &&
           !wasAttemptedMoveADragMovement();
}

RummyPlayedCardsMoveStyle RummyGameLogic::PlayedCardsMoveStyle(const RummyPlayer* player,
                                                               const Model::RummyCardList& cards,
                                                               bool withPerCardDelay,
                                                               float& duration) const {
    RummyPlayedCardsMoveStyle style;
    for (const Model::RummyCard& card : cards) style.playedCards.push_back(card);
    const bool byPerson = player && player->IsControlledByAppUser();
    if (withPerCardDelay) style.perCardDelay = GetCardAdditionalDelayMoveTime(byPerson);
    if (IsLastCardFlight(player)) {
        const RummyGameplayTimingParameters& t = gameplayTimingParameters;
        duration = t.userLastCardMoveTime;
        style.rotationCurve = t.userLastCardRotationCurve;
        style.scaleCurve = t.userLastCardScaleCurve;
        style.travelCurve = t.userLastCardTravelCurve;
        style.positionAnimation = t.userLastCardPositionAnimation;
        style.scaleAnimation = t.userLastCardScaleAnimation;
        style.aboveUI = true;
    }
    return style;
}

void RummyGameLogic::UpdateCardFaceForCard(KVTCard& card) {
    try {
        auto* gm = KVT::Common::KVTGameManagerBase::instance();
        KVT::Common::KVTCardLoader* loader = gm ? gm->cardLoader : nullptr;
        if (loader == nullptr) return;
        loader->SetCardImage(card, KVT::Card::KVTCardSide::Front, currentCardFace.get(), -1.0f,
                             1.0f);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
    }
}

void RummyGameLogic::UpdateAllCardFaceImagesInDeck() {
    KVT::Common::KVTDeck* deck = playfield_ ? playfield_->deck() : nullptr;
    if (deck == nullptr || currentCardFace == nullptr) return;
    deck->ChangeCardFace(currentCardFace.get(), -1.0f, 1.0f);
}

void RummyGameLogic::ForEachRummyStack(const std::function<void(KVTCardStack&)>& action) const {
    if (!action || playfield_ == nullptr || !playfield_->hasStacks()) return;
    for (const auto& handle : playfield_->allStacks())
        if (KVTCardStack* stack = handle.Get()) action(*stack);
}

}  // namespace Rummy::Controller
