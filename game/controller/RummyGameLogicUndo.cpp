// Undo of the person's table plays: every meld, lay-off and joker swap made
// since the draw of the current turn is taken back by rebuilding the round
// from the deal and the remaining move records, and the cards animate back.
#include <algorithm>

#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/turns/RummyMoveRecords.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "game/model/rummy/RummyModelUndoData.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

namespace {

// Whether the two lists hold the same cards, whatever their order.
bool SameCards(const Model::RummyCardList& a, const Model::RummyCardList& b) {
    return a.size() == b.size() && std::is_permutation(a.begin(), a.end(), b.begin());
}

}  // namespace

bool RummyGameLogic::IsUndoAvailable() const {
    const RummyGameLogicState* s = logicState();
    const Model::RummyModelRound* round = model_->currentRound();
    if (s == nullptr || !s->gameInProgress || !s->roundInProgress || gameState() != State::Normal ||
        s->moveDataStack.empty() || isRunningRummyScoringFlow || gameWonPendingAnim ||
        round == nullptr || round->IsRoundOver() || !round->IsAppUsersTurn())
        return false;
    return !goingOut && !round->GetTableMoves().empty();
}

void RummyGameLogic::UpdateUndoButtonVisibility() {
    if (hud_) hud_->SetUndoButtonVisible(IsUndoAvailableForCurrentState());
}

void RummyGameLogic::PerformUndo() {
    if (isUndoRunning || !IsUndoAvailable()) return;
    isUndoRunning = true;
    UpdateUndoButtonVisibility();
    StopAllExecutionAndAnimations();
    if (hud_) hud_->CancelAllCurrentAnimations(true);
    ClearAllHints();
    if (ui_) ui_->SetToolBarButtonInteraction(RummyIUIManager::ToolbarButton::Undo, false);
    PlaySoundHook("undoSound");
    // A card the person had raised goes down with its action button.
    if (RummyPlayer* human = GetHumanPlayer(); human && human->hand)
        human->hand->LowerRaisedCards();
    if (hud_) hud_->HideCardActionButton();
    HandleUndoReactionEmotes();
    OnDidPerformUndo();
}

void RummyGameLogic::OnDidPerformUndo() {
    ++logicState()->undosUsed;
    if (ui_) {
        ui_->UpdateToolbarUndoButtonInteractionForCurrentGameState();
        ui_->StopPlayButtonGlow();
    }
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::Flurry, "ToolbarUndo", nullptr);
    UndoLastAppUserMove([this] {
        RummyPlayer* human = GetHumanPlayer();
        const Model::RummyModelRound* round = model_->currentRound();
        if (human && human->hand && round && !round->hands.empty() &&
            !round->hands[0].sortingOverrideEnabled())
            human->hand->SortHand(false, false, false, false);
        AnimateAllHandsScrunching(true);
        SetAvatarsHighlightingToSpecificPlayerIndex(0, true);
        isUndoRunning = false;
        // The undone moves leave the saved game within a second, as moves enter it.
        if (auto* gm = KVT::Common::KVTGameManagerBase::instance()) gm->RequestSave();
        TriggerNextAction();
    });
}

