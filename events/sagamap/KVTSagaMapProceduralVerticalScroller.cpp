/*
 * Keeps one view per slot in step with the layout window and places the level marker and the
 * blocker on their nodes. Calls go down to window_, which decides where elements stand and reports
 * back through the OnElement callbacks; these fill, move and pool the entries of views_. Lookups
 * by level or node index ask the window for the live element first, then use its slot to find the
 * view, so they give nothing for nodes that are not live. Levels count from 1 and node indexes
 * from 0. Marker and blocker positions are looked up again whenever the elements move or change.
 */
#include "events/sagamap/KVTSagaMapProceduralVerticalScroller.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "events/sagamap/KVTSagaMapSceneryReader.h"
#include "events/sagamap/KVTSagaMapTouchArea.h"
#include "events/sagamap/KVTSplinePath.h"
#include "foundations/engine_bound/KVTIUICanvas.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
KVTSagaMapProceduralVerticalScroller::KVTSagaMapProceduralVerticalScroller(
    const KVTSagaMapDefinitionsAsset& definitions, KVTSagaMapElementCycle cycle)
    : definitions_(definitions), window_(std::move(cycle), definitions.scroller, this) {
    // The closures keep this scroller's address and the node buttons are given the address of
    // buttonHost_, so the scroller must stay in one place while its elements exist. Context is
    // fetched at each call, which lets SetNodeContext come later.
    buttonHost_.countdowns = &buttonCountdowns_;
    buttonHost_.definitions = &definitions_;
    buttonHost_.context = [this]() -> const KVTSagaMapNodeContext& { return nodeContext(); };
    buttonHost_.badgeStatusForLevel = [this](std::int64_t level) {
        return BadgeStatusForLevel(level, nodeContext().badgeLevels);
    };
    buttonHost_.nodeForLevel = [this](std::int64_t level) { return GetNodeSpotForLevel(level); };
    buttonHost_.decorationSpotForLevel = [this](std::int64_t level) {
        return GetDecorationSpotForLevel(level);
    };
}

void KVTSagaMapProceduralVerticalScroller::UpdateScrollRectSize(float yMin, float yMax,
                                                                bool isPortrait,
                                                                float argOffsetFromTop,
                                                                float argOffsetFromBottom) {
    // Stored before anything is converted, because GetOffsetFromTop and GetOffsetFromBottom read
    // these fields.
    customOffsetFromTop = argOffsetFromTop;
    customOffsetFromBottom = argOffsetFromBottom;
    KVTScrollerView view{yMin, yMax, 0.0f, 0.0f, isPortrait};
    // The view is set twice on purpose. Converting the margins reads the orientation and the
    // height range back from the window, so the new range must be in place first, with zero
    // margins; otherwise the margins would be measured against the previous view.
    window_.SetView(view);
    view.offsetFromBottom = GetOffsetFromBottom();
    view.offsetFromTop = GetOffsetFromTop();
    window_.SetView(view);
}

float KVTSagaMapProceduralVerticalScroller::ConvertScreenSpaceDistanceToScrollerSpaceDistance(
    float distance) const {
    const Engine::Camera* camera = referenceCamera_.Get();
    // With no camera a fixed scale applies: 150 canvas units become 150 / 300 = 0.5 map units.
    if (!camera) return distance * CANVAS_TO_MAP_UNITS;
    const auto* canvas = Common::KVTIUICanvas::Instance();
    const float pixelsPerUnit = canvas ? canvas->GetCanvasScaleFactor().y : 1.0f;
    const auto& view = window_.view();
    // The rectangle has no width and sits at x 0, so only the view's vertical range counts.
    return CanvasDistanceToWorld(*camera, {0.0f, view.yMin, 0.0f, view.yMax - view.yMin},
                                 pixelsPerUnit, distance);
}

float KVTSagaMapProceduralVerticalScroller::GetOffsetFromTop() const {
    const bool portrait = window_.view().isPortrait;
    return ConvertScreenSpaceDistanceToScrollerSpaceDistance(
               definitions_.endMargins.Top(isTablet, portrait)) +
           ConvertScreenSpaceDistanceToScrollerSpaceDistance(customOffsetFromTop);
}

