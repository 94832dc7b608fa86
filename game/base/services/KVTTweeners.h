/*
 * Gives each kind of animation its own way of applying an eased factor, on top of the timing,
 * delay and completion handled by KVTTweenerBase. The base calls SampleTween, and the class turns
 * the factor into a position, scale, shake offset, callback or colour. Targets are held through
 * handles, so a tween may outlast what it animates. A tween must be owned by a shared_ptr before
 * Start(), which the factory functions take care of.
 */
#pragma once
// The tweens the card table starts: position, scale, shake and generic
// progress. GetPooledTween returns a tween that is not yet started.
#include <functional>
#include <memory>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "game/base/services/KVTTweenerBase.h"
#include "game/base/services/KVTUIStandIns.h"

namespace KVT::UI {

// Holds the two end values for tweens that blend between vectors. It leaves SampleTween to the
// derived class, which decides what the blended value is written to.
class KVTVector3Tweener : public KVTTweenerBase {
public:
    Engine::Vector3 from() const { return _from; }
    Engine::Vector3 to() const { return _to; }
    // Takes effect at the next sample, as both ends are read afresh each time. Changing an end
    // midway makes the value jump: at factor 0.5, going from 0 to 10, moving the far end to 20
    // turns 5 into 10.
    void SetFrom(Engine::Vector3 v) { _from = v; }
    void SetTo(Engine::Vector3 v) { _to = v; }

protected:
    KVTVector3Tweener(Engine::Vector3 argFrom, Engine::Vector3 argTo,
                      Engine::Handle<Engine::Object> argTarget, float argDuration, float argDelay,
                      TweenEasing argEasing, OnTweenCompletedCallback argOnComplete,
                      PlayStyle argStyle)
        : KVTTweenerBase(std::move(argTarget), argDuration, argDelay, argEasing,
                         std::move(argOnComplete), argStyle),
          _from(argFrom),
          _to(argTo) {}
    // For a component going from 2 to 6, factor 0.25 gives 3. The blend does not clamp, but the
    // factors from Ease() already lie between 0 and 1.
    Engine::Vector3 Value(float f) const { return Engine::Vector3::LerpUnclamped(_from, _to, f); }

private:
    Engine::Vector3 _from;
    Engine::Vector3 _to;
};

// Moves the target's local position (world position when asked).
class KVTPositionTweener final : public KVTVector3Tweener {
public:
    // Both ends must be given in the space that argWorldSpace selects; nothing converts them.
    static std::shared_ptr<KVTPositionTweener> GetPooledTween(
        Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object& argTarget,
        bool argWorldSpace, float argDuration, float argDelay, TweenEasing argEasing,
        OnTweenCompletedCallback argOnComplete, PlayStyle argStyle);
    bool worldSpace() const { return _worldSpace; }

    // Public because make_shared has to reach it; a tween built on the stack could not be started.
    KVTPositionTweener(Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object& argTarget,
                       bool argWorldSpace, float argDuration, float argDelay, TweenEasing argEasing,
                       OnTweenCompletedCallback argOnComplete, PlayStyle argStyle)
        : KVTVector3Tweener(argFrom, argTo, argTarget, argDuration, argDelay, argEasing,
                            std::move(argOnComplete), argStyle),
          _worldSpace(argWorldSpace) {}

protected:
    void SampleTween(float easedFactor, bool finished) override;

private:
    // Fixed at construction, as the ends would mean other places in the other space.
    bool _worldSpace;
};

// Scales the target (local scale).
class KVTScaleTweener final : public KVTVector3Tweener {
public:
    // The ends are absolute local scales, not multiples of the scale the target has when the tween
    // starts.
    static std::shared_ptr<KVTScaleTweener> GetPooledTween(
        Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object& argTarget,
        float argDuration, float argDelay, TweenEasing argEasing,
        OnTweenCompletedCallback argOnComplete, PlayStyle argStyle);

