/*
 * Fills the level-up popup, times its effects and closes it. SetData gives the level and reward to
 * each instanced layout along with the same close handler, so the done button and the back key
 * both end in HandleClose, which runs the stored dismissal action. The view callbacks form a
 * second path: the popup is placed before it shows, a countdown starts once it is shown, and its
 * end refreshes the bar's titles and plays the sounds. The controller holds one frame rate blocker
 * while the view is up, and each layout holds its own for a celebration.
 */
#include "meta/progression/KVTLevelUpController.h"

#include <utility>

#include "content/localization/KVTLocalization.h"
#include "engine/core/World.h"
#include "foundations/timers/KVTCountdownTimer.h"
#include "foundations/timers/KVTTimerManager.h"
#include "meta/progression/KVTProgressionManager.h"
#include "ui/controls/KVTUIControlsHost.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::Progression {

namespace {

// A countdown on the framework's timers; none without them (the action then
// never runs, as a timer that never ends).
std::shared_ptr<Timer::KVTCountdownTimer> StartCountdown(float seconds,
                                                         std::function<void()> onDone) {
    auto* timers = Timer::KVTTimerManager::instance();
    if (!timers) return nullptr;
    auto timer = std::make_shared<Timer::KVTCountdownTimer>(
        seconds, [done = std::move(onDone)](Timer::KVTTimerBase&) {
            if (done) done();
        });
    // The timer is also returned, so that the caller can stop it before it ends.
    timers->StartTimer(timer);
    return timer;
}

}  // namespace

// The strings are the keys under which the layout's data names these members, so a renamed key no
// longer matches existing data.
void KVTLevelUpElements::DescribeFields(Engine::FieldTable<KVTLevelUpElements>& t) {
    using E = KVTLevelUpElements;
    UI::KVTMultiLayoutElementBase::DescribeFields(t.As<UI::KVTMultiLayoutElementBase>());
    t.Field("_showHideCanvasGroup", &E::_showHideCanvasGroup)
        .Field("txtLevel", &E::txtLevel)
        .Field("txtLevelShadow", &E::txtLevelShadow)
        .Field("txtReward", &E::txtReward)
        .Field("significantLevelObject", &E::significantLevelObject)
        .Field("significantLevelAnimationLength", &E::significantLevelAnimationLength)
        .Field("doneButton", &E::doneButton);
}

void KVTLevelUpElements::LoadData(int levelEarned, bool isSignificantLevel,
                                  const std::string& rewardText) {
    const std::string level = Content::KVTLocalization::Get(
        Content::LocKey::KVT::YOUVE_REACHED_LEVEL_X,
        Content::LocalizationExtensions::ToDelimitedString(static_cast<std::int32_t>(levelEarned)));
    if (auto* l = txtLevel.Get()) l->SetText(level);
    if (auto* l = txtLevelShadow.Get()) l->SetText(level);
    if (auto* l = txtReward.Get()) {
        // With no title earned the whole label object is switched off, not just left blank; a
        // later call with a reward switches it on again.
        l->GetObject().SetActive(!rewardText.empty());
        l->SetText(rewardText);
    }
    if (auto* b = doneButton.Get()) {
        if (auto* label = b->label.Get())
            label->SetText(Content::KVTLocalization::Get(Content::LocKey::KVT::CONTINUE));
        // LoadData can run again on the same layout, and without this each run would add one more
        // click listener.
        b->onClick.RemoveAllListeners();
        // The listener holds a handle, not a raw pointer, so a click that arrives after the layout
        // is gone does nothing.
        Engine::Handle<KVTLevelUpElements> self(this);
        b->onClick.AddListener([self] {
            if (auto* e = self.Get()) e->HandleDoneButtonCallback();
        });
    }
    if (!isSignificantLevel) return;
    // The celebration keeps the full frame rate for its whole length, even
    // past the popup.
    if (celebrationBlocker == 0) {
        // The flag is shared by the blocker and the timer action, and neither captures the layout.
        // Both can therefore outlive the popup, which lets the celebration finish its length after
        // an early close.
        auto held = std::make_shared<bool>(true);
        celebrationBlocker = UI::KVTUIControlsHost::AddFrameRateBlocker([held] { return *held; });
        const int id = celebrationBlocker;
        celebrationTimer = StartCountdown(significantLevelAnimationLength, [held, id] {
            *held = false;
            UI::KVTUIControlsHost::RemoveFrameRateBlocker(id);
        });
        // No timer means nothing would ever clear the flag, so the blocker is made to answer false
        // at once. Its id stays stored for OnDestroyed to remove.
        if (!celebrationTimer) *held = false;
    }
    if (auto* o = significantLevelObject.Get()) o->SetActive(true);
}

void KVTLevelUpElements::HandleDoneButtonCallback() {
    if (onCloseCallback) onCloseCallback();
}

// Only the celebration object is hidden. The timer and its blocker run on to their normal end.
void KVTLevelUpElements::StopSignificantLevelCelebration() {
    if (auto* o = significantLevelObject.Get()) o->SetActive(false);
}

void KVTLevelUpElements::OnDestroyed() {
    // A running celebration timer removes its blocker when it ends; without
    // one the blocker answers false already.
    if (!celebrationTimer && celebrationBlocker != 0)
        UI::KVTUIControlsHost::RemoveFrameRateBlocker(celebrationBlocker);
}

