#include "foundations/time/KVTDateTime.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using Platform::AnalyticsServices;

bool KVTGameLogic::CanGameBeLost(const KVTGameLogicState& state) const {
    return state.gameInProgress && state.movesMade > 0;
}

void KVTGameLogic::LoseGame(bool isReplay) {
    auto* state = logicStateBase();
    if (state == nullptr || !CanGameBeLost(*state)) return;
    FinishDealAnimationImmediately();
    CheckForLostGame(*state, isReplay);
    HandleDataForGameLost();
    if (auto* ui = KVTUIManagerBase::instance()) {
        ui->SetUIForAfterGame();
        ui->ShowHUD(true);
    }
    CancelOutOfMovesCheckTimer();
}

void KVTGameLogic::CheckForLostGame(const KVTGameLogicState& state, bool isReplayingSameDeal) {
    if (!CanGameBeLost(state)) return;
    if (!isReplayingSameDeal) OnGameLost();
}

void KVTGameLogic::OnGameLost() {
    auto* deal = currDealBase();
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (deal && analytics) {
        AnalyticsParameters p = AddCustomGameLostParams(GameEndAnalyticsParameters(*deal, nullptr));
        analytics->LogEvent(AnalyticsServices::Flurry, "Game lost", &p);
        AddCustomTreasureDataEndGameParameters(p, *deal, nullptr);
        analytics->LogEvent(AnalyticsServices::TreasureData, "Game lost", &p);
    }
    if (auto* stats = statisticsBase(); stats && logicStateBase())
        stats->UpdateGameLostStatistics(deal, *logicStateBase());
    lastGameScoreInfo = std::string(LAST_GAME_INFO_LOST);
    if (auto* h = hintManagerBase()) h->ClearCardHighlights();
}

void KVTGameLogic::HandleDataForGameWon() {
    // A won game is over: it is no longer resumed, and it counts as won.
    auto* state = logicStateBase();
    if (state == nullptr) return;
    state->gameInProgress = false;
    if (state->gameplayTimer) state->gameplayTimer->Stop();
    if (auto* stats = statisticsBase()) stats->UpdateGameWonStatistics(currDealBase(), *state);
}

void KVTGameLogic::OnGameWon() {
    if (!ShouldDoWinningSequence()) return;
    if (ShouldPlayVictorySoundImmediately()) PlayVictorySound();
    HandleDataForGameWon();
    KVTDealBase* deal = currDealBase();
    gameWonResult_ = GetGameWonResults(deal);
    if (ShouldLogStatisticsOnGameWon()) {
        HandleGameWonForAdditionalGameFeatures();
        if (auto* gm = KVTGameManagerBase::instance())
            gm->SavePreferences(true, false, KVTGameManagerBase::CloudSaveType::DontSave);
        if (deal && gameWonResult_) ReportGameWonAnalytics(*deal, *gameWonResult_, dailyChallengeResults);
    }
    StopAutoComplete();
    HandleUIForGameWon(deal, gameWonResult_.get(), dailyChallengeResults);
    if (auto* winning = KVTPlayableWinningDealsManager::instance()) winning->FillCache();
    QueueWinningSequences(deal, dailyChallengeResults);
    lastGameScoreInfo = std::string(LAST_GAME_INFO_WON);
    currGameWonDateTime = KVTDateTime::Now();
    if (auto* gm = KVTGameManagerBase::instance()) gm->PrepareAppRater();
}

void KVTGameLogic::HandleUIForGameWon(const KVTDealBase*, const KVTGameWonResult*,
                                      const KVTDailyChallengeResults&) {
    if (auto* ui = KVTUIManagerBase::instance()) ui->ShowHUD(false);
}

}  // namespace KVT::Common
