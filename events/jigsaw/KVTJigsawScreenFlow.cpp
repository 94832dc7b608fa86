// The jigsaw board screen's flows: the first view with the first-time
// overlay and the puzzle box sequence, the settings, info and box buttons,
// the auto-placement switch, laying the board out on every screen-size
// change, hiding it while another screen uses the cameras, the notice of
// pieces merged from the cloud, and the clean-up of running animations.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "events/jigsaw/KVTJigsawDelayedSound.h"
#include "events/jigsaw/KVTJigsawEventProgressView.h"
#include "events/jigsaw/KVTJigsawEventsManager.h"
#include "events/jigsaw/KVTJigsawScreenController.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::Events::Jigsaw {

namespace {

using S = KVTJigsawServices;

// The rectangle's world extent (x, y at its lower-left corner).
Engine::Rect WorldRect(const Engine::UI::RectTransform& r) {
    // Corner 2 lies diagonally opposite corner 0, so their difference is the size. Corners at (10,
    // 20) and (110, 70) give a rectangle at (10, 20) of 100 by 50. This holds for rectangles that
    // are not rotated.
    const auto c = r.GetWorldCorners();
    return Engine::Rect(c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y);
}

}  // namespace

// ---------------------------------------------------------------------------
// Play button and box badge

void KVTJigsawScreenController::SetAwardedPiecesNotifications(std::int32_t count) {
    // The count is kept here as well as sent to the layouts, which show it only if they already
    // carry a badge.
    awardedPiecesCount = count;
    ForEachLayout([&](KVTJigsawScreenElements& e) { e.SetAwardedPiecesNotifications(count); });
}

// Gleaming is tied to being enabled: asking for (false, true) reaches the layouts as (false,
// false), so a button that cannot be pressed does not invite a press.
void KVTJigsawScreenController::SetPlayButtonEnabled(bool enabled, bool gleam) {
    ForEachLayout(
        [&](KVTJigsawScreenElements& e) { e.EnablePlayButton(enabled, enabled && gleam); });
}

// The boxes come back through SetPuzzleBoxAnimationToEventFirstAwardPieceState, which activates
// them. The idle pose does not, so a caller that hides the box has to lead on to the sequence or
// show it again itself.
void KVTJigsawScreenController::HidePuzzleBox() {
    ForEachLayout([](KVTJigsawScreenElements& e) { e.SetPuzzleBoxActive(false); });
}

// ---------------------------------------------------------------------------
// Buttons

void KVTJigsawScreenController::ShowSettings() {
    // Reporting is optional: without an analytics manager the event is skipped and the settings
    // still open.
    if (auto* analytics = Platform::KVTIAnalyticsManager::Instance()) {
        const std::map<std::string, std::string, std::less<>> params{
            {"parameter_settings_entry_point", "JigsawBoard"}};
        analytics->LogEvent(Platform::AnalyticsServices::TreasureData, "SettingsEnter", &params);
    }
    if (auto* m = EventsManager()) S::Run(m->jigsawServices.showSettingsMenu);
}

void KVTJigsawScreenController::OnPuzzleBoxPressed() {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    // With no pieces waiting in the holding area there is nothing to shake, so the press opens the
    // info overlay instead. It does so as a repeat viewing, with nothing to run on dismissal.
    if (!a || a->holdingAreaPieceCount == 0) {
        ShowPuzzleEventFTUE(false, {});
        return;
    }
    m->jigsawServices.PlaySound("jigsawPieceShake");
    if (auto* view = ProgressView()) {
        // The pieces belong to the event's current puzzle, which may differ from the one on view.
        // The same index is therefore passed to OnPuzzleChanged afterwards.
        for (const std::int32_t piece : a->GetPiecesInHoldingArea())
            view->WigglePuzzlePiece(a->currentPuzzleIndex, piece);
        OnPuzzleChanged(a->currentPuzzleIndex);
    }
}

// ---------------------------------------------------------------------------
// The first view of the board

void KVTJigsawScreenController::ViewWasShown() {
    auto* m = EventsManager();
    if (!m) return;
    S::Run(m->jigsawServices.clearHints);
    // With a size change pending, the flow is put off by a flag that HandleScreenSizeChanged reads
    // at its end. Started now, the box sequence would be cut short by the CleanUpAnimations call
    // in that coming change.
    if (m->activeEvent()) {
        // The first-view flow runs with the layout that is about to come.
        if (S::Ask(m->jigsawServices.isScreenSizeChangePending))
            viewedOnNextSizeChange = true;
        else
            HandleEventPuzzleViewed();
    }
    if (S::Ask(m->jigsawServices.hubShouldBadgeRewardCollection))
        ForEachLayout([](KVTJigsawScreenElements& e) { e.BadgeRewardsButton(); });
    S::Run(m->jigsawServices.savePreferences);
}