float KVTSagaMapProceduralVerticalScroller::GetOffsetFromBottom() const {
    const bool portrait = window_.view().isPortrait;
    return ConvertScreenSpaceDistanceToScrollerSpaceDistance(
               definitions_.endMargins.Bottom(isTablet, portrait)) +
           ConvertScreenSpaceDistanceToScrollerSpaceDistance(customOffsetFromBottom);
}

void KVTSagaMapProceduralVerticalScroller::Configure(
    std::function<void(std::int32_t)> onNodeClicked) {
    onNodeClicked_ = std::move(onNodeClicked);
    configured_ = true;
}

void KVTSagaMapProceduralVerticalScroller::SetUpBadgeCheckPointLocation(std::int64_t maxNodeCount) {
    window_.SetUpBadgeCheckPointLocation(maxNodeCount);
}

void KVTSagaMapProceduralVerticalScroller::SetScrollerAtNodeIndex(std::int64_t nodeIndex) {
    // The window learns the current level before it is placed. The decoration shift is worked out
    // before the window moves, from the elements live at that moment, so a node that is not live
    // yet adds 0.
    const auto& ctx = context_ ? *context_ : defaultContext_;
    window_.SetCurrentLevel(ctx.currentLevel);
    window_.SetScrollerAtNodeIndex(nodeIndex, GetDecorationNodeElementOffset(nodeIndex));
}

float KVTSagaMapProceduralVerticalScroller::GetDecorationNodeElementOffset(
    std::int64_t nodeIndex) const {
    // Only a landscape phone shifts the map toward the card of the level shown.
    if (window_.view().isPortrait || isTablet) return 0.0f;
    const auto* e = window_.ElementForNodeIndex(nodeIndex);
    if (!e) return 0.0f;
    const auto& view = views_[static_cast<std::size_t>(e->slot)];
    const auto i = static_cast<std::size_t>(nodeIndex - e->firstNode);
    // A node index below firstNode would turn into a huge unsigned number, so this one test covers
    // both ends of the range.
    if (i >= view.levelNodes.size() ||
        view.levelNodes[i].button()->type() != KVTNodeType::Decoration)
        return 0.0f;
    const auto spot = GetDecorationSpotForLevel(nodeIndex + 1);
    if (!spot) return 0.0f;
    const auto& t = definitions_.TemplateAt(e->templateSlot);
    // The card's side is judged against the element's own height. With the element at y 12, a spot
    // at local y 1.5 stands at 13.5 and takes the top offset; a spot at local y 0 or below takes
    // the bottom one.
    return spot->position.y > e->y ? t.topDecorationHeightOffset : t.bottomDecorationHeightOffset;
}

void KVTSagaMapProceduralVerticalScroller::UpdateElementPositions(float offset, bool mapShown) {
    window_.UpdateElementPositions(offset, mapShown);
    FollowNodes();
}

void KVTSagaMapProceduralVerticalScroller::FollowNodes() {
    // The marker and blocker stand in their node's element and move with it.
    UpdateLevelMarker();
    UpdateLevelBlocker();
}

void KVTSagaMapProceduralVerticalScroller::Refresh() {
    window_.SetScrollerAtElement(window_.currentElementIndex(), 0.0f);
}

void KVTSagaMapProceduralVerticalScroller::DoUpdate(float gameDeltaTime, float realDeltaTime,
                                                    bool active) {
    // The first spawned element stands for the whole map here: if its height is the same after the
    // window's step, the marker and blocker are not placed again. With nothing spawned beforehand
    // the comparison starts from 0.
    const float before = window_.spawnedElements().empty() ? 0.0f : window_.spawnedElements()[0].y;
    window_.DoUpdate(gameDeltaTime, realDeltaTime, active);
    if (!window_.spawnedElements().empty() && window_.spawnedElements()[0].y != before)
        FollowNodes();
    if (marker_) marker_->Update(realDeltaTime);
    // The window and the marker are stepped even while the map is inactive; countdowns, node
    // buttons and the blocker wait until it is active.
    if (!active) return;
    // Advanced before the nodes, whose buttons share these countdowns through the host, so that
    // they update against this frame's time.
    buttonCountdowns_.Advance(realDeltaTime);
    for (const auto& e : window_.spawnedElements())
        for (auto& node : views_[static_cast<std::size_t>(e.slot)].levelNodes)
            node.Update(realDeltaTime);
    if (blocker_) {
        blocker_->Update(realDeltaTime);
        blocker_->UpdateTimer();
    }
}

