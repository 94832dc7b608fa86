#pragma once
// One layout of the goals tutorial popup: its pages and a sample goal card
// beside a sample summary bar, which loop a goal being completed (tick, a
// pause, untick and flip, a pause, tick again) while the popup shows.
//
// Data fields: those of the paginated popup's elements, "goalView",
// "goalIncompleteParents", "goalCompleteParents", "goalCompleteCheckmarks",
// "ANIMATED_GOAL_INDEX".
#include <cstdint>
#include <vector>

#include "meta/goals/screens/KVTGoalView.h"
#include "ui/controls/popups/KVTPaginatedPopupController.h"

namespace KVT::Goals {

class KVTGoalsTutorialElements : public UI::KVTPaginatedPopupElements {
public:
    static constexpr float RESTART_DELAY_TIME = 1.0f;
    static constexpr float RESET_DELAY_TIME = 1.5f;
    static constexpr float CHECKMARK_FADE_DURATION = 0.33f;
    static constexpr float CHECKMARK_SCALEUP_DURATION = 0.16f;
    static constexpr float CHECKMARK_SCALEUP_DELAY = 0.33f;
    static constexpr float CHECKMARK_SCALEDOWN_DURATION = 0.16f;

    static void DescribeFields(Engine::FieldTable<KVTGoalsTutorialElements>& t);

    void Init(Action close, Action next, Action previous) override;
    void StartTutorialAnimation();
    void StopTutorialAnimation();
    bool IsSlotTicked() const;

    Engine::Handle<KVTGoalView> goalView;
    std::vector<Engine::Handle<Engine::Object>> goalIncompleteParents;
    std::vector<Engine::Handle<Engine::UI::CanvasGroup>> goalCompleteParents;
    std::vector<Engine::Handle<Engine::Object>> goalCompleteCheckmarks;
    std::int32_t ANIMATED_GOAL_INDEX = 0;
    UI::KVTTweenerPtr completeFadeTweener, checkmarkScaleUpTweener, checkmarkScaleDownTweener;
    UI::KVTTweenerPtr restartDelayTimer, resetDelayTimer;

protected:
    void OnDestroyed() override;

private:
    void FinishTweens();
    void StopTimers();
    void Tick(bool achieved, bool animated, std::function<void()> onFaded);
    void Reset();
};

}  // namespace KVT::Goals
