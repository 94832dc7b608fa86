/*
 * Turns a starting node index into the levels, visibility and locks of a run of map nodes, and
 * turns pointer events on their buttons into clicks. Node i and path segment i belong together
 * throughout, so there must be at least as many segments as nodes. The current level and the theme
 * are read through the scroller at each update rather than kept here, so a change in either shows
 * only after the matching refresh call.
 */
#include "events/sagamap/KVTSagaMapScrollerElement.h"

#include <algorithm>

#include "events/sagamap/KVTSagaMapProceduralVerticalScroller.h"
#include "events/weekly/KVTWeeklyEventDefinition.h"
#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {
namespace {

template <typename T>
void SetTopDown(std::vector<T>& items, bool isActive, int count) {
    if (count < 1) return;
    const int n = static_cast<int>(items.size());
    // With 5 items, a count of 2 touches indices 4 and 3; a count of 9 is clamped at index 0 and
    // touches all five.
    for (int i = n - 1; i >= std::max(0, n - count); --i)
        items[static_cast<std::size_t>(i)].active = isActive;
}

const Events::KVTEventMapTheme* Theme(KVTSagaMapProceduralVerticalScroller* scroller) {
    // Null comes back for a missing scroller, an unset theme callback or a callback that has no
    // theme, so callers need only one check.
    if (!scroller) return nullptr;
    const auto& host = scroller->nodeButtonHost();
    return host.mapTheme ? host.mapTheme() : nullptr;
}

}  // namespace

void KVTSagaMapScrollerElement::DoFirstUpdate() {
    KVTVerticalScrollerElement::DoFirstUpdate();
    const Events::KVTEventMapTheme* theme = Theme(scroller_);
    if (!theme) {
        Common::KVTLogger::LogErrorFormatAsException(
            "Could not find KVTSagaMapWeeklyEventsWorldSpaceConfigData! We only support weekly "
            "events config data for saga map at the moment.");
        return;
    }
    for (auto& segment : pathSegments) {
        segment.Init();
        segment.SetPathColors(theme->mapPathColor, theme->mapPathFilledColor);
    }
}

void KVTSagaMapScrollerElement::RefreshPathColors() {
    const Events::KVTEventMapTheme* theme = Theme(scroller_);
    if (!theme) return;
    for (auto& segment : pathSegments)
        segment.SetPathColors(theme->mapPathColor, theme->mapPathFilledColor);
}

void KVTSagaMapScrollerElement::CancelPossibleButtonClicks() {
    // A release after this still sends PointerUp to the button, but no Click.
    for (auto& node : levelNodes) node.pressed = false;
}

void KVTSagaMapScrollerElement::HookIntoPointerEvents(PointerCallback onPointerDown,
                                                      PointerCallback onPointerUp,
                                                      PointerCallback onDrag,
                                                      NodeClickCallback onClick) {
    for (auto& node : levelNodes)
        node.HookIntoPointerEvents(onPointerDown, onPointerUp, onDrag, onClick);
}

void KVTSagaMapScrollerElement::Refresh() {
    OnCurrentIndexUpdated(currentStartNodeIndex(), isInfinite_);
}

void KVTSagaMapScrollerElement::OnCurrentIndexUpdated(std::int64_t nodeIndex, bool isInfinite) {
    isInfinite_ = isInfinite;
    // The same element index always wears the same scenery.
    if (scenery) scenery->Randomize(currentIndex());
    // Without a scroller there is no node context to lock against, so only the scenery has been
    // updated by this point.
    if (!scroller_) return;
    const auto& ctx = scroller_->nodeContext();
    for (std::size_t i = 0; i < numOfNodesInElement(); ++i) {
        auto& node = levelNodes[i];
        // Levels are zero-based here and one-based in the name: from nodeIndex -2, nodes 0 and 1
        // are hidden and node 2 gets x = 0, named "Level 1".
        const std::int64_t x = nodeIndex + static_cast<std::int64_t>(i);
        node.active = x >= 0;
        if (x >= 0) node.SetLevelData(x);
        node.name.assign("Level ").append(std::to_string(x + 1));
        pathSegments[i].SetLockedState(
            IsSegmentLocked(x, ctx.currentLevel, ctx.unlockTransitionInProgress));
    }
    scroller_->UpdateNodeButtons(*this);
}

void KVTSagaMapScrollerElement::NodePointerDown(std::size_t node, KVTScreenPoint point) {
    if (node >= levelNodes.size()) return;
    levelNodes[node].pressed = true;
    levelNodes[node].button()->PointerDown(point);
}

void KVTSagaMapScrollerElement::NodeDrag(std::size_t node, KVTScreenPoint point) {
    if (node >= levelNodes.size()) return;
    levelNodes[node].button()->Drag(point);
}

void KVTSagaMapScrollerElement::NodePointerUp(std::size_t node, KVTScreenPoint point) {
    if (node >= levelNodes.size()) return;
    auto& n = levelNodes[node];
    // The tap is decided before the pressed flag is cleared, and the button gets its PointerUp
    // before the Click.
    const bool tap = n.pressed && n.active && n.levelIndex >= 0;
    n.pressed = false;
    n.button()->PointerUp(point);
    if (tap) n.button()->Click();
}

void KVTSagaMapScrollerElement::UpdateElementActiveNodes(bool isActive, int nodesToModify) {
    SetTopDown(levelNodes, isActive, nodesToModify);
}

void KVTSagaMapScrollerElement::UpdateElementActiveSegments(bool isActive, int segmentsToModify) {
    SetTopDown(pathSegments, isActive, segmentsToModify);
}

// The result points into levelNodes, so it must not be held across a change to that vector.
KVTSagaMapLevelNode* KVTSagaMapScrollerElement::GetNode(std::int64_t levelIndex) {
    for (auto& node : levelNodes)
        if (node.levelIndex == levelIndex) return &node;
    return nullptr;
}

KVTSagaMapPathSegment* KVTSagaMapScrollerElement::GetPathSegment(std::int64_t levelIndex) {
    // The level is looked up on the node, and the segment at the same position is returned.
    for (std::size_t i = 0; i < levelNodes.size() && i < pathSegments.size(); ++i)
        if (levelNodes[i].levelIndex == levelIndex) return &pathSegments[i];
    return nullptr;
}

}  // namespace KVT::SagaMap