void KVTSagaMapProceduralVerticalScroller::SetUpAutoScrollToNodeIndex(
    std::int64_t nodeIndex, std::function<void()> onArrived) {
    window_.SetUpAutoScrollToNodeIndex(nodeIndex, std::move(onArrived));
}

void KVTSagaMapProceduralVerticalScroller::ClickNode(std::int64_t levelNumber) {
    // A level whose element is not live is ignored, as is any click before Configure has supplied
    // a handler.
    if (onNodeClicked_ && GetNodeForLevel(levelNumber))
        onNodeClicked_(static_cast<std::int32_t>(levelNumber));
}

void KVTSagaMapProceduralVerticalScroller::SetPointerHandlers(
    KVTVerticalScrollerElement::PointerCallback onPointerDown,
    KVTVerticalScrollerElement::PointerCallback onPointerUp,
    KVTVerticalScrollerElement::PointerCallback onDrag) {
    onPointerDown_ = std::move(onPointerDown);
    onPointerUp_ = std::move(onPointerUp);
    onDrag_ = std::move(onDrag);
}

float KVTSagaMapProceduralVerticalScroller::MapHeight(KVTScreenPoint point) const {
    const Engine::Camera* camera = referenceCamera_.Get();
    // The height falls back to 0 without a camera. InsideInputArea is false in that case too, so
    // the window is told that the point lies outside.
    return camera ? camera->ScreenToWorldPoint({point.x, point.y, 0.0f}).y : 0.0f;
}

bool KVTSagaMapProceduralVerticalScroller::InsideInputArea(KVTScreenPoint point) const {
    if (!referenceCamera_.Get()) return false;
    return !inputScreenRect_ || inputScreenRect_->Contains({point.x, point.y});
}

void KVTSagaMapProceduralVerticalScroller::OnPointerDown(KVTScreenPoint point) {
    window_.OnPointerDown(point, MapHeight(point), InsideInputArea(point));
}

void KVTSagaMapProceduralVerticalScroller::OnDrag(KVTScreenPoint point) {
    window_.OnDrag(point, MapHeight(point), InsideInputArea(point));
}

void KVTSagaMapProceduralVerticalScroller::OnPointerUp(KVTScreenPoint /*point*/) {
    // A release is passed on without the area test, so a drag that leaves the input area still
    // ends.
    window_.OnPointerUp();
}

KVTSagaMapScrollerElement* KVTSagaMapProceduralVerticalScroller::ElementInSlot(int slot) {
    // The pointer leads into views_, which may reallocate when OnElementCreated adds a slot, so it
    // should be fetched again rather than kept.
    return slot >= 0 && slot < static_cast<int>(views_.size())
               ? &views_[static_cast<std::size_t>(slot)]
               : nullptr;
}

void KVTSagaMapProceduralVerticalScroller::OnElementCreated(int slot, int templateSlot) {
    while (static_cast<int>(views_.size()) <= slot) views_.emplace_back(this);
    auto& view = views_[static_cast<std::size_t>(slot)];
    const auto& t = definitions_.TemplateAt(templateSlot);
    view.templateSlot = templateSlot;
    view.SetMetrics(t.metrics);
    view.levelNodes.resize(t.nodePositions.size());
    // There is one segment for each node, the path leaving it, so the same index serves both
    // lists. The last node's segment leads on into the next element.
    view.pathSegments.resize(t.nodePositions.size());
    for (std::size_t i = 0; i < t.nodePositions.size(); ++i) {
        // A template may list fewer path points than nodes; the remaining segments keep their
        // bends as they are, empty for a new view.
        if (i < t.pathPoints.size()) view.pathSegments[i].bends = t.pathPoints[i];
        view.levelNodes[i].localPosition = t.nodePositions[i];
        view.levelNodes[i].Init(&buttonHost_, definitions_.selectedNodeScale);
    }
    // A fresh copy of a template carries the engine's copy suffix.
    view.SetName(t.metrics.name + "(Clone)");
    // The suffixed name is in place for this first update only; the next line returns the view to
    // its original name.
    view.DoFirstUpdate();
    view.SetName(view.originalName());
    if (t.scenery)
        view.scenery = ReadImageHolderGroup(*t.scenery, definitions_.imageHolderConfiguration);
    // The scroll view's handlers are read when a node fires, so handlers set
    // after the element was made still reach it.
    view.HookIntoPointerEvents(
        [this](KVTScreenPoint p) {
            if (onPointerDown_) onPointerDown_(p);
        },
        [this](KVTScreenPoint p) {
            if (onPointerUp_) onPointerUp_(p);
        },
        [this](KVTScreenPoint p) {
            if (onDrag_) onDrag_(p);
        },
        [this](std::int32_t level) { ClickNode(level); });
}

