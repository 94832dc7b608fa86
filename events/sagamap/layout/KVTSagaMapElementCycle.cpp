/*
 * Maps between elements of the scroller and the level nodes they hold, without walking the
 * elements in between. Create checks the templates before the private constructor sums the node
 * counts of the cycle. StartingNodeIndex turns an element index into its first node from those
 * sums, and ElementIndexForNode inverts it by searching over StartingNodeIndex.
 */
#include "events/sagamap/layout/KVTSagaMapElementCycle.h"

#include "foundations/logging/KVTLogger.h"

namespace KVT::SagaMap {

std::optional<KVTSagaMapElementCycle> KVTSagaMapElementCycle::Create(
    KVTScrollerElementMetrics startingElement, std::vector<KVTScrollerElementMetrics> cycle) {
    if (cycle.empty()) {
        Common::KVTLogger::LogError("Saga map scroller has no repeating element templates.");
        return std::nullopt;
    }
    std::vector<KVTScrollerElementMetrics> all;
    all.reserve(cycle.size() + 1);
    all.push_back(std::move(startingElement));
    for (auto& t : cycle) all.push_back(std::move(t));
    for (const auto& t : all) {
        if (t.amountOfItemsInElement < 1) {
            Common::KVTLogger::LogErrorFormat(
                "Saga map element template {0} holds no level nodes; the scroller refuses it.",
                t.name);
            return std::nullopt;
        }
    }
    return KVTSagaMapElementCycle(std::move(all));
}

KVTSagaMapElementCycle::KVTSagaMapElementCycle(std::vector<KVTScrollerElementMetrics> templates)
    : templates_(std::move(templates)) {
    cyclePrefix_.reserve(templates_.size());
    for (std::size_t i = 1; i < templates_.size(); ++i) {
        // Pushed before the sum grows, so entry i leaves out template i itself; repeating
        // templates of 2 and 4 nodes give prefixes 0 and 2 and a round of 6.
        cyclePrefix_.push_back(cycleNodes_);
        cycleNodes_ += templates_[i].amountOfItemsInElement;
    }
}

int KVTSagaMapElementCycle::TemplateSlotOf(std::int64_t elementIndex) const {
    if (elementIndex <= 0) return 0;
    // Create refuses an empty cycle, so n is at least 1 and the remainder is defined.
    const auto n = static_cast<std::int64_t>(templates_.size() - 1);
    return 1 + static_cast<int>((elementIndex - 1) % n);
}

const KVTScrollerElementMetrics& KVTSagaMapElementCycle::TemplateOf(
    std::int64_t elementIndex) const {
    return templates_[TemplateSlotOf(elementIndex)];
}

std::int64_t KVTSagaMapElementCycle::StartingNodeIndex(std::int64_t elementIndex) const {
    if (elementIndex <= 0) return 0;
    const auto n = static_cast<std::int64_t>(templates_.size() - 1);
    const std::int64_t rounds = (elementIndex - 1) / n;
    const std::int64_t rest = (elementIndex - 1) % n;
    // With a start of 3 nodes and a cycle of 2 and 4, element 4 has one full round and rest 1: 3 +
    // 6 + 2 = 11.
    return templates_[0].amountOfItemsInElement + rounds * cycleNodes_ + cyclePrefix_[rest];
}

std::int64_t KVTSagaMapElementCycle::ElementIndexForNode(std::int64_t nodeIndex) const {
    if (nodeIndex < templates_[0].amountOfItemsInElement) return 0;
    // Doubling then bisection over the element index, every template holding
    // at least one node, so the doubling ends within 63 steps.
    std::int64_t lo = 0, hi = 1;
    while (StartingNodeIndex(hi) < nodeIndex && hi < (std::int64_t{1} << 62)) {
        lo = hi;
        hi *= 2;
    }
    std::int64_t mid = hi / 2;
    // The answer stays within lo to hi, so when they meet mid is the element. With the same 3, 2,
    // 4 templates, node 10 doubles hi to 4, passes element 2 (nodes 5 to 8) and returns 3 (nodes 9
    // and 10).
    while (lo < hi) {
        const std::int64_t first = StartingNodeIndex(mid);
        if (nodeIndex < first) {
            hi = mid - 1;
        } else if (nodeIndex < first + TemplateOf(mid).amountOfItemsInElement) {
            return mid;
        } else {
            lo = mid + 1;
        }
        mid = lo + (hi - lo) / 2;
    }
    return mid;
}

}  // namespace KVT::SagaMap
