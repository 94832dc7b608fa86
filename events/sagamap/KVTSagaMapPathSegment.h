#pragma once
// The path from a node to the next one: locked, or filled (partly while
// the fill runs), in the week's path colours (a neutral pair until a theme
// gives them), along its own curve through the points its template gives.
// The map's path drawing shows it by `locked` and `fill`: the locked look
// alone, the filled look alone, or both while it fills, the filled one up to
// the fill's head where the trail rides.
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Color.h"
#include "events/sagamap/KVTMapPoint.h"
#include "events/sagamap/KVTSplinePath.h"
#include "foundations/core/KVTAliveToken.h"
#include "foundations/engine_bound/KVTBezierPath.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::UI {
class KVTGenericTweener;
}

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

    void Init() { SetLockedState(true); }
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

    // The fill of this path, played once after the delay, not started: its
    // owner starts it (or adds it to a sequence) and steps it. When it
    // begins both looks show with nothing filled yet, each step fills the
    // path to the eased share of its length, and at its end
    // HandleCleanupPathFillTween runs, then `onComplete`.
    // The tween reaches this segment only while the segment stands for the
    // same two nodes: once its element is recycled (ReleasePathFillTween),
    // or the segment is gone, the steps leave it alone and the end only
    // calls `onComplete`, on time, so that whoever waits for it goes on.
    std::shared_ptr<UI::KVTGenericTweener> GetPathFillTween(
        float argDuration, float argDelay, UI::KVTTweenerBase::TweenEasing argTweenEasing,
        std::function<void()> onComplete);
    // The fill is over: the filled look alone, unmasked; with no segment
    // part-filled the drawing hides the trail and the fill's mask.
    void HandleCleanupPathFillTween() { SetLockedState(false); }
    // The segment's element is recycled (pooled, or given other nodes): the
    // fill tweens made before no longer reach it.
    void ReleasePathFillTween() { fillHold_.emplace(); }

    // The curve from `from` to `to` (element-local) through the bends. It is
    // rebuilt only when an end moved, so a map that only scrolls reuses it.
    const Common::KVTBezierPath* CurveBetween(KVTMapPoint from, KVTMapPoint to) const;

private:
    mutable std::optional<Common::KVTBezierPath> curve_;
    // What a fill tween watches; renewed on recycling. A copied segment
    // (its element's vector grew) has its own, so a tween made on the
    // original never reaches the copy.
    std::optional<Common::KVTAliveToken> fillHold_{std::in_place};
};

}  // namespace KVT::SagaMap
