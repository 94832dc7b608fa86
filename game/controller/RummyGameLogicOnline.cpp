// Online play as the controller offers it to an online session: new games
// and rounds dealt from the session's seeds, the seat's readiness for the
// next round, the clean-up of a round the session ends, and the prompt that
// introduces online play. Nothing here runs while no online game is played.
#include <exception>

#include "foundations/logging/KVTLogger.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/services/RummyIUIManager.h"
#include "game/controller/table/RummyResultsPresenter.h"
#include "online/TBXIOnlineGameManager.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Common::KVTLogger;
using TBX::Online::TBXIOnlineAppAttachment;
using TBX::Online::TBXIOnlineGameManager;

// Null whenever no online game is being played, so callers can send through it after a single
// test.
TBXIOnlineAppAttachment* RummyGameLogic::OnlineAttachment() {
    if (!TBXIOnlineGameManager::IsPlayingAnOnlineGame()) return nullptr;
    return TBXIOnlineGameManager::instance()->appAttachment();
}

// Starts the game and deals its first round from the seed. An exception is logged and turned into
// false, and a game that ended up forfeited also gives false.
bool RummyGameLogic::DealNewOnlineGame(std::int32_t seed) {
    try {
        OnNewRummyGameStarted(GameMode::Online, nullptr);
        DealNewOnlineRound(seed);
        const RummyGameLogicState* s = logicState();
        return s && !s->isCurrentGameInForfeitedState;
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        return false;
    }
}

bool RummyGameLogic::DealNewOnlineRound(std::int32_t seed) {
    try {
        if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) ui->DismissResultsUI();
        // The difficulty is fixed at Normal, so the user's own setting has no part in an online
        // deal.
        DealGame(RummyDeal::CreateOnlineDeal(seed, BotsDifficulty::Normal, tableDeck()), false);
        const RummyGameLogicState* s = logicState();
        return s && !s->isCurrentGameInForfeitedState;
    } catch (const std::exception& e) {
        KVTLogger::LogException(e);
        return false;
    }
}

void RummyGameLogic::SendReadyForNextRound() {
    if (TBXIOnlineAppAttachment* online = OnlineAttachment()) online->SendReadyForRoundToOnline();
}

void RummyGameLogic::HandleOnlineRoundCleanup() {
    if (!IsPlayingOnlineGame() || IsGameCompleted()) return;
    // There is something to clean up only while scores are being presented or a win is waiting for
    // its animation.
    if (!isRunningRummyScoringFlow && !gameWonPendingAnim) return;
    if (results_) results_->EndScoringPresentationNow();
    if (gameWonPendingAnim) {
        // The animation will no longer deliver the win, so it is delivered here. The flag is
        // lowered first, so that a second clean-up cannot call OnGameWon again for the same win.
        gameWonPendingAnim = false;
        ++wonFlowsStarted;
        OnGameWon();
        if (KVT::Common::KVTIProgressionManager::IsProgressionEnabled())
            KVT::Common::KVTIProgressionManager::instance()->DequeueProgressionDeltaQueue();
    }
    winningSequencesQueue().CancelAllSequences(false);
}

// --- The online-mode prompt -----------------------------------------------------------

bool RummyGameLogic::ShouldShowOnlineModePopup() {
    if (!needsToSeeOnlineModePopup || !TBXIOnlineGameManager::IsOnlineEnabled()) return false;
    // Once the prompt has been shown, the flag is lowered for good and later calls stop at the
    // first test.
    if (TBXIOnlineGameManager::instance()->showedFTUEPrompt) {
        needsToSeeOnlineModePopup = false;
        return false;
    }
    // An unfinished leagues game only postpones the prompt; the flag stays raised for a later
    // call.
    if (IsLeaguesDeal() && !IsGameCompleted()) return false;
    return statisticsBase()->GetNumGamesWonByMode({"normal", "hard", "leagues"}) >=
           MINIMUM_GAMES_WON_FOR_ONLINE_MODE_POPUP;
}

void RummyGameLogic::ShowOnlineModePopup(const std::function<void()>& onRejection) {
    if (!TBXIOnlineGameManager::IsOnlineEnabled()) {
        // The rejection callback still runs, so a caller waiting on the answer is not left
        // hanging.
        if (onRejection) onRejection();
        return;
    }
    // Lowered before the box appears, so ShouldShowOnlineModePopup does not offer it a second
    // time.
    needsToSeeOnlineModePopup = false;
    TBXIOnlineGameManager::instance()->shouldBadgeForTicket = true;
    auto log = [](std::string_view event) {
        if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
            analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, event, nullptr);
    };
    if (ui_) ui_->RefreshPlayMenuBadges();
    log("MultiplayerNewModePopup");
    if (ui_ == nullptr) {
        // Nothing can show the prompt: the person carries on as if declined.
        if (onRejection) onRejection();
        return;
    }
    // The answers arrive through callbacks, so log and onRejection are captured by value. The
    // second one also captures this, so the controller must still exist when it runs.
    ui_->ShowOnlineModeMessageBox(
        [log, onRejection] {
            log("MultiplayerNewModeDismissed");
            if (onRejection) onRejection();
        },
        [this, log] {
            log("MultiplayerNewModeClicked");
            if (ui_) ui_->ShowPlayMenu();
        });
}

}  // namespace Rummy::Controller