void KVTSagaMapProceduralVerticalScroller::OnElementSpawned(const KVTScrollerElementState& e) {
    auto& view = views_[static_cast<std::size_t>(e.slot)];
    // Fills started for the slot's former nodes are cut off before the view takes new indexes, or
    // they would go on painting a path that now belongs to other levels.
    view.ReleasePathFillTweens();
    view.active = true;
    view.pooled = false;
    view.UpdateLocalPosition({0.0f, e.y});
    view.UpdateCurrentIndex(e.index, window_.settings().isInfinite, e.firstNode);
}

void KVTSagaMapProceduralVerticalScroller::OnElementPooled(const KVTScrollerElementState& e) {
    auto& view = views_[static_cast<std::size_t>(e.slot)];
    view.ReleasePathFillTweens();
    view.active = false;
    view.pooled = true;
    // Built from the original name, not the current one.
    view.SetName("PooledElement (" + view.originalName() + ")");
}

void KVTSagaMapProceduralVerticalScroller::OnElementMoved(const KVTScrollerElementState& e,
                                                          bool /*mapShown*/) {
    auto& view = views_[static_cast<std::size_t>(e.slot)];
    view.UpdateLocalPosition({0.0f, e.y});
    const int n = static_cast<int>(view.levelNodes.size());
    for (int i = 0; i < n; ++i) {
        // Hidden from the top down.
        view.levelNodes[i].active = view.levelNodes[i].levelIndex >= 0 && i < n - e.hiddenNodes;
        view.pathSegments[i].active = i < n - e.hiddenSegments;
    }
    // Button kinds are worked out again on every move, after the nodes' active flags are settled,
    // so a changed context shows by the next move at the latest.
    UpdateNodeButtons(view);
}

void KVTSagaMapProceduralVerticalScroller::UpdateNodeButtons(KVTSagaMapScrollerElement& view) {
    const auto& ctx = nodeContext();
    for (auto& node : view.levelNodes) {
        if (node.levelIndex < 0) continue;
        node.SetNodeButton(
            NodeTypeFor(node.levelNumber(), ctx.badgeLevels, GetListOfDecorationLevels()), false);
    }
}

void KVTSagaMapProceduralVerticalScroller::OnElementsChanged() {
    // A recycled element can take a node away or bring it back, so both are given a fresh spot,
    // which is empty while their node is not live.
    UpdateLevelMarker();
    UpdateLevelBlocker();
}

void KVTSagaMapProceduralVerticalScroller::OnScrolling(float speed) {
    if (onScrolling) onScrolling(speed);
}

void KVTSagaMapProceduralVerticalScroller::OnCancelButtonClicks() {
    // A drag past the threshold: no node under the pointer counts as a tap.
    for (const auto& e : window_.spawnedElements())
        views_[static_cast<std::size_t>(e.slot)].CancelPossibleButtonClicks();
}

std::optional<KVTSagaMapDecorationCard::Spot>
KVTSagaMapProceduralVerticalScroller::GetDecorationSpotForLevel(std::int64_t level) const {
    const auto* e = window_.ElementForNodeIndex(level - 1);
    const auto node = GetNodeSpotForLevel(level);
    if (!e || !node) return std::nullopt;
    const auto& t = definitions_.TemplateAt(e->templateSlot);
    if (t.decorationLocations.empty()) {
        Common::KVTLogger::LogErrorFormat(
            "Saga map element has no decoration positions for the node of level index {0}; set "
            "them up in the element's template.",
            level - 1);
        // The fallback is still a usable spot: the element's own origin, unrotated, so callers
        // need no separate case for a template without locations.
        return KVTSagaMapDecorationCard::Spot{{0.0f, e->y}, 0.0f};
    }
    std::size_t best = 0;
    float bestDistance = 0.0f;
    for (std::size_t i = 0; i < t.decorationLocations.size(); ++i) {
        const float dx = t.decorationLocations[i].x - node->position.x;
        // Both points are compared in map space, and squared distances are enough to rank them.
        // With the element at y 10 and the node at (1, 12), local spots (-2, 2) and (2, 4) give 9
        // and 5, so the second wins.
        const float dy = e->y + t.decorationLocations[i].y - node->position.y;
        const float d = dx * dx + dy * dy;
        if (i == 0 || d < bestDistance) {
            best = i;
            bestDistance = d;
        }
    }
    const auto& spot = t.decorationLocations[best];
    // The rotation list may be shorter than the location list; a spot without an entry is not
    // rotated.
    const float rotation = best < t.decorationRotations.size() ? t.decorationRotations[best] : 0.0f;
    return KVTSagaMapDecorationCard::Spot{{spot.x, e->y + spot.y}, rotation};
}