// Decides what comes first. A first-time player gets the overlay, with the box hidden and Play
// disabled behind it, and the flow starts without delay on dismissal. Anyone else goes straight to
// the flow after FIRST_VIEW_DELAY.
void KVTJigsawScreenController::HandleEventPuzzleViewed() {
    auto* m = EventsManager();
    if (m && m->ShouldShowJigsawFTUE()) {
        HidePuzzleBox();
        SetPlayButtonEnabled(false, false);
        ShowPuzzleEventFTUE(true, [this] { HandleEventPuzzleViewedFlow(0); });
        return;
    }
    HandleEventPuzzleViewedFlow(FIRST_VIEW_DELAY);
}

// Serves both the first viewing and the info button; the flag here only selects the sound. When no
// overlay service is set, onDismissed runs immediately so that the flow behind it is not left
// waiting. Without a manager nothing happens and onDismissed is not called.
void KVTJigsawScreenController::ShowPuzzleEventFTUE(bool firstViewing,
                                                    std::function<void()> onDismissed) {
    auto* m = EventsManager();
    if (!m) return;
    m->jigsawServices.PlaySound(firstViewing ? "jigsawFTUEShown" : "jigsawInfoPressed");
    if (m->jigsawServices.showFtueOverlay)
        m->jigsawServices.showFtueOverlay(std::move(onDismissed));
    else if (onDismissed)
        onDismissed();  // no overlay to wait for
}

void KVTJigsawScreenController::HandleEventPuzzleViewedFlow(float delay) {
    // Cleared before the early returns, so that later size changes do not start the flow again.
    viewedOnNextSizeChange = false;
    auto* m = EventsManager();
    if (!m || !m->activeEvent()) return;
    if (m->ShouldShowPuzzleBoxAnimation()) {
        // The answer is taken once and captured by value. It may have changed by the time the
        // sequence ends, and the unlock in the callback must match the lock taken here.
        const bool lockInput = m->ShouldShowJigsawFTUE();
        if (lockInput) DisableUIInput(FIRST_VIEW_INPUT_FLOW);
        // Runs when the box has landed: the pieces leave the box, then the badge is tried, then
        // input is released. The displayed layout is looked up at that time, so the badge goes to
        // the one on screen then.
        auto complete = [this, lockInput] {
            HandleTransferOfPiecesFromPuzzleBox(true, {});
            if (currentlyDisplayedElement)
                currentlyDisplayedElement->AttemptToAttachPuzzleBoxBadge();
            if (lockInput) EnableUIInput(FIRST_VIEW_INPUT_FLOW);
        };
        SetPlayButtonEnabled(false, false);
        // Anything under a millisecond counts as no delay, which avoids comparing a float with
        // zero. A delay of 0, as passed after the overlay, plays the sequence within this call; a
        // longer one hides the box until its entrance.
        if (delay < 0.001f) {
            PlayPuzzleBoxAnimation(complete);
        } else {
            HidePuzzleBox();
            After(delay, [this, complete] { PlayPuzzleBoxAnimation(complete); });
        }
        // Leaves before the trigger at the end, because PlayPuzzleBoxAnimation fires the same
        // event itself.
        return;
    }
    ForEachLayout([](KVTJigsawScreenElements& e) { e.SetPuzzleBoxAnimationToIdleState(); });
    auto a = m->activeEvent();
    // Pieces already in the holding area only need the pointer. The box is emptied on this path
    // only when that area has none.
    if (a->holdingAreaPieceCount > 0) {
        AttemptToShowPiecePointer();
    } else if (delay < 0.001f) {
        HandleTransferOfPiecesFromPuzzleBox(true, {});
    } else {
        After(delay, [this] { HandleTransferOfPiecesFromPuzzleBox(true, {}); });
    }
    // Fires without waiting for a delayed transfer, so listeners must not assume that the pieces
    // have moved.
    onPuzzleEventPuzzleBoardViewed.Trigger();
}

