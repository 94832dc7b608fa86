// The turn loop: every input enters through SendInput, an accepted one is
// recorded as move records and its action is handed to HandleAction, whose
// handler animates it and then asks the round for the next action. A wait
// for input makes the waiting seat act: the deck search is answered at once
// by the seat's bot, a bot seat plays after its move delay, the person's
// seat waits for a touch.
#include <algorithm>
#include <typeindex>

#include "foundations/logging/KVTLogger.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTCardStack.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyMeldChangeAnimations.h"
#include "game/controller/turns/RummyMoveRecords.h"
#include "game/model/rummy/RummyModelActionChangeTurn.h"
#include "game/model/rummy/RummyModelActionGoOut.h"
#include "game/model/rummy/RummyModelActionMoveDiscard.h"
#include "game/model/rummy/RummyModelActionMoveDraw.h"
#include "game/model/rummy/RummyModelActionMoveJokerSwap.h"
#include "game/model/rummy/RummyModelActionMoveTable.h"
#include "game/model/rummy/RummyModelActionWaitingForInput.h"
#include "game/model/rummy/RummyModelPhaseDeckSearch.h"
#include "game/model/rummy/RummyModelPhaseDraw.h"
#include "game/model/rummy/RummyModelPhasePlay.h"
#include "game/model/turn/TBXIModelActionPlayer.h"
#include "game/model/turn/TBXIModelActionWaitingForInput.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;
using Model::RummyIModelAction;
using Model::RummyModelActionKind;
using Model::RummyModelInput;

namespace {
constexpr int kDrawStack = Model::RummyModelConsts::STACK_TYPE_DRAW;
constexpr int kDiscardStack = Model::RummyModelConsts::STACK_TYPE_DISCARD;
}  // namespace

// --- Inputs --------------------------------------------------------------------------

void RummyGameLogic::SendInput(std::shared_ptr<RummyModelInput> input, int seat) {
    TBX::Online::TBXIOnlineAppAttachment* online = OnlineAttachment();
    if (online == nullptr) {
        HandleReceivedInput(std::move(input), seat);
        return;
    }
    // Online, the server applies the move and sends the table its action.
    Model::RummyModelRound* round = model_->currentRound();
    if (!input || round == nullptr) return;
    if (round->CheckInputValidity(input.get())) {
        online->SendInputToOnline(*input);
        return;
    }
    if (!input->IsValid() || round->GetWaitingForInputPlayerIndex() != GetAppUserIndex()) return;
    ShakeRefusedInputCards(*input);
}

void RummyGameLogic::ShakeRefusedInputCards(const RummyModelInput& input) {
    // A refused move of the person's: its cards shake, with the sound once.
    bool first = true;
    for (const Model::RummyCard& card : input.Cards()) {
        auto* tableCard =
            dynamic_cast<KVT::Common::KVTCard*>(Model::RummyCard::ConvertToKVTCard(card));
        if (tableCard == nullptr) continue;
        ShakeCard(*tableCard, first);
        first = false;
    }
}

bool RummyGameLogic::HandleReceivedInput(std::shared_ptr<RummyModelInput> input, int seat) {
    Model::RummyModelRound* round = model_->currentRound();
    if (round && round->IsAppUsersTurn()) StartAppUserInactivityTimer();
    if (!input || round == nullptr || round->IsRoundOver() ||
        seat != round->GetWaitingForInputPlayerIndex())
        return false;
    // The person's hand order before this input, for the meld-change
    // animations of its draw or discard; an ignored input leaves it be.
    if (const RummyPlayer* active = GetActivePlayer(); active && active->IsHumanPlayer()) {
        const Model::RummyModelStackHand* hand = HumanHandModel();
        const Model::RummyCardList* ordered = hand ? hand->TryGetOrderedHand() : nullptr;
        orderedHandLastTurn =
            ordered ? std::optional<Model::RummyCardList>(*ordered) : std::nullopt;
    }
    // Until the turn's first table play, the hand's arranged order is the
    // one an undo returns to (a sorted hand is sorted again by the undo).
    if (seat == GetAppUserIndex() && round->IsAppUsersTurn() && round->GetTableMoves().empty()) {
        const Model::RummyModelStackHand* hand = HumanHandModel();
        const Model::RummyCardList* ordered = hand ? hand->TryGetOrderedHand() : nullptr;
        handBeforeTablePlays = ordered ? *ordered : Model::RummyCardList();
    }
    // A card position the records cannot hold would be recorded as another
    // position and the replay of a saved game would fail: it is refused here.
    std::optional<std::vector<KVT::Common::KVTMoveData>> records;
    ActionPtr action;
    if (RummyMoveRecords::IsCardPositionRecordable(input->cardPosition)) {
        records = RummyMoveRecords::ConvertInputToMove(*input, gameplayTime());
        action = round->HandleInput(input, nullptr);
    }
    if (!action) {
        if (seat == GetAppUserIndex()) {
            ++invalidMovesThisTurn;
            // Repeated refused moves suggest sorting is in the person's way.
            if (ui_ && ui_->CanShowAutomaticSortingPrompt()) ui_->ShowAutomaticSortingMessageBox();
            // A refused predicted input ends the go-out sequence.
            goingOut = false;
            UpdateGoOutInputs(false);
            // Never in silence: the cards shake and the hint says what the
            // phase wants.
            if (input->IsValid()) {
                ShakeRefusedInputCards(*input);
                const Model::RummyModelStackHand* hand = HumanHandModel();
                if (hintReactions_ && !input->Cards().empty())
                    hintReactions_->TryShowWrongPhaseHint(
                        hand && hand->allCards.Contains(input->Cards().front()));
            }
            return false;
        }
        KVTLogger::LogErrorFormatAsException("Bot made critical error, invalid input: {0}",
                                             input->IsValid() ? input->ToString() : "unknown");
        // The bot's fault need not cost the person the game: a legal move of
        // the awaited phase stands in for it.
        input = LegalFallbackInput();
        if (input) {
            records = RummyMoveRecords::ConvertInputToMove(*input, gameplayTime());
            action = round->HandleInput(input, nullptr);
        }
        if (!action) {
            CleanupGameToEmptyState();
            return false;
        }
    }
    // Whatever the person had raised or was offered belongs to the table as
    // it was before this move.
    if (RummyPlayer* person = GetHumanPlayer(); person && person->hand)
        person->hand->LowerRaisedCards();
    if (hud_) hud_->HideCardActionButton();
    if (RummyPlayer* active = GetActivePlayer(); active && active->isTakingTurn) {
        active->EndTurn();
        if (active->IsControlledByAppUser()) ClearAllHints();
    }
    if (records) {
        for (const auto& record : *records) KVTGameLogic::HandleMoveMade(record);
    }
    HandleAction(action);
    invalidMovesThisTurn = 0;
    // Each move of the person is saved within a second (a kill loses at
    // most the last second of play).
    if (seat == GetAppUserIndex()) {
        if (auto* gm = KVT::Common::KVTGameManagerBase::instance()) gm->RequestSave();
    }
    return true;
}

