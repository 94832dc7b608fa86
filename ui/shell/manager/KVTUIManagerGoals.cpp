// The level-up view and the goals screen of the progression and goals features.
#include "engine/core/Component.h"
#include "game/base/services/KVTIGoalsManager.h"
#include "game/base/services/KVTISmartNotificationScheduler.h"
#include "ui/shell/manager/KVTUIManager.h"

namespace KVT::UI {

KVTILevelUpView* KVTUIManager::ShowLevelUpDialog(int newLevel, const std::string& rewardText,
                                                 std::function<void()> doneCallback) {
    auto* view = InstantiateEntry<KVTILevelUpView>("levelUpPath");
    if (!view) return nullptr;
    levelUpController = dynamic_cast<Engine::Component*>(view);
    view->SetData(newLevel, rewardText, [this, view, doneCallback = std::move(doneCallback)] {
        DismissView(view, nullptr, {}, true, true, true);
        if (doneCallback) doneCallback();
    });
    ShowView(view, nullptr, {}, true, true, false);
    LevelUpDialogShown();
    return view;
}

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
    if (!goals) return nullptr;
    PauseGameplayTimer();
    goals->EvaluateGoals();
    LogEvent("PopupShown", {{"parameter_popup_name", "goals_popup"}});
    if (!shouldAwardGoals && Common::KVTISmartNotificationScheduler::IsCapabilityEnabled())
        Common::KVTISmartNotificationScheduler::instance()->IncrementHistoryForTag(
            Common::KVTSmartNotificationTag::Goals);
    KVTIGoalsScreen* screen = goalsScreen();
    if (!screen) {
        screen = InstantiateEntry<KVTIGoalsScreen>(
            goals->IsPremiumGoalEnabled() ? "premiumGoalsMainMenuPath" : "goalsMainMenuPath");
        if (!screen) return nullptr;
        goalController = dynamic_cast<Engine::Component*>(screen);
    }
    screen->SetDoneCallback(std::move(onDonePressed));
    screen->SetShouldAwardGoalsIfNeeded(shouldAwardGoals);
    screen->SetGoalGameDealtCallback([this] { DismissAllSagaMaps(); });
    ShowView(screen, nullptr, {}, true, true, false);
    return screen;
}

bool KVTUIManager::DoSimpleSkipOfGoalsAnimationsSequence() {
    KVTIGoalsScreen* screen = goalsScreen();
    return screen && screen->DoSimpleSkipOfGoalsAnimationsSequence();
}

}  // namespace KVT::UI
