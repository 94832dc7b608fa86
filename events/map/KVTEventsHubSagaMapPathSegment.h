#pragma once
// The piece of path that leaves one node toward the next: locked or filled,
// coloured by the map, and the fill that runs along it with a trail when
// the next level unlocks.
#include <functional>
#include <optional>

#include "engine/math/Color.h"
#include "events/sagamap/KVTSagaMapCountdowns.h"
#include "events/sagamap/KVTSplinePath.h"
#include "foundations/engine_bound/KVTBezierPath.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events {

class KVTEventsHubSagaMapPathSegment {
public:
    // How a sprite meets the template's sprite mask.
    enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };
    struct Look {
        bool active = true;
        Engine::Color color = Engine::Color::White();
        MaskInteraction mask = MaskInteraction::None;
    };
    struct Trail {
        bool active = false;
        bool emitting = false;
        float lifetime = 0.0f;
        Engine::Vector3 position;
    };

    // The fill along the path, made by GetPathFillTween and run with the
    // map's frames (the map's own clock, as its marker and clips) once its
    // maker starts it.
    class FillTween {
    public:
        // From its start: the delay, then the fill.
        void Start() {
            started_ = true;
            begun_ = false;
            elapsed_ = 0.0f;
        }
        bool started() const { return started_; }

    private:
        friend class KVTEventsHubSagaMapPathSegment;
        bool made_ = false, started_ = false, begun_ = false;
        float duration_ = 0.0f, delay_ = 0.0f, elapsed_ = 0.0f;
        ::KVT::UI::KVTTweenerBase::TweenEasing easing_ =
            ::KVT::UI::KVTTweenerBase::TweenEasing::Linear;
        // Taken once, when the tween is made.
        std::optional<Common::KVTBezierPath> path_;
        std::function<void()> onComplete_;
    };

    Look unlockedPathSprite, lockedPathSprite;
    Trail trailRenderer;
    SagaMap::KVTSplinePath splinePath;  // element-local points
    bool keepLockedPathEnabled = false;

    void Init() { SetLockedState(true); }
    void SetLockedState(bool locked);
    bool locked() const { return locked_; }
    void SetPathColors(Engine::Color baseColor, Engine::Color filledColor);
    std::optional<Common::KVTBezierPath> GetBezierPath() const;
    // The fill, not started: once started, after the delay the trail runs
    // along the path over the duration while the unlocked look shows behind
    // it; the segment ends filled, then `onComplete`. It replaces a fill
    // made before.
    FillTween& GetPathFillTween(float duration, float delay,
                                ::KVT::UI::KVTTweenerBase::TweenEasing easing,
                                std::function<void()> onComplete);
    void HandleCleanupPathFillTween();
    void Update(float seconds);
    // A started fill is running.
    bool filling() const { return fill_.made_ && fill_.started_; }
    // 0 to 1 along the path while it fills.
    float fillProgress() const { return progress_; }

private:
    bool locked_ = true;
    float progress_ = 0.0f;
    FillTween fill_;
};

}  // namespace KVT::Events
