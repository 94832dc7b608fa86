// The tap-to-skip overlay of the winning sequences, the goals tutorials, the
// replay controls' hand-back of the HUD and the loading-screen background copy.
#include "engine/core/Object.h"
#include "engine/core/World.h"
#include "meta/goals/screens/KVTIGoalsTutorialPopup.h"
#include "ui/controls/popups/KVTPaginatedPopupController.h"
#include "ui/framework/tween/KVTGenericTweener.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

// A request to show is ignored unless a winning sequence is running, while a request to hide goes
// through in either case. The overlay is built at the first show and reused after that.
void KVTUIManager::SetTapToSkipVisibility(bool visibility, bool forceTopLayer, float delayStart) {
    if (visibility && !KVTUIManagerServices::Ask(services().isWinningSequenceRunning)) return;
    // The newest call wins. A hide that comes one second into a show delayed by two seconds
    // removes the waiting timer, so the overlay does not pop up afterwards.
    if (delaytapToSkipStartTimer) {
        delaytapToSkipStartTimer->Remove(false, false);
        delaytapToSkipStartTimer.reset();
    }
    if (visibility && !tapToSkipClone) {
        const std::string& path = prefabDefs().Path("tapToSkipUIPath");
        auto overlayTemplate =
            path.empty() ? nullptr : World().GetResources().Load<Engine::ObjectTemplate>(path);
        Engine::Object* root = uiRoot ? &uiRoot->GetObject() : nullptr;
        if (path.empty()) LogUnsetEntryOnce("tapToSkipUIPath");
        if (overlayTemplate && root) {
            tapToSkipClone = World().Instantiate(*overlayTemplate, root);
            // A fresh instance is switched off until its delay has passed; otherwise it could be
            // seen from the moment it was created.
            if (auto* o = tapToSkipClone.Get(); o && delayStart > 0.0f) o->SetActive(false);
        }
    }
    // Reached with no overlay when a hide comes before the first show, or when the template or the
    // root is missing.
    if (!tapToSkipClone) return;
    auto apply = [this, visibility, forceTopLayer] {
        delaytapToSkipStartTimer.reset();
        // Looked up again because apply may run after the delay, when the overlay could already
        // have been destroyed.
        Engine::Object* overlay = tapToSkipClone.Get();
        if (!overlay) return;
        overlay->SetActive(visibility);
        if (!visibility) return;
        // In landscape the overlay keeps its place among its siblings unless the caller forces it
        // to the top.
        if (isPortrait() || forceTopLayer) overlay->SetAsLastSibling();
        if (tapToSkipUITimerSafeHideDelay > 0.0f) {
            // Each show starts the countdown afresh. If the earlier timer were left running, it
            // would hide the overlay partway through the new showing.
            if (tapToSkipUITimer) tapToSkipUITimer->Remove(false, false);
            // A safety net: the overlay never outlives a sequence that forgot to hide it.
            tapToSkipUITimer =
                std::make_shared<KVTGenericTweener>(tapToSkipUITimerSafeHideDelay, [this] {
                    tapToSkipUITimer.reset();
                    if (auto* o = tapToSkipClone.Get()) o->SetActive(false);
                });
            tapToSkipUITimer->Start();
        }
    };
    // The delay applies to hiding as well: a hide with a positive delayStart leaves the overlay as
    // it is until the timer runs out.
    if (delayStart <= 0.0f) {
        apply();
        return;
    }
    delaytapToSkipStartTimer = std::make_shared<KVTGenericTweener>(delayStart, apply);
    delaytapToSkipStartTimer->Start();
}

// Reads the overlay's own active flag, so the answer is false while a first show is still waiting
// for its delay.
bool KVTUIManager::IsTapToSkipOverlayShowing() const {
    const Engine::Object* overlay = tapToSkipClone.Get();
    return overlay && overlay->IsActiveSelf();
}

// The description may be captured by reference because ShowTutorialPopup calls the configure
// function before it returns and does not keep it. Storing that function for later would leave the
// reference dangling.
void KVTUIManager::ShowGoalsTutorialPopup(std::function<void()> onDonePressed) {
    const std::string description = Text(GetGoalsTutorialGoalDescKey());
    ShowTutorialPopup("goalsTutorialPopupPath", "daily_goals_info_panel", std::move(onDonePressed),
                      [&description](KVTPaginatedPopupController& popup) {
                          // A popup without the goals interface is still shown, just without the
                          // description.
                          if (auto* goals = dynamic_cast<KVTIGoalsTutorialPopup*>(&popup))
                              goals->SetGoalDescText(description);
                      });
}

