#pragma once
// The base of every tween: a factor moved from 0 to 1 over `duration` seconds
// of game time after `delay`, shaped by an easing (and optionally a curve), and
// handed to PerformTween. The tween manager advances it once a frame; a tweener
// is held by shared pointer so the manager and its owner can both keep it.
#include <cstdint>
#include <limits>
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "foundations/containers/KVTPool.h"
#include "foundations/core/KVTIUpdatable.h"
#include "ui/framework/tween/KVTTweenCallbackList.h"

// The timing arguments that close every tweener's constructor, Init and pooled
// getter, in this order.
#define KVT_TWEEN_TIMING_PARAMS                                                            \
    float argDuration, float argDelay = 0.0f, TweenEasing argEasing = TweenEasing::Linear, \
                             OnTweenCompletedCallback onComplete = {},                     \
                             PlayStyle playStyle = PlayStyle::Once,                        \
                             KVTAnimationCurvePtr curve = nullptr
#define KVT_TWEEN_TIMING_DEFS                                                                      \
    float argDuration, float argDelay, TweenEasing argEasing, OnTweenCompletedCallback onComplete, \
        PlayStyle playStyle, KVTAnimationCurvePtr curve
#define KVT_TWEEN_TIMING_ARGS \
    argDuration, argDelay, argEasing, std::move(onComplete), playStyle, std::move(curve)

namespace KVT::UI {

class KVTTweenerBase;
using KVTTweenerPtr = std::shared_ptr<KVTTweenerBase>;
using KVTAnimationCurvePtr = std::shared_ptr<const Engine::Anim::AnimationCurve>;

// What the tween manager and the sequences see of a tween.
class KVTITweener : public Common::KVTIUpdatable {
public:
    using OnTweenCompletedCallback = std::function<void()>;
    virtual void SetOnTweenCompleted(OnTweenCompletedCallback callback) = 0;
};

// A tween of one scene element; the manager finds the tweens of an element by it.
template <typename TweenTargetType>
class KVTITargetTweener {
public:
    virtual ~KVTITargetTweener() = default;
    // The live element, or null when it is gone.
    virtual TweenTargetType* target() const = 0;
};

// A tween between two values of one type.
template <typename TweenedValueType>
class KVTIValueTweener {
public:
    virtual ~KVTIValueTweener() = default;
    virtual TweenedValueType from() const = 0;
    virtual void setFrom(TweenedValueType value) = 0;
    virtual TweenedValueType to() const = 0;
    virtual void setTo(TweenedValueType value) = 0;
    virtual TweenedValueType value() const = 0;
};

class KVTTweenerBase : public KVTITweener, public std::enable_shared_from_this<KVTTweenerBase> {
public:
    enum class PlayStyle : std::int32_t { Once = 0, Loop = 1, PingPong = 2, PingPongOnce = 3 };
    enum class TweenEasing : std::int32_t {
        Linear = 0,
        BackIn = 1,
        BackOut = 2,
        BackInOut = 3,
        CubeIn = 4,
        CubeOut = 5,
        CubeInOut = 6,
        ElasticIn = 7,
        ElasticOut = 8,
        ElasticInOut = 9,
        ExpoIn = 10,
        ExpoOut = 11,
        ExpoInOut = 12,
        QuadIn = 13,
        QuadOut = 14,
        QuadInOut = 15,
        SineIn = 16,
        SineOut = 17,
        SineInOut = 18,
        IOSEaseIn = 19,
        IOSEaseOut = 20,
        IOSEaseInOut = 21,
        QuarticIn = 22,
        QuarticOut = 23,
        QuarticInOut = 24,
    };
    using OnTweenBeganCallback = std::function<void()>;
    using OnTweenCleanupCallback = std::function<void(KVTTweenerBase&)>;
    using DoCustomEaseDelType = std::function<float(float)>;

    static constexpr float TWO_PI = 6.2831854820251465f;
    static constexpr float HALF_PI = 1.5707963705062866f;
    static constexpr float NO_RUNTIME_LIMIT = std::numeric_limits<float>::max();

    KVTTweenerBase() = default;
    ~KVTTweenerBase() override = default;
    KVTTweenerBase(const KVTTweenerBase&) = delete;
    KVTTweenerBase& operator=(const KVTTweenerBase&) = delete;

    // Sets the timing and resets the run; keeps the direction, the custom
    // easing and the began and clean-up callbacks. A curve without keys is
    // ignored (the previous curve stays).
    void Init(float argDuration, float argDelay, TweenEasing argEasing,
              OnTweenCompletedCallback onComplete, PlayStyle playStyle,
              KVTAnimationCurvePtr animCurve, float argRuntimeLimit = NO_RUNTIME_LIMIT);

    // Sets the timing and resets the run as Init does, keeping the play
    // style, the curve and every callback: a tweener that its owner keeps and
    // starts again and again allocates nothing.
    void Retime(float argDuration, float argDelay, TweenEasing argEasing);

    // Queues the tween with the tween manager.
    void Start();
    // Ends the tween and has the manager drop it.
    void Remove(bool tweenValueToEnd, bool callOnComplete);
    // Restarts from the start (forwards) or the end (backwards), taking one
    // time-free step at once. Does not queue the tween.
    void Play(bool playForwards);
    void Reset();
    void TogglePlayDirection();
    void SetSpeedMultiplier(float scale);
    void SetCurrentTweenFactor(float factor, bool sampleTween);
    // Clamps, eases, maps through the curve, then PerformTween.
    void SampleTween(float factor, bool isFinished);
    // Once per run: optionally samples the end value, marks the tween completed
    // and optionally runs the completion callbacks. An exception from the end
    // sample is thrown again after that.
    void EndTween(bool tweenValueToEnd, bool callOnComplete);