void KVTLevelUpController::DescribeFields(Engine::FieldTable<KVTLevelUpController>& t) {
    using C = KVTLevelUpController;
    KVTMultiLayoutUI::DescribeFields(t.As<UI::KVTMultiLayoutUI<KVTLevelUpElements>>());
    t.Field("bgDim", &C::bgDim)
        .Field("delayBeforeAutoProgressionRefresh", &C::delayBeforeAutoProgressionRefresh)
        .Field("levelUpPopupOffset", &C::levelUpPopupOffset);
}

void KVTLevelUpController::SetData(int levelEarned, const std::string& rewardText,
                                   std::function<void()> doneCallback) {
    const auto* progression = KVTProgressionManager::instance();
    // Kept for RefreshAfterDelay, which picks the sounds by it. Without a progression manager the
    // level counts as not significant.
    significant = progression && progression->GetIsOnSignificantLevel();
    Engine::Handle<KVTLevelUpController> self(this);
    for (KVTLevelUpElements* e : instancedLayouts) {
        e->LoadData(levelEarned, significant, rewardText);
        // Each layout gets the handler, since whichever one is displayed may be the one whose
        // button is pressed.
        e->SetCloseCallback([self] {
            if (auto* c = self.Get()) c->HandleClose();
        });
    }
    handleDismissedCallback = std::move(doneCallback);
}

// The member is emptied before the action runs, so an action that leads back here finds nothing to
// run.
void KVTLevelUpController::HandleClose() {
    // A second tap while the popup leaves does not close it twice.
    if (auto action = std::exchange(handleDismissedCallback, nullptr)) action();
}

void KVTLevelUpController::TitleListShown() {
    for (KVTLevelUpElements* e : instancedLayouts) e->StopSignificantLevelCelebration();
}

void KVTLevelUpController::ViewWillBeShown() {
    auto* ui = UI::KVTUIManager::instance();
    const auto& screen = GetWorld().GetScreen();
    // Without a UI manager the tablet test cannot be made, and a portrait screen is then treated
    // as a phone.
    const bool phonePortrait = screen.Width() < screen.Height() && !(ui && ui->isTablet());
    if (phonePortrait)
        if (auto* target = GetPresentationTarget(); target && !target->Children().empty()) {
            const bool barShown = ui && ui->progressionBarController &&
                                  ui->progressionBarController->VisibleHeight().has_value();
            auto& child = *target->Children().begin();
            Engine::Vector3 p = child.GetTransform().LocalPosition();
            // Only the height of the target's first child changes. With the default offset it sits
            // at -140 while the bar is visible and at 0 otherwise, so showing the view again
            // without the bar also undoes the shift.
            p.y = barShown ? static_cast<float>(levelUpPopupOffset) : 0.0f;
            child.GetTransform().SetLocalPosition(p);
        }
    // This blocker answers true for as long as it exists, so it has to be removed by id. The zero
    // check keeps a repeated show from adding a second one whose id would overwrite the first.
    if (frameRateBlocker == 0)
        frameRateBlocker = UI::KVTUIControlsHost::AddFrameRateBlocker([] { return true; });
}

void KVTLevelUpController::ViewWasShown() {
    // A countdown left from an earlier show is stopped first, otherwise both would refresh the bar
    // and play the sounds.
    StopCountdown();
    Engine::Handle<KVTLevelUpController> self(this);
    countdownNewTitle = StartCountdown(delayBeforeAutoProgressionRefresh, [self] {
        if (auto* c = self.Get()) c->RefreshAfterDelay();
    });
}

void KVTLevelUpController::RefreshAfterDelay() {
    countdownNewTitle.reset();
    if (auto* ui = UI::KVTUIManager::instance(); ui && ui->progressionBarController)
        ui->progressionBarController->ShowTitlesUnlocked();
    UI::KVTUIControlsHost::PlayAudioHook("progressionLevelUpPopup");
    if (significant) UI::KVTUIControlsHost::PlayAudioHook("progressionLevelUpPopupCelebration");
}

// Can be called with no countdown running, as happens when OnDestroyed follows a normal dismissal.
void KVTLevelUpController::StopCountdown() {
    if (countdownNewTitle) countdownNewTitle->Stop();
    countdownNewTitle.reset();
}

void KVTLevelUpController::ViewWillBeDismissed() {
    StopCountdown();
}

void KVTLevelUpController::ViewWasDismissed() {
    if (frameRateBlocker != 0) UI::KVTUIControlsHost::RemoveFrameRateBlocker(frameRateBlocker);
    // Zero marks the blocker as removed, so OnDestroyed does not remove the same id again.
    frameRateBlocker = 0;
    GetWorld().Destroy(GetObject());
}

// Covers a popup destroyed without being dismissed: the countdown and the blocker are released
// here too.
void KVTLevelUpController::OnDestroyed() {
    StopCountdown();
    if (frameRateBlocker != 0) UI::KVTUIControlsHost::RemoveFrameRateBlocker(frameRateBlocker);
    frameRateBlocker = 0;
    KVTMultiLayoutUI::OnDestroyed();
}

bool KVTLevelUpController::HandleBackButtonPressed() {
    HandleClose();
    // The key counts as handled even when the dismissal action has already run, so a second press
    // during the closing does not reach anything else.
    return true;
}

const UI::KVTPresentationParams* KVTLevelUpController::GetPresentationParams() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationParams() : nullptr;
}

Engine::Object* KVTLevelUpController::GetPresentationTarget() {
    return currentlyDisplayedElement ? currentlyDisplayedElement->GetPresentationTarget() : nullptr;
}

}  // namespace KVT::Progression