void RummyGameLogic::ClearAllHints() {
    if (hintReactions_)
        hintReactions_->ClearAllHints();
    else if (hintManager)
        hintManager->ClearHints();
}

std::shared_ptr<RummyModelInput> RummyGameLogic::LegalFallbackInput() const {
    Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr || !round->IsWaitingForInput()) return nullptr;
    const int seat = round->GetWaitingForInputPlayerIndex();
    std::vector<std::shared_ptr<RummyModelInput>> candidates;
    if (round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDeckSearch))) {
        candidates.push_back(std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0, 2));
    } else if (round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDraw))) {
        if (auto top = round->drawStack.GetTopCard()) {
            candidates.push_back(std::make_shared<RummyModelInput>(Model::RummyCardList{*top},
                                                                   kDrawStack, seat, 0, 0));
        }
        candidates.push_back(std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0, 3));
    } else if (seat >= 0 && static_cast<std::size_t>(seat) < round->hands.size()) {
        for (const auto& card : round->hands[static_cast<std::size_t>(seat)].allCards) {
            candidates.push_back(std::make_shared<RummyModelInput>(Model::RummyCardList{card}, seat,
                                                                   kDiscardStack, 0, 0));
        }
    }
    for (auto& candidate : candidates) {
        if (round->CheckMoveValidity(candidate.get(), seat)) return candidate;
    }
    return nullptr;
}

TBX::Model::TBXModelInputList<RummyModelInput> RummyGameLogic::ConvertMovesToInput(
    const std::vector<KVT::Common::KVTMoveData>& stack) {
    return RummyMoveRecords::ConvertMovesToInput(stack);
}

// --- The loop ----------------------------------------------------------------------------

void RummyGameLogic::TriggerNextAction() {
    UpdateUndoButtonVisibility();
    Model::RummyModelRound* round = model_->currentRound();
    const RummyGameLogicState* s = logicState();
    if (round == nullptr || round->IsRoundOver() || s == nullptr || !s->roundInProgress) return;
    if (TBX::Online::TBXIOnlineAppAttachment* online = OnlineAttachment()) {
        online->AppTriggerNextRequest();
        return;
    }
    ActionPtr action = round->DetermineNextAction();
    if (!action) return;
    if (float delay = 0.0f; ShouldDelayNextActionForBanter(action, delay)) {
        banterLogic_->DelayNextGameplay(
            [this, action, round] {
                // A new deal drops the delay; the same round goes on.
                if (model_->currentRound() == round) HandleAction(action);
            },
            delay);
        return;
    }
    HandleAction(action);
}

bool RummyGameLogic::ShouldDelayNextActionForBanter(const ActionPtr& action, float& delay) {
    // A bot's line is read before the game moves on: the banter logic knows
    // whether one is showing and for how long the next action waits.
    delay = 0.0f;
    if (banterLogic_ == nullptr) return false;
    const auto* rummy = dynamic_cast<const RummyIModelAction*>(action.get());
    const auto* wait =
        dynamic_cast<const TBX::Model::TBXIModelActionWaitingForInput*>(action.get());
    const bool complete = rummy && rummy->GetActionKind() == RummyModelActionKind::RoundComplete;
    return banterLogic_->ShouldDelayNextAction(complete, wait != nullptr,
                                               wait ? wait->FromPlayer() : -1, goingOut, delay);
}

const Model::RummyModelStackHand* RummyGameLogic::HumanHandModel() const {
    const Model::RummyModelRound* round = model_->currentRound();
    return round && !round->hands.empty() ? &round->hands[0] : nullptr;
}

float RummyGameLogic::GetCardMoveTime(bool isAppUser) const {
    return isAppUser ? gameplayTimingParameters.userCardMoveTime
                     : gameplayTimingParameters.opponentCardMoveTime;
}

float RummyGameLogic::GetCardAdditionalDelayMoveTime(bool isAppUser) const {
    return isAppUser ? gameplayTimingParameters.userAdditionalCardDelayMoveTime
                     : gameplayTimingParameters.opponentAdditionalCardDelayMoveTime;
}