    KVTScaleTweener(Engine::Vector3 argFrom, Engine::Vector3 argTo, Engine::Object& argTarget,
                    float argDuration, float argDelay, TweenEasing argEasing,
                    OnTweenCompletedCallback argOnComplete, PlayStyle argStyle)
        : KVTVector3Tweener(argFrom, argTo, argTarget, argDuration, argDelay, argEasing,
                            std::move(argOnComplete), argStyle) {}

protected:
    void SampleTween(float easedFactor, bool finished) override;
};

// Moves the target's local position between start - distance and start +
// distance as a triangle wave of `shakeCount` full cycles, starting at start -
// distance, and puts it back at its start when it finishes.
class KVTShakeTween final : public KVTTweenerBase {
public:
    // argDistance is the reach to each side, so 0.1 swings over 0.2 in all. The easing bends the
    // pace of the cycles, not their reach.
    static std::shared_ptr<KVTShakeTween> GetPooledTween(
        int argShakeCount, Engine::Vector3 argDistance, Engine::Object& argTarget,
        float argDuration, float argDelay, TweenEasing argEasing,
        OnTweenCompletedCallback argOnComplete, PlayStyle argStyle);

    KVTShakeTween(int argShakeCount, Engine::Vector3 argDistance, Engine::Object& argTarget,
                  float argDuration, float argDelay, TweenEasing argEasing,
                  OnTweenCompletedCallback argOnComplete, PlayStyle argStyle)
        : KVTTweenerBase(argTarget, argDuration, argDelay, argEasing, std::move(argOnComplete),
                         argStyle),
          _shakeCount(argShakeCount),
          _distance(argDistance) {}

protected:
    void SampleTween(float easedFactor, bool finished) override;

private:
    // Values below 1 are sampled as one cycle.
    int _shakeCount;
    Engine::Vector3 _distance;
    // Guards _start, which holds no usable position until the first sample has set it. It is never
    // reset, so the shake keeps one centre for its whole life.
    bool _haveStart = false;
    Engine::Vector3 _start;
};

// Calls its update callback with the eased factor at every sample.
class KVTGenericTweener final : public KVTTweenerBase {
public:
    using UpdateCallback = std::function<void(float easedFactor, bool finished)>;
    // Has no target, so the manager's lookups and removals by target never find it; to stop it
    // early, keep the pointer and call Remove(). Whatever the update callback captures must stay
    // valid until the tween ends. There is no factory here, so the caller creates it with
    // make_shared.
    KVTGenericTweener(UpdateCallback argUpdate, float argDuration, float argDelay,
                      TweenEasing argEasing, OnTweenCompletedCallback argOnComplete,
                      PlayStyle argStyle)
        : KVTTweenerBase(nullptr, argDuration, argDelay, argEasing, std::move(argOnComplete),
                         argStyle),
          _update(std::move(argUpdate)) {}

protected:
    void SampleTween(float easedFactor, bool finished) override {
        // Without an update callback the tween still runs its time and completes, which makes it
        // usable as a plain timer.
        if (_update) _update(easedFactor, finished);
    }

private:
    UpdateCallback _update;
};

// Tweens a UI image's colour.
class KVTUIGraphicColorTweener final : public KVTTweenerBase {
public:
    static std::shared_ptr<KVTUIGraphicColorTweener> GetPooledTween(
        Engine::Color argFrom, Engine::Color argTo, KVTUIImage& argGraphic, float argDuration,
        float argDelay, TweenEasing argEasing, OnTweenCompletedCallback argOnComplete,
        PlayStyle argStyle) {
        return std::make_shared<KVTUIGraphicColorTweener>(argFrom, argTo, argGraphic, argDuration,
                                                          argDelay, argEasing,
                                                          std::move(argOnComplete), argStyle);
    }
    // The base gets the image's object as target, so lookups by that object find this tween and it
    // ends quietly when the object dies. The image itself is held separately for writing the
    // colour.
    KVTUIGraphicColorTweener(Engine::Color argFrom, Engine::Color argTo, KVTUIImage& argGraphic,
                             float argDuration, float argDelay, TweenEasing argEasing,
                             OnTweenCompletedCallback argOnComplete, PlayStyle argStyle)
        : KVTTweenerBase(&argGraphic.GetObject(), argDuration, argDelay, argEasing,
                         std::move(argOnComplete), argStyle),
          _from(argFrom),
          _to(argTo),
          _graphic(&argGraphic) {}

protected:
    void SampleTween(float easedFactor, bool) override {
        // The image can be gone while its object lives on; the samples then do nothing, but the
        // tween still runs to its end and calls its completion callbacks.
        if (KVTUIImage* g = _graphic.Get()) {
            // A channel going from 0.2 to 1.0 stands at 0.6 at factor 0.5.
            g->color = _from + (_to - _from) * easedFactor;
        }
    }

private:
    Engine::Color _from;
    Engine::Color _to;
    Engine::Handle<KVTUIImage> _graphic;
};

}  // namespace KVT::UI
