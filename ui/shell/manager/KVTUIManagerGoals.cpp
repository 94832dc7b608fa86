// The level-up view and the goals screen of the progression and goals features.
#include "engine/core/Component.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTIProgressionManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "meta/goals/screens/KVTGoalsController.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

KVTILevelUpView* KVTUIManager::ShowLevelUpDialog(int newLevel, const std::string& rewardText,
                                                 std::function<void()> doneCallback) {
    auto* view = InstantiateEntry<KVTILevelUpView>("levelUpPath");
    if (!view) return nullptr;
    levelUpController = dynamic_cast<Engine::Component*>(view);
    // The view is dismissed before the caller's callback runs, so whatever that callback shows is
    // not placed over a level-up view still waiting to be dismissed.
    view->SetData(newLevel, rewardText, [this, view, doneCallback = std::move(doneCallback)] {
        DismissView(view, nullptr, {}, true, true, true);
        if (doneCallback) doneCallback();
    });
    ShowView(view, nullptr, {}, true, true, false);
    LevelUpDialogShown();
    return view;
}

// Only the last displayed view counts: with the level-up view followed by the goals screen the
// answer is false. The empty test must come first, as back() on an empty vector is undefined.
bool KVTUIManager::IsLevelUpViewShowing() const {
    const std::vector<KVTIPresentableUIView*> views = DisplayedViews();
    return !views.empty() && dynamic_cast<const KVTILevelUpView*>(views.back()) != nullptr;
}

KVTIGoalsScreen* KVTUIManager::goalsScreen() const {
    return dynamic_cast<KVTIGoalsScreen*>(goalController.Get());
}

KVTIGoalsScreen* KVTUIManager::ShowGoalsUI(std::function<void()> onDonePressed,
                                           bool shouldAwardGoals) {
    Common::KVTIGoalsManager* goals = Common::KVTIGoalsManager::instance();
    // Without a goals manager nothing happens at all: the timer keeps running and no event is
    // logged.
    if (!goals) return nullptr;
    PauseGameplayTimer();
    // Evaluated before the screen is built or shown again, so that it does not open on goals left
    // from an earlier evaluation.
    goals->EvaluateGoals();
    LogEvent("PopupShown", {{"parameter_popup_name", "goals_popup"}});
    // Openings that are to award goals are left out of the notification history.
    if (!shouldAwardGoals && Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
        Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
            Common::KVTSmartNotificationTag::Goals);
    KVTIGoalsScreen* screen = goalsScreen();
    if (!screen) {
        // The template is chosen only when a screen is built. One that still exists is reused,
        // even if the premium setting has changed since.
        screen = InstantiateEntry<KVTIGoalsScreen>(
            goals->IsPremiumGoalEnabled() ? "premiumGoalsMainMenuPath" : "goalsMainMenuPath");
        if (!screen) return nullptr;
        goalController = dynamic_cast<Engine::Component*>(screen);
        // Only this controller type takes the service bundle; for another goals screen the cast
        // gives null and the step is skipped.
        if (auto* daily = dynamic_cast<Goals::KVTGoalsController*>(screen))
            daily->services = GoalsScreenServices();
    }
    // Set on every opening, because a reused screen would otherwise keep the callback and the
    // award setting of the previous one.
    screen->SetDoneCallback(std::move(onDonePressed));
    screen->SetShouldAwardGoalsIfNeeded(shouldAwardGoals);
    screen->SetGoalGameDealtCallback([this] { DismissAllSagaMaps(); });
    ShowView(screen, nullptr, {}, true, true, false);
    return screen;
}

// The callbacks capture this manager, so the screen that receives them must not call them after it
// is gone.
Goals::KVTGoalsScreenServices KVTUIManager::GoalsScreenServices() {
    Goals::KVTGoalsScreenServices s;
    s.viewStack = this;
    s.showProgressionUI = [this](std::function<void()> onShown) {
        ShowProgressionUI(false, std::move(onShown));
    };
    s.startProgressionAnimation = [this](const std::vector<Engine::Object*>& origins,
                                         std::uint32_t xp, std::function<void()> onLanded) {
        // Null origins are skipped: three origins with one null give two starting points.
        std::vector<Engine::Vector3> from;
        for (auto* origin : origins)
            if (origin) from.push_back(origin->GetTransform().Position());
        // Without a place to start the XP still flies, from the origin.
        if (from.empty()) from.push_back({0, 0, 0});
        StartProgressionAnimation(from, xp, std::move(onLanded));
    };
    s.cancelProgressionAnimations = [this](bool tapToSkip) {
        CancelProgressionAnimations(false, tapToSkip);
    };
    s.hideProgressionUI = [this](std::function<void()> onHidden) {
        HideProgressionUI(std::move(onHidden));
    };
    // The bar is looked up at each size change, since there may be none at that moment.
    s.progressionScreenSizeChanged = [this](const KVTLayout& layout) {
        if (progressionBarController) progressionBarController->HandleScreenSizeChanged(layout);
    };
    // The progression feature makes the step; without it there is none.
    s.createLevelUpSequence = [](std::uint32_t from, std::uint32_t to) {
        auto* progression = Common::KVTIProgressionManager::instance();
        return progression ? progression->CreateLevelUpSequence(to, from)
                           : std::shared_ptr<Common::KVTIWinningSequence>();
    };
    s.showGoalsTutorialPopup = [this](std::function<void()> onDone) {
        // Without a tutorial in the directory the step does not wait for one.
        if (!prefabDefs().IsSet("goalsTutorialPopupPath")) {
            if (onDone) onDone();
            return;
        }
        ShowGoalsTutorialPopup(std::move(onDone));
    };
    s.showDealForfeitPopup = [this](std::function<void()> onDeal, bool goalsVariant) {
        ShowDealForfeitPopup(std::move(onDeal), goalsVariant);
    };
    s.isGameInProgress = [this] { return KVTUIManagerServices::Ask(services().isGameInProgress); };
    // The hooks are taken as they are now; one set on the manager later does not reach a screen
    // that already has its services.
    s.playAudioHook = playAudioHook;
    s.playAudioHookVariant = playAudioHookVariant;
    return s;
}

// Without a goals screen there is nothing to skip and the answer is false; otherwise the screen
// itself decides.
bool KVTUIManager::DoSimpleSkipOfGoalsAnimationsSequence() {
    KVTIGoalsScreen* screen = goalsScreen();
    return screen && screen->DoSimpleSkipOfGoalsAnimationsSequence();
}

}  // namespace KVT::UI
