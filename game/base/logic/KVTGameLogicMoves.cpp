#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTCountupTimer.h"
#include "foundations/timers/KVTIntervalTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/logic/KVTGameLogic.h"
#include "game/base/services/KVTGameLogicServices.h"
#include "game/base/services/KVTGameManagerBase.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace KVT::Common {

namespace {
void Run(const std::shared_ptr<Timer::KVTTimerBase>& timer) {
    if (auto* tm = Timer::KVTTimerManager::instance()) {
        tm->StartTimer(timer);
    } else {
        timer->Start();
    }
}
}  // namespace

void KVTGameLogic::HandleMoveMade(const KVTMoveData& move, const OnMoveAttempted& callback,
                                  bool countAsMove) {
    if (!CanMoveBeMade(move)) {
        OnMoveCannotBePerformed(move, callback);
        return;
    }
    RecordMoveMade(move, countAsMove);
    PerformMoveMade(move, callback);
    AttemptToShowAutoCompletePopUp();
}

void KVTGameLogic::RecordMoveMade(const KVTMoveData& move, bool countAsMove) {
    auto* s = logicStateBase();
    if (s == nullptr) return;
    if (countAsMove) ++s->movesMade;
    StartGameplayTimerIfNeeded();
    if (!IsGameBeingReplayed()) RecordMoveMadeAnalytics(move, countAsMove);
    if (!move.isUndo) s->moveDataStack.push_back(move);
    s->totalMovesDataStack.push_back(move);
}

void KVTGameLogic::RecordMoveMadeAnalytics(const KVTMoveData&, bool countAsMove) {
    auto* s = logicStateBase();
    auto* analytics = Platform::KVTIAnalyticsManager::Instance();
    if (analytics && s && countAsMove && s->movesMade == 1)
        analytics->LogEvent(Platform::AnalyticsServices::FlurryAndTD, "Game first move", nullptr);
}

void KVTGameLogic::PerformMoveMade(const KVTMoveData& move, const OnMoveAttempted&) {
    if (!holdUndoPromptedThisSession && !move.isUndo && numIndividualUndosPerformInRow > 0)
        numIndividualUndosPerformInRow = 0;
}

void KVTGameLogic::OnMoveCannotBePerformed(const KVTMoveData&, const OnMoveAttempted& callback) {
    StartGameplayTimerIfNeeded();
    if (callback) callback();
}

void KVTGameLogic::PerformUndo() {
    CheckHoldUndoMessage();
}

void KVTGameLogic::CheckHoldUndoMessage() {
    if (isPerformingHoldUndo || holdUndoPromptedThisSession || !hasHoldUndoBehavior ||
        IsPlayingMultiplayerMatch())
        return;
    if (numHoldUndoPromptsShown >= numPromptsToUser) return;
    ++numIndividualUndosPerformInRow;
    if (individualUndoThreshold >= numIndividualUndosPerformInRow) return;
    if (auto* ui = KVTUIManagerBase::instance()) ui->ShowMessage("HOLD_UNDO_MESSAGE_TITLE");
    holdUndoPromptedThisSession = true;
    ++numHoldUndoPromptsShown;
}

void KVTGameLogic::PerformHints() {
    if (auto* s = logicStateBase()) ++s->hintsUsed;
    if (auto* h = hintManagerBase()) h->PerformHints();
}

void KVTGameLogic::StartHoldUndoBehavior() {
    if (!hasHoldUndoBehavior || isPerformingHoldUndo) return;
    holdUndoTimeUntilNextTrigger = holdUndoFirstDelay;
    holdUndoTotalTime = 0.0f;
}

void KVTGameLogic::StopHoldUndoBehavior() {
    holdUndoTotalTime = -1.0f;
    if (isPerformingHoldUndo) {
        stopUndoCountdownTimer = std::make_shared<Timer::KVTCountdownTimer>(
            timeInSecUntilNextUndoClick,
            [this](Timer::KVTTimerBase&) { isPerformingHoldUndo = false; });
        Run(stopUndoCountdownTimer);
    }
}

