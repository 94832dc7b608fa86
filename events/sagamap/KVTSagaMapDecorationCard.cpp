/*
 * Shows a decoration card at rest on its spot or plays its reveal from the map node to that spot.
 * PlayReveal builds a timeline and resets the sound flags, Update adds time, and Evaluate works
 * out scale, position and tilt from the elapsed time alone. Sounds, sorting order and completion
 * follow in Update once their times are reached.
 */
#include "events/sagamap/KVTSagaMapDecorationCard.h"

#include <algorithm>

#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::SagaMap {
namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;

// Progress of a step at a time, eased; 0 before it starts, 1 after it ends.
float Progress(const KVTRevealStep& step, float t, Easing easing) {
    // A step starting at 0.5 for 0.4 seconds is a quarter through at 0.6, and that 0.25 is what
    // gets eased. The duration check avoids dividing by zero.
    if (t <= step.start) return 0.0f;
    if (step.duration <= 0.0f || t >= step.start + step.duration) return 1.0f;
    return UI::KVTTweenerBase::EaseValue(easing, (t - step.start) / step.duration);
}

KVTMapPoint Lerp(KVTMapPoint a, KVTMapPoint b, float f) {
    return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

}  // namespace

void KVTSagaMapDecorationCard::UpdateState(KVTNodeState state, const std::optional<Spot>& spot) {
    // A running reveal owns the card, so a state refresh must not snap it to its resting place.
    // Without a spot the card stays as it was.
    if (revealing_ || !spot) return;
    visible_ = state == KVTNodeState::Unlocked || state == KVTNodeState::Achieved;
    position_ = spot->position;
    rotation_ = spot->rotation;
    scale_ = tuning.cardFrontDefaultScale;
}

void KVTSagaMapDecorationCard::PlayReveal(const std::optional<KVTMapPoint>& node,
                                          const std::optional<Spot>& spot, float onCompleteDelay,
                                          std::function<void()> onComplete) {
    if (!node || !spot) {
        // With no start or no target there is nothing to animate: the card is hidden, but the
        // completion still runs so the caller can go on.
        visible_ = false;
        if (onComplete) onComplete();
        return;
    }
    if (playAudioHook) playAudioHook("sagaMapDecorationNodeUnlock");
    timeline_ = BuildDecorationReveal(tuning, spot->rotation, onCompleteDelay);
    from_ = *node;
    to_ = spot->position;
    // The halfway point ends the sling and starts the settle. From (0,0) to (10,20) it is (5,10).
    mid_ = Lerp(from_, to_, 0.5f);
    elapsed_ = 0.0f;
    grewSounded_ = slingSounded_ = landSounded_ = false;
    visible_ = revealing_ = true;
    // Drawn in the front layer while it flies; Update puts it back when the settle ends.
    sortingOrder_ = DECORATION_FRONT_ANIMATION_SORTING_LAYER;
    onComplete_ = std::move(onComplete);
    // Poses the card at time zero now, so no frame shows it at its old position.
    Evaluate();
}

void KVTSagaMapDecorationCard::Evaluate() {
    const auto& s = timeline_.steps;
    const float t = elapsed_;
    // Scale: grow, then shrink to the resting scale.
    if (t < s[1].start) {
        scale_ = s[0].from + (s[0].to - s[0].from) * Progress(s[0], t, easings.cardExpandEasing);
    } else {
        // Each step starts from its own stored value, so the result depends on the time and not on
        // the previous frame.
        scale_ = s[1].from + (s[1].to - s[1].from) * Progress(s[1], t, easings.cardShrinkEasing);
    }
    // Position and tilt: the sling halfway, then the settle onto the spot.
    if (t < s[4].start) {
        position_ = Lerp(from_, mid_, Progress(s[2], t, Easing::BackIn));
        rotation_ = s[3].to * Progress(s[3], t, easings.slingRotationEasing);
    } else {
        position_ = Lerp(mid_, to_, Progress(s[4], t, easings.cardToSpotPositionTweenEasing));
        rotation_ = s[5].to * Progress(s[5], t, easings.cardToSpotRotationTweenEasing);
    }
}

void KVTSagaMapDecorationCard::Update(float seconds) {
    if (!revealing_) return;
    elapsed_ += seconds;
    Evaluate();
    const auto& s = timeline_.steps;
    // The flags make each cue play once per reveal. The checks are independent, so one long frame
    // that passes several cue times still plays them all, in this order.
    if (!grewSounded_ && elapsed_ >= s[0].start + s[0].duration) {
        grewSounded_ = true;
        ++unlockedEffectPlays_;
        if (playAudioHook) playAudioHook("sagaMapDecorationReveal");
    }
    if (!slingSounded_ && elapsed_ >= s[2].start) {
        slingSounded_ = true;
        if (playAudioHook) playAudioHook("sagaMapDecorationMovement");
    }
    if (!landSounded_ && elapsed_ >= timeline_.landingSoundAt) {
        landSounded_ = true;
        if (playAudioHook) playAudioHook("sagaMapDecorationCardLand");
    }
    if (elapsed_ >= s[4].start + s[4].duration)
        sortingOrder_ = DECORATION_FRONT_DEFAULT_SORTING_LAYER;
    if (elapsed_ >= timeline_.completeAt) {
        // The flag and the stored callback are cleared before the call, so the completion may
        // start another reveal or update the state.
        revealing_ = false;
        auto done = std::move(onComplete_);
        onComplete_ = nullptr;
        if (done) done();
    }
}

}  // namespace KVT::SagaMap
