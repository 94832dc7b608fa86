// The jigsaw board screen: texts, thumbnails, taps, completion and
// collection, the counted input lock and the closing analytics.
#include "events/jigsaw/KVTJigsawScreenController.h"

#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "events/framework/KVTEventTexts.h"
#include "events/jigsaw/KVTJigsawDelayedSound.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"

namespace KVT::Events::Jigsaw {

namespace {

using S = KVTJigsawServices;

}  // namespace

// The pointer taken at showing wins; before that, the current instance serves, so Configure can
// run on a screen not yet shown. The result can be null, and callers test for it.
KVTJigsawEventsManager* KVTJigsawScreenController::EventsManager() const {
    return jigsawEventsManager ? jigsawEventsManager : KVTJigsawEventsManager::instance();
}

KVTJigsawEventProgressView* KVTJigsawScreenController::ProgressView() const {
    if (auto* view = jigsawProgressView.Get()) return view;
    const auto* m = EventsManager();
    return m ? m->jigsawProgressView : nullptr;
}

// The map is taken by value, so adding the counter leaves the caller's copy alone. A value already
// under that key is overwritten.
void KVTJigsawScreenController::LogCloseBoardEvent(
    std::map<std::string, std::string, std::less<>> params) {
    params["parameter_auto_place_puzzle_pieces"] = std::to_string(puzzlePiecesAutoPlacedCounter);
    if (auto* m = EventsManager()) m->LogAnalytics("ClosedJigsawBoard", params);
}

// ---------------------------------------------------------------------------
// Controller

void KVTJigsawScreenController::DescribeFields(Engine::FieldTable<KVTJigsawScreenController>& t) {
    // The layout base registers its own fields in the same table, seen as the base type; without
    // this call they would not be described.
    KVTMultiLayoutUI::DescribeFields(t.As<KVTMultiLayoutUI<KVTJigsawScreenElements>>());
    t.Field("puzzleCompletedEffect", &KVTJigsawScreenController::puzzleCompletedEffect)
        .Field("jigsawPointer", &KVTJigsawScreenController::jigsawPointer);
}

// The lock lives in the manager, so without one this does nothing. EnableUIInput must be given the
// same flow name to release what was acquired here.
void KVTJigsawScreenController::DisableUIInput(std::string_view flow) {
    if (auto* m = EventsManager()) m->uiInputLock.Acquire(flow);
}

void KVTJigsawScreenController::EnableUIInput(std::string_view flow) {
    if (auto* m = EventsManager()) m->uiInputLock.Release(flow);
}

std::int32_t KVTJigsawScreenController::inputLocks() const {
    const auto* m = EventsManager();
    return m ? static_cast<std::int32_t>(m->uiInputLock.count()) : 0;
}

// Can be called again to refresh texts, thumbnails and callbacks. The button actions and the
// thumbnail row are set up on the first call only.
void KVTJigsawScreenController::Configure(const std::string& eventName,
                                          const std::string& playButtonText,
                                          std::function<void()> dismissCallback) {
    viewDismissCallback = std::move(dismissCallback);
    auto* m = EventsManager();
    const bool flash = m && m->ShouldFlashJigsawScreenPlayButton();
    ForEachLayout([&](KVTJigsawScreenElements& e) {
        e.Configure(eventName);
        if (!hasBeenConfigured)
            e.ConfigureButtons({[this] { OnPlayButtonClicked(); }, [this] { HomeButtonPressed(); },
                                [this] { ShowSettings(); }, [this] { OnBadgeButtonPressed(); },
                                [this] { OnInfoButtonPressed(); },
                                [this] { OnPuzzleBoxPressed(); }});
        if (!hasBeenConfigured) e.InitializeBadgeThumbnail();
        e.ConfigurePuzzleToggleThumbnails();
        e.SetPuzzleChangedCB([this](std::int32_t index) { OnPuzzleChanged(index); });
        e.SetAutoPlacementChangedCB([this](bool on) { OnAutoPlacementToggleValueChanged(on); });
        e.SetAutoPlacementToggleListener();
        e.SetPlayButtonText(playButtonText);
        e.SetPlayButtonFlashing(flash);
    });
    UpdatePuzzleToggleProgress();
    // Set after the loop, not inside it: with two layouts, setting it during the first pass would
    // leave the second without button actions.
    hasBeenConfigured = true;
}

void KVTJigsawScreenController::UpdateTimeLeftLabel(std::int32_t seconds, const std::string& text) {
    // The seconds alone decide: calls with 59, 59, 58 write the label twice, and a new text for an
    // unchanged second is ignored. The initial -1 lets a first call with 0 or more through.
    if (seconds == prevTimeLeftSeconds) return;
    prevTimeLeftSeconds = seconds;
    ForEachLayout([&](KVTJigsawScreenElements& e) { e.SetTimeLeftString(text); });
}

void KVTJigsawScreenController::RefreshAwardedPiecesNotifications() {
    auto* m = EventsManager();
    if (auto a = m ? m->activeEvent() : nullptr)
        SetAwardedPiecesNotifications(a->GetTotalPendingAwardedPieces());
}

void KVTJigsawScreenController::SetPlayButtonText(const std::string& text) {
    ForEachLayout([&](KVTJigsawScreenElements& e) { e.SetPlayButtonText(text); });
}

// Derives each thumbnail's state from the current puzzle index. With index 1 and three thumbnails,
// 0 shows as complete, 1 shows its own progress and 2 shows none; with index 3 all three are
// complete. A current puzzle without data is shown as not started.
void KVTJigsawScreenController::UpdatePuzzleToggleProgress() {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a) return;
    ForEachLayout([&](KVTJigsawScreenElements& e) {
        for (std::int32_t i = 0; i < e.ThumbnailCount(); ++i) {
            if (i < a->currentPuzzleIndex) {
                e.UpdatePuzzleToggleProgress(i, true, false, 1);
            } else if (i == a->currentPuzzleIndex && a->GetCurrentPuzzleData()) {
                const auto* p = a->GetCurrentPuzzleData();
                e.UpdatePuzzleToggleProgress(i, p->IsPuzzleCompleted(), !p->IsPuzzleCompleted(),
                                             p->GetPuzzleProgress());
            } else {
                e.UpdatePuzzleToggleProgress(i, false, false, 0);
            }
        }
    });
}

