#pragma once
// The procedural vertical scroller without a scene: which elements are alive
// around the view, where they stand, which pooled element each one reuses,
// and how the strip moves under a drag, a glide and an automatic scroll
// within the map's ends. Positions are local heights in the map container,
// which matches the map camera's world y; the scene side mirrors every
// element state onto its scene object through the observer.
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "events/sagamap/layout/KVTSagaMapElementCycle.h"

namespace KVT::SagaMap {

struct KVTScrollerSettings {
    std::int32_t numOfElementsToSpawn = 5;
    bool isInfinite = false;
    float scrollMaxSpeed = 1.0f;
    float autoScrollMaxSpeed = 0.14f;
    float autoScrollTime = 0.2f;
    float scrollSensitivity = 1.0f;
    float scrollDeceleration = 0.1f;
    float minDragDistanceToCancelButtons = 10.0f;
    // The events map takes a pass's direction from the pass's own offset and
    // settles a new window with one pass; the weekly map takes the direction
    // from the drag and leaves a new window where it was placed.
    bool directionFromPassOffset = false;
    bool settleAfterPlacement = false;
};

// The visible area in map units and the margins kept free at its ends, both
// already converted from canvas units by the scene.
struct KVTScrollerView {
    float yMin = -10.0f;
    float yMax = 10.0f;
    float offsetFromBottom = 0.0f;
    float offsetFromTop = 0.0f;
    bool isPortrait = true;
};

struct KVTScrollerElementState {
    int slot = -1;  // identity of the reused scene element
    int templateSlot = 0;
    std::int64_t index = 0;
    std::int64_t firstNode = 0;
    std::int32_t nodeCount = 0;
    float y = 0.0f;
    // Top nodes and top path segments hidden past a finite map's last level.
    std::int32_t hiddenNodes = 0;
    std::int32_t hiddenSegments = 0;
};

struct KVTScreenPoint {
    float x = 0.0f;
    float y = 0.0f;
};

class KVTScrollerObserver {
public:
    virtual ~KVTScrollerObserver() = default;
    // A new element was made from a template (the pool had none).
    virtual void OnElementCreated(int /*slot*/, int /*templateSlot*/) {}
    // An element was taken from the pool, indexed and placed.
    virtual void OnElementSpawned(const KVTScrollerElementState& /*element*/) {}
    virtual void OnElementPooled(const KVTScrollerElementState& /*element*/) {}
    // Every element in every position pass: new height and visibility.
    virtual void OnElementMoved(const KVTScrollerElementState& /*element*/, bool /*mapShown*/) {}
    virtual void OnCurrentIndexUpdated(const KVTScrollerElementState* /*element*/,
                                       bool /*isManualScroll*/) {}
    // The live elements changed: marker and blocker follow their nodes.
    virtual void OnElementsChanged() {}
    // A moving frame's position pass is done: whatever is hit where the
    // elements are drawn (node buttons' colliders) should follow at once.
    virtual void SyncTransforms() {}
    virtual void OnScrolling(float /*speed*/) {}
    virtual void OnCancelButtonClicks() {}
    // The smallest offset a pass may move the strip by (the events map's
    // clouds keep their level above the view's bottom), or none.
    virtual std::optional<float> OffsetFloor() const { return std::nullopt; }
};

class KVTSagaMapScrollerWindow {
public:
    static constexpr std::int32_t AMOUNT_OF_ITEMS_IN_SAGA_MAP_ELEMENT = 3;
    static constexpr float FINITE_SAGA_MAP_TOP_OFFSET_PORTRAIT = 4.0f;
    static constexpr float FINITE_SAGA_MAP_TOP_OFFSET_LANDSCAPE = 3.0f;
    static constexpr float NODE_POSITION_STEP = 1.5f;
    // More live elements than this are never needed on a screen; a setting
    // above it is lowered (logged) so a window stays small and bounded.
    static constexpr std::int32_t MAX_ELEMENTS_TO_SPAWN = 64;

    KVTSagaMapScrollerWindow(KVTSagaMapElementCycle cycle, KVTScrollerSettings settings,
                             KVTScrollerObserver* observer = nullptr);

    const KVTSagaMapElementCycle& cycle() const { return cycle_; }
    const KVTScrollerSettings& settings() const { return settings_; }
    void SetObserver(KVTScrollerObserver* observer) { observer_ = observer; }
    void SetView(const KVTScrollerView& view) { view_ = view; }
    const KVTScrollerView& view() const { return view_; }
    // The map's current level (1-based), which picks the node's position.
    void SetCurrentLevel(std::int64_t level) { currentLevel_ = level; }
    // Placement counts the current level's position from no higher than this
    // level (the events map's clouds); none lifts the cap.
    void SetPlacementLevelCap(std::optional<std::int64_t> cap) { placementLevelCap_ = cap; }
    void SetInteractable(bool interactable) { interactable_ = interactable; }
    bool IsInteractable() const { return interactable_; }
    void SetUpBadgeCheckPointLocation(std::int64_t maxNodeCount);

    // Position of the current level's node inside its element (0, 1 or 2)
    // and the top margin's step factor (1, 2, 2).
    static std::int32_t NodePositionInElement(std::int64_t currentLevel);
    static std::int32_t TopStepFactor(std::int32_t nodePosition);
    // The order in which a window around `target` is placed.
    static void SpawnOrder(std::int64_t target, std::int32_t numOfElementsToSpawn, bool isInfinite,
                           std::int64_t endingElementIndex, std::vector<std::int64_t>& out);

