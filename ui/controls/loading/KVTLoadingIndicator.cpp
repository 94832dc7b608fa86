/*
 * Counts running loading operations and drives the tap blocker, the delayed spinner and the frame
 * rate blocker from that count. The first StartLoading switches on the blockers and arms a timer;
 * ShowStep then asks setVisibilityDelegate to show the view, and the view hooks toggle the
 * visuals. StopLoading undoes this when the last operation ends, while CancelLoading ends them
 * together. The callback kept for an id runs on either ending, and one operation that forbids
 * cancelling disables it for the whole indicator until it stops.
 */
#include "ui/controls/loading/KVTLoadingIndicator.h"

#include "engine/core/Object.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/framework/layout/KVTLayoutFields.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace KVT::UI {

void KVTLoadingIndicator::DescribeFields(Engine::FieldTable<KVTLoadingIndicator>& t) {
    using L = KVTLoadingIndicator;
    t.Field("inputBlocker", &L::inputBlocker)
        .Field("visuals", &L::visuals)
        .Field("optionalTextLabel", &L::optionalTextLabel)
        .Field("safeAreaContainer", &L::safeAreaContainer)
        .Field("cancelButton", &L::cancelButton)
        .Field("presentationTarget", &L::presentationTarget)
        .Property(
            "present", [](const L& l) { return l.presentationParams.presentParameters; },
            [](L& l, KVTPresentationParameter p) {
                l.presentationParams.presentParameters = std::move(p);
            })
        .Property(
            "dismiss", [](const L& l) { return l.presentationParams.dismissParameters; },
            [](L& l, KVTPresentationParameter p) {
                l.presentationParams.dismissParameters = std::move(p);
            });
}

void KVTLoadingIndicator::OnCreated() {
    cancelable = true;
}

void KVTLoadingIndicator::OnStart() {
    WireCancelButton();
    // StartLoading may already have run before this start hook, and its blocker must then stay on.
    if (numLoadingOperations == 0) {
        SetVisualsActive(false);
        SetInputBlockerActive(false);
    }
}

void KVTLoadingIndicator::WireCancelButton() {
    auto* button = cancelButton.Get();
    // Both OnStart and StartLoading come here, so the flag keeps one tap from calling
    // CancelLoading twice.
    if (!button || cancelWired) return;
    cancelWired = true;
    Engine::Handle<KVTLoadingIndicator> self(this);
    button->onClick.AddListener([self] {
        if (auto* l = self.Get()) l->CancelLoading();
    });
}

void KVTLoadingIndicator::OnDestroyed() {
    StopShowTimer();
    RemoveFrameRateBlocker();
}

unsigned KVTLoadingIndicator::StartLoading(OnLoadingCancelled callback, float showDelay,
                                           bool argCancelable, bool isAdPlacement) {
    WireCancelButton();
    GetObject().SetActive(true);
    GetObject().SetAsLastSibling();
    // Operations that join while others run share the first one's timer and blockers, and their
    // own showDelay is not used. If one with delay 0.5 is joined by one with delay 0, the spinner
    // still waits for 0.5.
    if (numLoadingOperations == 0) {
        StopShowTimer();
        if (auto* timers = Timer::KVTTimerManager::instance()) {
            Engine::Handle<KVTLoadingIndicator> self(this);
            showDelayTimer = timers->StartCountdownTimer(isAdPlacement ? 0.0f : showDelay,
                                                         [self](Timer::KVTTimerBase&) {
                                                             if (auto* l = self.Get())
                                                                 l->ShowStep();
                                                         });
        }
        SetInputBlockerActive(true);
        // Zero means that no blocker is registered; with another value a second one is not added.
        if (frameRateBlockerId == 0) {
            Engine::Handle<KVTLoadingIndicator> self(this);
            frameRateBlockerId = KVTUIControlsHost::AddFrameRateBlocker([self] {
                auto* l = self.Get();
                return l && l->LoadingFrameRateBlocker();
            });
        }
    }
    const unsigned id = operationId;
    cancellationCallbacks[id] = std::move(callback);
    runningIds.insert(id);
    ++numLoadingOperations;
    if (!argCancelable) {
        cancelDisabledOperationIds.insert(id);
        // The flag stays false while cancelDisabledOperationIds holds an id.
        cancelable = false;
        if (auto* button = cancelButton.Get()) button->GetObject().SetActive(false);
    }
    ++operationId;
    return id;
}

