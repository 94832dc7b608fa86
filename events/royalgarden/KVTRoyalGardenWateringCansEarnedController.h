#pragma once
// The watering-cans-earned screen: after a won deal of an active event the
// cans pop up as can images and fly one after another into the events
// button, whose badge counts up as each lands. A win earns the deal's cans
// twice: the first batch flies, a doubling label rises and fades, the
// second batch flies. The completion runs once, 0.3 s after the screen has
// finished.
//
// Element fields: those of KVTMultiLayoutElementBase, "doubleTextCanvasGroup"
// (CanvasGroup id), "doubleText" (Label id), "cansEarnedText", "godRays",
// "wateringCansContainer" (object ids), "wateringCanObjects" (object ids, the
// can images in flight order). Controller: "layoutPrefabs", "dimmer",
// "onlyDimTablet", "clickingDimmerDismissesView".
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "game/base/services/KVTIRoyalGardenPopups.h"
#include "ui/framework/layout/KVTPresentedMultiLayoutUI.h"
#include "ui/framework/tween/KVTTweenSequenceController.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"
#include "ui/framework/views/KVTBackgroundDimmer.h"

namespace KVT::Timer {
class KVTCountdownTimer;
}

namespace KVT::Events::RoyalGarden {

class KVTRoyalGardenWateringCansEarnedElements : public KVT::UI::KVTMultiLayoutElementBase {
public:
    static constexpr float SHOW_VIEW_DURATION = 0.3f;
    static constexpr float DOUBLE_OFFSET_FROM_POSITION = 200.0f;
    static constexpr float DOUBLE_OFFSET_TO_POSITION = 600.0f;
    static constexpr float DOUBLE_TEXT_DURATION = 1.0f;
    static constexpr float TARGET_PULSE_SCALE = 1.2f;
    static constexpr const char* DOUBLE_TEXT_KEY = "DOUBLE_BONUS_LABEL";
    static constexpr const char* HEADING_KEY = "ROYAL_GARDEN_EVENT_WATERING_CANS_EARNED";

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenWateringCansEarnedElements>& t);

    // The scale-up; onShown runs when it has ended.
    void AnimateShowView(std::function<void()> onShown);
    // Flies count cans; stillToCome more fly after them (for the badge).
    void StartWateringCansAnimation(std::int32_t count, std::int32_t stillToCome,
                                    std::function<void()> onComplete);
    // Both batches of a doubled win, the doubling label between them.
    void OnCollectDoubleCans(std::int32_t first, std::int32_t second,
                             std::function<void()> onComplete);
    void OnCollectSingleCans(std::int32_t count, std::function<void()> onComplete);
    void Show2XTextAnimation();
    // Stops the flight and the doubling label without their completions.
    void CancelAnimationTweeners();
    bool IsCollectionAnimationPlaying() const;
    // Ends a running show animation at its end values, with its completion.
    void FinishShowAnimation();
    void SetEventBadgeNumberOffset(std::int32_t offset);
    Engine::UI::RectTransform* GetEventButtonRectTransform() const;
    void SetTextVisible(bool visible);
    void SetResultsScreenElement(Engine::Component* element) { resultsScreenElement = element; }

    Engine::Handle<Engine::UI::CanvasGroup> doubleTextCanvasGroup;
    Engine::Handle<Engine::UI::Label> doubleText;
    Engine::Handle<Engine::Object> cansEarnedText, godRays, wateringCansContainer;
    std::vector<Engine::Handle<Engine::Object>> wateringCanObjects;
    Engine::Component* resultsScreenElement = nullptr;
    std::shared_ptr<KVT::UI::KVTScaleTweener> viewScaleUpTweener;
    KVT::UI::KVTTweenSequenceController wateringCansToButtonSequenceController;
    KVT::UI::KVTTweenSequenceController double2XSequenceController;
    std::int32_t wateringCanCount = 0;

protected:
    void OnDestroyed() override;

private:
    void OnCanLanded(std::size_t index, std::int32_t count, std::int32_t stillToCome);
    std::vector<Engine::Vector3> canStartPositions;
};

class KVTRoyalGardenWateringCansEarnedController
    : public KVT::UI::KVTPresentedMultiLayoutUI<KVTRoyalGardenWateringCansEarnedElements>,
      public virtual KVT::UI::KVTIDimmableView,
      public Common::KVTIRoyalGardenCansEarnedScreen {
public:
    static constexpr float FINISH_DELAY = 0.3f;

    static void DescribeFields(Engine::FieldTable<KVTRoyalGardenWateringCansEarnedController>& t);

    void Configure(std::function<void()> onFinished,
                   Engine::Component* resultsScreenBlock) override;
    bool isTransitioning() const override { return _isTransitioning; }

    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& currentLayout) override;
    void ViewWillBeShown() override;
    void ViewWasShown() override;
    void ViewWillBeDismissed() override { OnCollectedFinished(); }
    void ViewWasDismissed() override;
    bool HandleBackButtonPressed() override { return false; }
    KVT::UI::KVTBackgroundDimmer* dimmer() override { return _dimmer.Get(); }
    bool onlyDimTablet() override { return _onlyDimTablet; }
    bool clickingDimmerDismissesView() override { return _clickingDimmerDismissesView; }
    void ViewDismissedByClickingDimmer() override {}

    // Resets the badge; 0.3 s later the completion runs, once.
    void OnCollectedFinished();
    void SetEventBadgesNumberOffset(std::int32_t offset);
    void HandleCansCollected(std::int32_t first, std::int32_t second);

    std::function<void()> viewDismissCallback;
    std::int32_t numberOfAwardedWateringCans = 0;
    std::int32_t bonusWateringCans = 0;
    Engine::Handle<KVT::UI::KVTBackgroundDimmer> _dimmer;
    bool _onlyDimTablet = false;
    bool _clickingDimmerDismissesView = false;

protected:
    void OnDestroyed() override;

private:
    void OnShowAnimationEnded();
    bool IsAnyLayoutAnimating() const;

    bool _isTransitioning = false;
    std::shared_ptr<Timer::KVTCountdownTimer> finishTimer;
};

}  // namespace KVT::Events::RoyalGarden
