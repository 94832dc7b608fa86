#pragma once
// The token on the marked level's node: it follows the node as elements are
// recycled, shrinks away on the blocked level, pops in and out, and travels
// along the path to the next node.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSagaMapMapDefinitions.h"
#include "events/sagamap/layout/KVTSplineMath.h"
#include "foundations/engine_bound/KVTBezierPath.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::SagaMap {

// A node as the marker and blocker see it: its level and where it stands.
struct KVTSagaMapNodeSpot {
    std::int64_t levelNumber = 0;
    KVTMapPoint position;
};

class KVTSagaMapLevelMarker {
public:
    using Easing = UI::KVTTweenerBase::TweenEasing;
    float scaleTime = 0.5f;
    // How shrinking away and growing in are eased.
    Easing easingOut = Easing::Linear;
    Easing easingIn = Easing::Linear;
    float additionalPathTime = 0.0f;

    // Hidden (scale 0) and counted as blocked until its first node grows it in.
    void Configure(const std::string& sprite);
    void SetSprite(const std::string& sprite);
    void OnSegmentUpdated(const std::optional<KVTSagaMapNodeSpot>& node, std::int64_t blockerLevel);
    void AppearAtNode(const std::optional<KVTSagaMapNodeSpot>& node, std::int64_t blockerLevel,
                      bool animate, std::function<void()> onComplete);
    void LeaveNode(bool animate, std::function<void()> onComplete);
    // Along the path's curves when given, its progress eased as the path's
    // fill is so that the two travel together; else shrink away and grow in.
    void MoveToNode(const std::optional<KVTSagaMapNodeSpot>& node, std::int64_t blockerLevel,
                    std::optional<Common::KVTBezierPath> path, float duration, Easing easing,
                    float delay, std::function<void()> onComplete);
    void Update(float seconds);
    // Ends what moves the marker now: its scale, its walk along a path and
    // the wait of a walk without one, each at its end with its completion
    // called.
    void CompleteAnimations();

    bool active() const { return active_; }
    bool isBlocked() const { return isBlocked_; }
    bool animationInProgress() const { return animationInProgress_; }
    float scale() const { return scale_; }
    KVTMapPoint position() const { return position_; }
    const std::string& sprite() const { return sprite_; }
    // Where the marker stood off the path's start when its travel began, and
    // how that offset changes by the travel's end.
    KVTMapPoint pathStartOffset() const { return startOffset_; }
    KVTMapPoint pathOffsetDiff() const { return offsetDiff_; }

private:
    void ScaleTo(float target, Easing easing, std::function<void()> done);
    KVTMapPoint PathPoint(float f) const;

    bool active_ = false, isBlocked_ = false, animationInProgress_ = false;
    float scale_ = 1.0f;
    KVTMapPoint position_;
    std::string sprite_;
    KVTSagaMapValueTween scaleTween_;
    Easing scaleEasing_ = Easing::Linear;
    // Travel along a path.
    std::optional<Common::KVTBezierPath> path_;
    KVTSagaMapValueTween travel_;
    Easing travelEasing_ = Easing::Linear;
    float travelDelay_ = 0.0f;
    KVTMapPoint startOffset_, offsetDiff_;
    KVTSagaMapCountdowns countdowns_;
    std::optional<KVTSagaMapCountdowns::Id> moveWait_;
};

}  // namespace KVT::SagaMap
