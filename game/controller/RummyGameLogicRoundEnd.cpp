// The end of every round and of the game: the round's scoring presentation,
// the framework's won flow (run after every round, not only the last), the
// loss-cadence ad rule, and the round or game results.
#include <utility>

#include "content/audio/KVTAudioHook.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "game/base/winning/KVTILevelUpSequence.h"
#include "game/base/winning/KVTWinningSequenceQueue.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummyResultsPresenter.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

namespace {

// The level-up step the end-of-round queue plays or holds, none without one.
KVT::Common::KVTILevelUpSequence* QueuedLevelUpSequence(
    const KVT::Common::KVTWinningSequenceQueue& queue) {
    using KVT::Common::KVTILevelUpSequence;
    if (auto* running = dynamic_cast<KVTILevelUpSequence*>(queue.currWinningSequence()))
        return running;
    return queue.GetSequenceOfType<KVTILevelUpSequence>();
}

}  // namespace

void RummyGameLogic::ScoreRound() {
    RummyGameLogicState& s = *logicState();
    if (s.gameplayTimer) s.gameplayTimer->Stop();
    if (score_) {
        score_->CalculateRoundScores();
        score_->ClearOrderedHandString();
    }
    if (applyDebugScoreAdjustments) ApplyDebugScoreAdjustmentsOnRoundEnd();
    ClearAllHints();
    // Nothing in the toolbar may interrupt the scoring; a game not yet won
    // keeps its deal type until the next round.
    if (ui_) {
        ui_->StopLastCardInHandVFXIfPossible();
        ui_->SetAllToolBarButtonsInteraction(false);
        ui_->CloseToolbarCrossPromoTray();
        if (!HasGameBeenWon()) ui_->SetHeaderDealTypeButtonInteraction(false);
    }
    SetAvatarsHighlightingToSpecificPlayerIndex(-1, true);
    const Model::RummyModelRound* round = model_->currentRound();
    if (round) {
        if (auto result = round->roundResult(); result && result->didTie()) {
            if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
                analytics->LogEvent(KVT::Platform::AnalyticsServices::TreasureData, "Out_Of_Cards",
                                    nullptr);
        }
    }
    if (emotes_) emotes_->OnRoundScored();
    auto scored = [this] {
        LogRoundEndEvent("RoundEnd");
        gm_.RestoreScreenToSupportedOrientations();
        if (RummyGameLogicState* state = logicState()) state->roundInProgress = false;
        gameWonPendingAnim = true;
        isRunningRummyScoringFlow = false;
        if (hud_) hud_->HideDrawCounter();
        if (emotes_) emotes_->OnScoringPresentationEnded();
        if (Model::RummyModelRound* r = model_->currentRound(); r && !r->hands.empty())
            r->hands[0].SetSortingOverrideEnabled(false, true);
    };
    if (willSkipEndGameScoringFlow) {
        willSkipEndGameScoringFlow = false;
        scored();
        return;
    }
    // The scoring layout is laid out once for the screen it starts on.
    gm_.LockScreenToCurrentOrientation();
    if (results_) {
        // The presentation asks for the point-counting line when the points
        // start to fly, and holds for it.
        results_->PlayScoringPresentation(scored);
    } else {
        if (banterLogic_ && round) banterLogic_->PlayBanterAtPointCounting();
        scored();
    }
}

void RummyGameLogic::HandleDataForGameWon() {
    // The framework's won flow runs at every round end, and its data step
    // would count each one as a won game. Here the round's game in progress
    // ends as that step ends it (the data step of a lost game does only
    // that), and a game counts once, at its end: won when no opponent's
    // total is above the person's, else lost.
    TBXGameLogic::HandleDataForGameLost();
    auto* statistics = statisticsBase();
    if (statistics && logicState()) {
        statistics->UpdateRoundEndStatistics(currDealBase(), *logicState());
        if (IsGameCompleted()) {
            if (GetHumanPlayerGamePlacement() == 0)
                statistics->UpdateGameWonStatistics(currDealBase(), *logicState());
            else
                statistics->UpdateGameLostStatistics(currDealBase(), *logicState());
        }
    }
    gameWonPendingAnim = false;
}

int RummyGameLogic::GetHumanPlayerGamePlacement() const {
    const RummyPlayer* human = GetHumanPlayer();
    if (human == nullptr) return 0;
    int placement = 0;
    for (std::size_t i = 1; i < players.size(); ++i) {
        if (players[i]->GetTotalScore() > human->GetTotalScore()) ++placement;
    }
    return placement;
}

