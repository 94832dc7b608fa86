#pragma once
// The map screens of the holiday, travel and souvenir events: the holiday
// screen keeps its designed header and footer (no insets), the travel
// screen plays the travel map's music with the screen, and the souvenir
// screen adds that music and the scrapbook glue over its souvenir layouts.
#include <functional>

#include "events/map/screens/KVTEventsHubSagaMapScreenController.h"

namespace KVT::Events::UI {

// A souvenir layout's scrapbook, which the souvenir kind's elements own.
class KVTISouvenirScrapbookLayout {
public:
    virtual ~KVTISouvenirScrapbookLayout() = default;
    virtual void CreateScrapbook(int badgeStatus) = 0;
    virtual bool HasScrapbook() const = 0;
    virtual bool IsScrapbookShowing() const = 0;
    // Flies the badge from the node (map point) into its slot.
    virtual void FlyBadgeToScrapbook(SagaMap::KVTMapPoint from, std::function<void()> done) = 0;
    virtual void ShowNewBadgeSlot() = 0;
    virtual void SlideScrapbookIn(std::function<void()> done) = 0;
    virtual void ActivateScrapbook() = 0;
    virtual void PlayEventCompleted(std::function<void()> done) = 0;
    virtual void DismissScrapbook(bool animate, std::function<void()> done) = 0;
    virtual void CancelScrapbookAnimations() = 0;
    virtual void UpdateScrapbookSizing() = 0;
    virtual void MoveHomeButtonToFront() = 0;
};

// The three screens apply the layout and the mask, not the insets.
class KVTKindEventsHubSagaMapScreenController : public KVTEventsHubSagaMapScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTKindEventsHubSagaMapScreenController>& t) {
        auto base = t.template As<KVTEventsHubSagaMapScreenController>();
        KVTEventsHubSagaMapScreenController::DescribeFields(base);
    }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
};

class KVTHolidayEventsHubSagaMapScreenController : public KVTKindEventsHubSagaMapScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTHolidayEventsHubSagaMapScreenController>& t) {
        auto base = t.template As<KVTEventsHubSagaMapScreenController>();
        KVTEventsHubSagaMapScreenController::DescribeFields(base);
    }
};

class KVTTravelEventsHubSagaMapScreenController : public KVTKindEventsHubSagaMapScreenController {
public:
    static void DescribeFields(Engine::FieldTable<KVTTravelEventsHubSagaMapScreenController>& t) {
        auto base = t.template As<KVTEventsHubSagaMapScreenController>();
        KVTEventsHubSagaMapScreenController::DescribeFields(base);
    }
    void ViewWasShown() override;
    void ViewWasDismissed() override;

protected:
    void OnEnabled() override;
    void OnDisabled() override;
};

class KVTTravelSouvenirEventsHubSagaMapScreenController
    : public KVTTravelEventsHubSagaMapScreenController {
public:
    static void DescribeFields(
        Engine::FieldTable<KVTTravelSouvenirEventsHubSagaMapScreenController>& t) {
        auto base = t.template As<KVTEventsHubSagaMapScreenController>();
        KVTEventsHubSagaMapScreenController::DescribeFields(base);
    }
    void HandleScreenSizeChanged(const KVT::UI::KVTLayout& layout) override;
    void ViewWillBeDismissed() override;
    void ViewWasDismissed() override;
    void ShowSettings() override;
    void ShowRewardsScreen() override;
    void ShowGoals() override;

    void CreateScrapbook(int badgeStatus);
    void StartShopBadgeToScrapbookAnimation(std::function<void()> done, std::int32_t highestLevel);
    void AnimateScrapbookSlideIn(std::function<void()> done);
    void StartEventCompletedAnimation(std::function<void()> done);
    void DismissScrapbook(std::function<void()> done);
    bool IsScrapbookShowing();
    void CancelScrapbookAnimations();
    void UpdateScrapbookSizing();

    // The souvenir manager's scrapbook dismissal and its badge tweeners.
    std::function<void()> dismissScrapbookByManager;
    std::function<void()> stopMapBadgeTweeners;

private:
    void ForEachSouvenirLayout(const std::function<void(KVTEventsHubSagaMapScreenElements&,
                                                        KVTISouvenirScrapbookLayout&)>& action);
};

}  // namespace KVT::Events::UI
