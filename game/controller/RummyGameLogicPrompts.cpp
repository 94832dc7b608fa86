// A leagues game set aside and taken back, the one-time settings explanation
// and the special tournament flow's start.
#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/controller/RummyGameLogic.h"

namespace Rummy::Controller {

void RummyGameLogic::SuspendLeaguesGame() {
    if (!IsLeaguesDeal() || !IsGameInProgress() || IsGameCompleted()) return;
    // The record is written and read back, so that the suspended game shares
    // nothing with the table that is emptied now.
    KVT::Common::KVTDictionaryStorage store;
    CreateSerializedDataFromCurrentState()->SaveMyData(store, SUSPENDED_GAME_STORAGE_PATH_KEY);
    auto record = std::make_shared<RummyGameSerializedData>();
    record->LoadMyData(store, SUSPENDED_GAME_STORAGE_PATH_KEY, *this);
    suspendedLeaguesGame = std::move(record);
    CleanupGameToEmptyState();
}

bool RummyGameLogic::ResumeSuspendedLeaguesGame() {
    if (!suspendedLeaguesGame) return false;
    CheckForGameForfeit();
    auto record = std::move(suspendedLeaguesGame);
    suspendedLeaguesGame.reset();
    return ResumeGameFromSerializedData(record);
}

bool RummyGameLogic::AttemptToShowSettingsFTUEPopup() {
    if (settingsExplanationPromptShown) return false;
    settingsExplanationPromptShown = true;
    return true;
}

void RummyGameLogic::StartWorldCupFlow() {
    if (hasWorldCupFlowStarted) return;
    hasWorldCupFlowStarted = true;
    if (auto* ui = KVT::Common::KVTUIManagerBase::instance()) ui->DismissAllViewsImmediately();
    // A leagues game in progress is set aside, not wiped.
    SuspendLeaguesGame();
    CleanupGameToEmptyState();
    UpdateTutorialDealToExitTutorial(false);
    willStartWorldCupFlow = true;
    hasCompletedWorldCupFlow = false;
}

}  // namespace Rummy::Controller
