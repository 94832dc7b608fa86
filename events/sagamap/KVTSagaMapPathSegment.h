#pragma once
// The path from a node to the next one: locked, or filled (partly while
// the fill runs), in the week's path colours (a neutral pair until a theme
// gives them), along its own curve through the points its template gives.
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "events/sagamap/KVTMapPoint.h"
#include "events/sagamap/KVTSplinePath.h"
#include "foundations/engine_bound/KVTBezierPath.h"

namespace KVT::SagaMap {

struct KVTSagaMapPathSegment {
    bool active = true;
    bool locked = true;
    float fill = 0.0f;  // 0..1 while the path fills
    Engine::Color baseColor{0.55f, 0.55f, 0.6f, 1.0f};
    Engine::Color filledColor{0.98f, 0.78f, 0.2f, 1.0f};
    // The points the path passes between its two nodes, element-local.
    std::vector<KVTMapPoint> bends;
    // The path's shape as last asked for, element-local: its node, the
    // bends, the next node (kept with its curves as a cache).
    mutable KVTSplinePath splinePath;

    void SetPathColors(Engine::Color argBaseColor, Engine::Color argFilledColor) {
        baseColor = argBaseColor;
        filledColor = argFilledColor;
    }
    // Locked shows the locked path only, unlocked the filled one only.
    void SetLockedState(bool argIsLocked) {
        locked = argIsLocked;
        fill = argIsLocked ? 0.0f : 1.0f;
    }
    std::optional<Common::KVTBezierPath> GetBezierPath() const {
        return splinePath.GetBezierSplinePath();
    }
    // The curve from `from` to `to` (element-local) through the bends. It is
    // rebuilt only when an end moved, so a map that only scrolls reuses it.
    const Common::KVTBezierPath* CurveBetween(KVTMapPoint from, KVTMapPoint to) const;

private:
    mutable std::optional<Common::KVTBezierPath> curve_;
};

}  // namespace KVT::SagaMap