void KVTLoadingIndicator::ShowStep() {
    showDelayTimer.reset();
    // The count is checked again so that the view is not asked for once the work has ended.
    if (numLoadingOperations > 0) SetVisibility(true);
}

void KVTLoadingIndicator::StopLoading(unsigned id) {
    // Only running operations count down: a stray or repeated stop would
    // otherwise hide the blocker while another operation still runs.
    if (id == 0 || runningIds.erase(id) == 0) return;
    if (numLoadingOperations > 0) --numLoadingOperations;
    if (numLoadingOperations == 0) {
        StopShowTimer();
        SetVisibility(false);
        SetInputBlockerActive(false);
        RemoveFrameRateBlocker();
    }
    // The entry is erased before the call, so a callback that stops the same id again finds
    // nothing to run.
    if (auto it = cancellationCallbacks.find(id); it != cancellationCallbacks.end()) {
        OnLoadingCancelled callback = std::move(it->second);
        cancellationCallbacks.erase(it);
        if (callback) callback();
    }
    // With ids 4 and 6 both barring cancellation, stopping 4 leaves 6 in the set and the button
    // hidden; stopping 6 then brings it back.
    if (!cancelable && cancelDisabledOperationIds.erase(id) > 0 &&
        cancelDisabledOperationIds.empty()) {
        cancelable = true;
        if (auto* button = cancelButton.Get()) button->GetObject().SetActive(true);
    }
}

void KVTLoadingIndicator::CancelLoading() {
    if (!cancelable) return;
    SetInputBlockerActive(false);
    SetVisibility(false);
    // The callbacks move to a local map, since one that calls StartLoading or StopLoading would
    // otherwise change the map during the loop.
    auto callbacks = std::move(cancellationCallbacks);
    // A moved-from map has no promised content, hence the explicit clear.
    cancellationCallbacks.clear();
    numLoadingOperations = 0;
    runningIds.clear();
    StopShowTimer();
    for (auto& [id, callback] : callbacks)
        if (callback) callback();
    RemoveFrameRateBlocker();
}

void KVTLoadingIndicator::SetVisualsActive(bool active) {
    if (auto* v = visuals.Get()) v->SetActive(active);
}

void KVTLoadingIndicator::SetInputBlockerActive(bool active) {
    if (auto* b = inputBlocker.Get()) b->SetActive(active);
}

void KVTLoadingIndicator::ViewWillBeShown() {
    if (auto* rect = safeAreaContainer.Get()) MultiLayoutDetail::FitRect(*rect, true);
    SetVisualsActive(true);
}

void KVTLoadingIndicator::ViewWillBeDismissed() {
    SetVisualsActive(false);
    SetInputBlockerActive(false);
}

bool KVTLoadingIndicator::HandleBackButtonPressed() {
    CancelLoading();
    // The press is reported as handled even when CancelLoading declined to act.
    return true;
}

void KVTLoadingIndicator::StopShowTimer() {
    if (showDelayTimer) showDelayTimer->Stop();
    showDelayTimer.reset();
}

void KVTLoadingIndicator::SetVisibility(bool visible) {
    if (setVisibilityDelegate) setVisibilityDelegate(visible);
}

void KVTLoadingIndicator::RemoveFrameRateBlocker() {
    KVTUIControlsHost::RemoveFrameRateBlocker(frameRateBlockerId);
    frameRateBlockerId = 0;
}

}  // namespace KVT::UI
