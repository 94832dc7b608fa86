/*
 * Moves and scales the level marker frame by frame. The calls that show, hide or move it start a
 * scale tween, a walk along a path or a countdown, or set the end value at once; Update then
 * advances what runs and writes scale_ and position_. During a move animationInProgress_ keeps
 * OnSegmentUpdated off the marker, and the move's end clears the flag and takes over the target
 * node's state. Completions can run inside the call that was given them.
 */
#include "events/sagamap/KVTSagaMapLevelMarker.h"

#include <algorithm>
#include <cmath>

namespace KVT::SagaMap {

void KVTSagaMapLevelMarker::Configure(const std::string& sprite) {
    scaleTween_.Stop();
    scale_ = 0.0f;
    isBlocked_ = true;
    animationInProgress_ = false;
    SetSprite(sprite);
}

void KVTSagaMapLevelMarker::SetSprite(const std::string& sprite) {
    if (!sprite.empty()) sprite_ = sprite;
}

void KVTSagaMapLevelMarker::ScaleTo(float target, Easing easing, std::function<void()> done) {
    scaleEasing_ = easing;
    if (scaleTime <= 0.0f) {
        scaleTween_.Stop();
        scale_ = target;
        if (done) done();
        return;
    }
    // Starts from the present scale, so turning round midway does not jump: a shrink caught at 0.4
    // grows from 0.4 to 1, over the full scaleTime.
    scaleTween_.Run(scale_, target, scaleTime, std::move(done));
}

void KVTSagaMapLevelMarker::OnSegmentUpdated(const std::optional<KVTSagaMapNodeSpot>& node,
                                             std::int64_t blockerLevel) {
    if (!node) {
        active_ = false;
        return;
    }
    active_ = true;
    // The position is left alone too during a move, or a node update would pull the marker off its
    // path.
    if (animationInProgress_) return;
    position_ = node->position;
    const bool blocked = blockerLevel == node->levelNumber;
    if (isBlocked_ && !blocked) {
        isBlocked_ = false;
        ScaleTo(1.0f, easingIn, nullptr);
    } else if (!isBlocked_ && blocked) {
        isBlocked_ = true;
        ScaleTo(0.0f, easingOut, nullptr);
    }
}

void KVTSagaMapLevelMarker::AppearAtNode(const std::optional<KVTSagaMapNodeSpot>& node,
                                         std::int64_t blockerLevel, bool animate,
                                         std::function<void()> onComplete) {
    const bool wasBlocked = isBlocked_;
    OnSegmentUpdated(node, blockerLevel);
    // The node update's pop-in after a blocked (or just configured) state.
    const bool poppingIn = wasBlocked && !isBlocked_ && !animationInProgress_;
    if (node && node->levelNumber != blockerLevel) {
        if (animate) {
            ScaleTo(1.0f, easingIn, std::move(onComplete));
            return;
        }
        // At full size at once; a pop-in the node update started still runs
        // from the scale it started at, so the marker visibly grows in. Any
        // other running tween (a shrink) stops.
        if (!poppingIn) scaleTween_.Stop();
        scale_ = 1.0f;
    } else {
        scaleTween_.Stop();
        scale_ = 0.0f;
    }
    if (onComplete) onComplete();
}

// After leaving an open node isBlocked_ is still false, so a later OnSegmentUpdated does not grow
// the marker back; AppearAtNode does.
void KVTSagaMapLevelMarker::LeaveNode(bool animate, std::function<void()> onComplete) {
    if (animate) {
        ScaleTo(0.0f, easingOut, std::move(onComplete));
        return;
    }
    scaleTween_.Stop();
    scale_ = 0.0f;
    if (onComplete) onComplete();
}

KVTMapPoint KVTSagaMapLevelMarker::PathPoint(float f) const {
    if (!path_) return position_;
    // A normalised position along the path's length.
    const Engine::Vector3 p = path_->GetPointOnPath(std::clamp(f, 0.0f, 1.0f));
    return {p.x, p.y};
}

void KVTSagaMapLevelMarker::MoveToNode(const std::optional<KVTSagaMapNodeSpot>& node,
                                       std::int64_t blockerLevel,
                                       std::optional<Common::KVTBezierPath> path, float duration,
                                       Easing easing, float delay,
                                       std::function<void()> onComplete) {
    animationInProgress_ = true;
    if (path && path->totalCurves() > 0) {
        path_ = std::move(path);
        const KVTMapPoint start = PathPoint(0.0f), end = PathPoint(1.0f);
        startOffset_ = {position_.x - start.x, position_.y - start.y};
        const KVTMapPoint target = node ? node->position : end;
        // Blended in with the progress, this ends the walk on the node even when the path does
        // not. With x only: marker 12, path 10 to 50, node 51 gives a start offset of 2 and a
        // change of 51 - 50 - 2 = -1, so the end is 50 + 2 - 1 = 51.
        offsetDiff_ = {target.x - end.x - startOffset_.x, target.y - end.y - startOffset_.y};
        travelDelay_ = delay;
        travelEasing_ = easing;
        travel_.Run(0.0f, 1.0f, additionalPathTime + duration,
                    [this, node, blockerLevel, onComplete = std::move(onComplete)] {
                        // Cleared first, or OnSegmentUpdated would return before taking the node's
                        // position and blocked state.
                        animationInProgress_ = false;
                        OnSegmentUpdated(node, blockerLevel);
                        if (onComplete) onComplete();
                    });
        return;
    }
    // The shrink and the wait run side by side. With a scaleTime of 0.5, a duration of 0.2 and
    // linear easing, the marker is still at 0.6 when the wait ends and grows again from there.
    LeaveNode(true, nullptr);
    moveWait_ =
        countdowns_.Start(duration, [this, node, blockerLevel, onComplete = std::move(onComplete)] {
            moveWait_.reset();
            animationInProgress_ = false;
            AppearAtNode(node, blockerLevel, true, onComplete);
        });
}

// The scale comes last because the ends of the walk and of the wait can each start a new scale
// tween, which is then finished here as well.
void KVTSagaMapLevelMarker::CompleteAnimations() {
    if (travel_.running) {
        travelDelay_ = 0.0f;
        const KVTMapPoint p = PathPoint(1.0f);
        position_ = {p.x + startOffset_.x + offsetDiff_.x, p.y + startOffset_.y + offsetDiff_.y};
        travel_.Step(travel_.duration);
    }
    if (moveWait_) {
        const auto id = *moveWait_;
        moveWait_.reset();
        countdowns_.Stop(id, true);
    }
    if (scaleTween_.running) {
        scale_ = scaleTween_.to;
        scaleTween_.Step(scaleTween_.duration);
    }
}

void KVTSagaMapLevelMarker::Update(float seconds) {
    if (scaleTween_.running) {
        // The scale after this step through its easing, set before the
        // tween's completion runs (which may set it anew).
        const auto& t = scaleTween_;
        const float f =
            t.duration > 0.0f ? std::clamp((t.elapsed + seconds) / t.duration, 0.0f, 1.0f) : 1.0f;
        scale_ = t.from + (t.to - t.from) * UI::KVTTweenerBase::EaseValue(scaleEasing_, f);
        scaleTween_.Step(seconds);
    }
    if (travel_.running) {
        float step = seconds;
        if (travelDelay_ > 0.0f) {
            const float wait = std::min(travelDelay_, step);
            travelDelay_ -= wait;
            step -= wait;
        }
        // What a frame has left after the delay goes to the walk: a delay of 0.03 in a frame of
        // 0.05 leaves a step of 0.02. While some delay remains, the marker stays where it is.
        if (step > 0.0f || travelDelay_ <= 0.0f) {
            const float f = UI::KVTTweenerBase::EaseValue(
                travelEasing_,
                std::clamp((travel_.elapsed + step) / std::max(travel_.duration, 1e-6f), 0.0f,
                           1.0f));
            const KVTMapPoint p = PathPoint(f);
            position_ = {p.x + startOffset_.x + offsetDiff_.x * f,
                         p.y + startOffset_.y + offsetDiff_.y * f};
            travel_.Step(step);
        }
    }
    countdowns_.Advance(seconds);
}

}  // namespace KVT::SagaMap
