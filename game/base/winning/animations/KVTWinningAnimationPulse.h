#pragma once
// The pulse animations: no figure, a fixed number of pulses on a real-time
// clock, and at every pulse each card gets one new tween of position, scale
// or vertex colour (at most one of each kind per card). A non-immediate
// cancel jumps to the final pulse; every way out ends with the deck's cards
// opaque white at their resting scale.
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/math/Color.h"
#include "foundations/containers/KVTOneToOneMap.h"
#include "game/base/winning/KVTWinningAnimationBase.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

class KVTWinningAnimationPulse : public KVTWinningAnimationBase {
public:
    using Easing = UI::KVTTweenerBase::TweenEasing;

    // The card list is the 52-card model order until Initialize refills it.
    KVTWinningAnimationPulse(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                             Engine::Rect cardRect);

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void Cleanup(bool performCallback) override;
    // Tweens follow the game time step, the pulse clock the real one.
    void DoUpdate(KVTTimeVals timeVals) override;
    float GetDuration() const override {
        return static_cast<float>(pulseCount()) * pulseDuration();
    }

    virtual std::int32_t pulseCount() const = 0;
    // The length of the current pulse, read with the current pulse number.
    virtual float pulseDuration() const = 0;
    std::int32_t currentPulse() const { return currentPulse_; }
    std::size_t runningTweenCount() const;

protected:
    virtual void PositionCardsForStartSequence() {}
    virtual void DoPulse() = 0;

    void AnimateCardPosition(KVTCard* card, Engine::Vector3 to, float duration, Easing easing,
                             bool fastForwardPreviousTweener);
    void AnimateCardScale(KVTCard* card, Engine::Vector3 to, float duration, Easing easing,
                          bool fastForwardPreviousTweener);
    void AnimateCardVertexColor(KVTCard* card, Engine::Color to, float duration, Easing easing,
                                bool fastForwardPreviousTweener);

    // Screen edges and card extents the pulses are laid out with.
    float screenLeft() const { return screenRect_.x; }
    float screenRight() const { return screenRect_.x + screenRect_.width; }
    float screenBottom() const { return screenRect_.y; }
    float screenTop() const { return screenRect_.y + screenRect_.height; }
    float RandomXInScreen() const;
    float RandomYInScreen() const;

    bool fastForwardTweenersOnCancel = false;
    std::int32_t currentPulse_ = 0;

private:
    enum class Kind { Position, Scale, Colour };
    // One running tween: four floats cover a vector or a colour.
    struct Track {
        KVTCard* card = nullptr;
        Kind kind = Kind::Position;
        float from[4]{}, to[4]{};
        float duration = 0.0f, elapsed = 0.0f;
        Easing easing = Easing::Linear;
    };
    using TrackPtr = std::shared_ptr<Track>;
    // Each card to the tween now moving, scaling or colouring it: a tween
    // leaves its map when it completes; a card has at most one of each.
    using TrackMap = KVTOneToOneMap<KVTCard*, TrackPtr>;
    TrackMap& TracksOf(Kind kind);
    void Animate(Kind kind, KVTCard* card, const float (&to)[4], float duration, Easing easing,
                 bool fastForwardPreviousTweener);
    static void Apply(const Track& track, float factor);
    // Advances the map's tweens by dt; the completed ones leave it.
    static void Advance(TrackMap& tracks, float dt);
    // Ends every tween of one map (at its end value when `toEnd`) and forgets them.
    static void CleanupMappingCollection(TrackMap& tracks, bool toEnd);
    void EndAllTweens(bool toEnd);
    void OnPulse();

    TrackMap positionTweeners, scaleTweeners, vertexColorTweeners;
    KVTWinningAnimationCountdown pulseTimer;
};

// Cards line up along the top edge, then fall in uneven steps to the bottom.
class KVTWinningAnimationFallDown : public KVTWinningAnimationPulse {
public:
    using KVTWinningAnimationPulse::KVTWinningAnimationPulse;
    std::int32_t pulseCount() const override { return 6; }
    float pulseDuration() const override { return 1.0f; }

protected:
    void DoPulse() override;
};

// Cards enter one per pulse at the top, zig-zag downwards and drop out.
class KVTWinningAnimationFallZigZag : public KVTWinningAnimationPulse {
public:
    static constexpr std::int32_t STAGGER_INTERVAL = 4;
    static constexpr std::int32_t PULSE_LAG = 16;
    static constexpr float DELTA_Y_MAX_SCREEN_PERCENT = 0.1f;
    using KVTWinningAnimationPulse::KVTWinningAnimationPulse;
    std::int32_t pulseCount() const override {
        return static_cast<std::int32_t>(cards_.size()) + 19;
    }
    float pulseDuration() const override { return 0.125f; }

protected:
    void PositionCardsForStartSequence() override;
    void DoPulse() override;
};

// Cards fly to random points three times, then shrink or fade away.
class KVTWinningAnimationRandomPoints : public KVTWinningAnimationPulse {
public:
    KVTWinningAnimationRandomPoints(KVTDeck* deck, Engine::Rect playfieldRect,
                                    Engine::Rect screenRect, Engine::Rect cardRect,
                                    bool shrinkAtEnd)
        : KVTWinningAnimationPulse(deck, playfieldRect, screenRect, cardRect),
          shrinkAtEnd(shrinkAtEnd) {}
    std::int32_t pulseCount() const override { return 4; }
    float pulseDuration() const override { return currentPulse_ < 4 ? 2.0f : 1.0f; }
    bool shrinkAtEnd = false;

protected:
    void DoPulse() override;
};

// Cards fly to random points twice, then shrink into the centre.
class KVTWinningAnimationRandomZoomOut : public KVTWinningAnimationPulse {
public:
    using KVTWinningAnimationPulse::KVTWinningAnimationPulse;
    std::int32_t pulseCount() const override { return 3; }
    float pulseDuration() const override { return currentPulse_ < 3 ? 2.0f : 5.0f; }

protected:
    void DoPulse() override;
};

// Cards gather one after the other in a pile at the centre, then spread into
// a square frame around the screen edge.
class KVTWinningAnimationSquareZoomIn : public KVTWinningAnimationPulse {
public:
    static constexpr float CARD_INTRO_TWEEN_DURATION = 1.0f;
    static constexpr float BASE_PULSE_DURATION = 0.025f;
    static constexpr float FINAL_PULSE_DURATION = 4.0f;
    // The smallest share of the intro and spread a short time limit leaves.
    static constexpr float MIN_DURATION_FACTOR = 0.05f;

    KVTWinningAnimationSquareZoomIn(KVTDeck* deck, Engine::Rect playfieldRect,
                                    Engine::Rect screenRect, Engine::Rect cardRect);
    std::int32_t pulseCount() const override {
        return static_cast<std::int32_t>(cards_.size()) + 1;
    }
    float pulseDuration() const override;
    void CancelSequence(bool performCallback, bool immediate) override;
    float GetDuration() const override;
    float GetCancelDuration() const override;
    // The share of the intro and spread left under a time limit.
    float DurationFactor() const;
    // Where card i of n ends in the square frame.
    Engine::Vector3 FramePosition(std::size_t i, float z) const;

protected:
    void DoPulse() override;
};

}  // namespace KVT::Common
