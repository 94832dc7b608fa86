// The saved game: the record of the current state is written on every save
// of the app, read at start, and applied at the first update by rebuilding
// the round from the deal's order and seed and replaying the standing moves.
#include <exception>

#include "competition/services/TBXILeaguesManager.h"
#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTIStorageReader.h"
#include "foundations/storage/KVTIStorageWriter.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/bots/rules/RummyBotBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIHandCardStack.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/turns/RummyMoveRecords.h"
#include "game/model/rummy/RummyModelRoundInput.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;

void RummyGameLogic::SaveMyData(KVT::Common::KVTIStorageWriter& writer) {
    TBXGameLogic::SaveMyData(writer);
    auto record = CreateSerializedDataFromCurrentState();
    record->SaveMyData(writer, ACTIVE_GAME_STORAGE_PATH_KEY);
    lastSerializedActiveGameData = record;
    writer.SetBool(NEEDS_TO_SEE_ONLINE_MODE_POPUP_KEY, needsToSeeOnlineModePopup);
    writer.SetBool(GO_RUMMY_EXPLANATION_PROMPT_SHOWN_KEY, goRummyExplanationPromptShown);
    writer.SetBool(SETTINGS_EXPLANATION_PROMPT_SHOWN_KEY, settingsExplanationPromptShown);
    writer.SetBool(WILL_START_WORLD_CUP_FLOW_KEY, willStartWorldCupFlow);
    writer.SetBool(HAS_COMPLETED_WORLD_CUP_FLOW_KEY, hasCompletedWorldCupFlow);
    writer.SetBool(PLAYER_HAS_EVER_PLAYED_JOKER_MELD_KEY, playerHasEverPlayedJokerMeld);
}

void RummyGameLogic::LoadMyData(KVT::Common::KVTIStorageReader& reader) {
    TBXGameLogic::LoadMyData(reader);
    auto record = std::make_shared<RummyGameSerializedData>();
    record->LoadMyData(reader, ACTIVE_GAME_STORAGE_PATH_KEY, *this);
    lastSerializedActiveGameData = record;
    PopulateCurrentStateFromSerializedData(*record);
    needsToSeeOnlineModePopup = reader.GetBool(NEEDS_TO_SEE_ONLINE_MODE_POPUP_KEY, true);
    goRummyExplanationPromptShown = reader.GetBool(GO_RUMMY_EXPLANATION_PROMPT_SHOWN_KEY, false);
    settingsExplanationPromptShown = reader.GetBool(SETTINGS_EXPLANATION_PROMPT_SHOWN_KEY, false);
    willStartWorldCupFlow = reader.GetBool(WILL_START_WORLD_CUP_FLOW_KEY, false);
    hasCompletedWorldCupFlow = reader.GetBool(HAS_COMPLETED_WORLD_CUP_FLOW_KEY, false);
    playerHasEverPlayedJokerMeld = reader.GetBool(PLAYER_HAS_EVER_PLAYED_JOKER_MELD_KEY, false);
}

void RummyGameLogic::WaitTwoFrames(std::function<void()> callback) {
    afterTwoFrames = std::move(callback);
    framesToWait = 2;
}

bool RummyGameLogic::ResumeGameFromSerializedData(
    const std::shared_ptr<RummyGameSerializedData>& data) {
    if (!data) return false;
    if (data->currDeal && data->currDeal->type == RummyDeal::Type::OnlineGame) {
        CleanupGameToEmptyState();
        return false;
    }
    if (HasFreeLeaguesRematchTicket()) {
        // A free rematch waits: the saved game gives way to a new leagues game.
        CleanupGameToEmptyState();
        TBX::Leagues::TBXILeaguesManager::instance()->StartGame();
        return true;
    }
    if (emotes_) emotes_->OnSavedGameResuming();
    if (!LoadGameIntoAppFromSerializedData(*data, false)) return false;
    if (IsGameInProgress() && IsRoundInProgress()) WaitTwoFrames([this] { TriggerNextAction(); });
    if (!IsGameCompleted() && !gm_.isFreshInstall()) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "Game resumed",
                                nullptr);
    }
    return true;
}

