// The person's hand order and the card presentation the controller keeps:
// sorting by the suit or rank setting, the four-colour suit colours, and the
// callbacks held back while a blocking view covers the table.
#include <algorithm>

#include "foundations/util/KVTTextFormat.h"
#include "game/base/data/KVTCardVocabulary.h"
#include "game/base/services/KVTResourceDefinitions.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyMeldChangeAnimations.h"
#include "game/controller/table/RummyResultsPresenter.h"
#include "game/model/meldsearch/RummyMeldFinder.h"
#include "game/model/rummy/RummyIModelHandView.h"
#include "game/model/rummy/RummyModelRound.h"
#include "game/model/rummy/RummyModelStackHand.h"
#include "game/model/rummy/RummyUtilHandOrder.h"
#include "online/TBXIOnlineGameManager.h"

namespace Rummy::Controller {

namespace {

int DeadwoodCount(const Model::RummyModelStackHand& hand) {
    return hand.deadwood() ? static_cast<int>(hand.deadwood()->size()) : 0;
}

// The melds' cards, meld after meld, at the hand's meld end: before the
// deadwood when the hand sorts its melds to the left (right-hand mode),
// after it otherwise, as the hand's own sort places them.
Model::RummyCardList HandedMeldOrder(const Model::RummyUtil::MeldArrangement& melds,
                                     const Model::RummyCardList& deadwood,
                                     const RummyIHandCardStack& view) {
    const bool meldsToLeft = view.ShouldSortMeldsToLeft();
    Model::RummyCardList order;
    if (!meldsToLeft) order.AddRange(deadwood);
    for (const Model::RummyCardList& meld : melds) order.AddRange(meld);
    if (meldsToLeft) order.AddRange(deadwood);
    return order;
}

}  // namespace

int RummyGameLogic::SortHandBasedOnCurrentSuitSetting(bool animate, bool playAudio,
                                                      bool duringDeal) {
    Model::RummyModelRound* round = model_->currentRound();
    RummyPlayer* human = GetHumanPlayer();
    if (round == nullptr || round->hands.empty() || playfield_ == nullptr ||
        playfield_->handStacks().empty() || human == nullptr || human->hand == nullptr)
        return 0;
    if (RummyGameLogicState* s = logicState()) s->hasMovedAroundCardsPostSortThisRound = false;
    // The deal's sort leaves the hand model's arranged order as dealt, so a
    // deal replayed on resume comes to the same state as the one saved.
    holdHumanHandModelOrder_ = duringDeal;
    RummyIHandCardStack& view = *human->hand;
    const Model::RummyModelStackHand& hand =
        round->hands[static_cast<std::size_t>(GetAppUserIndex())];
    int moved = 0;
    if (score_ && score_->DoesAutoMakeMelds()) {
        Model::RummyCardList deadwood;
        const Model::RummyUtil::MeldArrangement melds =
            Model::RummyUtil::IdentifyMaxValueMelds(hand.allCards, deadwood, false, false);
        if (melds.empty()) {
            moved = view.SortHand(false, false, true, false);
        } else {
            const int deadwoodBefore = DeadwoodCount(hand);
            GiveHumanHandOrder(HandedMeldOrder(melds, deadwood, view));
            // Cards that fell out of a meld count as moved too.
            moved = view.SortHand(false, false, true, true) +
                    std::max(0, DeadwoodCount(hand) - deadwoodBefore);
        }
    } else {
        moved = view.SortHand(false, false, true, true);
    }
    CommitHumanHandOrderToModel();
    view.UpdateHandOrder(false, true);
    AttemptToOrganizeHumanHandMelds(true);
    CommitHumanHandOrderToModel();
    view.UpdateHandOrder(false, true);
    if (!duringDeal) {
        if (animate) {
            if (auto* modelView = dynamic_cast<Model::RummyIModelHandView*>(&view)) {
                modelView->AnimateHandCompacting();
            } else {
                playfield_->PositionAllCards();
            }
            view.UpdateMeldBars(false);
            view.UpdateMeldBars(true);
        } else {
            AnimateAllHandsScrunching(false);
        }
        if (playAudio) PlayDeadwoodSortMethodChangedSound(userSettings().isSortingBySuit, moved);
    }
    holdHumanHandModelOrder_ = false;
    if (hud_) hud_->SetSortButtonText(userSettings().isSortingBySuit);
    return moved;
}

bool RummyGameLogic::AttemptToOrganizeHumanHandMelds(bool preventVisualUpdates) {
    Model::RummyModelRound* round = model_->currentRound();
    RummyPlayer* human = GetHumanPlayer();
    if (round == nullptr || round->hands.empty() || human == nullptr || human->hand == nullptr ||
        isUndoRunning)
        return false;
    Model::RummyModelStackHand& hand = round->hands[static_cast<std::size_t>(GetAppUserIndex())];
    const bool manual = hand.sortingOverrideEnabled();
    if (manual && !(score_ && score_->DoesAutoMakeMelds())) return false;
    if (dynamic_cast<Model::RummyIModelHandView*>(human->hand) == nullptr) return false;
    hand.RecalculateMelds(true);
    const Model::RummyUtil::MeldArrangement noMelds;
    const Model::RummyCardList noDeadwood;
    GiveHumanHandOrder(HandedMeldOrder(hand.melds() ? *hand.melds() : noMelds,
                                       hand.deadwood() ? *hand.deadwood() : noDeadwood,
                                       *human->hand));
    human->hand->UpdateHandOrder(false, preventVisualUpdates);
    // An automatically sorted hand takes every card at its sorted place: the
    // melds at the handed end, the deadwood in the suit or rank order.
    if (!manual) human->hand->SortHand(false, false, false, false);
    return true;
}

void RummyGameLogic::CommitHumanHandOrderToModel() {
    Model::RummyModelRound* round = model_->currentRound();
    RummyPlayer* human = GetHumanPlayer();
    if (round == nullptr || round->hands.empty() || human == nullptr || human->hand == nullptr)
        return;
    Model::RummyModelStackHand& hand = round->hands[static_cast<std::size_t>(GetAppUserIndex())];
    if (!hand.sortingOverrideEnabled() || holdHumanHandModelOrder_) return;
    const Model::RummyCardList shown = human->hand->GetAllRummyCards();
    // The model refuses an order that is not exactly its cards and keeps its own.
    if (!shown.empty()) hand.UpdateOrderOfCardsInHand(shown);
}

void RummyGameLogic::GiveHumanHandOrder(const Model::RummyCardList& order) {
    Model::RummyModelRound* round = model_->currentRound();
    RummyPlayer* human = GetHumanPlayer();
    if (round == nullptr || round->hands.empty() || human == nullptr || human->hand == nullptr)
        return;
    // The model's arranged order follows what the table shows: without a
    // hand that shows an order, both stay as they are.
    auto* modelView = dynamic_cast<Model::RummyIModelHandView*>(human->hand);
    if (modelView == nullptr) return;
    Model::RummyModelStackHand& hand = round->hands[static_cast<std::size_t>(GetAppUserIndex())];
    // The arranged hand model first, so that the table's look at the model's
    // order finds the new one.
    if (hand.sortingOverrideEnabled() && !holdHumanHandModelOrder_)
        hand.UpdateOrderOfCardsInHand(order);
    Model::RummyUtil::UpdateHandWithGivenOrder(*modelView, order, true);
}

void RummyGameLogic::AnimateAllHandsScrunching(bool animated) {
    if (playfield_ == nullptr) return;
    bool compacted = false;
    for (RummyIHandCardStack* stack : playfield_->handStacks()) {
        if (stack == nullptr) continue;
        auto* modelView = dynamic_cast<Model::RummyIModelHandView*>(stack);
        if (animated && modelView) {
            modelView->AnimateHandCompacting();
            compacted = true;
        } else {
            stack->UpdateMeldBars(animated);
        }
    }
    if (!compacted) playfield_->PositionAllCards();
}

std::string_view RummyGameLogic::GetCardSuitFourColorDeckColor(KVT::Common::KVTCard::Suit suit) {
    switch (suit) {
        case KVT::Common::KVTCard::Suit::Diamonds:
            return "#0056F7";
        case KVT::Common::KVTCard::Suit::Clubs:
            return "#226E07";
        case KVT::Common::KVTCard::Suit::Hearts:
            return "#E00001";
        default:
            return "#323232";
    }
}

std::string RummyGameLogic::FormatSuitToLabel(KVT::Common::KVTCard::Suit suit,
                                              bool useOutline) const {
    if (!useOutline) return FormatSuitToLabel(suit);
    const auto* face = CurrentCardFace();
    return KVT::Common::Format(
        "<sprite=\"{0}\" name=\"{1}\">",
        face && face->is4ColorCardFace ? "FontSuits4Color" : "FontSuits2Color",
        KVT::Card::GetCardSuitTMPSpriteName(suit));
}

std::string RummyGameLogic::FormatSuitToLabel(KVT::Common::KVTCard::Suit suit) const {
    const auto* face = CurrentCardFace();
    if (face == nullptr || !face->is4ColorCardFace) return KVT::Card::FormatSuitToTMPLabel(suit);
    return KVT::Common::Format("<sprite name=\"{0}\" color={1}>",
                               KVT::Card::GetCardSuitTMPSpriteName(suit),
                               GetCardSuitFourColorDeckColor(suit));
}

void RummyGameLogic::UpdateTableCardStartingSizes() {
    if (playfield_) playfield_->UpdateTableCardStartingSizes();
}

void RummyGameLogic::UpdateHumanMeldCardStartingSizes() {
    RummyPlayer* human = GetHumanPlayer();
    if (playfield_ == nullptr || playfield_->handStacks().empty() || human == nullptr ||
        human->hand == nullptr || human->hand->handModel() == nullptr)
        return;
    playfield_->UpdateHumanMeldCardStartingSizes();
    float cardScale = 1.0f, meldsCardScale = 1.0f;
    if (meldChangeAnimationsHandler &&
        playfield_->GetHumanMeldCardScales(cardScale, meldsCardScale))
        meldChangeAnimationsHandler->UpdateScales(cardScale, cardScale * meldsCardScale);
}

void RummyGameLogic::HandleScreenSizeChanged() {
    // A layout change ends the round's scoring presentation, as a tap does.
    if (isRunningRummyScoringFlow) CancelWinningAnimations();
    TBXGameLogic::HandleScreenSizeChanged();
    if (hud_) hud_->CancelAllCurrentAnimations(false);
    UpdateHumanMeldCardStartingSizes();
    UpdateTableCardStartingSizes();
}

void RummyGameLogic::AttemptViewBlockableCallback(std::function<void()> callback) {
    if (!callback) return;
    // An online game cannot wait for the person's views.
    if (TBX::Online::TBXIOnlineGameManager::IsPlayingAnOnlineGame() || results_ == nullptr ||
        !results_->IsNonDismissingViewDisplayed()) {
        callback();
        return;
    }
    viewBlockedCallback.push_back(std::move(callback));
}

void RummyGameLogic::OnBlockingViewDismissed() {
    auto waiting = std::move(viewBlockedCallback);
    viewBlockedCallback.clear();
    for (auto& callback : waiting) callback();
}

}  // namespace Rummy::Controller
