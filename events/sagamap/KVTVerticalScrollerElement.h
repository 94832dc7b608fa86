#pragma once
// The base of one reusable piece of a vertical saga map strip, as the
// procedural scroller knows it: the template's measures, the element and
// first-node indices it was last given, its name and its place in the map
// container. The weekly map's element and the events map's element derive
// from it and fill in the nodes.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "events/sagamap/KVTMapPoint.h"
#include "events/sagamap/layout/KVTSagaMapElementCycle.h"
#include "events/sagamap/layout/KVTSagaMapScrollerWindow.h"

namespace KVT::SagaMap {

class KVTVerticalScrollerElement {
public:
    using PointerCallback = std::function<void(KVTScreenPoint)>;
    using NodeClickCallback = std::function<void(std::int32_t levelNumber)>;

    KVTVerticalScrollerElement() = default;
    KVTVerticalScrollerElement(KVTVerticalScrollerElement&&) = default;
    KVTVerticalScrollerElement& operator=(KVTVerticalScrollerElement&&) = default;
    virtual ~KVTVerticalScrollerElement() = default;

    // Once after creation: the name without every "(Clone)" the engine's
    // copy added becomes the original name.
    virtual void DoFirstUpdate();
    // A press on a node that turned into a drag must not count as a tap.
    virtual void CancelPossibleButtonClicks() = 0;
    virtual void HookIntoPointerEvents(PointerCallback onPointerDown, PointerCallback onPointerUp,
                                       PointerCallback onDrag, NodeClickCallback onClick) = 0;
    virtual void Refresh() = 0;
    virtual void OnCurrentIndexUpdated(std::int64_t nodeIndex, bool isInfinite) = 0;

    // Names the element "Element <index> [<original name>]", stores both
    // indices, then lets the element relabel its nodes.
    void UpdateCurrentIndex(std::int64_t index, bool isInfinite, std::int64_t nodeIndex);
    void UpdateLocalPosition(KVTMapPoint localPosition) { localPosition_ = localPosition; }

    // The template's measures, set when the element is made from it.
    void SetMetrics(const KVTScrollerElementMetrics& metrics) { metrics_ = metrics; }
    std::int32_t amountOfItemsInElement() const { return metrics_.amountOfItemsInElement; }
    float distanceToNextElement() const { return metrics_.distanceToNextElement; }
    float heightFromCenterToTop() const { return metrics_.heightFromCenterToTop; }
    float heightFromCenterToBot() const { return metrics_.heightFromCenterToBot; }
    float totalHeight() const { return metrics_.totalHeight(); }

    std::int64_t currentIndex() const { return currentIndex_; }
    std::int64_t currentStartNodeIndex() const { return currentStartNodeIndex_; }
    const std::string& originalName() const { return originalName_; }
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    // Renames in place: a recycled element keeps its name's capacity.
    void AssignName(std::string_view name) { name_.assign(name); }
    KVTMapPoint localPosition() const { return localPosition_; }

private:
    KVTScrollerElementMetrics metrics_;
    std::int64_t currentIndex_ = 0;
    std::int64_t currentStartNodeIndex_ = 0;
    std::string originalName_;
    std::string name_;
    KVTMapPoint localPosition_;
};

}  // namespace KVT::SagaMap