void RummyGameLogic::UndoLastAppUserMove(std::function<void()> completion) {
    goingOut = false;
    Model::RummyModelRound* round = model_->currentRound();
    std::optional<Model::RummyModelUndoData> undo;
    if (model_->roundInProgress() && round && round->IsAppUsersTurn())
        undo = round->UndoTableMoves();
    if (!undo || undo->moves.empty() || undo->inputs.empty()) {
        if (completion) completion();
        return;
    }
    RummyGameLogicState& s = *logicState();
    // Where every card stands before the round is rebuilt: they fly back
    // from there.
    const auto places =
        playfield_ ? playfield_->GenerateCurrentPlayfieldCardDataForStacks() : nullptr;
    Model::RummyCardList returned;
    std::vector<KVT::Common::KVTMoveData> undone;
    for (const auto& input : undo->inputs) {
        if (auto records = RummyMoveRecords::ConvertInputToMove(*input, gameplayTime()))
            undone.insert(undone.end(), records->begin(), records->end());
        if (input->fromStackIdx == 0) {
            for (const auto& card : input->Cards()) {
                if (std::find(returned.begin(), returned.end(), card) == returned.end())
                    returned.push_back(card);
            }
        }
    }
    for (std::size_t i = 0; i < undone.size() && !s.moveDataStack.empty(); ++i) {
        const KVT::Common::KVTMoveData popped = s.moveDataStack.back();
        s.moveDataStack.pop_back();
        KVT::Common::KVTMoveData reversal = popped;
        std::swap(reversal.fromStackIdx, reversal.toStackIdx);
        reversal.isUndo = true;
        reversal.gameplayTimestamp = 0.0f;
        s.totalMovesDataStack.push_back(reversal);
    }
    auto gameInput = model_->GetGameInput();
    auto roundInput =
        std::dynamic_pointer_cast<Model::RummyModelRoundInput>(model_->GetRoundInput());
    if (roundInput && roundInput->optionalPlayerOrderedHand)
        roundInput->optionalPlayerOrderedHand = Model::RummyCardList();
    auto rebuilt = std::make_unique<Model::RummyModelGame>();
    rebuilt->LoadGame(gameInput);
    const bool trace = rebuilt->DoesTraceLogs();
    rebuilt->ToggleLogs(false);
    rebuilt->LoadRoundWithInput(roundInput, RummyMoveRecords::ConvertMovesToInput(s.moveDataStack));
    rebuilt->ToggleLogs(trace);
    model_ = std::move(rebuilt);

    AttachPlayersToHands();
    if (playfield_) {
        playfield_->ClearAllStacks();
        SetUpPlayfieldAndPlayers(RUMMY_LAYOUT_ID);
        playfield_->LayoutStacks();
        if (const RummyDeal* deal = currDeal()) playfield_->AddDealCardsToStacks(*deal);
    }
    // The hand lies as it lay before the turn's first table play. Should
    // that order not hold the hand's cards (it was taken in another turn),
    // the cards taken back come first, in the order they were played, then
    // the rest of the hand.
    Model::RummyModelRound* now = model_->currentRound();
    if (now && !now->hands.empty()) {
        Model::RummyModelStackHand& hand = now->hands[0];
        const auto& held = hand.allCards;
        if (SameCards(handBeforeTablePlays, held)) {
            returned = handBeforeTablePlays;
        } else {
            returned.erase(std::remove_if(returned.begin(), returned.end(),
                                          [&held](const Model::RummyCard& c) {
                                              return std::find(held.begin(), held.end(), c) ==
                                                     held.end();
                                          }),
                           returned.end());
            for (const auto& card : held) {
                if (std::find(returned.begin(), returned.end(), card) == returned.end())
                    returned.push_back(card);
            }
        }
        RefreshAutomaticOrManualSorting();
        hand.UpdateOrderOfCardsInHand(returned);
        if (RummyPlayer* human = GetHumanPlayer(); human && human->hand) {
            human->hand->SortHand(true, false, false, false);
            human->hand->UpdateHandOrder(false, true);
        }
        hand.RecalculateMelds(false);
    }
    // The hand holds its cards again: no last-card sparkle.
    if (ui_) ui_->StopLastCardInHandVFXIfPossible();
    // Once the cards are back, the hand settles in its order with its melds'
    // bars, its card buttons and a go-out offer worked out afresh.
    auto landed = [this, completion = std::move(completion)] {
        RummyPlayer* human = GetHumanPlayer();
        if (human && human->hand) human->hand->UpdateHandOrder(false, true);
        if (Model::RummyModelRound* r = model_->currentRound(); r && !r->hands.empty())
            r->hands[0].RecalculateMelds(false);
        AnimateAllHandsScrunching(false);
        if (playfield_) playfield_->RefreshQuickActionButtons();
        if (hud_) hud_->UpdateGoOutButtonStatus(true);
        if (completion) completion();
    };
    if (playfield_) {
        playfield_->PositionAllCards();
        // A joker taken back from a swap shows its own face again.
        UpdateAllCardFaceImagesInDeck();
        // Every hand spreads again once the cards are back.
        RummyPlayedCardsMoveStyle style;
        style.updateAppUserHandScrunching = true;
        playfield_->MoveAllStacksFromPlaces(
            places.get(), gameplayTimingParameters.undoTweenDuration, style, std::move(landed));
    } else {
        landed();
    }
}

}  // namespace Rummy::Controller
