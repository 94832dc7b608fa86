// The start-up tutorial of a first start and the special tournament: its
// start (the table emptied, a leagues game set aside), its pages, its flag
// picker, the leagues' start of its game and its versus view before the
// first deal. Views that cannot show are skipped and the flow goes on.
#include "competition/services/TBXILeaguesManager.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/controller/RummyGameLogic.h"
#include "game/controller/table/RummyIHUDManager.h"
#include "game/controller/table/RummyIPlayfield.h"
#include "game/controller/table/RummySpecialTournamentViews.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace Rummy::Controller {

using KVT::Platform::AnalyticsServices;
using KVT::Platform::KVTIAnalyticsManager;
using TBX::Leagues::TBXILeaguesManager;

namespace {

// The enabled check comes before instance() is asked for. With leagues off this does nothing, so a
// flow that ends here ends without a game.
void StartLeaguesGame() {
    if (TBXILeaguesManager::IsLeaguesEnabled()) TBXILeaguesManager::instance()->StartGame();
}

}  // namespace

// True means the start-up tutorial has taken over and is waiting on its timer. False leaves
// start-up to the caller, even when the tournament flow was started on the way out.
bool RummyGameLogic::ShowFTUEOnStartupIfNeeded() {
    const RummyGameLogicState* s = logicState();
    const TBXILeaguesManager* leagues =
        TBXILeaguesManager::IsLeaguesEnabled() ? TBXILeaguesManager::instance() : nullptr;
    // A round index of 1 or more counts as a game even between rounds, when nothing is in
    // progress. The null test on leagues must stand before the call through it.
    if (IsGameInProgress() || (s && s->currentRoundIndex >= 1) || leagues == nullptr ||
        !leagues->ShouldGiveStartingDeal()) {
        if (willStartWorldCupFlow) StartWorldCupFlow();
        return false;
    }
    // Stays set for the whole delay and falls as the timer fires, before either flow opens a view.
    waitingForHowToPlayToShow = true;
    if (hud_) hud_->HideAll();
    startupFtueTimer_ = std::make_shared<KVT::Timer::KVTCountdownTimer>(
        FTUE_POPUP_DELAY, [this](KVT::Timer::KVTTimerBase&) {
            waitingForHowToPlayToShow = false;
            // Read when the timer fires, not when it was started, so a change during the delay
            // still picks the flow.
            if (willStartWorldCupFlow) {
                StartWorldCupFlow();
            } else {
                ShowFTUETutorialView();
            }
        });
    if (auto* timers = KVT::Timer::KVTTimerManager::instance()) {
        timers->StartTimer(startupFtueTimer_);
    } else {
        startupFtueTimer_->Start();
    }
    return true;
}

// The shown mark is set before the view is tried, so it holds even when no view can open.
void RummyGameLogic::ShowFTUETutorialView() {
    hasStartupFtueBeenShown = true;
    if (auto* analytics = KVTIAnalyticsManager::Instance()) {
        const KVT::Platform::AnalyticsParameters p{{"popup_name", "FTUE_Tutorial"}};
        analytics->LogEvent(AnalyticsServices::FlurryAndTD, "PopupShown", &p);
    }
    // Serves both as the view's callback and as the fallback, so a tutorial that could not open
    // also counts as dismissed and still leads on to a game.
    auto onClosed = [this] {
        if (auto* analytics = KVTIAnalyticsManager::Instance())
            analytics->LogEvent(AnalyticsServices::FlurryAndTD, "HowToPlayFirstRunHid", nullptr);
        hasStartupFtueBeenDismissed = true;
        if (willStartWorldCupFlow) {
            StartWorldCupFlow();
        } else {
            StartLeaguesGame();
        }
    };
    // A view that returns false must not call onClosed itself, or the next step would run twice.
    if (specialTournamentViews_ == nullptr ||
        !specialTournamentViews_->ShowTutorialView(0, true, willStartWorldCupFlow, onClosed))
        onClosed();
}