    float BottomLine() const;
    float TopLine() const;
    float TopLine(std::int32_t nodePosition) const;

    void SetScrollerAtElement(std::int64_t target, float offset);
    void SetScrollerAtNodeIndex(std::int64_t nodeIndex, float decorationOffset = 0.0f);
    // Every live element goes to the pool; the live list empties.
    void Cleanup();
    void UpdateElementPositions(float offset, bool mapShown);
    // Pools that live element (nothing for none or one not live) and brings
    // the next element in at the other end: below the lowest when dragging
    // up, above the highest otherwise.
    void ShiftElement(const KVTScrollerElementState* element, bool draggingUp);
    // Takes an element of that template (one of the cycle's slots) out of
    // the pool, the one that last showed `index` first, else the last one
    // pooled; makes one when the pool has none. The caller places it.
    KVTScrollerElementState GetPooledElement(int templateSlot, std::int64_t index);
    // The live list in ascending element index.
    void SortSpawnedElements();
    // The speed of this frame from the drag or the glide, held at the map's
    // ends.
    void UpdateScrollSpeed(float gameDeltaTime);

    // One frame: inactive stops all motion; a scene that cannot convert
    // input (no camera to map it through) keeps the strip where it is and
    // reports nothing.
    void DoUpdate(float gameDeltaTime, float frameDeltaTime, bool active = true,
                  bool canMove = true);

    // Input, with the points' map heights converted by the scene.
    void OnPointerDown(KVTScreenPoint point, float worldY, bool insideInputArea);
    void OnDrag(KVTScreenPoint point, float worldY, bool insideInputArea);
    void OnPointerUp();
    void StopScrollerInput();

    void SetUpAutoScrollToNodeIndex(std::int64_t nodeIndex, std::function<void()> onArrived);

    const std::vector<KVTScrollerElementState>& spawnedElements() const { return spawned_; }
    const std::vector<KVTScrollerElementState>& elementPool() const { return pool_; }
    int createdElementCount() const { return nextSlot_; }
    std::int64_t currentElementIndex() const { return currentElementIndex_; }
    std::int64_t endingElementIndex() const { return endingElementIndex_; }
    std::int64_t maxNodeCount() const { return maxNodeCount_; }
    // The starting element's index, where the bottom limit applies.
    std::int64_t startingElementIndex() const { return startingElementIndex_; }

    // Motion: this frame's speed (map units per frame, positive upward) and
    // the smoothing's state; the last drag amount, whose sign is the glide's
    // direction; the touch, where it began, where it was at the previous
    // frame and where it is now (screen points); the automatic scroll.
    float currentScrollSpeed() const { return currentScrollSpeed_; }
    float currentScrollVelocity() const { return currentScrollVelocity_; }
    float dragOffset() const { return dragOffset_; }
    bool receivingInput() const { return receivingInput_; }
    KVTScreenPoint originalInputStartPosition() const { return originalInputStartPosition_; }
    KVTScreenPoint currentInputStartPosition() const { return currentInputStartPosition_; }
    KVTScreenPoint currentInputPosition() const { return currentInputPosition_; }
    bool autoScrolling() const { return autoScrolling_; }
    std::int64_t autoScrollTargetElementIndex() const { return autoScrollTargetElementIndex_; }
    const std::function<void()>& OnAutoScrollCompleted() const { return OnAutoScrollCompleted_; }

    const KVTScrollerElementState* ElementForNodeIndex(std::int64_t nodeIndex) const;
    bool HasNodeForLevel(std::int64_t level) const;
    bool HasReachedLimitNode() const { return HasNodeForLevel(maxNodeCount_); }
    bool IsLastNodeOfSpawnedElementsFinalNode() const;
    std::int64_t GetSagaMapNodeHeight() const;

private:
    void PoolElement(const KVTScrollerElementState& element);
    void Index(KVTScrollerElementState& element, std::int64_t index, std::int64_t firstNode);
    void UpdateVisibility(KVTScrollerElementState& element, bool limitReached) const;

    KVTSagaMapElementCycle cycle_;
    KVTScrollerSettings settings_;
    KVTScrollerObserver* observer_ = nullptr;
    KVTScrollerView view_;
    std::vector<KVTScrollerElementState> spawned_;
    std::vector<KVTScrollerElementState> pool_;
    std::vector<std::int64_t> order_;  // reused by placement
    int nextSlot_ = 0;
    std::int64_t currentLevel_ = 1;
    std::optional<std::int64_t> placementLevelCap_;
    std::int64_t maxNodeCount_ = 0;
    std::int64_t endingElementIndex_ = 0;
    std::int64_t startingElementIndex_ = 0;  // never changed
    std::int64_t currentElementIndex_ = 0;
    bool interactable_ = true;
    float currentScrollSpeed_ = 0.0f;
    float currentScrollVelocity_ = 0.0f;
    float dragOffset_ = 0.0f;
    bool receivingInput_ = false;
    KVTScreenPoint originalInputStartPosition_{}, currentInputStartPosition_{},
        currentInputPosition_{};
    // The map heights of the previous frame's and the current touch point.
    float currentInputStartHeight_ = 0.0f, currentInputHeight_ = 0.0f;
    bool autoScrolling_ = false;
    std::int64_t autoScrollTargetElementIndex_ = 0;
    std::function<void()> OnAutoScrollCompleted_;
};

}  // namespace KVT::SagaMap
