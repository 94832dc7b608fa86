#pragma once
// Element cycles shared by the layout tests: a one-node starting element and
// three-node repeating elements, spaced 6 map units apart.
#include <vector>

#include "events/sagamap/layout/KVTSagaMapElementCycle.h"

namespace KVT::SagaMap::Testing {

inline KVTScrollerElementMetrics Metrics(const char* name, int items, float gap = 6.0f,
                                         float top = 3.0f, float bot = 3.0f) {
    return {name, items, gap, top, bot};
}

inline KVTSagaMapElementCycle Cycle(int startItems = 1, std::vector<int> repeating = {3}) {
    std::vector<KVTScrollerElementMetrics> cycle;
    for (int n : repeating) cycle.push_back(Metrics("Element", n));
    return *KVTSagaMapElementCycle::Create(Metrics("Start", startItems), std::move(cycle));
}

}  // namespace KVT::SagaMap::Testing