// All layouts take the starting pose, but only the displayed one flies, so onComplete is handed
// over once. The viewed event fires as the sequence starts, not when the box lands.
void KVTJigsawScreenController::PlayPuzzleBoxAnimation(std::function<void()> onComplete) {
    ForEachLayout(
        [](KVTJigsawScreenElements& e) { e.SetPuzzleBoxAnimationToEventFirstAwardPieceState(); });
    // With no layout on display there is no flight to wait for. The callback still has to run,
    // since it may hold the release of the input lock.
    if (currentlyDisplayedElement)
        currentlyDisplayedElement->AnimatePuzzleBoxRewardSequence(std::move(onComplete));
    else if (onComplete)
        onComplete();
    onPuzzleEventPuzzleBoardViewed.Trigger();
}

// ---------------------------------------------------------------------------
// Pieces out of the box

void KVTJigsawScreenController::HandleTransferOfPiecesFromPuzzleBox(
    bool animated, std::function<void()> onComplete) {
    // Auto-placement sends the pieces straight to the board; otherwise they stop in the holding
    // area. A missing manager takes the second path, which then finds no event and returns.
    auto* m = EventsManager();
    if (m && m->IsAutoPlacementEnabled())
        AutoAnimatePiecesFromAwardedBoxToBoard(animated, std::move(onComplete));
    else
        TransferPiecesToHoldingArea(animated, std::move(onComplete));
}

void KVTJigsawScreenController::TransferPiecesToHoldingArea(bool animated,
                                                            std::function<void()> onComplete) {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    // Without an active event this returns without calling onComplete.
    if (!a) return;
    a->TransferPiecesToHoldingArea(animated, [this, onComplete = std::move(onComplete)] {
        // The pointer comes first: Play is enabled, without a gleam, only when there was no piece
        // to point at.
        if (!AttemptToShowPiecePointer()) SetPlayButtonEnabled(true, false);
        if (onComplete) onComplete();
    });
    // An immediate transfer has no animation to carry the pieces over, so their positions and the
    // box count are refreshed here.
    if (!animated) {
        if (auto* view = ProgressView()) view->PositionPuzzlePieces();
        RefreshAwardedPiecesNotifications();
    }
}

// ---------------------------------------------------------------------------
// Layout, hiding and the cloud notice

void KVTJigsawScreenController::ResetPuzzleView() {
    auto* m = EventsManager();
    auto a = m ? m->activeEvent() : nullptr;
    if (!a) return;
    // Set before the loop and the view call below, since both read it. The toggle row may ignore
    // the index under an input lock, but the board is still told to show it.
    currentPuzzleIndexShowing = a->currentPuzzleIndex;
    const auto* p = a->GetCurrentPuzzleData();
    const bool completed = p && p->IsPuzzleCompleted();
    ForEachLayout([&](KVTJigsawScreenElements& e) {
        e.SetPuzzleToggleIndex(currentPuzzleIndexShowing);
        e.SetAutoPlacementToggleAvailable(m->firebaseAutoPlacementFeatureAvailable);
        e.UpdateAutoPlacementToggleState(m->IsAutoPlacementEnabled());
        if (completed)
            e.EnablePuzzleCompleteLabel(false);
        else
            e.DisablePuzzleCompleteLabel();
    });
    if (auto* view = ProgressView()) view->DisplayPuzzleForIndex(currentPuzzleIndexShowing, false);
}

void KVTJigsawScreenController::ShowPuzzle() {
    // While another screen has the cameras, isPuzzleHidden keeps a size change from bringing the
    // board back. ShowTemporarily clears the flag and lays out again.
    if (!GetObject().IsActiveInHierarchy() || isPuzzleHidden) return;
    auto* e = currentlyDisplayedElement;
    auto* view = ProgressView();
    if (!e || !view) return;
    // The corners read below are correct only after this rebuild.
    e->RebuildLayout();
    auto* area = e->puzzleAreaRect.Get();
    if (!area) return;
    // Stays empty for a layout without a holding area, which tells the view there is none, as
    // opposed to one of zero size.
    std::optional<Engine::Rect> holding;
    if (auto* h = e->holdingAreaRect.Get()) holding = WorldRect(*h);
    view->ShowPuzzleView(WorldRect(*area), holding, e->holdingAreaRows);
}

