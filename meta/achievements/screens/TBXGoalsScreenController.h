#pragma once
// The card game's goals screen: the daily goals screen with up to three
// tabs (daily goals, achievements, special goals) switched by a tab menu in
// every layout. The card-game UI manager recognises it as its own
// (TBXUIManager::goalsScreenController); the card-game screen directory
// names its template ("shell/screens/TBXGoals").
//
// Data fields: those of KVTGoalsController.
#include "meta/achievements/TBXGoalsScreenOptions.h"
#include "meta/achievements/TBXGoalsScreenServices.h"
#include "meta/achievements/screens/TBXGoalsScreenElements.h"
#include "meta/goals/screens/KVTGoalsController.h"

namespace TBX::UI {

class TBXGoalsScreenController : public KVT::Goals::KVTGoalsController {
public:
    using Options = Goals::TBXGoalsScreenOptions;

    static void DescribeFields(Engine::FieldTable<TBXGoalsScreenController>& t) {
        auto base = t.As<KVT::Goals::KVTGoalsController>();
        KVT::Goals::KVTGoalsController::DescribeFields(base);
    }

    void DoUpdate(KVT::Common::KVTTimeVals timeVals) override;
    void Init(const KVT::UI::KVTLayout& currentLayout,
              const KVT::UI::KVTLayout& supportedLayouts) override;
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeShown() override;
    void SetButtonsInteractable(bool interactable) override;
    void HandleInfoButtonClicked() override;

    Goals::TBXGoalsScreenElements* currentlyDisplayedScreenElement() const;
    Options GetCurrentMenuSelection() const;
    // Every layout's menu switches to the tab, without callbacks.
    void UpdateViewFromToggleChange(Options tab);
    void ToggleAchievementsTab() { UpdateViewFromToggleChange(Options::Achievements); }
    void CancelAllAchievementClaimAllTweeners();

    // What the card game gives the screen: the goals manager's screen
    // services (empty without a card-game goals manager).
    const Goals::TBXGoalsScreenServices& tbxServices() const;

private:
    void ForEachScreenElement(const std::function<void(Goals::TBXGoalsScreenElements&)>& action);
    void PrepareForShowing();
};

}  // namespace TBX::UI
