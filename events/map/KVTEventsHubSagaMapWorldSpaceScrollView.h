#pragma once
// The scroll view around the events map's scroller: a thin facade that
// places the map at a level, decides whether the blocker moves, and looks up
// nodes, elements and path segments by level; everything else it hands to
// the scroller as it is (under the names the map's controller uses).
#include <cstdint>
#include <functional>
#include <memory>

#include "events/map/KVTEventsHubSagaMapProceduralVerticalScroller.h"
#include "events/map/KVTSagaMapBlockerDefinition.h"

namespace KVT::Events {

class KVTEventsHubSagaMapWorldSpaceScrollView {
public:
    explicit KVTEventsHubSagaMapWorldSpaceScrollView(
        std::unique_ptr<KVTEventsHubSagaMapProceduralVerticalScroller> scroller)
        : scroller_(std::move(scroller)) {}

    const KVTEventsHubSagaMapConfigData* sagaMapConfigData = nullptr;

    // Stores the configuration, then configures the scroller with it, the
    // node callback and the input transform (the screen's input layer).
    void Configure(const KVTEventsHubSagaMapConfigData* config,
                   std::function<void(std::int32_t)> onNodeClicked,
                   Engine::UI::RectTransform* inputTransform);
    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config);
    void SetSagaMapToLevel(std::int32_t level, bool updateElementPositions, bool sagaMapShown);
    // Returns whether the blocker moved.
    bool UpdateBlockedLevel(std::int32_t currentLevel,
                            KVTSagaMapBlockerDefinition::BlockerState state, bool enabled);
    std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel) const;
    std::int32_t GetBlockerLevel() const;
    // From the configuration's definitions for the screen's layout; 0
    // without them.
    float GetOrthographicSize(const ::KVT::UI::KVTLayout& layout, float screenWidth,
                              float screenHeight) const;
    void AttemptToScrollSagaMapToLevel(std::int32_t level, std::function<void()> onDone);
    void ShowLockPathForNode(std::int32_t level);
    KVTEventsHubSagaMapPathSegment* GetPathSegmentStartingAtLevel(std::int32_t level);
    KVTEventsHubSagaMapScrollerElement* GetScrollerElementForLevel(std::int32_t level);
    KVTEventsHubSagaMapLevelNode* GetNodeForLevel(std::int32_t level);
    std::int64_t GetScrollerIndexForCurrentHighestLevel(std::int32_t level) const {
        return scroller_->GetElementIndexBasedOnNodeIndex(level);
    }
    std::int64_t GetCurrentScrollerIndex() const { return scroller_->currentElementIndex(); }

    // Handed to the scroller as they are.
    void UpdateScrollViewWithCurrentConfig() { scroller_->UpdateScrollerWithCurrentConfig(); }
    void DoUpdate(const Common::KVTTimeVals& timeVals) { scroller_->DoUpdate(timeVals); }
    void UpdateEndingElementIndex() { scroller_->UpdateEndingElementIndex(); }
    void InitLevelMarker(std::int32_t level) { scroller_->InitLevelMarker(level); }
    void AddScrollListener(const void* owner, std::function<void(float)> listener) {
        scroller_->AddScrollListener(owner, std::move(listener));
    }
    void RemoveScrollListener(const void* owner) { scroller_->RemoveScrollListener(owner); }
    void AddOnScrollerCurrentIndexUpdatedListener(
        const void* owner, KVTEventsHubSagaMapProceduralVerticalScroller::CurrentIndexListener l) {
        scroller_->AddOnCurrentIndexUpdatedListener(owner, std::move(l));
    }
    void RemoveOnScrollerCurrentIndexUpdatedListener(const void* owner) {
        scroller_->RemoveOnPowerUpToggledListener(owner);
    }
    void SetScrollerInteractable(bool interactable) { scroller_->SetInteractable(interactable); }
    // The scroll rectangle of the visible map, with no margins of the screen's.
    void UpdateScrollerSize(const KVTEventsHubSagaMapView& view) {
        scroller_->UpdateScrollRectSize(view, 0.0f, 0.0f);
    }
    void RefreshScrollerLayout() { scroller_->RefreshLayout(); }
    void InitializeLevelBlocker(std::function<void()> onTimerFinished) {
        scroller_->InitializeLevelBlocker(std::move(onTimerFinished));
    }
    void UpdateLevelBlockerTheme(const SagaMap::KVTSagaMapBlockerTheme* theme) {
        scroller_->UpdateLevelBlockerTheme(theme);
    }
    void SetUnblockTime(System::DateTime time) { scroller_->SetBlockerUnblockTime(time); }
    void CancelUnblockTimer() { scroller_->CancelUnblockTimer(); }
    void PlayUnblockAnimation(std::function<void()> done) {
        scroller_->PlayUnblockAnimation(std::move(done));
    }
    void PlayBlockAnimation(std::function<void()> done) {
        scroller_->PlayBlockAnimation(std::move(done));
    }
    void SetCloudLevel(std::int32_t level) { scroller_->SetCloudLevel(level); }
    void ClearClouds() { scroller_->ClearClouds(); }
    std::int32_t GetCloudLevel() const { return scroller_->GetCloudLevel(); }
    SagaMap::KVTSagaMapNodeLocation GetNodeLocation(std::int32_t level) const {
        return scroller_->GetNodeLocation(level);
    }
    void MoveLevelMarkerToNode(std::int32_t level, float duration,
                               ::KVT::UI::KVTTweenerBase::TweenEasing easing, float delay,
                               std::function<void()> done) {
        scroller_->MoveLevelMarkerToNode(level, duration, easing, delay, std::move(done));
    }
    void SetLevelMarkerToNode(std::int32_t level, bool animate, std::function<void()> done) {
        scroller_->SetLevelMarkerAtNode(level, animate, std::move(done));
    }
    void RemoveLevelMarker(bool animate, std::function<void()> done) {
        scroller_->RemoveLevelMarker(animate, std::move(done));
    }
    void UpdatePropsZoneGuideObjectVisibility(bool visible) {
        scroller_->UpdatePropsZoneGuideObjectVisibility(visible);
    }
    // The configuration's map definitions; none without a configuration.
    const KVTEventsHubSagaMapDefinitions* sagaMapDefinitions() const;

    KVTEventsHubSagaMapProceduralVerticalScroller& scroller() { return *scroller_; }
    const KVTEventsHubSagaMapProceduralVerticalScroller& scroller() const { return *scroller_; }
    bool active = true;

private:
    std::unique_ptr<KVTEventsHubSagaMapProceduralVerticalScroller> scroller_;
};

}  // namespace KVT::Events