void KVTUIManager::ShowGoalsAchievementsTutorialPopup(std::function<void()> onDonePressed) {
    ShowTutorialPopup("goalsAchievementsTutorialPopupPath", "achievement_info_panel",
                      std::move(onDonePressed));
}

void KVTUIManager::ShowTutorialPopup(
    std::string_view entry, std::string_view popupName, std::function<void()> onDonePressed,
    const std::function<void(KVTPaginatedPopupController&)>& configure) {
    // Tested before the timer is paused, so an unset entry leaves play untouched.
    if (!prefabDefs().IsSet(entry)) return;
    PauseGameplayTimer();
    auto* popup = InstantiateEntry<KVTPaginatedPopupController>(entry);
    if (!popup) return;
    // Runs before ShowView, so the popup appears with its texts already filled in.
    if (configure) configure(*popup);
    // The dismissal is requested before done runs, but done does not wait for it to finish,
    // because the completion passed to DismissView is empty.
    popup->SetOnCloseButtonPressed([this, popup, done = std::move(onDonePressed)] {
        DismissView(popup, nullptr, {}, true, true, true);
        if (done) done();
    });
    LogEvent("PopupShown", {{"parameter_popup_name", std::string(popupName)}});
    ShowView(popup, nullptr, {}, true, true, false);
}

void KVTUIManager::ShowLoadingScreenBackgroundDummy() {
    // The copy is built on the first call and kept until DismissLoadingScreenBackgroundDummy has
    // finished with it; calls in between only show it again.
    if (!loadingScreenBackgroundDummy) {
        const std::string& path = prefabDefs().Path("loadingScreenBackgroundDummy");
        if (path.empty()) {
            LogUnsetEntryOnce("loadingScreenBackgroundDummy");
            return;
        }
        auto dummyTemplate = World().GetResources().Load<Engine::ObjectTemplate>(path);
        Engine::UI::RectTransform* overlay = GetOverlayCanvasRoot();
        // The overlay canvas is preferred and the root canvas is the fallback; with neither,
        // nothing is built.
        Engine::UI::RectTransform* parent = overlay ? overlay : uiRoot.Get();
        if (!dummyTemplate || !parent) return;
        Engine::Handle<Engine::Object> object =
            World().Instantiate(*dummyTemplate, &parent->GetObject());
        auto* dummy = object ? object->Find<KVTLoadingScreenBackgroundDummy>() : nullptr;
        // An instance without the expected component is destroyed at once and the member stays
        // empty, so the next call tries again.
        if (!dummy) {
            if (auto* o = object.Get()) World().DestroyNow(*o);
            return;
        }
        // Without the overlay canvas it covers the root canvas's other views.
        if (!overlay) object->SetAsLastSibling();
        loadingScreenBackgroundDummy = dummy;
    }
    loadingScreenBackgroundDummy->Show();
}

void KVTUIManager::DismissLoadingScreenBackgroundDummy(bool dismissImmediately,
                                                       std::function<void()> onDismissed) {
    KVTLoadingScreenBackgroundDummy* dummy = loadingScreenBackgroundDummy.Get();
    // With nothing to dismiss the callback runs at once, so a caller can chain its next step here
    // without asking first whether the background is visible.
    if (!dummy) {
        if (onDismissed) onDismissed();
        return;
    }
    Engine::Handle<KVTLoadingScreenBackgroundDummy> handle(dummy);
    dummy->Dismiss(dismissImmediately, [this, handle, onDismissed = std::move(onDismissed)] {
        if (auto* d = handle.Get()) {
            // The member is cleared only if it still refers to this copy, and before the object is
            // destroyed, so a later show builds a new copy instead of reviving one on its way out.
            if (loadingScreenBackgroundDummy.Get() == d) loadingScreenBackgroundDummy = {};
            World().Destroy(d->GetObject());
        }
        if (onDismissed) onDismissed();
    });
}

// False both when no copy exists and when one exists but is not visible.
bool KVTUIManager::IsLoadingScreenBackgroundDummyVisible() const {
    const auto* dummy = loadingScreenBackgroundDummy.Get();
    return dummy && dummy->isVisible();
}

}  // namespace KVT::UI