void KVTJigsawScreenController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    // Remembered so that ShowTemporarily and the cloud merge can repeat the layout without a new
    // size change.
    currentLayout = layout;
    KVTMultiLayoutUI::HandleScreenSizeChanged(layout);
    auto* m = EventsManager();
    const bool autoPlacement = m && m->IsAutoPlacementEnabled();
    ForEachLayout(
        [&](KVTJigsawScreenElements& e) { e.UpdateAutoPlacementToggleState(autoPlacement); });
    ForEachLayout([](KVTJigsawScreenElements& e) {
        e.UpdatePuzzleEarnedAnimationVisibility();
        e.CancelLayoutGroupToggleAnimations();
    });
    UpdatePuzzleToggleProgress();
    // Running sequences were aimed at positions in the old layout, so they are ended before the
    // board is placed anew.
    CleanUpAnimations();
    // An inactive screen gets its states refreshed but no board. OnEnabled repeats the whole step
    // once the screen is active again.
    if (GetObject().IsActiveInHierarchy()) {
        ShowPuzzle();
        AttemptToShowPiecePointer();
    }
    RefreshAwardedPiecesNotifications();
    // Must stay last: the flow may start the box sequence, which the clean-up above would
    // otherwise end.
    if (viewedOnNextSizeChange) HandleEventPuzzleViewed();
}

void KVTJigsawScreenController::OnEnabled() {
    if (!isShowing) return;
    auto* m = EventsManager();
    // The work is put off by a frame, and the screen may be gone by then. The callback therefore
    // holds a handle and tests it instead of capturing this.
    if (m && m->jigsawServices.nextFrame)
        m->jigsawServices.nextFrame([handle = Engine::Handle<Engine::Component>(this)] {
            // The layout may have changed while the screen was off: the UI
            // manager's is the one to lay out for.
            if (auto* s = static_cast<KVTJigsawScreenController*>(handle.Get()))
                s->HandleScreenSizeChanged(KVT::UI::KVTUIManagerBaseCore::currentLayout());
        });
}

void KVTJigsawScreenController::HideTemporarily() {
    auto* view = ProgressView();
    if (!view) return;
    view->HidePuzzle();
    // Set only when there was a view to hide, so ShowTemporarily has something to undo exactly
    // when this took effect.
    isPuzzleHidden = true;
}

void KVTJigsawScreenController::ShowTemporarily() {
    if (!ProgressView() || !isPuzzleHidden) return;
    // The flag has to fall before the layout call, because ShowPuzzle returns early while it is
    // set.
    isPuzzleHidden = false;
    if (GetObject().IsActiveInHierarchy()) HandleScreenSizeChanged(currentLayout);
}

void KVTJigsawScreenController::ShowImmediately() {
    // Set before the activation, so handlers that it triggers already see the transition.
    isTransitioning = true;
    GetObject().SetActive(true);
}

void KVTJigsawScreenController::HideImmediately() {
    isTransitioning = true;
    GetObject().SetActive(false);
}

void KVTJigsawScreenController::OnPiecesSyncedMergedFromCloud() {
    auto* m = EventsManager();
    if (!m) return;
    // Layout and reset come before the transfer, because the layout step ends running animations.
    // In the reverse order, pieces just set flying would be stopped at once.
    HandleScreenSizeChanged(currentLayout);
    ResetPuzzleView();
    auto a = m->activeEvent();
    // Pieces still waiting in the holding area hold back the next batch, as in the first-view
    // flow. What stays pending is shown by the badge tried next.
    if (a && a->holdingAreaPieceCount == 0) HandleTransferOfPiecesFromPuzzleBox(true, {});
    if (currentlyDisplayedElement) currentlyDisplayedElement->AttemptToAttachPuzzleBoxBadge();
    // Text and flash state are read after the merge has been applied and the transfer begun, then
    // given alike to all layouts.
    const std::string play = m->GetPuzzleUIPlayButtonText();
    const bool flash = m->ShouldFlashJigsawScreenPlayButton();
    ForEachLayout([&](KVTJigsawScreenElements& e) {
        e.SetPlayButtonText(play);
        e.SetPlayButtonFlashing(flash);
    });
}

// Covers all layouts, not just the displayed one, since a flight may have begun in a layout that
// has since been switched away from. With nothing running it simply leaves the boxes in their idle
// pose.
void KVTJigsawScreenController::CleanUpAnimations() {
    ForEachLayout([](KVTJigsawScreenElements& e) {
        e.SetPuzzleBoxAnimationToIdleState();
        e.CancelPuzzleBoxToFooterCornerPositionTweener();
    });
    if (auto* view = ProgressView()) view->EndFlyingToHoldingSequence();
    StopSounds(piecesFlyingToHoldingAreaSounds);
    ForEachLayout([](KVTJigsawScreenElements& e) { e.CancelPuzzleEarnedAnimation(); });
    // The effect is an object of its own in the world, so it is destroyed explicitly. The handle
    // is then cleared so that the next clean-up does not try again.
    if (auto* o = puzzleCompletedEffectInstance.Get()) GetWorld().Destroy(*o);
    puzzleCompletedEffectInstance = nullptr;
}

}  // namespace KVT::Events::Jigsaw