void KVTJigsawScreenController::OnPuzzleChanged(std::int32_t index) {
    if (index == currentPuzzleIndexShowing) return;
    // Stored before the toggles are changed, so a report of the same index coming back from them
    // ends at the test above instead of repeating the work and the sound.
    currentPuzzleIndexShowing = index;
    ForEachLayout([index](KVTJigsawScreenElements& e) { e.SetPuzzleToggleIndex(index); });
    auto* m = EventsManager();
    if (!m) return;
    if (auto* view = ProgressView()) view->DisplayPuzzleForIndex(index, false);
    m->jigsawServices.PlaySound("defaultButtonTapSound");
}

void KVTJigsawScreenController::OnPlayButtonClicked() {
    auto* m = EventsManager();
    // With no active event there is nothing to play, so the press leads back to the events hub;
    // the puzzle UI is dismissed first if there is a manager to do it.
    if (!m || !m->activeEvent()) {
        if (m) m->DismissPuzzleUI();
        if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->ShowEventsHub(true, {});
        return;
    }
    // A press that starts collecting a finished puzzle is used up by that, and no deal begins.
    if (AttemptToCompleteCurrentPuzzle()) return;
    m->OnDealPlayNow();
}

void KVTJigsawScreenController::HomeButtonPressed() {
    if (AttemptToCompleteCurrentPuzzle()) return;
    auto* m = EventsManager();
    if (!m) return;
    m->jigsawServices.PlaySound("sagaMapHomeButton");
    m->DismissPuzzleUI();
    if (auto* hub = Common::KVTIEventsHubManager::instance()) hub->ShowEventsHub(true, {});
}

void KVTJigsawScreenController::OnBadgeButtonPressed() {
    if (AttemptToCompleteCurrentPuzzle()) return;
    // The badge comes off in every layout, not just the displayed one, so a change of layout does
    // not bring it back.
    ForEachLayout([](KVTJigsawScreenElements& e) { e.RemoveRewardsButtonBadge(); });
    if (auto* m = EventsManager()) S::Run(m->jigsawServices.hubShowRewardCollection);
}