bool RummyGameLogic::IsDrawableStack(const KVT::Common::KVTCardStack& stack) {
    return stack.type == KVT::Common::KVTCardStack::StackType::WASTE ||
           stack.type == KVT::Common::KVTCardStack::StackType::STOCK;
}

void RummyGameLogic::RecordMoveMade(const KVT::Common::KVTMoveData& move, bool countAsMove) {
    TBXGameLogic::RecordMoveMade(move, countAsMove);
    if (hintManager) hintManager->ClearHints();
    const RummyPlayer* active = GetActivePlayer();
    // The hidden deck search is no move the person makes.
    using Model::RummyModelConsts;
    if (emotes_ && active && active->IsControlledByAppUser() &&
        RummyModelConsts::GetMoveConfigurationFromKVTMoveDataType(move.type) !=
            RummyModelConsts::MOVE_CONFIG_DECK_SEARCH)
        emotes_->OnAppUserMoveRecorded();
}

bool RummyGameLogic::HasRoundBeenWonAndIsPlayingScoringAnimations() const {
    return model_->IsRoundOver() && resultsScreenTriggeredAtLaunchAfterScoringAnimations;
}

void RummyGameLogic::HandleAction(const ActionPtr& action) {
    const auto* rummyAction = dynamic_cast<const RummyIModelAction*>(action.get());
    if (rummyAction == nullptr) {
        KVTLogger::LogErrorFormatAsException(
            "Next action undetermined, error in model. All cases must be defined");
        return;
    }
    const auto* byPlayer = dynamic_cast<const TBX::Model::TBXIModelActionPlayer*>(action.get());
    const int actor = byPlayer ? byPlayer->GetPlayerOfAction() : -1;
    auto next = [this] { TriggerNextAction(); };
    switch (rummyAction->GetActionKind()) {
        case RummyModelActionKind::ChangeTurn:
            HandleTurnChanged(static_cast<const Model::RummyModelActionChangeTurn&>(*rummyAction),
                              next);
            return;
        case RummyModelActionKind::DeckSearchRequest:
        case RummyModelActionKind::DeckSearchSkipped:
            next();
            return;
        case RummyModelActionKind::MoveJokerSwap:
            HandlePlayJokerSwap(
                static_cast<const Model::RummyModelActionMoveJokerSwap&>(*rummyAction),
                [this, action, next] {
                    HandlePlayJokerSwapPhaseReactionsEmotes(
                        *dynamic_cast<const RummyIModelAction*>(action.get()));
                    next();
                });
            return;
        case RummyModelActionKind::MoveNewMeld:
        case RummyModelActionKind::MoveLayoff:
            HandlePlayMeldOrLayoff(*rummyAction, [this, action, next, actor] {
                const auto& play = *dynamic_cast<const RummyIModelAction*>(action.get());
                if (hintReactions_ && actor != GetAppUserIndex())
                    hintReactions_->OnOpponentTablePlayShown(
                        actor, play.GetActionKind() == RummyModelActionKind::MoveNewMeld);
                if (play.GetActionKind() == RummyModelActionKind::MoveNewMeld) {
                    HandlePlayMeldPhaseReactionsEmotes(play);
                } else {
                    HandlePlayLayoffPhaseReactionsEmotes(play);
                }
                next();
            });
            return;
        case RummyModelActionKind::MoveDraw:
            HandleDraw(action, next);
            return;
        case RummyModelActionKind::MoveDiscard:
            HandleDiscard(action, next);
            return;
        case RummyModelActionKind::DeckFlip:
            HandleDeckFlip(next);
            return;
        case RummyModelActionKind::DealUpcard:
            HandleUpcard(next);
            return;
        case RummyModelActionKind::GoRummy:
            HandleGoRummy(actor, next);
            return;
        case RummyModelActionKind::GoOut:
            HandleGoOut(actor, next);
            return;
        case RummyModelActionKind::WaitingForInput:
            WaitingForInput(
                dynamic_cast<const TBX::Model::TBXIModelActionWaitingForInput&>(*action));
            return;
        case RummyModelActionKind::RoundComplete:
            HandleRoundComplete();
            return;
    }
    KVTLogger::LogErrorFormatAsException(
        "Next action undetermined, error in model. All cases must be defined");
}

// --- The round's actions ------------------------------------------------------------------

void RummyGameLogic::HandleTurnChanged(const Model::RummyModelActionChangeTurn& change,
                                       std::function<void()> completion) {
    SetAvatarsHighlightingToSpecificPlayerIndex(change.ToPlayer(), true);
    if (emotes_) emotes_->OnTurnChanged();
    if (banterLogic_) banterLogic_->PlayBanterBeforeDraw(change.ToPlayer());
    if (change.ToPlayer() == GetAppUserIndex()) {
        StartAppUserInactivityTimer();
    } else {
        StopAppUserInactivityTimer();
    }
    if (completion) completion();
}

namespace {
// The card this turn's deck search chose, which the model put on top of its
// stock at this draw: the table's stock puts it on top too, face down and
// unturned, so that its flight starts from there. A card the stock does not
// hold flies from wherever it is.
void PutDeckSearchCardOnTopOfTheStock(RummyIPlayfield& table, const Model::RummyCard& card) {
    KVT::Common::KVTCard* shown = table.CardObjectFor(card);
    KVT::Common::KVTCardStack* stock =
        table.GetCardStackAtIndex(Model::RummyModelConsts::STACK_TYPE_DRAW);
    if (shown && stock && stock->RemoveAlways(shown, false)) {
        stock->AddAlways(shown, true);
    } else {
        KVTLogger::LogError("deck insert failed, skipping...");
    }
    if (shown == nullptr) return;
    shown->FlipToSide(KVT::Common::KVTCard::Side::Back, false);
    shown->SetNormalRotationZ(0.0f);
    shown->ResetRotation();
}
}  // namespace

