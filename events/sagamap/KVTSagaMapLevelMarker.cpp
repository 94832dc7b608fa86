#include "events/sagamap/KVTSagaMapLevelMarker.h"

#include <algorithm>
#include <cmath>

namespace KVT::SagaMap {
namespace {

KVTPoint3 CubicAt(const KVTCubicControlPoints& c, float t) {
    const float u = 1.0f - t;
    return c[0] * (u * u * u) + c[1] * (3 * u * u * t) + c[2] * (3 * u * t * t) +
           c[3] * (t * t * t);
}

float CurveLength(const KVTCubicControlPoints& c) {
    float length = 0.0f;
    KVTPoint3 prev = c[0];
    for (int i = 1; i <= 16; ++i) {
        const KVTPoint3 p = CubicAt(c, static_cast<float>(i) / 16);
        const KVTPoint3 d = p - prev;
        length += std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
        prev = p;
    }
    return length;
}

}  // namespace

void KVTSagaMapLevelMarker::Configure(const std::string& sprite) {
    isBlocked_ = false;
    animationInProgress_ = false;
    SetSprite(sprite);
}

void KVTSagaMapLevelMarker::SetSprite(const std::string& sprite) {
    if (!sprite.empty()) sprite_ = sprite;
}

void KVTSagaMapLevelMarker::ScaleTo(float target, std::function<void()> done) {
    scaleTween_.Run(scale_, target, scaleTime, std::move(done));
}

void KVTSagaMapLevelMarker::OnSegmentUpdated(const std::optional<KVTSagaMapNodeSpot>& node,
                                             std::int64_t blockerLevel) {
    if (!node) {
        active_ = false;
        return;
    }
    active_ = true;
    if (animationInProgress_) return;
    position_ = node->position;
    const bool blocked = blockerLevel == node->levelNumber;
    if (isBlocked_ && !blocked) {
        isBlocked_ = false;
        ScaleTo(1.0f, nullptr);
    } else if (!isBlocked_ && blocked) {
        isBlocked_ = true;
        ScaleTo(0.0f, nullptr);
    }
}

void KVTSagaMapLevelMarker::AppearAtNode(const std::optional<KVTSagaMapNodeSpot>& node,
                                         std::int64_t blockerLevel, bool animate,
                                         std::function<void()> onComplete) {
    OnSegmentUpdated(node, blockerLevel);
    if (node && node->levelNumber != blockerLevel) {
        if (animate) {
            ScaleTo(1.0f, std::move(onComplete));
            return;
        }
        scaleTween_.Stop();
        scale_ = 1.0f;
    } else {
        scaleTween_.Stop();
        scale_ = 0.0f;
    }
    if (onComplete) onComplete();
}

void KVTSagaMapLevelMarker::LeaveNode(bool animate, std::function<void()> onComplete) {
    if (animate) {
        ScaleTo(0.0f, std::move(onComplete));
        return;
    }
    scaleTween_.Stop();
    scale_ = 0.0f;
    if (onComplete) onComplete();
}

KVTMapPoint KVTSagaMapLevelMarker::PathPoint(float f) const {
    // A normalised position along the path's length.
    float total = 0.0f;
    for (float l : pathLengths_) total += l;
    float along = std::clamp(f, 0.0f, 1.0f) * total;
    for (std::size_t i = 0; i < path_.size(); ++i) {
        if (along <= pathLengths_[i] || i + 1 == path_.size()) {
            const float t =
                pathLengths_[i] > 0.0f ? std::clamp(along / pathLengths_[i], 0.0f, 1.0f) : 1.0f;
            const KVTPoint3 p = CubicAt(path_[i], t);
            return {p.x, p.y};
        }
        along -= pathLengths_[i];
    }
    return position_;
}

void KVTSagaMapLevelMarker::MoveToNode(const std::optional<KVTSagaMapNodeSpot>& node,
                                       std::int64_t blockerLevel,
                                       std::vector<KVTCubicControlPoints> path, float duration,
                                       float delay, std::function<void()> onComplete) {
    animationInProgress_ = true;
    if (!path.empty()) {
        path_ = std::move(path);
        pathLengths_.clear();
        for (const auto& c : path_) pathLengths_.push_back(CurveLength(c));
        const KVTMapPoint start = PathPoint(0.0f), end = PathPoint(1.0f);
        startOffset_ = {position_.x - start.x, position_.y - start.y};
        const KVTMapPoint target = node ? node->position : end;
        offsetDiff_ = {target.x - end.x - startOffset_.x, target.y - end.y - startOffset_.y};
        travelDelay_ = delay;
        travel_.Run(0.0f, 1.0f, additionalPathTime + duration,
                    [this, node, blockerLevel, onComplete = std::move(onComplete)] {
                        animationInProgress_ = false;
                        OnSegmentUpdated(node, blockerLevel);
                        if (onComplete) onComplete();
                    });
        return;
    }
    LeaveNode(true, nullptr);
    countdowns_.Start(duration, [this, node, blockerLevel, onComplete = std::move(onComplete)] {
        animationInProgress_ = false;
        AppearAtNode(node, blockerLevel, true, onComplete);
    });
}

void KVTSagaMapLevelMarker::Update(float seconds) {
    if (scaleTween_.running) scale_ = scaleTween_.Step(seconds);
    if (travel_.running) {
        float step = seconds;
        if (travelDelay_ > 0.0f) {
            const float wait = std::min(travelDelay_, step);
            travelDelay_ -= wait;
            step -= wait;
        }
        if (step > 0.0f || travelDelay_ <= 0.0f) {
            const float f = std::clamp((travel_.elapsed + step) / std::max(travel_.duration, 1e-6f),
                                       0.0f, 1.0f);
            const KVTMapPoint p = PathPoint(f);
            position_ = {p.x + startOffset_.x + offsetDiff_.x * f,
                         p.y + startOffset_.y + offsetDiff_.y * f};
            travel_.Step(step);
        }
    }
    countdowns_.Advance(seconds);
}

}  // namespace KVT::SagaMap