void KVTGameLogic::UpdateUndoButton(KVTTimeVals timeVals) {
    if (holdUndoTotalTime < 0.0f) return;
    holdUndoTotalTime += timeVals.deltaRealTime();
    holdUndoTimeUntilNextTrigger -= timeVals.deltaRealTime();
    if (holdUndoTimeUntilNextTrigger < 0.0f) {
        isPerformingHoldUndo = true;
        if (!holdUndoPromptedThisSession && numHoldUndoPromptsShown < numPromptsToUser) {
            holdUndoPromptedThisSession = true;
            ++numHoldUndoPromptsShown;
        }
        holdUndoTimeUntilNextTrigger = holdUndoRepeatInterval;
        PerformUndo();
    }
}

void KVTGameLogic::CancelOutOfMovesCheckTimer() {
    if (outOfMovesCheckTimer) {
        outOfMovesCheckTimer->Stop();
        outOfMovesCheckTimer.reset();
    }
}

void KVTGameLogic::ScheduleOutOfMovesCheck(float delay) {
    CancelOutOfMovesCheckTimer();
    if (delay <= 0.0f) {
        if (IsOutOfMoves()) OnOutOfMoves();
        return;
    }
    outOfMovesCheckTimer =
        std::make_shared<Timer::KVTCountupTimer>(delay, 0.0f, [this](Timer::KVTTimerBase&) {
            if (IsOutOfMoves()) OnOutOfMoves();
        });
    Run(outOfMovesCheckTimer);
}

void KVTGameLogic::OnOutOfMoves() {
    CancelOutOfMovesCheckTimer();
    outOfMovesCheckTimer = std::make_shared<Timer::KVTCountupTimer>(
        outOfMovesDelay, 0.0f, [this](Timer::KVTTimerBase&) { AttemptToShowOutOfMovesMessage(); });
    Run(outOfMovesCheckTimer);
}

bool KVTGameLogic::AttemptToShowOutOfMovesMessage() {
    bool show = ShouldShowOutOfMovesMessage();
    if (show) ShowOutOfMovesMessage();
    return show;
}

bool KVTGameLogic::ShouldShowOutOfMovesMessage() const {
    auto* gm = KVTGameManagerBase::instance();
    if (gm && !gm->baseSettings.outOfMovesDetectionEnabled) return false;
    auto* deal = currDealBase();
    if (deal == nullptr || !ShouldShowOutOfMovesMessageForDeal(*deal)) return false;
    auto* ui = KVTUIManagerBase::instance();
    if (ui && ui->WillAnyViewBeShowing()) return false;
    return IsOutOfMoves();
}

bool KVTGameLogic::ShouldShowOutOfMovesMessageForDeal(const KVTDealBase& deal) const {
    return deal.type != KVTDealBase::Type::Daily && deal.type != KVTDealBase::Type::Multi;
}

void KVTGameLogic::ShowOutOfMovesMessage() {
    CancelOutOfMovesCheckTimer();
    if (auto* ui = KVTUIManagerBase::instance()) ui->ShowMessage("OUT_OF_MOVES");
}

void KVTGameLogic::AttemptToShowAutoCompletePopUp() {
    if (!isAutoCompleteRunning && !declinedAutoComplete && IsGameReadyForAutoComplete())
        StartAutoComplete();
}

void KVTGameLogic::StartAutoComplete() {
    if (isAutoCompleteRunning) return;
    isAutoCompleteRunning = true;
    StartGameplayTimerIfNeeded();
    autoCompleteMoveTimer = std::make_shared<Timer::KVTIntervalTimer>(
        AUTOCOMPLETE_INTERVAL_TIME, [this](Timer::KVTTimerBase&) {
            if (!AdvanceAutoComplete()) StopAutoComplete();
        });
    Run(autoCompleteMoveTimer);
}

void KVTGameLogic::StopAutoComplete() {
    isAutoCompleteRunning = false;
    if (autoCompleteMoveTimer) {
        autoCompleteMoveTimer->Stop();
        autoCompleteMoveTimer.reset();
    }
}

void KVTGameLogic::SetDeclinedAutoComplete(bool declined) {
    declinedAutoComplete = declined;
    if (declined) StartGameplayTimerIfNeeded();
}

}  // namespace KVT::Common