std::optional<KVTSagaMapNodeSpot> KVTSagaMapProceduralVerticalScroller::GetNodeSpotForLevel(
    std::int64_t level) const {
    const auto* e = window_.ElementForNodeIndex(level - 1);
    if (!e) return std::nullopt;
    const auto& view = views_[static_cast<std::size_t>(e->slot)];
    // For level 8 in an element whose first node index is 5, this gives 8 - 1 - 5 = 2, the third
    // node of the view.
    const auto i = static_cast<std::size_t>(level - 1 - e->firstNode);
    if (i >= view.levelNodes.size()) return std::nullopt;
    const auto& p = view.levelNodes[i].localPosition;
    // Only the height is shifted, because elements are placed at x 0 and a node's local x is
    // already its map x.
    return KVTSagaMapNodeSpot{level, {p.x, e->y + p.y}};
}

KVTSagaMapLevelNode* KVTSagaMapProceduralVerticalScroller::GetNodeForLevel(std::int64_t level) {
    const auto* e = window_.ElementForNodeIndex(level - 1);
    if (!e) return nullptr;
    auto& view = views_[static_cast<std::size_t>(e->slot)];
    const auto i = static_cast<std::size_t>(level - 1 - e->firstNode);
    // As with ElementInSlot, the pointer is for immediate use: creating another element can move
    // the views and their nodes.
    return i < view.levelNodes.size() ? &view.levelNodes[i] : nullptr;
}

KVTSagaMapPathSegment* KVTSagaMapProceduralVerticalScroller::GetPathSegment(
    std::int64_t nodeIndex) {
    const auto* e = window_.ElementForNodeIndex(nodeIndex);
    if (!e) return nullptr;
    auto& view = views_[static_cast<std::size_t>(e->slot)];
    const auto i = static_cast<std::size_t>(nodeIndex - e->firstNode);
    return i < view.pathSegments.size() ? &view.pathSegments[i] : nullptr;
}

std::optional<Common::KVTBezierPath> KVTSagaMapProceduralVerticalScroller::GetSegmentPath(
    std::int64_t nodeIndex) const {
    const auto* e = window_.ElementForNodeIndex(nodeIndex);
    // Each end is looked up through its own element, since the next node may stand in the element
    // above. Node index 3 joins levels 4 and 5.
    const auto from = GetNodeSpotForLevel(nodeIndex + 1), to = GetNodeSpotForLevel(nodeIndex + 2);
    if (!e || !from || !to) return std::nullopt;
    const auto& segments = views_[static_cast<std::size_t>(e->slot)].pathSegments;
    const auto i = static_cast<std::size_t>(nodeIndex - e->firstNode);
    KVTSplinePath spline;
    spline.points.push_back({from->position.x, from->position.y, 0.0f});
    if (i < segments.size())
        for (const auto& b : segments[i].bends) spline.points.push_back({b.x, e->y + b.y, 0.0f});
    spline.points.push_back({to->position.x, to->position.y, 0.0f});
    return spline.GetBezierSplinePath();
}