void RummyGameLogic::HandleDraw(const ActionPtr& draw, std::function<void()> completion) {
    HandleDrawOrDiscard(draw, false, std::move(completion));
}

void RummyGameLogic::HandleDiscard(const ActionPtr& discard, std::function<void()> completion) {
    HandleDrawOrDiscard(discard, true, std::move(completion));
}

void RummyGameLogic::HandleDrawOrDiscard(const ActionPtr& action, bool discard,
                                         std::function<void()> completion) {
    const auto* rummyAction = dynamic_cast<const RummyIModelAction*>(action.get());
    const auto* byPlayer = dynamic_cast<const TBX::Model::TBXIModelActionPlayer*>(action.get());
    if (rummyAction == nullptr || byPlayer == nullptr) return;
    const int actor = byPlayer->GetPlayerOfAction();
    const RummyPlayer* player = actor >= 0 ? GetPlayer(actor) : nullptr;
    if (discard && player && player->IsHumanPlayer()) countPlayerCardLayoffThisTurn = 0;
    if (discard) {
        CancelPlayerBeforeMoveCountdown();
        // The turn ends: a go-out offer is for this turn only.
        if (hud_) hud_->SetGoOutButtonStatus(false);
        // No undo while the card flies; the next action shows it again when due.
        if (hud_) hud_->SetUndoButtonVisible(false);
        HandleDiscardPhaseReactionsEmotesDuringDiscardAnimation(*rummyAction);
    }
    const bool human = player && player->IsHumanPlayer();
    const Model::RummyModelStackHand* hand = HumanHandModel();
    const bool handEmptied = human && hand && hand->allCards.empty();
    std::optional<Model::RummyCard> drawnJoker;
    if (!discard && human) {
        const auto& draw = static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction);
        if (draw.card.IsJoker()) drawnJoker = draw.card;
    }
    if (!discard && playfield_) {
        const auto& draw = static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction);
        if (draw.isFromDeckSearchRequest) PutDeckSearchCardOnTopOfTheStock(*playfield_, draw.card);
    }
    // The reactions follow the card's landing; the action lives until then.
    RummyIHandCardStack* humanView = human && !discard && player->hand ? player->hand : nullptr;
    if (humanView)
        humanView->PrepareHandToDrawCard(
            static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction).card);
    // The person's discard ends the last-card sparkle: at once while cards
    // remain, after the flight when the last card goes (it rides along).
    if (discard && human && !handEmptied && ui_) ui_->StopLastCardInHandVFXIfPossible();
    auto landed = [this, action, discard, drawnJoker, humanView, handEmptied,
                   next = std::move(completion)] {
        const auto& shown = *dynamic_cast<const RummyIModelAction*>(action.get());
        if (humanView) humanView->OnCardHasFinishedAnimatingDraw();
        if (discard && handEmptied && ui_) ui_->StopLastCardInHandVFXIfPossible();
        if (discard) {
            HandleDiscardPhaseReactionsEmotes(shown);
        } else {
            if (drawnJoker) PlaySoundHook("jokerEntersPlayersHand");
            HandleDrawPhaseReactionsEmotes(shown);
        }
        if (next) next();
    };
    // The person has drawn: the stock and discard highlight goes.
    if (!discard && actor == GetAppUserIndex() && ui_) ui_->StopDrawDiscardStackVFXIfPossible();
    const float duration = GetCardMoveTime(player && player->IsControlledByAppUser());
    // The table's move plays the card-move sound.
    if (discard && handEmptied) PlaySoundHook("lastCardPlayedButtonPressed");
    // The person's cards that joined or left a meld change size, and a card
    // drawn into a meld sounds so: once the hand shows its new melds.
    auto tellMeldChanges = [this, rummyAction, discard, human, hand, duration] {
        if (human && hand && meldChangeAnimationsHandler) {
            const Model::RummyCard& card =
                discard ? static_cast<const Model::RummyModelActionMoveDiscard&>(*rummyAction).card
                        : static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction).card;
            meldChangeAnimationsHandler->HandleNewCard(
                hand, card, !discard, orderedHandLastTurn ? &*orderedHandLastTurn : nullptr);
        }
        if (!discard && human && hand) {
            const auto& draw = static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction);
            if (hand->GetMeldIndexForCard(draw.card) != -1) PlayCardDrawnIntoMeldSound(duration);
        }
    };
    const bool sortedDraw = !discard && human && hand && hand->automaticallyMakeMeldsEnabled() &&
                            logicState() && !logicState()->hasMovedAroundCardsPostSortThisRound;
    if (!sortedDraw || playfield_ == nullptr) tellMeldChanges();
    if (playfield_ == nullptr) {
        landed();
    } else if (discard) {
        // The discarded card flies in front; the person's last card, played
        // by a tap, takes its own flight.
        const auto& card =
            static_cast<const Model::RummyModelActionMoveDiscard&>(*rummyAction).card;
        float flight = duration;
        RummyPlayedCardsMoveStyle style =
            PlayedCardsMoveStyle(player, Model::RummyCardList{card}, false, flight);
        style.updateAppUserHandScrunching = human;
        playfield_->MoveAllStacksWithStyle(flight, style, landed);
    } else if (sortedDraw) {
        // The hand, holding the card, is sorted at once (its melds found
        // among all its cards), and the whole hand moves into that order.
        const Model::RummyCard drawn =
            static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction).card;
        RummyPlayedCardsMoveStyle style;
        style.updateAppUserHandScrunching = true;
        style.arrangeCardsBeforeFlight = [this, humanView, drawn, tellMeldChanges] {
            if (humanView) humanView->SetPendingNewCardIndex(-1);
            SortHandBasedOnCurrentSuitSetting(false, false, false);
            // The card keeps the place the sort gave it.
            if (humanView) {
                const Model::RummyCardList shown = humanView->GetAllRummyCards();
                const auto at = std::find(shown.begin(), shown.end(), drawn);
                if (at != shown.end())
                    humanView->SetPendingNewCardIndex(static_cast<int>(at - shown.begin()));
            }
            tellMeldChanges();
        };
        playfield_->MoveAllStacksWithStyle(duration, style, landed);
    } else {
        const auto& draw = static_cast<const Model::RummyModelActionMoveDraw&>(*rummyAction);
        KVT::Common::KVTCard* card = playfield_->CardObjectFor(draw.card);
        KVT::Common::KVTCardStack* from =
            draw.fromStack ? playfield_->GetCardStackAtIndex(draw.fromStack->id) : nullptr;
        KVT::Common::KVTCardStack* to = playfield_->GetCardStackAtIndex(actor);
        if (card && from && to && from->GetCardIndex(*card) >= 0) {
            // Only the drawn card flies.
            HandleCardMove(card, from, to, landed, duration, -1);
        } else {
            playfield_->MoveAllStacks(duration, landed);
        }
    }
}