bool RummyGameLogic::LoadGameIntoAppFromSerializedData(const RummyGameSerializedData& data,
                                                       bool isOnline) {
    RummyGameLogicState& s = *logicState();
    if (!data.logicState || data.logicState->isCurrentGameInForfeitedState ||
        data.logicState->currentRoundIndex < 1) {
        s.ResetToBeginning();
        s.roundInProgress = false;
        CleanupStateBeforeResumingGame();
        CleanupStateForRoundIsNotInProgress();
        return false;
    }
    s.isCurrentGameInForfeitedState = false;
    PrepareStateForGameFromData(data, isOnline);
    LoadModelAndPlayfieldForResume(data.gameState);
    RummyGameLogicState& now = *logicState();
    if (!now.gameInProgress) {
        CleanupStateForRoundIsNotInProgress();
        return true;
    }
    if (model_->currentRound() && !model_->currentRound()->IsRoundOver()) {
        // The table of a round in play, as the end of its deal left it.
        if (ui_) {
            ui_->UpdateToolbarUndoButtonInteractionForCurrentGameState();
            ui_->ShowDealBasedToolbarButtons();
            ui_->SetHeaderDealTypeButtonInteraction(true);
        }
        if (hud_) hud_->RefreshPlayerScores();
        if (hintManager) hintManager->ScheduleAutoHints();
        AdjustGameplayTimerForResumedFocus();
        UpdateHumanMeldCardStartingSizes();
        AnimateAllHandsScrunching(false);
        if (ui_) ui_->PlayDrawDiscardStackVFXIfNeeded();
        UpdateTableCardStartingSizes();
        // The person's turn goes on: the idle reminder runs again.
        StartAppUserInactivityTimer();
        RummyPlayer* human = GetHumanPlayer();
        if (human && human->bot && playerHintsDefinition &&
            playerHintsDefinition->GetRummyBotParameters())
            human->bot->SetParameters(*playerHintsDefinition->GetRummyBotParameters());
        ApplyScriptedHintOverride();
    } else {
        // The round had ended and its end flow had not finished: the flow
        // runs again without its presentation, and counts the round once.
        runningSilentGameWon = true;
        resultsScreenTriggeredAtLaunchAfterScoringAnimations = true;
        now.roundInProgress = false;
        gameWonPendingAnim = true;
        if (playfield_) playfield_->SetCardVisibility(false);
        if (hud_) hud_->SetVisibilityOfInGameplayHUDs(false, false);
    }
    return true;
}

void RummyGameLogic::LoadModelAndPlayfieldForResume(
    const std::shared_ptr<RummyGameState>& gameState) {
    RummyGameLogicState& s = *logicState();
    if (!gameState || !s.gameInProgress) {
        s.gameInProgress = false;
        return;
    }
    try {
        s.moveDataStack = gameState->movesStack;
        s.totalMovesDataStack = gameState->totalMovesStack;
        const RummyDeal* deal = s.currDeal.get();
        if (deal == nullptr) throw std::runtime_error("the saved game has no deal");
        if (const std::int32_t forced = GetForcedDealerIndex(deal);
            forced != -1 && model_->rules() && forced < model_->rules()->numberOfPlayers)
            s.currentRoundDealerIndex = forced;
        auto input = std::make_shared<Model::RummyModelRoundInput>();
        input->deck = std::make_shared<Model::RummyCardList>(
            Model::RummyCardList::FromCardRankSuits(deal->cardOrderList));
        input->seed = deal->randomSeed;
        input->dealerIndex = s.currentRoundDealerIndex;
        input->numberOfRounds = s.currentRoundIndex;
        if (Model::RummyCardList ordered = score_->GetOrderedHand(); !ordered.empty())
            input->optionalPlayerOrderedHand = std::move(ordered);
        input->autoMakeMelds = score_->DoesAutoMakeMelds();
        input->autoUseJokers = score_->DoesAutoUseJokers();
        const auto inputs = RummyMoveRecords::ConvertMovesToInput(s.moveDataStack);
        const bool trace = model_->DoesTraceLogs();
        model_->ToggleLogs(false);
        model_->LoadRoundWithInput(input, inputs);
        model_->ToggleLogs(trace);
        Model::RummyModelRound* round = model_->currentRound();
        if (round && !round->hands.empty() && !round->hands[0].sortingOverrideEnabled())
            score_->ClearOrderedHandString();
        AttachPlayersToHands();
        if (playfield_) {
            playfield_->AddDealCardsToStacks(*deal);
            // The meld grid and the seats follow the melds and the round now
            // on the table (laid out before, the stacks were still empty).
            playfield_->LayoutStacks();
            playfield_->CancelAllCardAnimations(false);
            playfield_->PositionAllCards();
            // A game left during its deal (no move yet, the hand as dealt)
            // resumes as a deal ends: the hand closes up in the setting's
            // order, its melds together.
            if (round && !round->IsRoundOver() && s.moveDataStack.empty() &&
                !s.hasMovedAroundCardsPostSortThisRound)
                SortHandBasedOnCurrentSuitSetting(false, false, false);
            // The hands were empty before: their melds show their bars at once.
            for (const auto& p : players)
                if (p->hand) p->hand->UpdateMeldBars(false);
            // A joker swapped before the save shows the swapped joker's face.
            UpdateAllCardFaceImagesInDeck();
        }
        UpdateAvatarHighlighting(false);
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        RummyGameLogicState& state = *logicState();
        state.ResetToBeginning();
        state.roundInProgress = false;
        state.isCurrentGameInForfeitedState = true;
        CleanupStateBeforeResumingGame();
        CleanupStateForRoundIsNotInProgress();
    }
}

}  // namespace Rummy::Controller