// Reached from the start-up check, from its timer and from the closing tutorial; the guard lets
// only the first call through.
void RummyGameLogic::StartWorldCupFlow() {
    if (hasWorldCupFlowStarted) return;
    hasWorldCupFlowStarted = true;
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) {
        ui->DismissAllViewsImmediately();
        ui->HideProgressionView();
        ui->CloseResultsScreenCrossPromoTray(false);
    }
    // Every cross-promotion tray closes: the results screen's and the toolbar's.
    if (ui_) ui_->CloseToolbarCrossPromoTray();
    // A leagues game in progress is set aside, not wiped.
    SuspendLeaguesGame();
    // Must follow the suspension above: emptying the state first would leave no leagues game to
    // set aside.
    CleanupGameToEmptyState();
    UpdateTutorialDealToExitTutorial(false);
    // SaveMyData stores both flags, so an app closed midway enters this flow again through
    // ShowFTUEOnStartupIfNeeded at its next start.
    willStartWorldCupFlow = true;
    hasCompletedWorldCupFlow = false;
    if (TBXILeaguesManager::IsLeaguesEnabled())
        TBXILeaguesManager::instance()->GenerateNewNextMatchParticipants();
    // Tutorial, flag picker, then game. When neither view can show, all three steps run inside
    // this call, so the flags and participants have to be ready before it.
    StartWorldCupFTUETutorial(
        [this] { ShowWorldCupAvatarSelectionView([] { StartLeaguesGame(); }); });
}

void RummyGameLogic::StartWorldCupFTUETutorial(std::function<void()> completion) {
    auto onClosed = [completion] {
        if (auto* analytics = KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent("WorldCup_Tutorial", "");
        completion();
    };
    if (specialTournamentViews_ == nullptr ||
        !specialTournamentViews_->ShowWorldCupFTUEPopupView(0, true, onClosed)) {
        // The plain completion is called, not onClosed, so a page that never appeared logs neither
        // a shown nor a clicked event.
        completion();
        return;
    }
    if (auto* analytics = KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("WorldCup_Tutorial");
}

// Goes on to onChosen whether or not the picker opens. The avatar id is read when the choice is
// saved, so the event carries the new flag and not the one held at opening.
void RummyGameLogic::ShowWorldCupAvatarSelectionView(std::function<void()> onChosen) {
    auto onSaved = [this, onChosen] {
        if (auto* analytics = KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent(
                "WorldCup_FlagPicker",
                specialTournamentViews_ ? specialTournamentViews_->GetCurrentAvatarId() : "");
        onChosen();
    };
    if (specialTournamentViews_ == nullptr ||
        !specialTournamentViews_->ShowWorldCupAvatarPicker(onSaved)) {
        onChosen();
        return;
    }
    if (auto* analytics = KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("WorldCup_FlagPicker");
}

void RummyGameLogic::ShowWorldCupVSAnimation(std::function<void()> completion) {
    // Read before the view opens and captured by value, so the closing event names the opponent
    // that was presented.
    const std::string flag =
        specialTournamentViews_ ? specialTournamentViews_->GetWorldCupOpponentFlagId() : "";
    // Brings back the in-game HUD when the view reports idle, apart from the completion. If the
    // view cannot show, this does not run and the HUD is left as it was.
    auto onIdle = [this] {
        if (hud_) hud_->SetVisibilityOfInGameplayHUDs(true, false);
    };
    auto onComplete = [flag, completion] {
        if (auto* analytics = KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent("WorldCup_VS", flag);
        completion();
    };
    if (specialTournamentViews_ == nullptr ||
        !specialTournamentViews_->ShowWorldCupVSView(onIdle, onComplete)) {
        completion();
        return;
    }
    if (auto* analytics = KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("WorldCup_VS");
}

// The completion may be empty here, so both paths test it; the tutorial, picker and versus steps
// call theirs untested and need a real function.
void RummyGameLogic::ShowWorldCupVictoryAnimation(std::function<void()> onCompletion) {
    auto onComplete = [onCompletion] {
        if (auto* analytics = KVTIAnalyticsManager::Instance())
            analytics->FirePopupClickedEvent("WorldCup_Victory", "");
        if (onCompletion) onCompletion();
    };
    if (specialTournamentViews_ == nullptr ||
        !specialTournamentViews_->ShowWorldCupVictoryView(onComplete)) {
        if (onCompletion) onCompletion();
        return;
    }
    if (auto* analytics = KVTIAnalyticsManager::Instance())
        analytics->FirePopupShownEvent("WorldCup_Victory");
}

}  // namespace Rummy::Controller