std::optional<KVTSagaMapProceduralVerticalScroller::SegmentCurve>
KVTSagaMapProceduralVerticalScroller::GetSegmentCurve(std::int64_t nodeIndex) const {
    const auto* e = window_.ElementForNodeIndex(nodeIndex);
    const auto from = GetNodeSpotForLevel(nodeIndex + 1), to = GetNodeSpotForLevel(nodeIndex + 2);
    if (!e || !from || !to) return std::nullopt;
    const auto& segments = views_[static_cast<std::size_t>(e->slot)].pathSegments;
    const auto i = static_cast<std::size_t>(nodeIndex - e->firstNode);
    if (i >= segments.size()) return std::nullopt;
    // Taking the element's height off both ends cancels the scroll, which lets the segment reuse
    // its curve. With this element at 30 and the next node at 42 the end is 12; after scrolling
    // down by 5 it is 37 - 25, again 12.
    const auto* curve = segments[i].CurveBetween({from->position.x, from->position.y - e->y},
                                                 {to->position.x, to->position.y - e->y});
    if (!curve) return std::nullopt;
    // The curve is borrowed from the segment and stays in element space, so the caller adds
    // elementY to get map heights.
    return SegmentCurve{curve, e->y};
}

void KVTSagaMapProceduralVerticalScroller::ConfigureLevelMarker(std::int64_t selectedLevel,
                                                                const std::string& sprite) {
    marker_ = std::make_unique<KVTSagaMapLevelMarker>();
    marker_->Configure(sprite);
    // The marker must exist before this call, which does nothing without one. It is placed at
    // once, without animation.
    SetLevelMarkerAtNode(selectedLevel, false, nullptr);
}

void KVTSagaMapProceduralVerticalScroller::SetLevelMarkerSprite(const std::string& sprite) {
    if (marker_) marker_->SetSprite(sprite);
}

void KVTSagaMapProceduralVerticalScroller::SetLevelMarkerAtNode(std::int64_t level, bool animate,
                                                                std::function<void()> onComplete) {
    // Without a marker the completion is dropped and markedLevel_ keeps its value, so a caller
    // that waits for it needs ConfigureLevelMarker first.
    if (!marker_) return;
    markedLevel_ = level;
    marker_->AppearAtNode(GetNodeSpotForLevel(level), blockerLevel_, animate,
                          std::move(onComplete));
}

void KVTSagaMapProceduralVerticalScroller::MoveLevelMarkerToNode(
    std::int64_t level, float duration, KVTSagaMapLevelMarker::Easing easing, float delay,
    std::function<void()> onComplete) {
    if (!marker_) return;
    // Recorded before the walk begins, so updates that arrive while the marker travels already
    // give it the destination's spot.
    markedLevel_ = level;
    // Level 1 has no path into it: the marker shrinks and grows instead.
    auto path = level >= 2 ? GetSegmentPath(level - 2) : std::nullopt;
    marker_->MoveToNode(GetNodeSpotForLevel(level), blockerLevel_, std::move(path), duration,
                        easing, delay, std::move(onComplete));
}

void KVTSagaMapProceduralVerticalScroller::RemoveLevelMarker(bool animate,
                                                             std::function<void()> onComplete) {
    if (!marker_) return;
    // A walk under way ends where it was going, its completion called, so
    // nothing of it grows the marker back after it has left.
    marker_->CompleteAnimations();
    marker_->LeaveNode(animate, std::move(onComplete));
}

void KVTSagaMapProceduralVerticalScroller::InitializeLevelBlocker(
    std::function<void()> onBlockerTimerFinished, KVTSagaMapBlocker::Clock clock) {
    blocker_ = std::make_unique<KVTSagaMapBlocker>();
    blocker_->ConfigureBlocker(std::move(onBlockerTimerFinished), std::move(clock));
    // A theme given before the blocker existed was kept and is applied now.
    if (blockerTheme_) blocker_->UpdateBlockerTheme(*blockerTheme_);
}

void KVTSagaMapProceduralVerticalScroller::SetBlockedLevel(std::int64_t level) {
    if (!blocker_) return;
    // The level is recorded only once a blocker exists, so InitializeLevelBlocker has to come
    // first.
    blockerLevel_ = level;
    blocker_->OnSegmentUpdated(GetNodeSpotForLevel(level));
    // The marker's placement takes the blocked level into account, so it is refreshed even though
    // its own node has not changed.
    UpdateLevelMarker();
}

void KVTSagaMapProceduralVerticalScroller::UpdateLevelMarker() {
    if (marker_) marker_->OnSegmentUpdated(GetNodeSpotForLevel(markedLevel_), blockerLevel_);
}

void KVTSagaMapProceduralVerticalScroller::UpdateLevelBlocker() {
    if (blocker_) blocker_->OnSegmentUpdated(GetNodeSpotForLevel(blockerLevel_));
}

}  // namespace KVT::SagaMap
