#pragma once
// The tween engine as far as the card table uses it: tweens of a scene
// object's position, scale and shake, generic progress tweens, and the
// manager that runs them on game time. The UI framework's tween engine takes
// this contract over; until then this small one runs the table's animations.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Object.h"

namespace KVT::UI {

class KVTTweenerBase : public std::enable_shared_from_this<KVTTweenerBase> {
public:
    enum class PlayStyle : std::int32_t { Once = 0, Loop = 1, PingPong = 2, PingPongOnce = 3 };
    // The easings the table uses keep their numbers; others run linear here.
    enum class TweenEasing : std::int32_t { Linear = 0, QuadOut = 14, IOSEaseInOut = 21 };
    using OnTweenCompletedCallback = std::function<void()>;
    using OnTweenCleanupCallback = std::function<void(KVTTweenerBase&)>;

    virtual ~KVTTweenerBase() = default;
    KVTTweenerBase(const KVTTweenerBase&) = delete;
    KVTTweenerBase& operator=(const KVTTweenerBase&) = delete;

    // Hands the tween to the tween manager (logged when there is none). A
    // tween without delay takes its start value at once.
    void Start();
    // Nothing once completed. Otherwise optionally samples the end value, marks
    // the tween completed and optionally runs its completion callbacks.
    void EndTween(bool tweenValueToEnd, bool callOnComplete);
    // Ends the tween at once the same way; the manager drops it in its next
    // update and only then runs the clean-up callbacks.
    void Remove(bool tweenValueToEnd, bool callOnComplete);

    bool tweenCompleted() const { return _completed; }
    bool tweenRunning() const { return !_completed && (_started || _queued); }
    const Engine::Handle<Engine::Object>& target() const { return _target; }
    float elapsed() const { return _elapsed; }

    // Advances by the game step; false once the tween has completed.
    bool Advance(float deltaGameTime);
    // Runs the clean-up callbacks once.
    void Cleanup();
    void MarkQueued() { _queued = true; }

    float duration = 0.0f;
    float delay = 0.0f;
    TweenEasing easing = TweenEasing::Linear;
    PlayStyle style = PlayStyle::Once;
    std::vector<OnTweenCompletedCallback> onTweenCompleted;
    std::vector<OnTweenCleanupCallback> onTweenCleanup;

    static float Ease(TweenEasing easing, float t);

protected:
    KVTTweenerBase(Engine::Handle<Engine::Object> argTarget, float argDuration, float argDelay,
                   TweenEasing argEasing, OnTweenCompletedCallback argOnComplete,
                   PlayStyle argStyle);
    // Applies the tween at an eased factor; `finished` on the last sample.
    virtual void SampleTween(float easedFactor, bool finished) = 0;
    // The raw factor of the end of the tween: 1 forward, 0 for ping-pong styles.
    float EndFactor() const;

private:
    void Complete(bool callOnComplete);

    Engine::Handle<Engine::Object> _target;
    bool _hasTarget;
    float _elapsed = 0.0f;
    bool _started = false;
    bool _queued = false;
    bool _completed = false;
    bool _cleanedUp = false;
};

}  // namespace KVT::UI