void RummyGameLogic::AnimateTableMove(float duration, std::function<void()> completion) {
    // The table shows the move; the loop goes on when the cards have arrived.
    if (playfield_) {
        playfield_->MoveAllStacks(duration, std::move(completion));
    } else if (completion) {
        completion();
    }
}

void RummyGameLogic::HandleDeckFlip(std::function<void()> completion) {
    AnimateTableMove(gameplayTimingParameters.opponentCardMoveTime, std::move(completion));
}

void RummyGameLogic::HandleUpcard(std::function<void()> completion) {
    AnimateTableMove(gameplayTimingParameters.opponentCardMoveTime, std::move(completion));
}

void RummyGameLogic::HandleGoRummy(int seat, std::function<void()> completion) {
    CancelPlayerBeforeMoveCountdown();
    if (seat == 0 && !analyticsFlags.hasEverGoneRummy) {
        analyticsFlags.hasEverGoneRummy = true;
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "FirstGoRummy",
                                nullptr);
    }
    RummyGameLogicState& s = *logicState();
    const auto seats = static_cast<std::size_t>(model_->rules()->numberOfPlayers);
    if (s.rummyCountByPlayerThisGame.size() != seats) s.rummyCountByPlayerThisGame.assign(seats, 0);
    if (seat >= 0 && static_cast<std::size_t>(seat) < seats)
        ++s.rummyCountByPlayerThisGame[static_cast<std::size_t>(seat)];
    if (emotes_) emotes_->RecordCompletedPlay(seat);
    if (completion) completion();
}

void RummyGameLogic::HandleGoOut(int seat, std::function<void()> completion) {
    CancelPlayerBeforeMoveCountdown();
    // The last play of a hand that went out counts as the seat's completed play.
    if (emotes_) emotes_->RecordCompletedPlay(seat);
    if (completion) completion();
}

void RummyGameLogic::WaitingForInput(const TBX::Model::TBXIModelActionWaitingForInput& wait) {
    if (TBX::Online::TBXIOnlineAppAttachment* online = OnlineAttachment()) {
        online->AppTriggerNextRequest();
        return;
    }
    HandlePlayerWaitingForInput(wait.FromPlayer());
}

void RummyGameLogic::HandleRoundComplete() {
    if (emotes_) emotes_->OnRoundComplete();
    CancelPlayerBeforeMoveCountdown();
    // A hand that went out by a drag or a card button leaves the go-out
    // button up; the round's end takes it down with its prediction.
    if (hud_) hud_->SetGoOutButtonStatus(false);
    if (hud_) hud_->SetUndoButtonVisible(false);
    StopAppUserInactivityTimer();
    // Online, a drag still under way must not outlive the round.
    if (IsPlayingOnlineGame() && forceTouchEnded) forceTouchEnded();
    goingOut = false;
    runningSilentGameWon = false;
    isRunningRummyScoringFlow = true;
    if (IsRoundInProgress()) {
        ScoreRound();
    } else {
        gameWonPendingAnim = true;
    }
}

