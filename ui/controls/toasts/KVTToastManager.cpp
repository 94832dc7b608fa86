/*
 * Queues toast requests and shows them one at a time, with no use of the view stack. DoUpdate
 * drives the cycle: with no toast on screen it calls ShowToast, otherwise it counts the time shown
 * and calls DismissToast when that is up. Each slide has a tween for the motion and a countdown
 * that ends the phase through OnToastShown or OnToastDismissed. The two tweening flags tell which
 * phase is running, and a countdown whose flag has been cleared does nothing.
 */
#include "ui/controls/toasts/KVTToastManager.h"

#include <algorithm>

#include "engine/core/World.h"
#include "foundations/timers/KVTTimerManager.h"
#include "ui/framework/views/KVTUIManagerBase.h"

namespace KVT::UI {

KVTToastManager::KVTToastManager(KVTUIManagerBaseCore& argUiManager)
    : toastPrefabs(TOAST_TYPE_COUNT), uiManager(&argUiManager), toastInstances(TOAST_TYPE_COUNT) {}

KVTToastManager::~KVTToastManager() {
    // The countdown's callback captures this manager, so it must not fire after destruction.
    if (slideTimer) slideTimer->Stop();
}

float KVTToastManager::ToastVerticalOffset() {
    auto* m = instance();
    return m && m->toastVerticalOffset ? m->toastVerticalOffset() : 0.0f;
}

std::optional<Engine::Sprite> KVTToastManager::IconFor(ToastImages icon) {
    auto* m = instance();
    if (!m || !m->toastImageBank) return std::nullopt;
    return m->toastImageBank(icon);
}

// Returns false when the request is refused: it is null, it reports goal progress during
// auto-complete, or it equals the current toast.
bool KVTToastManager::EnqueueToast(ToastType type, std::shared_ptr<KVTToastConfig> config) {
    if (!config) return false;
    if (type == ToastType::GoalProgress && isAutoCompleteRunning && isAutoCompleteRunning())
        return false;
    // Only the toast on screen is compared: equal toasts may wait together.
    if (_currentToastInfo && config->Equals(_currentToastInfo->config.get())) return false;
    toastQueue.push_back({type, std::move(config)});
    return true;
}

void KVTToastManager::DoUpdate(Common::KVTTimeVals timeVals) {
    if (timeVals.deltaRealTime() > 0)
        smoothedFrameTime += (timeVals.deltaRealTime() - smoothedFrameTime) * 0.1f;
    if (!_currentToastInstance.Get()) {
        ShowToast();
        return;
    }
    // Time on screen counts only between the slides, so showDuration does not include them.
    if (_isToastTweeningIn || _isToastTweeningOut) return;
    toastTimer += timeVals.deltaGameTime();
    if (!_currentToastInfo || toastTimer >= _currentToastInfo->config->showDuration) DismissToast();
}

bool KVTToastManager::CanShowToast() {
    return !uiManager->IsViewDisplayed() && !(isLoadingScreenVisible && isLoadingScreenVisible());
}

void KVTToastManager::ShowToast() {
    // While a view or the loading screen is up, requests stay in the queue. Those that no longer
    // hold are dropped here without callbacks, and the loop goes on until one toast is shown.
    while (!toastQueue.empty() && CanShowToast()) {
        ToastDisplayInfo info = std::move(toastQueue.front());
        toastQueue.pop_front();
        const bool dailyWithoutDailyDeal =
            info.type == ToastType::DailyChallenge && !(isCurrentDealDaily && isCurrentDealDaily());
        if (!info.config->IsStillValid() || dailyWithoutDailyDeal) continue;
        // Must come before ConfigToast, since the event element looks up the current toast info
        // there to decide how to present itself.
        _currentToastInfo = info;
        KVTToastController* controller = GetToastInstance(info);
        if (!controller) return;  // lost: none of its callbacks run
        controller->ConfigToast(*info.config);
        _currentToastInstance = controller;
        toastTimer = 0;
        const KVTPresentationParams* params = controller->GetPresentationParams();
        const float duration = params ? params->presentParameters.GetDuration() : 0.0f;
        if (params) {
            currentToastTweener =
                uiManager->CreateTweener(controller, params->presentParameters, false, {});
            if (currentToastTweener) currentToastTweener->Start();
        }
        // The flag is set before the countdown starts, because Countdown runs the callback at once
        // when there is no timer manager. Set afterwards, it would stay on and DoUpdate would
        // never reach the dismissal.
        _isToastTweeningIn = true;
        controller->ViewWillBeShown();
        slideTimer = Countdown(duration + bufferTime(), [this] {
            if (_isToastTweeningIn) OnToastShown();
        });
        if (info.config->showingCB) info.config->showingCB();
        return;
    }
}

KVTToastController* KVTToastManager::GetToastInstance(const ToastDisplayInfo& info) {
    KVTToastController* controller = nullptr;
    // This type's controller comes from its config and is not cached here. Other types are created
    // from their prefab on first use and kept, and are created again if the cached handle has
    // become empty.
    if (info.type == ToastType::EventPlayfieldButton) {
        if (auto* supplying = dynamic_cast<KVTIControllerSupplyingConfig*>(info.config.get()))
            controller = supplying->GetToastInstance();
    } else {
        const auto index = static_cast<std::size_t>(info.type);
        controller = toastInstances[index].Get();
        if (!controller && index < toastPrefabs.size() && toastPrefabs[index]) {
            Engine::Object* parent =
                uiManager->GetUiRoot() ? &uiManager->GetUiRoot()->GetObject() : nullptr;
            Engine::World* world = parent ? &parent->GetWorld() : nullptr;
            Engine::Object* object =
                world ? world->Instantiate(*toastPrefabs[index], parent) : nullptr;
            controller = object ? object->Find<KVTToastController>() : nullptr;
            if (controller) {
                controller->Init(KVTUIManagerBaseCore::currentLayout(),
                                 uiManager->supportedLayouts());
                toastInstances[index] = controller;
            }
        }
    }
    if (!controller) return nullptr;
    controller->GetObject().SetActive(true);
    controller->GetObject().SetAsLastSibling();
    // Screen changes are passed on only to the toast on screen, so a hidden instance may have
    // missed some and is brought up to date on every showing.
    controller->HandleScreenSizeChanged(KVTUIManagerBaseCore::currentLayout());
    return controller;
}

void KVTToastManager::EndTweener() {
    if (currentToastTweener && !currentToastTweener->tweenCompleted())
        currentToastTweener->Remove(true, false);
    currentToastTweener.reset();
}

void KVTToastManager::OnToastShown() {
    EndTweener();
    _isToastTweeningIn = false;
    if (auto* c = _currentToastInstance.Get()) c->ViewWasShown();
}

void KVTToastManager::DismissToast() {
    KVTToastController* controller = _currentToastInstance.Get();
    const KVTPresentationParams* params =
        controller ? controller->GetPresentationParams() : nullptr;
    const float duration = params ? params->dismissParameters.GetDuration() : 0.0f;
    if (params) {
        currentToastTweener =
            uiManager->CreateTweener(controller, params->dismissParameters, false, {});
        if (currentToastTweener) currentToastTweener->Start();
    }
    // Set before the countdown for the same reason as in ShowToast; it also keeps DoUpdate from
    // starting a second dismissal.
    _isToastTweeningOut = true;
    slideTimer = Countdown(duration + bufferTime(), [this] {
        if (_isToastTweeningOut) OnToastDismissed();
    });
}

void KVTToastManager::OnToastDismissed() {
    if (auto* c = _currentToastInstance.Get()) {
        // An attached event element sits under the button instead of the controller, so switching
        // off the controller's object alone would leave it visible.
        if (_currentToastInfo && IsToastTypePlayfieldButton(*_currentToastInfo) &&
            c->currentlyDisplayedElement)
            c->currentlyDisplayedElement->GetObject().SetActive(false);
        c->GetObject().SetActive(false);
    }
    _currentToastInstance = nullptr;
    EndTweener();
    _isToastTweeningOut = false;
    // The info is taken out and the member cleared before the callback runs, so dismissedCB can
    // enqueue an equal toast without it being refused as a duplicate.
    auto info = std::move(_currentToastInfo);
    _currentToastInfo.reset();
    if (info && info->config->dismissedCB) info->config->dismissedCB();
}

void KVTToastManager::DismissCurrentToast(bool forceEarlyDismissal) {
    if (!_currentToastInfo || !_currentToastInstance.Get() || _isToastTweeningOut) return;
    // Forcing overrides both canBeDismissedEarly and a slide-in still under way. OnToastShown then
    // ends that slide first, so the dismissal starts with the tweening-in flag cleared.
    if (forceEarlyDismissal ||
        (_currentToastInfo->config->canBeDismissedEarly && !_isToastTweeningIn)) {
        OnToastShown();
        DismissToast();
    }
}

// Waiting toasts of the type are removed without callbacks. The current one is dismissed unforced,
// so it stays if it is still sliding in or cannot be dismissed early.
void KVTToastManager::DismissToastsOfType(ToastType type) {
    std::erase_if(toastQueue, [type](const ToastDisplayInfo& i) { return i.type == type; });
    if (_currentToastInfo && _currentToastInfo->type == type) DismissCurrentToast(false);
}

bool KVTToastManager::IsToastOfTypeInToastQueue(ToastType type) const {
    return std::any_of(toastQueue.begin(), toastQueue.end(),
                       [type](const ToastDisplayInfo& i) { return i.type == type; });
}

void KVTToastManager::DequeueNextToast() {
    if (!toastQueue.empty()) toastQueue.pop_front();
}

// The toast on screen is not affected, and the dropped requests get no dismissedCB.
void KVTToastManager::DequeueAllPendingToasts() {
    toastQueue.clear();
}

bool KVTToastManager::IsToastTypePlayfieldButton(const ToastDisplayInfo& info) {
    return info.type == ToastType::EventPlayfieldButton ||
           info.type == ToastType::SocialPlayfieldButton;
}

void KVTToastManager::HandleScreenSizeChanged() {
    if (auto* c = _currentToastInstance.Get())
        c->HandleScreenSizeChanged(KVTUIManagerBaseCore::currentLayout());
}

std::shared_ptr<Timer::KVTCountdownTimer> KVTToastManager::Countdown(float seconds,
                                                                     std::function<void()> done) {
    // One countdown serves both slides, so starting a new one stops the one before.
    if (slideTimer) slideTimer->Stop();
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) {
        done();
        return nullptr;
    }
    return timers->StartCountdownTimer(seconds,
                                       [done = std::move(done)](Timer::KVTTimerBase&) { done(); });
}

}  // namespace KVT::UI
