/*
 * Ties the sample animation of the goals tutorial to its popup's showing, dismissal and layout
 * changes, and tells the goals manager when either tutorial is shown. The animation calls reach
 * the displayed layout alone, whereas the description text goes to every instanced layout.
 */
#include "meta/goals/screens/KVTGoalsTutorialController.h"

#include "meta/goals/KVTGoalsManager.h"

namespace KVT::Goals {

void KVTGoalsTutorialController::SetGoalDescText(const std::string& text) {
    for (auto* e : GetInstancedLayouts())
        if (auto* tutorial = dynamic_cast<KVTGoalsTutorialElements*>(e))
            if (auto* card = tutorial->goalView.Get()) card->OverrideGoalDescText(text, text);
}

void KVTGoalsTutorialController::StartTutorialAnimation() {
    if (auto* e = dynamic_cast<KVTGoalsTutorialElements*>(currentlyDisplayedElement))
        e->StartTutorialAnimation();
}

void KVTGoalsTutorialController::StopTutorialAnimation() {
    if (auto* e = dynamic_cast<KVTGoalsTutorialElements*>(currentlyDisplayedElement))
        e->StopTutorialAnimation();
}

void KVTGoalsTutorialController::ViewWasShown() {
    KVTPaginatedPopupController::ViewWasShown();
    // With neither manager present the showing is simply not recorded.
    if (auto* m = goalsManager ? goalsManager : KVTGoalsManager::instance())
        m->OnGoalsTutorialWasShown();
    StartTutorialAnimation();
}

void KVTGoalsTutorialController::ViewWasDismissed() {
    StopTutorialAnimation();
    KVTPaginatedPopupController::ViewWasDismissed();
}

void KVTGoalsTutorialController::HandleScreenSizeChanged(const UI::KVTLayout& layout) {
    // The base call may switch currentlyDisplayedElement, so the old layout stops before it, and
    // whichever layout is displayed afterwards starts its loop from the beginning.
    StopTutorialAnimation();
    KVTPaginatedPopupController::HandleScreenSizeChanged(layout);
    StartTutorialAnimation();
}

void KVTAchievementsTutorialController::ViewWasShown() {
    KVTPaginatedPopupController::ViewWasShown();
    if (auto* m = goalsManager ? goalsManager : KVTGoalsManager::instance())
        m->OnGoalsAchievementsTutorialWasShown();
}

}  // namespace KVT::Goals
