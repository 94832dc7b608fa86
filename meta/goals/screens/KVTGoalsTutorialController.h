#pragma once
// The goals tutorial popup (its sample card loops a goal being completed
// while it shows; showing it records that the goals tutorial was seen) and
// the achievements tutorial popup (showing it records that one). Both are
// paginated popups that the UI manager creates from its directory.
//
// Data fields: those of the paginated popup controller.
#include <string>

#include "meta/goals/screens/KVTGoalsTutorialElements.h"
#include "meta/goals/screens/KVTIGoalsTutorialPopup.h"

namespace KVT::Goals {

class KVTGoalsManager;

class KVTGoalsTutorialController : public UI::KVTPaginatedPopupController,
                                   public UI::KVTIGoalsTutorialPopup {
public:
    static void DescribeFields(Engine::FieldTable<KVTGoalsTutorialController>& t) {
        auto base = t.As<UI::KVTPaginatedPopupController>();
        UI::KVTPaginatedPopupController::DescribeFields(base);
    }
    // Every layout's sample card shows the text on both faces.
    void SetGoalDescText(const std::string& text) override;
    void ViewWasShown() override;
    void ViewWasDismissed() override;
    void HandleScreenSizeChanged(const UI::KVTLayout& layout) override;
    void StartTutorialAnimation();
    void StopTutorialAnimation();

    // The manager told of the showing; unset: the registered one.
    KVTGoalsManager* goalsManager = nullptr;
};

class KVTAchievementsTutorialController : public UI::KVTPaginatedPopupController {
public:
    static void DescribeFields(Engine::FieldTable<KVTAchievementsTutorialController>& t) {
        auto base = t.As<UI::KVTPaginatedPopupController>();
        UI::KVTPaginatedPopupController::DescribeFields(base);
    }
    void ViewWasShown() override;

    KVTGoalsManager* goalsManager = nullptr;
};

}  // namespace KVT::Goals
