#pragma once
// The weekly saga map's scroller element: its level nodes bottom to top,
// the path segment leaving each node, its scenery, and the taps on its node
// buttons.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSagaMapLevelNode.h"
#include "events/sagamap/KVTSagaMapPathSegment.h"
#include "events/sagamap/KVTVerticalScrollerElement.h"
#include "events/sagamap/layout/KVTSagaMapImageHolder.h"
#include "events/sagamap/layout/KVTSagaMapNodeRules.h"

namespace KVT::SagaMap {

class KVTSagaMapProceduralVerticalScroller;

class KVTSagaMapScrollerElement : public KVTVerticalScrollerElement {
public:
    // Made by the scroller, which the nodes read the current level from.
    explicit KVTSagaMapScrollerElement(KVTSagaMapProceduralVerticalScroller* scroller = nullptr)
        : scroller_(scroller) {}

    // With the map's theme: every segment locked and in the theme's path
    // colours; without one the element says so and keeps its defaults.
    void DoFirstUpdate() override;
    void CancelPossibleButtonClicks() override;
    void HookIntoPointerEvents(PointerCallback onPointerDown, PointerCallback onPointerUp,
                               PointerCallback onDrag, NodeClickCallback onClick) override;
    void Refresh() override;
    // Gives node i level nodeIndex + i + 1 (hidden below the map's start),
    // locks the segments from the current level up and dresses the scenery
    // for the element's index.
    void OnCurrentIndexUpdated(std::int64_t nodeIndex, bool isInfinite) override;

    // A node button's pointer: a press and a release on it is a tap unless a
    // drag cancelled it in between; every event also reaches the scroller.
    void NodePointerDown(std::size_t node, KVTScreenPoint point);
    void NodeDrag(std::size_t node, KVTScreenPoint point);
    void NodePointerUp(std::size_t node, KVTScreenPoint point);

    // From the top entry down, min(count, size) nodes or segments shown or
    // hidden; nothing for a count below 1.
    void UpdateElementActiveNodes(bool isActive, int nodesToModify);
    void UpdateElementActiveSegments(bool isActive, int segmentsToModify);

    // Every node's buttons redraw their colours (a new theme); the next
    // state update restores their states.
    void RefreshAllNodeButtonState() {
        for (auto& node : levelNodes) node.RefreshAllNodeButtonTypeStates();
    }
    // Every segment takes the theme's path colours (a new week); nothing
    // without a theme.
    void RefreshPathColors();
    KVTSagaMapLevelNode* GetNode(std::int64_t levelIndex);
    KVTSagaMapLevelNode* GetHighestNode() {
        return levelNodes.empty() ? nullptr : &levelNodes.back();
    }
    KVTSagaMapPathSegment* GetPathSegment(std::int64_t levelIndex);
    // The element is pooled or given other nodes: no fill tween made
    // before reaches its segments any more.
    void ReleasePathFillTweens() {
        for (auto& segment : pathSegments) segment.ReleasePathFillTween();
    }

    bool isInfinite() const { return isInfinite_; }
    std::size_t numOfNodesInElement() const { return levelNodes.size(); }

    bool active = false;
    bool pooled = false;
    int templateSlot = 0;
    std::vector<KVTSagaMapLevelNode> levelNodes;
    std::vector<KVTSagaMapPathSegment> pathSegments;
    // The element's scenery group, when its template has one.
    std::optional<KVTSagaMapImageHolderGroupLogic> scenery;

private:
    KVTSagaMapProceduralVerticalScroller* scroller_;
    bool isInfinite_ = false;
};

}  // namespace KVT::SagaMap