namespace {
std::string ScoreInfo(const std::vector<std::shared_ptr<RummyPlayer>>& players) {
    std::string info;
    for (std::size_t i = 0; i < players.size(); ++i) {
        if (i > 0) info += ", ";
        info += "Player" + std::to_string(i) + ": " + std::to_string(players[i]->GetTotalScore());
    }
    return info;
}
}  // namespace

std::string_view RummyGameLogic::GetRoundEndStatusKeyForResult() const {
    const Model::RummyModelRound* round = model_->currentRound();
    if (IsGameCompleted() || round == nullptr) {
        const auto* ui = KVT::Common::KVTIUIManagerBase::instance();
        return ui && ui->ShouldUseQuickVictoryAnimation() ? "QUICK_VICTORY_GAME_COMPLETE"
                                                          : "GAME_COMPLETE";
    }
    const auto result = round->roundResult();
    if (!result) return "ROUND_COMPLETE";
    if (result->didTie()) return "ROUND_END_TIED";
    const auto* winner = result->winner();
    if (result->winnerIndex != 0 || winner == nullptr) return "ROUND_COMPLETE";
    if (winner->finalScore >= Model::RummyModelConsts::EXCELLENT_WIN_THRESHOLD)
        return "ROUND_END_EXCELLENT";
    if (winner->finalScore >= Model::RummyModelConsts::GREAT_WIN_THRESHOLD)
        return "ROUND_END_GREAT";
    if (winner->finalScore >= Model::RummyModelConsts::GOOD_WIN_THRESHOLD) return "ROUND_END_GOOD";
    return "ROUND_COMPLETE";
}

std::string RummyGameLogic::GetVictoryHeader(const KVT::Common::KVTGameWonResult*) const {
    return TranslateKey(GetRoundEndStatusKeyForResult());
}

std::string RummyGameLogic::GetQuickVictoryHeader(
    const KVT::Common::KVTDealBase*, const KVT::Common::KVTGameWonResult* result) const {
    const auto& exp = gameWonFeatureResults().expResult;
    if (exp && exp->HasExtraBonus()) return TranslateKey("BONUS_XP");
    return GetVictoryHeader(result);
}

std::string RummyGameLogic::GetQuickVictorySubHeader(
    const KVT::Common::KVTDealBase* deal, const KVT::Common::KVTGameWonResult* result) const {
    return IsGameCompleted() ? TBXGameLogic::GetQuickVictorySubHeader(deal, result)
                             : GetVictorySubHeader(deal, result);
}

void RummyGameLogic::HandleUIForGameWon(const KVT::Common::KVTDealBase* deal,
                                        const KVT::Common::KVTGameWonResult* result,
                                        const KVT::Common::KVTDailyChallengeResults& dc) {
    TBXGameLogic::HandleUIForGameWon(deal, result, dc);
    const bool gameEnd = IsGameCompleted();
    if (auto* gm = KVT::Common::KVTGameManagerBase::instance())
        gm->baseSettings.skipWinningCardAnimations = !gameEnd;
    if (gameEnd) HideUIForGameWon();
}

bool RummyGameLogic::ShouldShowLastPlaceAnimation() const {
    if (!IsGameCompleted()) return GetHumanPlayerRoundCompleteType() != RoundCompleteType::Win;
    return GetHumanPlayerRoundPlacement() == static_cast<int>(players.size()) - 1;
}

void RummyGameLogic::HideUIForGameWon() {
    if (hud_) hud_->HideAll();
}

void RummyGameLogic::QueueWinningSequences(const KVT::Common::KVTDealBase* deal,
                                           const KVT::Common::KVTDailyChallengeResults& dc) {
    // A tournament game the person won opens with its victory view; the end
    // steps follow it.
    if (!runningSilentGameWon && IsGameCompleted() && score_ && score_->isWorldCupGame &&
        GetHumanPlayerGamePlacement() == 0) {
        ShowWorldCupVictoryAnimation(
            [this, dc] { TBXGameLogic::QueueWinningSequences(currDealBase(), dc); });
        return;
    }
    TBXGameLogic::QueueWinningSequences(deal, dc);
    if (!runningSilentGameWon) return;
    // The queue that empties runs its completion (the results) itself; a
    // step that would not end is dropped with the rest, so that nothing of a
    // resumed finished round plays, and the completion runs here.
    if (!TryCancelAllQueuedKVTWinningAnimations()) {
        winningSequencesQueue().CancelAllSequences(false);
        OnWinningSequencesCompleted();
    }
    runningSilentGameWon = false;
}

