#pragma once
// The weekly saga map's scroller: the layout core's window mirrored onto
// element views (names, nodes, path segments, node buttons), with the level
// marker and the blocker kept on their nodes as elements are recycled.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/math/Rect.h"
#include "engine/render/Camera.h"
#include "events/sagamap/KVTSagaMapBlocker.h"
#include "events/sagamap/KVTSagaMapDecorationCard.h"
#include "events/sagamap/KVTSagaMapLevelMarker.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"
#include "events/sagamap/KVTSagaMapScrollerElement.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace KVT::SagaMap {

class KVTSagaMapProceduralVerticalScroller : private KVTScrollerObserver {
public:
    KVTSagaMapProceduralVerticalScroller(const KVTSagaMapDefinitionsAsset& definitions,
                                         KVTSagaMapElementCycle cycle);
    // The map's owner, read by the node buttons and the placement.
    void SetNodeContext(const KVTSagaMapNodeContext* context) { context_ = context; }
    const KVTSagaMapNodeContext& nodeContext() const {
        return context_ ? *context_ : defaultContext_;
    }
    const KVTSagaMapDefinitionsAsset& definitions() const { return definitions_; }
    // Where the elements' node buttons send presses, drags and releases
    // (the scroll view turns them into the window's input).
    void SetPointerHandlers(KVTVerticalScrollerElement::PointerCallback onPointerDown,
                            KVTVerticalScrollerElement::PointerCallback onPointerUp,
                            KVTVerticalScrollerElement::PointerCallback onDrag);
    // The map's world camera, through which drags become map heights; no
    // camera, no drag.
    void UpdateReferenceCamera(Engine::Camera* camera) { referenceCamera_ = camera; }
    Engine::Camera* referenceCamera() const { return referenceCamera_.Get(); }
    // The screen area that takes drags (pixels); none takes the whole screen.
    void SetInputScreenRect(std::optional<Engine::Rect> rect) { inputScreenRect_ = rect; }
    // The input area's pointer events, also what every node's button passes
    // on so that a drag starting on a node moves the map.
    void OnPointerDown(KVTScreenPoint point);
    void OnDrag(KVTScreenPoint point);
    void OnPointerUp(KVTScreenPoint point);
    // The element made for a slot, or none.
    KVTSagaMapScrollerElement* ElementInSlot(int slot);

    void Configure(std::function<void(std::int32_t)> onNodeClicked);
    void SetUpBadgeCheckPointLocation(std::int64_t maxNodeCount);
    void SetView(const KVTScrollerView& view) { window_.SetView(view); }
    // The view from yMin to yMax (map units) with the definitions' end
    // margins for the device and orientation plus the given extra margins
    // (canvas units), converted at the view's bottom.
    void UpdateScrollRectSize(float yMin, float yMax, bool isPortrait, float argOffsetFromTop,
                              float argOffsetFromBottom);
    // A height in canvas units as map units at the bottom centre of the
    // view, through the reference camera and the canvas's pixels per unit
    // (screen pixels without a canvas); CANVAS_TO_MAP_UNITS without a camera.
    float ConvertScreenSpaceDistanceToScrollerSpaceDistance(float distance) const;
    float GetOffsetFromTop() const;
    float GetOffsetFromBottom() const;
    static constexpr float CANVAS_TO_MAP_UNITS = 1.0f / 300.0f;
    float customOffsetFromTop = 0.0f, customOffsetFromBottom = 0.0f;
    // The area in which the map is visible, in map units (y up), when the
    // scene narrows it; none: all the map camera shows. The scroll view
    // takes the window's view from it.
    std::optional<Engine::Rect> scrollViewRectTransform;
    void SetScrollerAtNodeIndex(std::int64_t nodeIndex);
    void UpdateElementPositions(float offset, bool mapShown);
    void Refresh();
    // Every element, pooled or spawned, redraws its nodes' and its path's
    // colours.
    void RefreshAllElementsThemedVisuals() {
        for (auto& view : views_) {
            view.RefreshAllNodeButtonState();
            view.RefreshPathColors();
        }
    }
    void DoUpdate(float gameDeltaTime, float realDeltaTime, bool active = true);
    void SetUpAutoScrollToNodeIndex(std::int64_t nodeIndex, std::function<void()> onArrived);
    void ClickNode(std::int64_t levelNumber);

    // Marker and blocker: nothing before they are created.
    void ConfigureLevelMarker(std::int64_t selectedLevel, const std::string& sprite);
    void SetLevelMarkerSprite(const std::string& sprite);
    void SetLevelMarkerAtNode(std::int64_t level, bool animate, std::function<void()> onComplete);
    void MoveLevelMarkerToNode(std::int64_t level, float duration,
                               KVTSagaMapLevelMarker::Easing easing, float delay,
                               std::function<void()> onComplete);
    void RemoveLevelMarker(bool animate, std::function<void()> onComplete);
    void InitializeLevelBlocker(std::function<void()> onBlockerTimerFinished,
                                KVTSagaMapBlocker::Clock clock);
    void SetBlockedLevel(std::int64_t level);
    // Only with a theme; kept for a blocker made later.
    void UpdateLevelBlockerTheme(const KVTSagaMapBlockerTheme* theme) {
        if (!theme) return;
        blockerTheme_ = *theme;
        if (blocker_) blocker_->UpdateBlockerTheme(*theme);
    }
    const std::optional<KVTSagaMapBlockerTheme>& levelBlockerTheme() const { return blockerTheme_; }