void RummyGameLogic::HandlePlayMeldOrLayoff(const RummyIModelAction& play,
                                            std::function<void()> done) {
    CancelPlayerBeforeMoveCountdown();
    const auto& table = static_cast<const Model::RummyModelActionMoveTable&>(play);
    const int seat = table.GetPlayerOfAction();
    const RummyPlayer* player = GetPlayer(seat);
    const bool human = player && player->IsHumanPlayer();
    auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance();
    auto first = [analytics](bool& flag, std::string_view event) {
        if (flag) return;
        flag = true;
        if (analytics)
            analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, event, nullptr);
    };
    // The person's play sounds as a meld or a lay-off by its number of cards
    // (several cards laid off at once sound as a meld); the last card is the
    // single card that emptied the hand.
    const bool humanMeld = human && table.cards.Count() >= 2;
    const bool humanLayoff = human && table.cards.Count() == 1;
    const Model::RummyModelStackHand* hand = HumanHandModel();
    const bool isLastCard = humanLayoff && hand && hand->allCards.empty();
    const bool containsJoker = std::any_of(table.cards.begin(), table.cards.end(),
                                           [](const Model::RummyCard& c) { return c.IsJoker(); });
    if (humanMeld) {
        first(analyticsFlags.hasEverPlayedAMeld, "FirstMeldPlayed");
        PlaySoundHook("playerMeldButtonPressed");
    } else if (humanLayoff) {
        first(analyticsFlags.hasEverLaidOffACard, "FirstCardLayoff");
        if (containsJoker) first(analyticsFlags.hasEverLaidOffAJokerCard, "FirstJokerPlayed");
        // Consecutive lay-offs of a turn climb through the button and landing sounds.
        PlaySoundHookAtIndex("layoffButtonPressedSounds", countPlayerCardLayoffThisTurn);
    }
    HandleMeldOrLayoffPhaseReactionsEmotesDuringAnimation(seat);
    const int meldStack = table.toStackIdx;
    auto afterPlay = [this, seat, human, isLastCard, containsJoker, meldStack,
                      done = std::move(done)] {
        if (seat == GetAppUserIndex()) {
            RefreshHumanHandAfterTablePlay();
            TryPlayTurnFinishedEmoteIndicatorAnimation();
        }
        // A set of four the play completed closes up now that it has landed.
        if (playfield_) playfield_->PlayAutoCollapseFourOfAKindOnStack(meldStack);
        if (containsJoker) PlaySoundHook(human ? "playerPlaysJoker" : "opponentPlaysJoker");
        if (isLastCard) PlaySoundHook("lastCardIsPartOfMeldHitTable");
        done();
    };
    float duration = GetCardMoveTime(player && player->IsControlledByAppUser());
    if (playfield_) {
        // A joker played takes the face its place in the round asks for.
        for (const Model::RummyCard& card : table.cards)
            if (KVT::Common::KVTCard* object =
                    card.IsJoker() ? playfield_->CardObjectFor(card) : nullptr)
                UpdateCardFaceForCard(*object);
        if (!goingOut) playfield_->SetMeldCollapsingAllowed(meldStack, false);
        // The played cards leave the hand one after another.
        RummyPlayedCardsMoveStyle style = PlayedCardsMoveStyle(player, table.cards, true, duration);
        style.updateAppUserHandScrunching = human;
        playfield_->MoveAllStacksWithStyle(duration, style, std::move(afterPlay));
    } else {
        afterPlay();
    }
    if (human && playfield_)
        for (const Model::RummyCard& card : table.cards)
            playfield_->ClearMeldBarOnCard(card, false);
    if (isLastCard) PlaySoundHook("lastCardIsPartOfMeldPlayed");
    if (player) PlayLayoffOrMeldCardsHittingTableSound(*player, table, humanMeld, humanLayoff);
}

void RummyGameLogic::HandlePlayJokerSwap(const Model::RummyModelActionMoveJokerSwap& swap,
                                         std::function<void()> done) {
    CancelPlayerBeforeMoveCountdown();
    PlaySoundHook("jokerSwapButtonPressed");
    const int seat = swap.GetPlayerOfAction();
    if (seat == 0 && !analyticsFlags.hasEverJokerSwapped) {
        analyticsFlags.hasEverJokerSwapped = true;
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "FirstJokerSwaped",
                                nullptr);
    }
    const RummyPlayer* player = GetPlayer(seat);
    const bool human = player && player->IsHumanPlayer();
    const float duration = GetCardMoveTime(player && player->IsControlledByAppUser());
    const int meldStack = swap.toStackIdx;
    const Model::RummyCard joker = swap.joker;
    auto afterSwap = [this, seat, joker, done = std::move(done)] {
        // The joker taken by the swap shows the swapped joker's face.
        if (KVT::Common::KVTCard* object = playfield_ ? playfield_->CardObjectFor(joker) : nullptr)
            UpdateCardFaceForCard(*object);
        if (seat == GetAppUserIndex()) {
            RefreshHumanHandAfterTablePlay();
            TryPlayTurnFinishedEmoteIndicatorAnimation();
            if (ui_) ui_->PlayJokerSwapInHandVFX(joker);
        }
        done();
    };
    if (playfield_ == nullptr) {
        afterSwap();
    } else if (human) {
        const RummyGameplayTimingParameters& t = gameplayTimingParameters;
        if (!goingOut) playfield_->SetMeldCollapsingAllowed(meldStack, false);
        // The final step waits while a blocking view covers the table, and
        // only a round still in play goes on.
        auto landed = [this, meldStack, afterSwap = std::move(afterSwap)]() mutable {
            AttemptViewBlockableCallback([this, afterSwap = std::move(afterSwap)] {
                AnimateAllHandsScrunching(true);
                const RummyGameLogicState* s = logicState();
                if (!(s && s->roundInProgress && model_->currentRound())) return;
                // The animations must go on whatever the rest of the turn does.
                try {
                    afterSwap();
                } catch (const std::exception& e) {
                    KVTLogger::LogException(e);
                }
            });
            if (playfield_) playfield_->PlayAutoCollapseFourOfAKindOnStack(meldStack);
        };
        playfield_->MoveAllStacksWithJokerSwapFlight(
            duration, swap.joker,
            {t.jokerSwapUpDuration, t.jokerSwapHoldDuration, t.jokerSwapDownDuration,
             t.jokerSwapScale},
            std::move(landed));
        ShowHumanHandReadyToGoOutAfterSwap();
    } else {
        if (!goingOut) playfield_->SetMeldCollapsingAllowed(meldStack, false);
        // A bot's swap leaves a completed set spread until the next play.
        playfield_->MoveAllStacks(duration, std::move(afterSwap));
    }
    if (human) {
        if (playfield_)
            for (const Model::RummyCard& card : swap.cards)
                playfield_->ClearMeldBarOnCard(card, false);
        if (const Model::RummyModelStackHand* hand = HumanHandModel();
            hand && hand->GetMeldIndexForCard(swap.joker) != -1)
            PlayCardDrawnIntoMeldSound(duration);
    }
    PlaySoundHook(human ? "playerSwapJoker" : "opponentSwapJoker");
}