bool RummyGameLogic::TryCancelAllQueuedKVTWinningAnimations() {
    constexpr int kMaxCancels = 100;
    for (int pass = 0; pass < kMaxCancels; ++pass) {
        const KVT::Common::KVTIWinningSequence* step =
            winningSequencesQueue().currWinningSequence();
        if (step == nullptr) return true;
        TBXGameLogic::CancelWinningAnimations();
        if (winningSequencesQueue().currWinningSequence() == step) return false;
    }
    return winningSequencesQueue().currWinningSequence() == nullptr;
}

void RummyGameLogic::OnEndGameFlowFinished() {
    TBXGameLogic::OnEndGameFlowFinished();
    // The game results and the progression bar leave; the table's HUD comes
    // back for what follows, the leagues' screens or a new game.
    if (results_) results_->DismissGameResults();
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) {
        ui->HideProgressionView();
        ui->ShowHUD(true);
    }
    if (FinishEndGameFlowForLeaguesDeal()) return;
    DealNewGame();
}

void RummyGameLogic::OnGameLost() {
    TBXGameLogic::OnGameLost();
    lastGameScoreInfo = ScoreInfo(players);
    ResetAllCardsColors();
    ResetAllCardsScale();
}

void RummyGameLogic::OnGameWon() {
    TBXGameLogic::OnGameWon();
    // Between two rounds the round's sound stays ready; the game's end
    // plays its victory once, above, and loads nothing more.
    if (!IsGameCompleted() && !runningSilentGameWon)
        if (KVT::Audio::KVTAudioHook* hook = GetVictorySoundAudioHook()) hook->Preload();
    lastGameScoreInfo = ScoreInfo(players);
    if (RummyDeal* deal = currDeal()) deal->hasWonThisDeal = true;
    ResetAllCardsColors();
    ResetAllCardsScale();
    const RummyPlayer* human = GetHumanPlayer();
    if (!IsVariableRatioAdLoadEnabled()) AdjustAdTiming(human && human->GetRoundScore() != 0);
    // A level-up between two rounds takes the progression bar down as its
    // view closes; at the game's end the bar stays up for the game's results.
    if (KVT::Common::KVTILevelUpSequence* levelUp = QueuedLevelUpSequence(winningSequencesQueue()))
        levelUp->SetHideProgressionUIAfterClose(!IsGameCompleted());
    if (IsGameCompleted()) {
        UpdateTutorialDealToExitTutorial(true);
        ReportLeaguesGameResult();
        // The game results' placement sound is ready when their podium plays it.
        PreloadSoundHookAtIndex("finalResultsPlacementSounds",
                                GetHumanPlayerGamePlacement() == 0 ? 0 : 1);
    }
    if (emotes_) emotes_->OnRoundEndRecorded(IsGameCompleted());
    if (auto* gm = KVT::Common::KVTGameManagerBase::instance())
        gm->SavePreferences(false, false, KVT::Common::KVTGameManagerBase::CloudSaveType::DontSave);
}

void RummyGameLogic::ShowCongrats(const KVT::Common::KVTGameWonResult* result) {
    if (result == nullptr) return;
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->ShowHUD(true);
    // The results of a round that ended before the app was last closed are
    // shown as at the app's start: once.
    const bool atLaunch =
        std::exchange(resultsScreenTriggeredAtLaunchAfterScoringAnimations, false);
    if (!IsGameCompleted()) {
        if (ui_) ui_->UnDimVictorySequence(false);
        if (results_) results_->ShowRoundResults();
        return;
    }
    if (results_) results_->ShowGameResults(true, atLaunch);
    if (ui_) ui_->BringGoalsAndProgressionBarToFront();
}

void RummyGameLogic::CancelWinningAnimations() {
    const Model::RummyModelRound* round = model_ ? model_->currentRound() : nullptr;
    if (isRunningRummyScoringFlow && round && round->IsRoundOver()) {
        // The presentation's completion finishes the scoring as if it had
        // played to its end.
        if (results_) results_->EndScoringPresentationNow();
        return;
    }
    if (winningSequencesQueue().currWinningSequence()) TBXGameLogic::CancelWinningAnimations();
}

void RummyGameLogic::OnTouchStarted(Engine::Vector3 worldPoint) {
    if (isRunningRummyScoringFlow) CancelWinningAnimations();
    TBXGameLogic::OnTouchStarted(worldPoint);
}

bool RummyGameLogic::IsDoingWinningSequence() const {
    return TBXGameLogic::IsDoingWinningSequence() || isRunningRummyScoringFlow;
}

bool RummyGameLogic::ShouldGlowPlayButton() const {
    return !TBX::Online::TBXIOnlineGameManager::IsWaitingForAnOnlineGame() &&
           gameState() == State::Normal && IsGameCompleted() &&
           !winningSequencesQueue().IsSequencePlaying();
}

}  // namespace Rummy::Controller