    std::optional<KVTSagaMapNodeSpot> GetNodeSpotForLevel(std::int64_t level) const;
    KVTSagaMapLevelNode* GetNodeForLevel(std::int64_t level);
    // The segment leaving node index `nodeIndex`, when its element is live.
    KVTSagaMapPathSegment* GetPathSegment(std::int64_t nodeIndex);
    // The path from node `nodeIndex` to the next node through its segment's
    // points, in map space; none unless both live.
    std::optional<Common::KVTBezierPath> GetSegmentPath(std::int64_t nodeIndex) const;
    // The same path in its element's space (kept by the segment while its
    // ends stay), with the element's height; none unless both nodes live.
    struct SegmentCurve {
        const Common::KVTBezierPath* curve = nullptr;
        float elementY = 0.0f;
    };
    std::optional<SegmentCurve> GetSegmentCurve(std::int64_t nodeIndex) const;
    // The levels with a decoration node, as the owner's configuration gives.
    const std::vector<std::int32_t>& GetListOfDecorationLevels() const {
        return nodeContext().decorationLevels;
    }
    // Every node's button kind and state from the owner's context.
    void UpdateNodeButtons(KVTSagaMapScrollerElement& element);
    // What the nodes' buttons read from the map; the owner adds the theme
    // and the badges' look.
    KVTSagaMapNodeButtonHost& nodeButtonHost() { return buttonHost_; }
    // The decoration spot nearest the node in its element (x and y only, the
    // earlier on a tie); the element's centre, logged, when it has none.
    std::optional<KVTSagaMapDecorationCard::Spot> GetDecorationSpotForLevel(
        std::int64_t level) const;
    void SetPlayAudioHook(std::function<void(const char*)> hook) {
        buttonHost_.playAudioHook = std::move(hook);
    }
    // The map shift toward a decoration card, on a landscape phone only.
    float GetDecorationNodeElementOffset(std::int64_t nodeIndex) const;
    bool isTablet = false;

    KVTSagaMapScrollerWindow& window() { return window_; }
    const KVTSagaMapScrollerWindow& window() const { return window_; }
    const std::vector<KVTSagaMapScrollerElement>& elementViews() const { return views_; }
    KVTSagaMapLevelMarker* levelMarker() { return marker_.get(); }
    KVTSagaMapBlocker* levelBlocker() { return blocker_.get(); }
    const KVTSagaMapLevelMarker* levelMarker() const { return marker_.get(); }
    const KVTSagaMapBlocker* levelBlocker() const { return blocker_.get(); }
    std::int64_t markedLevel() const { return markedLevel_; }
    std::int64_t blockerLevel() const { return blockerLevel_; }
    bool configured() const { return configured_; }

    std::function<void(float)> onScrolling;

private:
    void OnElementCreated(int slot, int templateSlot) override;
    void OnElementSpawned(const KVTScrollerElementState& element) override;
    void OnElementPooled(const KVTScrollerElementState& element) override;
    void OnElementMoved(const KVTScrollerElementState& element, bool mapShown) override;
    void OnElementsChanged() override;
    void OnScrolling(float speed) override;
    void OnCancelButtonClicks() override;
    void UpdateLevelMarker();
    void UpdateLevelBlocker();
    void FollowNodes();
    float MapHeight(KVTScreenPoint point) const;
    bool InsideInputArea(KVTScreenPoint point) const;

    const KVTSagaMapDefinitionsAsset& definitions_;
    // The buttons' clock and their view of the map; made before the
    // elements, which point at them.
    KVTSagaMapCountdowns buttonCountdowns_;
    KVTSagaMapNodeButtonHost buttonHost_;
    KVTSagaMapScrollerWindow window_;
    const KVTSagaMapNodeContext* context_ = nullptr;
    KVTSagaMapNodeContext defaultContext_;
    std::vector<KVTSagaMapScrollerElement> views_;  // by slot
    KVTVerticalScrollerElement::PointerCallback onPointerDown_, onPointerUp_, onDrag_;
    std::function<void(std::int32_t)> onNodeClicked_;
    Engine::Handle<Engine::Camera> referenceCamera_;
    std::optional<Engine::Rect> inputScreenRect_;
    std::unique_ptr<KVTSagaMapLevelMarker> marker_;
    std::optional<KVTSagaMapBlockerTheme> blockerTheme_;
    std::unique_ptr<KVTSagaMapBlocker> blocker_;
    std::int64_t markedLevel_ = -1;
    std::int64_t blockerLevel_ = -1;
    bool configured_ = false;
};

}  // namespace KVT::SagaMap