void RummyGameLogic::ShowHumanHandReadyToGoOutAfterSwap() {
    Model::RummyModelRound* round = model_->currentRound();
    RummyPlayer* human = GetHumanPlayer();
    if (round == nullptr || round->hands.empty() || human == nullptr) return;
    round->hands[static_cast<std::size_t>(GetAppUserIndex())].RecalculateMelds(true);
    // A hand that can now go out shows its melds together.
    if (human->hand == nullptr || !round->GetGreedyGoOutInputsIfPossible(0, false).CanGoOut())
        return;
    human->hand->SortHand(false, false, false, false);
    CommitHumanHandOrderToModel();
    human->hand->UpdateHandOrder(false, true);
}

void RummyGameLogic::RefreshHumanHandAfterTablePlay() {
    if (Model::RummyModelRound* round = model_->currentRound(); round && !round->hands.empty())
        round->hands[static_cast<std::size_t>(GetAppUserIndex())].RecalculateMelds(true);
    RummyPlayer* p = GetHumanPlayer();
    if (p == nullptr || p->hand == nullptr) return;
    p->hand->UpdateHandOrder(false, true);
    p->hand->UpdateMeldBars(false);
}

void RummyGameLogic::TryPlayTurnFinishedEmoteIndicatorAnimation() {
    const Model::RummyModelRound* round = model_->currentRound();
    if (hud_ && emotes_ && emotes_->AreEmotesEnabled() && !emotes_->HasOpenedEmoteMenu() && round &&
        !round->IsRoundOver())
        hud_->PlayFirstTurnIdleAnimation(GetAppUserIndex());
}

void RummyGameLogic::HandlePlayerWaitingForInput(int seat) {
    RummyPlayer* player = GetPlayer(seat);
    Model::RummyModelRound* round = model_->currentRound();
    if (player == nullptr || round == nullptr) return;
    if (round->IsWaitingForInputOfType(typeid(Model::RummyModelPhaseDeckSearch))) {
        if (player->bot) {
            PlayAutomatedDeckSearch(*player->bot);
        } else {
            SendInput(std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0, 2), seat);
        }
        return;
    }
    if (seat == GetAppUserIndex() && ui_) {
        ui_->PlayDrawDiscardStackVFXIfNeeded();
        ui_->PlayLastCardInHandVFXIfNeeded();
    }
    player->UpdatePlayerUIForNewTurn();
    if (!player->isTakingTurn) player->StartTurn();
    if (!goingOut) {
        UpdateGoOutInputs(false);
        if (hintReactions_ && seat == GetAppUserIndex() &&
            round->IsWaitingForInputOfType(typeid(Model::RummyModelPhasePlay)) &&
            goOutInputs.CanGoOut())
            hintReactions_->OnGoOutPossible(goOutInputs);
    } else if (goOutInputs.CanGoOut() && player->IsHumanPlayer()) {
        SendInput(goOutInputs.Dequeue(), seat);
    } else {
        goingOut = false;
    }
    // Every meld of the person's hand carries its Meld button from the
    // moment the play may begin.
    if (playfield_) playfield_->RefreshQuickActionButtons();
    // A hand that can go out this turn is offered the Go Out button in place
    // of its card buttons.
    if (hud_) hud_->UpdateGoOutButtonStatus(false);
}

void RummyGameLogic::UpdateGoOutInputs(bool onlyIfNeeded) {
    if (goingOut) return;
    if (onlyIfNeeded && goOutInputs.CanGoOut()) return;
    if (Model::RummyModelRound* round = model_->currentRound()) {
        goOutInputs =
            round->GetGreedyGoOutInputsIfPossible(0, !userSettings().confirmLayoffsAndSwaps);
        if (goOutInputs.tableMoves < 2 || goOutInputs.willGoRummy) return;
    }
    goOutInputs = {};
}

void RummyGameLogic::OnGoOutButtonPressed() {
    if (isRunningRummyScoringFlow || gameWonPendingAnim || goingOut) return;
    UpdateGoOutInputs(true);
    if (!goOutInputs.CanGoOut()) return;
    goingOut = true;
    SendInput(goOutInputs.Dequeue(), GetAppUserIndex());
}

void RummyGameLogic::PlayAutomatedDeckSearch(Bots::RummyBotBase& bot) {
    Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr) return;
    const int seat = round->GetCurrentTurnPlayerIndex();
    auto input = ScriptedDeckSearchInput(seat);
    if (!input) input = bot.DecideMove(*model_, true);
    if (!input) input = std::make_shared<RummyModelInput>(std::nullopt, 0, 0, 0, 2);
    SendInput(std::move(input), seat);
}

