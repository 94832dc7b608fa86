#pragma once
// The element model of a vertical saga map: element 0 is the starting
// template, elements 1, 2, 3 ... cycle through the repeating templates. Node
// indices run from 0 upward through the elements; the arithmetic is 64-bit so
// any 32-bit level index resolves without overflow.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace KVT::SagaMap {

// The measures a scroller element's template carries.
struct KVTScrollerElementMetrics {
    std::string name;
    std::int32_t amountOfItemsInElement = 0;
    float distanceToNextElement = 0.0f;
    float heightFromCenterToTop = 0.0f;
    float heightFromCenterToBot = 0.0f;
    float totalHeight() const { return heightFromCenterToTop + heightFromCenterToBot; }
};

class KVTSagaMapElementCycle {
public:
    // Refuses (with a log line) a cycle without repeating templates or with a
    // template that holds no node, since the node search would never end.
    static std::optional<KVTSagaMapElementCycle> Create(
        KVTScrollerElementMetrics startingElement, std::vector<KVTScrollerElementMetrics> cycle);

    // 0 for the starting template, 1 + i for repeating template i.
    int TemplateSlotOf(std::int64_t elementIndex) const;
    const KVTScrollerElementMetrics& TemplateOf(std::int64_t elementIndex) const;
    const KVTScrollerElementMetrics& TemplateAt(int slot) const { return templates_[slot]; }
    int TemplateCount() const { return static_cast<int>(templates_.size()); }

    // Node index of the element's first node: the node count below it.
    std::int64_t StartingNodeIndex(std::int64_t elementIndex) const;
    // The element whose node range holds the node index (0 below the start).
    std::int64_t ElementIndexForNode(std::int64_t nodeIndex) const;

private:
    explicit KVTSagaMapElementCycle(std::vector<KVTScrollerElementMetrics> templates);

    std::vector<KVTScrollerElementMetrics> templates_;  // [0] start, then the cycle
    std::vector<std::int64_t> cyclePrefix_;             // node counts of cycle[0..i)
    std::int64_t cycleNodes_ = 0;
};

}  // namespace KVT::SagaMap
