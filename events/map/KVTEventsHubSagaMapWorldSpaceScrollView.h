#pragma once
// The scroll view around the events map's scroller: a thin facade that
// places the map at a level, decides whether the blocker moves, and looks up
// nodes, elements and path segments by level.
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

    void Configure(const KVTEventsHubSagaMapConfigData* config,
                   std::function<void(std::int32_t)> onNodeClicked);
    void SetSagaMapConfigData(const KVTEventsHubSagaMapConfigData* config);
    void SetSagaMapToLevel(std::int32_t level, bool updateElementPositions, bool sagaMapShown);
    // Returns whether the blocker moved.
    bool UpdateBlockedLevel(std::int32_t currentLevel,
                            KVTSagaMapBlockerDefinition::BlockerState state, bool enabled);
    std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel) const;
    std::int32_t GetBlockerLevel() const;
    float GetOrthographicSize() const;
    void AttemptToScrollSagaMapToLevel(std::int32_t level, std::function<void()> onDone);
    void ShowLockPathForNode(std::int32_t level);
    KVTEventsHubSagaMapPathSegment* GetPathSegmentStartingAtLevel(std::int32_t level);
    KVTEventsHubSagaMapScrollerElement* GetScrollerElementForLevel(std::int32_t level);
    KVTEventsHubSagaMapLevelNode* GetNodeForLevel(std::int32_t level);
    std::int64_t GetScrollerIndexForCurrentHighestLevel(std::int32_t level) const {
        return scroller_->GetElementIndexBasedOnNodeIndex(level);
    }
    std::int64_t GetCurrentScrollerIndex() const { return scroller_->currentElementIndex(); }

    KVTEventsHubSagaMapProceduralVerticalScroller& scroller() { return *scroller_; }
    const KVTEventsHubSagaMapProceduralVerticalScroller& scroller() const { return *scroller_; }
    bool active = true;

private:
    std::unique_ptr<KVTEventsHubSagaMapProceduralVerticalScroller> scroller_;
};

}  // namespace KVT::Events