void RummyGameLogic::PlayAutomatedMove(Bots::RummyBotBase& bot) {
    Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr || round->IsRoundOver()) return;
    const int seat = round->GetCurrentTurnPlayerIndex();
    auto input = bot.DecideMove(*model_, true);
    if (auto scripted = ScriptedBotMove(seat, input)) input = std::move(scripted);
    SendInput(std::move(input), seat);
}

float RummyGameLogic::GetBotMoveDelay() {
    static thread_local KVT::Common::KVTRandom random(
        static_cast<std::int32_t>(KVT::Common::KVTDateTime::UtcNow().Ticks()));
    const Model::RummyModelRound* round = model_->currentRound();
    const bool play = round && round->IsWaitingForInputOfType(typeid(Model::RummyModelPhasePlay));
    const auto& t = gameplayTimingParameters;
    if (IsLeaguesFTUEDeal()) return play ? t.botPlayFTUE : t.botDrawFTUE;
    const float spread = play ? t.botPlayRandom : t.botDrawRandom;
    const float extra = spread > 0.0f ? static_cast<float>(random.NextDouble()) * spread : 0.0f;
    return (play ? t.botPlayDelay : t.botDrawDelay) + extra;
}

RummyPlayer* RummyGameLogic::GetActivePlayer() const {
    const Model::RummyModelRound* round = model_->currentRound();
    if (round == nullptr) return nullptr;
    const int seat = round->GetCurrentTurnPlayerIndex();
    if (seat < 0 || static_cast<std::size_t>(seat) >= players.size()) return nullptr;
    return players[static_cast<std::size_t>(seat)].get();
}

namespace {
std::shared_ptr<KVT::Timer::KVTCountdownTimer> StartCountdown(float seconds,
                                                              std::function<void()> done) {
    auto timer = std::make_shared<KVT::Timer::KVTCountdownTimer>(
        seconds, [done = std::move(done)](KVT::Timer::KVTTimerBase&) { done(); });
    if (auto* timers = KVT::Timer::KVTTimerManager::instance()) {
        timers->StartTimer(timer);
    } else {
        timer->Start();
    }
    return timer;
}
}  // namespace

void RummyGameLogic::StartAppUserInactivityTimer() {
    StopAppUserInactivityTimer();
    const RummyPlayer* active = GetActivePlayer();
    if (!model_->roundInProgress() || active == nullptr || !active->IsHumanPlayer()) return;
    // The reminder re-arms one timer: a table left standing repeats it for as
    // long as the player waits, and a new timer each time would allocate.
    if (!appUserIdleTimer) {
        appUserIdleTimer = StartCountdown(APP_USER_IDLE_PULSE_SECONDS, [this] {
            PulseAppUserAvatarAndWiggleEmoteBubble();
            StartAppUserInactivityTimer();
        });
        return;
    }
    appUserIdleTimer->SetTime(APP_USER_IDLE_PULSE_SECONDS);
    appUserIdleTimer->SetTimerState(KVT::Timer::KVTTimerBase::States::NotStarted);
    if (auto* timers = KVT::Timer::KVTTimerManager::instance()) {
        timers->StartTimer(appUserIdleTimer);
    } else {
        appUserIdleTimer->Start();
    }
}

void RummyGameLogic::StopAppUserInactivityTimer() {
    // Stopped, not dropped: the next reminder re-arms the same timer.
    if (appUserIdleTimer) appUserIdleTimer->Stop();
}

void RummyGameLogic::PulseAppUserAvatarAndWiggleEmoteBubble() {
    const bool emotesOn = emotes_ && emotes_->AreEmotesEnabled();
    // Once the person knows the emote menu, the idle pulse stays quiet.
    if (emotesOn && emotes_->HasOpenedEmoteMenu()) return;
    ++idlePulses;
    if (hud_ == nullptr) return;
    const int seat = GetAppUserIndex();
    if (emotesOn) hud_->PlayFirstTurnIdleAnimation(seat);
    hud_->ResetIsContainerHighlighting(seat);
    // Lit again from dark: the avatar pulses and chimes.
    if (hud_->SetAvatarHighlight(seat, true, true)) PlaySoundHook("playerHighlightSound");
}

void RummyGameLogic::StartPlayerBeforeMoveCountdown() {
    CancelPlayerBeforeMoveCountdown();
    // Only while the bots may speak in this game: the app supports banter
    // and their text lines are available.
    if (banterLogic_ == nullptr || emotes_ == nullptr || !emotes_->AreBotLinesAvailable()) return;
    playerBeforeMoveTimer = StartCountdown(PLAYER_BEFORE_MOVE_COUNTDOWN_SECONDS, [this] {
        playerBeforeMoveTimer.reset();
        if (!model_->IsRoundOver() && banterLogic_) banterLogic_->PlayBanterBeforeMove();
    });
}

void RummyGameLogic::CancelPlayerBeforeMoveCountdown() {
    if (playerBeforeMoveTimer) playerBeforeMoveTimer->Stop();
    playerBeforeMoveTimer.reset();
}

bool RummyGameLogic::CanCardsBeTouchedRightNow() const {
    const auto* ui = KVT::Common::KVTIUIManagerBase::instance();
    return gameState() == State::Normal && IsGameInProgress() && !isRunningRummyScoringFlow &&
           !IsWaitingOnAnimationForGameWon() && !(ui && ui->IsViewDisplayed()) &&
           !(ui_ && ui_->IsToolbarCrossPromoTrayOpen()) &&
           !(emotes_ && emotes_->IsEmoteMenuShowing()) && !goingOut;
}

}  // namespace Rummy::Controller