    void DoUpdate(Common::KVTTimeVals timeVals) override;
    void DoFirstUpdate() override {}
    void SetOnTweenCompleted(OnTweenCompletedCallback callback) override;
    void ClearOnTweenCompleted() { completeCallbacks.Clear(); }

    // Called by the manager when it drops the tween.
    virtual void TweenRemovedFromManager();
    virtual void ReturnToPool() {}
    // Runs the clean-up callbacks, then forgets every callback, the curve and
    // the custom easing. Subclasses also drop their element references.
    virtual void CleanupTweenForReuse();
    // Called when the tween enters the manager's start queue.
    virtual void OnTweenScheduledToStart() {}
    // Consulted before every automatic end.
    virtual bool IsTweenReadyToEnd() { return true; }

    float tweenFactor() const { return _tweenFactor; }
    void setTweenFactor(float factor);
    float tweenAmountPerDelta();
    bool tweenStarted() const { return _tweenStarted; }
    bool tweenCompleted() const { return _tweenCompleted; }
    bool tweenRunning() const;
    bool wasFetchedFromPool() const { return _wasFetchedFromPool; }
    float runtime() const { return _runtime; }
    float speedTimeScale() const { return _speedTimeScale; }

    static float EaseValue(TweenEasing easing, float factor);
    static float BackIn(float t);
    static float BackOut(float t);
    static float BackInOut(float t);
    static float CubeIn(float t);
    static float CubeOut(float t);
    static float CubeInOut(float t);
    static float QuadIn(float t);
    static float QuadOut(float t);
    static float QuadInOut(float t);
    static float QuarticIn(float t);
    static float QuarticOut(float t);
    static float QuarticInOut(float t);
    static float ExpoIn(float t);
    static float ExpoOut(float t);
    static float ExpoInOut(float t);
    static float SineIn(float t);
    static float SineOut(float t);
    static float SineInOut(float t);
    static float IOSEaseIn(float t) { return SineIn(t); }
    static float IOSEaseOut(float t) { return SineOut(t); }
    static float IOSEaseInOut(float t) { return SineInOut(t); }
    static float ElasticIn(float t, float elasticity);
    static float ElasticOut(float t, float elasticity);
    static float ElasticInOut(float t, float elasticity);

    PlayStyle style = PlayStyle::Once;
    TweenEasing easing = TweenEasing::Linear;
    KVTAnimationCurvePtr animationCurve;
    float delay = 0.0f;
    float duration = 0.0f;
    float runtimeLimit = 0.0f;
    DoCustomEaseDelType customEaseMethod;
    // While managed, keeps the frame-rate limiter at full rate.
    bool blockFrameRateLimiter = false;

    KVTTweenCallbackList<> startCallbacks;
    KVTTweenCallbackList<> completeCallbacks;
    KVTTweenCallbackList<KVTTweenerBase&> cleanupCallbacks;

protected:
    // Applies one sample; isFinished only for the end sample of EndTween.
    virtual void PerformTween(float easedFactor, bool isFinished) = 0;

    // The pool of a tweener type: new tweeners come from the parameterless
    // constructor and are marked as taken from the pool unless the type says
    // otherwise (kPoolMarksFetched).
    static constexpr bool kPoolMarksFetched = true;
    // The pool's create callback: a tweener from the parameterless
    // constructor, not yet initialised.
    template <typename T>
    static std::shared_ptr<T> PoolCreate() {
        return std::make_shared<T>();
    }
    // The pool's fetch callback: marks the tweener as taken from its pool.
    template <typename T>
    static void PooledTweenerFetch(std::shared_ptr<T>& tweener) {
        tweener->_wasFetchedFromPool = true;
    }
    template <typename T>
    static Common::KVTPool<std::shared_ptr<T>>& PoolOf() {
        using Pool = Common::KVTPool<std::shared_ptr<T>>;
        static Pool pool(&PoolCreate<T>, nullptr,
                         T::kPoolMarksFetched
                             ? typename Pool::FetchPooledItem(&PooledTweenerFetch<T>)
                             : typename Pool::FetchPooledItem(),
                         nullptr);
        return pool;
    }
    // A tweener from the type's pool, initialised with the arguments.
    template <typename T, typename... A>
    static std::shared_ptr<T> FetchAndInit(A&&... args) {
        auto t = PoolOf<T>().Fetch();
        t->Init(std::forward<A>(args)...);
        return t;
    }
    template <typename T>
    static void ReturnToPoolOf(T& self) {
        self.CleanupTweenForReuse();
        PoolOf<T>().Return(std::static_pointer_cast<T>(self.shared_from_this()));
    }

    // Marks the tween completed without an end sample (sequences stop their
    // tweeners this way).
    void MarkCompletedWithoutSample(bool callOnComplete);

    bool _tweenForwards = true;
    float _tweenFactor = 0.0f;
    float _tweenAmountPerDelta = 0.0f;
    float lastKnownDuration = 0.0f;

private:
    // The run state of a fresh start.
    void ResetRun();
    void EndCheck();
    void ApplyPlayStyle();

    bool _wasFetchedFromPool = false;
    bool _tweenStarted = false;
    bool _tweenCompleted = false;
    float _runtime = 0.0f;
    float countdownDelayTime = 0.0f;
    float _speedTimeScale = 1.0f;

    friend class KVTTweenSequenceController;
};

}  // namespace KVT::UI