// Runs the delayed actions queued by After, counted in real time. With steps of 0.1 s, a delay of
// 0.15 s has 0.05 left after the first update and runs in the second.
void KVTJigsawScreenController::DoUpdate(Common::KVTTimeVals timeVals) {
    const float dt = timeVals.deltaRealTime();
    std::vector<std::function<void()>> due;
    for (auto& c : countdowns) {
        c.left -= dt;
        // Due actions are moved out and run only after the list has been cleaned. An action may
        // call After, and growing the vector inside the loop above would invalidate its iterators.
        // The exchange leaves an empty action, which marks the entry for removal.
        if (c.left <= 0 && c.action) due.push_back(std::exchange(c.action, nullptr));
    }
    std::erase_if(countdowns, [](const Countdown& c) { return !c.action; });
    for (auto& action : due) action();
}

// Starts a fresh showing: the tap flag and auto-placed counter restart because the closing
// analytics report them per showing. The manager is taken before its progress view, and the tap
// callback is in place before the puzzle is shown.
void KVTJigsawScreenController::ViewWillBeShown() {
    puzzlePieceTapped = false;
    puzzlePiecesAutoPlacedCounter = 0;
    jigsawEventsManager = KVTJigsawEventsManager::instance();
    auto* m = EventsManager();
    jigsawProgressView = m ? m->jigsawProgressView : nullptr;
    if (auto* view = ProgressView())
        view->ConfigurePuzzlePieceTapped(
            [this](std::int32_t p, std::int32_t k) { OnPieceTapped(p, k); });
    ResetPuzzleView();
    if (m) S::Run(m->jigsawServices.pauseGameplayTimer);
    isShowing = true;
    isPuzzleHidden = false;
    ShowPuzzle();
    UpdatePuzzleToggleProgress();
    RefreshAwardedPiecesNotifications();
}

void KVTJigsawScreenController::ViewWillBeDismissed() {
    CleanUpAnimations();
    // Pending delayed actions are dropped, so none of them runs on a screen that is going away.
    countdowns.clear();
    // Every flow's lock goes with the screen.
    if (auto* m = EventsManager()) m->uiInputLock.ReleaseAll();
    // Reset along with the locks, since the batches' own input lock has just been released too.
    autoPlacementBatches_ = 0;
    ForEachLayout([](KVTJigsawScreenElements& e) {
        e.SetCanvasGroupInteractable(true);
        e.HandleViewWillBeDismissed();
    });
}

// Undoes the showing, reports it and destroys the screen's object. Destruction comes last because
// the steps before it still use members and layouts.
void KVTJigsawScreenController::ViewWasDismissed() {
    isShowing = false;
    isPuzzleHidden = false;
    auto* m = EventsManager();
    if (auto* view = ProgressView()) view->HidePuzzle();
    DismissPiecePointer();
    StopSounds(piecesFlyingToHoldingAreaSounds);
    HideImmediately();
    // The callback is taken out of the member before it runs, so it runs once for each Configure,
    // even if it leads back here.
    if (auto callback = std::exchange(viewDismissCallback, nullptr)) callback();
    if (m) {
        S::Run(m->jigsawServices.showHud);
        if (auto* hub = Common::KVTIEventsHubManager::instance())
            hub->RefreshPlayfieldButtonBadge();
        auto params = m->CreateJigsawAnalyticsParams();
        // Reads and clears the tap flag in one step. This event is logged first because the
        // closing event below takes the parameters over by move.
        if (std::exchange(puzzlePieceTapped, false))
            m->LogAnalytics("ClickedPuzzlePieceBox", params);
        LogCloseBoardEvent(std::move(params));
        S::Run(m->jigsawServices.savePreferences);
        const bool autoPlacement = m->IsAutoPlacementEnabled();
        ForEachLayout(
            [&](KVTJigsawScreenElements& e) { e.UpdateAutoPlacementToggleState(autoPlacement); });
    }
    GetWorld().Destroy(GetObject());
}

// Null until a layout is displayed, as is the presentation target below, so callers must allow for
// it.
const KVT::UI::KVTPresentationParams* KVTJigsawScreenController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTJigsawScreenController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Events::Jigsaw
