/*
 * Steers a goals screen that exists in several layouts at once. Most operations go through
 * ForEachScreenElement, so that every card-game layout stays on the same tab and in the same
 * button state, while per-frame updates and the question of the current tab go to the displayed
 * layout alone. Showing the screen first resets the sequence queue, buttons and timers, and then
 * either hands over to the daily goals flow of the base class or stays on the tab that is already
 * selected. Popups and tutorials are reached through optional callbacks in the goals manager's
 * services.
 */
#include "meta/achievements/screens/TBXGoalsScreenController.h"

#include "foundations/flow/KVTSequenceableAction.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "game/base/services/KVTIUIManagerBase.h"
#include "meta/achievements/TBXGoalsManager.h"
#include "meta/goals/screens/KVTGoalsScreensTypes.h"
#include "platform/analytics/KVTIAnalyticsManager.h"

namespace TBX::UI {

namespace {

void LogInfoEvent(std::string_view name) {
    if (auto* analytics = KVT::Platform::KVTIAnalyticsManager::Instance())
        analytics->LogEvent(KVT::Platform::AnalyticsServices::FlurryAndTD, name, nullptr);
}

void CountAchievementsEngagement() {
    // The scheduler instance is used only after the capability check has passed.
    if (KVT::Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
        KVT::Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
            KVT::Common::KVTSmartNotificationTag::Achievements);
}

}  // namespace

// Walks the base class's layouts and skips those that are not card-game layouts, so an action can
// rely on the toggle menu and page handles being members, though each handle may still be empty.
void TBXGoalsScreenController::ForEachScreenElement(
    const std::function<void(Goals::TBXGoalsScreenElements&)>& action) {
    ForEach([&action](KVT::Goals::KVTGoalsElements& e) {
        if (auto* element = dynamic_cast<Goals::TBXGoalsScreenElements*>(&e)) action(*element);
    });
}

const Goals::TBXGoalsScreenServices& TBXGoalsScreenController::tbxServices() const {
    // The method returns a reference, so the fallback has to outlive the call. Its callbacks are
    // empty, which is why callers test a callback before they invoke it.
    static const Goals::TBXGoalsScreenServices none;
    auto* goals = Goals::TBXGoalsManager::tbxInstance();
    return goals ? goals->goalsScreenServices : none;
}

Goals::TBXGoalsScreenElements* TBXGoalsScreenController::currentlyDisplayedScreenElement() const {
    // Null has two meanings here: no layout is displayed, or the displayed one is not a card-game
    // layout. Callers handle both alike.
    return dynamic_cast<Goals::TBXGoalsScreenElements*>(Displayed());
}

void TBXGoalsScreenController::Init(const KVT::UI::KVTLayout& currentLayout,
                                    const KVT::UI::KVTLayout& supportedLayouts) {
    KVTGoalsController::Init(currentLayout, supportedLayouts);
    // Runs for every layout, displayed or not, so a later switch of layout finds its tabs and
    // pages already set up.
    ForEachScreenElement([this](Goals::TBXGoalsScreenElements& e) { e.InitToggleAndPages(*this); });
}

void TBXGoalsScreenController::DoUpdate(KVT::Common::KVTTimeVals timeVals) {
    KVTGoalsController::DoUpdate(timeVals);
    if (auto* e = currentlyDisplayedScreenElement()) e->DoUpdate(timeVals);
}

TBXGoalsScreenController::Options TBXGoalsScreenController::GetCurrentMenuSelection() const {
    auto* e = currentlyDisplayedScreenElement();
    return e ? e->CurrentSelection() : Options::Daily;
}

void TBXGoalsScreenController::UpdateViewFromToggleChange(Options tab) {
    ForEachScreenElement([tab](Goals::TBXGoalsScreenElements& e) {
        // The true argument silences the toggle group's callback. A tap in one menu reaches this
        // method through that callback, so leaving it active could send the same selection round
        // again.
        if (auto* menu = e.toggleMenuView.Get()) menu->UpdateViewFromToggleChange(tab, true);
    });
}

void TBXGoalsScreenController::CancelAllAchievementClaimAllTweeners() {
    ForEachScreenElement([](Goals::TBXGoalsScreenElements& e) {
        if (auto* page = e.achievementParent.Get()) page->ResetClaimAnimation();
    });
}

void TBXGoalsScreenController::PrepareForShowing() {
    FitPopupOnScreenIfNeeded();
    if (auto* ui = KVT::Common::KVTIUIManagerBase::instance()) {
        ui->DismissToasts("Achievements");
        ui->DismissToasts("NewGoals");
        ui->DismissToasts("GoalProgress");
    }
    // The queue is emptied before ViewWillBeShown adds anything. Done later, this would also
    // cancel the achievements tutorial queued for the current showing.
    sequencesQueue.CancelAllSequences(false);
    SetButtonsInteractable(false);
    timeSinceShown = 0.0f;
    timeToFailsafeRefresh = FAILSAFE_BUTTON_INTERACTABLE_TIMEOUT_DEFAULT;
}

void TBXGoalsScreenController::ViewWillBeShown() {
    PrepareForShowing();
    // Pending goal animations outrank the selected tab: the screen moves to the daily tab and the
    // base class runs its usual flow there.
    if (WillShowGoalAnimations()) {
        UpdateViewFromToggleChange(Options::Daily);
        KVTGoalsController::ViewWillBeShown();
        return;
    }
    const Options selected = GetCurrentMenuSelection();
    auto* goals = Goals::TBXGoalsManager::tbxInstance();
    if (selected == Options::Achievements) {
        CountAchievementsEngagement();
        if (goals && !goals->hasEverShownGoalsAchievementsTutorial) {
            // The popup runs as a queued action that ends when done is called. Without a popup
            // callback the action calls done itself, since otherwise the queue would wait on a
            // step that never finishes.
            sequencesQueue.Enqueue({std::make_shared<KVT::Sequences::KVTSequenceableAction>(
                [this](std::function<void()> done) {
                    if (tbxServices().showAchievementsTutorialPopup)
                        tbxServices().showAchievementsTutorialPopup(std::move(done));
                    else
                        done();
                },
                nullptr, true, false)});
        }
        return;
    }
    // The special tab is kept only if the goals tutorial has been shown before. With that flag
    // false, a selected special tab falls through to the daily tab and the base class's flow, as
    // it does when there is no goals manager.
    if (selected == Options::Special && goals && goals->hasEverShownGoalsTutorial) return;
    UpdateViewFromToggleChange(Options::Daily);
    KVTGoalsController::ViewWillBeShown();
}

void TBXGoalsScreenController::HandleInfoButtonClicked() {
    Sound("achievementScreenInfoButton");
    switch (GetCurrentMenuSelection()) {
        case Options::Achievements:
            if (tbxServices().showAchievementsTutorialPopup)
                tbxServices().showAchievementsTutorialPopup(nullptr);
            LogInfoEvent("LifetimeGoalsInfoButtonClicked");
            break;
        case Options::Daily:
            KVTGoalsController::HandleInfoButtonClicked();
            LogInfoEvent("DailyGoalsInfoButtonClicked");
            break;
        case Options::Special:
            // The tutorial is tried first and reports by its return value whether it was shown. If
            // the callback is missing or returns false, the opponent reveal is called instead, if
            // there is one.
            if (!(tbxServices().showSpecialGoalsTutorial &&
                  tbxServices().showSpecialGoalsTutorial()) &&
                tbxServices().showSpecialOpponentReveal)
                tbxServices().showSpecialOpponentReveal();
            LogInfoEvent("SpecialOpponentInfoButtonClicked");
            break;
    }
}

void TBXGoalsScreenController::HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) {
    KVTGoalsController::HandleScreenSizeChanged(layout);
    ForEachScreenElement(
        [&layout](Goals::TBXGoalsScreenElements& e) { e.HandleScreenSizeChanged(layout); });
}

void TBXGoalsScreenController::SetButtonsInteractable(bool interactable) {
    ForEachScreenElement([interactable](Goals::TBXGoalsScreenElements& e) {
        if (auto* page = e.achievementParent.Get()) page->SetAllButtonsInteractable(interactable);
    });
    KVTGoalsController::SetButtonsInteractable(interactable);
    // The tab toggles are switched after the base call, so this is the last write to them here.
    // Layouts whose menu was removed are passed over.
    ForEachScreenElement([interactable](Goals::TBXGoalsScreenElements& e) {
        if (auto* menu = e.toggleMenuView.Get())
            if (auto* group = menu->dailyLifeTimeToggle.Get())
                group->SetIsInteractable(interactable);
    });
}

}  // namespace TBX::UI
