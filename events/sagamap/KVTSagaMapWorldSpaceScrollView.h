#pragma once
// The world-space scroll view of the weekly map: it configures the scroller
// from the map definitions, places the map at a level, and decides where
// the blocker stands.
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "events/sagamap/KVTSagaMapMapDefinitions.h"
#include "events/sagamap/KVTSagaMapProceduralVerticalScroller.h"

namespace KVT::SagaMap {

class KVTSagaMapWorldSpaceScrollView {
public:
    // Refuses (nullptr, logged) definitions whose element templates cannot
    // form a map.
    static std::unique_ptr<KVTSagaMapWorldSpaceScrollView> Create(
        const KVTSagaMapDefinitionsAsset& definitions);

    void Configure(std::function<void(std::int32_t)> onNodeClicked);
    void SetUpBadgeCheckPointLocation(std::int32_t numTotalLevels);
    void SetSagaMapToLevel(std::int32_t level, std::int32_t totalNumLevels,
                           bool updateElementPositions, bool sagaMapShown,
                           bool unlockTransitionInProgress);
    float GetOrthographicSize() const;
    // The visible map area, with the end margins of the device class and
    // orientation the UI manager reports: the scroller's visible area when
    // the scene gives one, else all the map camera's size shows.
    void UpdateScrollerSize();
    static bool IsLevelIndexUnlocked(std::int64_t levelIndex, std::int64_t currentLevelIndex) {
        return currentLevelIndex >= levelIndex;
    }
    std::int32_t GetBlockerTargetLevel(std::int32_t highestLevel) const;
    // Returns whether the blocker moved.
    bool UpdateBlockedLevel(std::int32_t highestLevel, std::int32_t numTotalLevels,
                            KVTBlockerState state, bool blockerEnabled);
    std::int32_t GetBlockerLevel() const {
        return static_cast<std::int32_t>(scroller_->blockerLevel());
    }
    void UpdateLevelBlockerTheme(const KVTSagaMapBlockerTheme& theme) {
        scroller_->UpdateLevelBlockerTheme(&theme);
    }
    void RefreshScroller() { scroller_->Refresh(); }
    // Every element redraws its nodes' and path's theme colours.
    void RefreshScrollerThemedVisuals() { scroller_->RefreshAllElementsThemedVisuals(); }
    // The remote blocker tuning, when the manager has one.
    void SetRemoteBlockerTuning(std::int32_t distance, std::span<const KVTBlockerRange> ranges);

    KVTSagaMapProceduralVerticalScroller& scroller() { return *scroller_; }
    const KVTSagaMapProceduralVerticalScroller& scroller() const { return *scroller_; }
    const KVTSagaMapDefinitionsAsset& definitions() const { return definitions_; }
    bool isInputBlocked = false;

private:
    KVTSagaMapWorldSpaceScrollView(const KVTSagaMapDefinitionsAsset& definitions,
                                   KVTSagaMapElementCycle cycle);

    KVTSagaMapDefinitionsAsset definitions_;
    std::unique_ptr<KVTSagaMapProceduralVerticalScroller> scroller_;
};

}  // namespace KVT::SagaMap
