#include "game/base/replay/KVTDealReplayer.h"

#include "game/base/data/KVTDealBase.h"
#include "game/base/replay/KVTIDealReplayerHost.h"
#include "game/base/replay/KVTIReplayController.h"
#include "game/base/replay/KVTIReplayUIManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

using UI::KVTReplayElements;

KVTDealReplayer::KVTDealReplayer(KVTIDealReplayerHost& argGameLogic) : gameLogic(argGameLogic) {}

float KVTDealReplayer::currentWaitTime() const {
    const auto index = static_cast<std::size_t>(currentSpeed) - 1;
    return index < REPLAY_WAIT_TIME.size() ? REPLAY_WAIT_TIME[index] : REPLAY_WAIT_TIME[0];
}

void KVTDealReplayer::ReplaySolution(std::shared_ptr<KVTDealBase> deal,
                                     OnReplayCompleteCallback callback, ReplaySpeed startingSpeed) {
    ResetReplayer();
    isPaused = false;
    dealBeingReplayed = std::move(deal);
    onReplayCompleteCB = std::move(callback);
    currentSpeed = startingSpeed;

    if (auto* ui = UI::KVTIReplayUIManager::instance()) {
        if (auto* controls = ui->ShowReplayControls()) BindReplayControls(*controls, startingSpeed);
    }
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, ANALYTICS_EVENT_NAME,
                            &analyticsEventArgs);
    }

    currentState = ReplayState::WaitingForDeal;
    gameLogic.SetLastKnownEntryPoint(ENTRY_POINT_SHOW_ME_HOW_TO_WIN);
    gameLogic.DealGame(dealBeingReplayed, true);
    gameLogic.ShowSpecialEventPlayfieldUI(false);
    if (auto* ui = UI::KVTIReplayUIManager::instance()) {
        ui->ShowHUD(false);
        ui->FadeTableauBackgrounds(true);
    }
    // A deal without a solution gives an empty list, never none.
    replayMoves =
        dealBeingReplayed ? dealBeingReplayed->GetSolutionMoves() : std::vector<KVTMoveData>{};
}

void KVTDealReplayer::BindReplayControls(UI::KVTIReplayController& controls,
                                         ReplaySpeed startingSpeed) {
    using Button = KVTReplayElements::ButtonType;
    controls.SetButtonAction(Button::Stop, [this] { StopReplay(); });
    controls.SetButtonAction(Button::Pause, [this] { PauseReplay(); });
    controls.SetButtonAction(Button::Play, [this] { ResumeAtNormalSpeed(); });
    controls.SetButtonAction(Button::DoubleSpeed, [this] { ResumeAtDoubleSpeed(); });
    controls.SetButtonAction(Button::TripleSpeed, [this] { ResumeAtTripleSpeed(); });
    controls.SelectButton(KVTReplayElements::ReplaySpeedToButtonType(startingSpeed));
}

void KVTDealReplayer::DoUpdate(KVTTimeVals timeVals) {
    if (isPaused) return;
    switch (currentState) {
        case ReplayState::WaitingForDeal:
            if (gameLogic.IsGameStateNormal()) {
                waitTime = 0.0f;
                currentState = ReplayState::WaitingForTimer;
            }
            break;
        case ReplayState::WaitingForTimer:
            // Read the wait each frame, so a speed change shortens or
            // lengthens the wait already under way.
            waitTime += timeVals.deltaGameTime();
            if (waitTime >= currentWaitTime()) PerformNextMove();
            break;
        default:
            break;
    }
}

void KVTDealReplayer::PerformNextMove() {
    if (!replayMoves || moveIndex >= static_cast<std::int32_t>(replayMoves->size())) return;
    currentState = ReplayState::WaitingForMove;
    const KVTMoveData move = (*replayMoves)[static_cast<std::size_t>(moveIndex)];
    ++moveIndex;
    const std::uint32_t generation = replayGeneration;
    gameLogic.HandleMoveMade(move, [this, generation] {
        // A completion from an earlier replay must not drive this one.
        if (generation == replayGeneration) OnMovePerformed();
    });
}

void KVTDealReplayer::OnMovePerformed() {
    if (!replayMoves) return;
    // Only a replay that is playing moves goes on: a completion arriving while
    // the deal is still being dealt, or after the replay ended or was stopped,
    // would otherwise restart the moves or report the end a second time.
    if (!IsReplayingMoves()) return;
    if (moveIndex >= static_cast<std::int32_t>(replayMoves->size())) {
        OnReplayComplete(false);
        return;
    }
    waitTime = 0.0f;
    currentState = ReplayState::WaitingForTimer;
}

void KVTDealReplayer::OnReplayComplete(bool wasStopped) {
    currentState = ReplayState::WaitingToEnd;
    if (auto* ui = UI::KVTIReplayUIManager::instance()) ui->HideReplayControls();
    // A copy: the owner usually resets the replayer from inside the callback.
    if (auto callback = onReplayCompleteCB) callback(wasStopped);
}

void KVTDealReplayer::StopReplay() {
    isPaused = true;
    OnReplayComplete(true);
}

void KVTDealReplayer::ResetReplayer() {
    currentState = ReplayState::Stopped;
    currentSpeed = ReplaySpeed::Double;
    replayMoves.reset();
    dealBeingReplayed.reset();
    onReplayCompleteCB = nullptr;
    moveIndex = 0;
    waitTime = 0.0f;
    ++replayGeneration;
}

void KVTDealReplayer::PauseReplay() {
    if (!isPaused) {
        isPaused = true;
        return;
    }
    // A step only between moves: not while a move plays out, nor while the
    // deal is still being dealt or after the replay has ended.
    if (replayMoves && moveIndex < static_cast<std::int32_t>(replayMoves->size()) &&
        currentState == ReplayState::WaitingForTimer) {
        PerformNextMove();
    }
}

void KVTDealReplayer::ResumeAtSpeed(ReplaySpeed speed) {
    isPaused = false;
    currentSpeed = speed;
}

void KVTDealReplayer::SkipToNextMove() {
    if (currentState == ReplayState::WaitingForMove) OnMovePerformed();
}

}  // namespace KVT::Common
