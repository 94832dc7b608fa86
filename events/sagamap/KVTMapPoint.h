#pragma once
// A point in the map container's plane, map units, y growing upward.

namespace KVT::SagaMap {

struct KVTMapPoint {
    float x = 0.0f, y = 0.0f;
};

}  // namespace KVT::SagaMap
