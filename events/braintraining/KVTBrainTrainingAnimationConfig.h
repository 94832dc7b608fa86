#pragma once
// The timings of the brain-training animations on the event page and of the
// point flights to the events button: each step a record of duration, delay
// and curve, plus the scales, colours, counts and ratios they use. The
// defaults are those of a new configuration.
#include <memory>

#include "engine/anim/AnimationCurve.h"
#include "engine/math/Color.h"

namespace KVT::Events::BrainTraining {

struct KVTBrainTrainingAnimationConfig {
    struct BrainTrainingAnimationParams {
        float duration = 1.0f;
        float delay = 0.0f;
        // None: linear.
        std::shared_ptr<Engine::Anim::AnimationCurve> animationCurve;
        float GetDurationDelaySum() const { return duration + delay; }
    };
    using Params = BrainTrainingAnimationParams;

    // The event page.
    float brainTrainingBadgeAnimationSequenceDelay = 0.0f;
    Params cardPointsBrainImageSlider, miniGamePointsBrainImageSlider;
    Engine::Color defaultColor{0, 0, 0, 0}, glowColor{0, 0, 0, 0};
    Params brainBulbImageGlowUp, brainBulbImageGlowDown;
    Params introFadeIn, badgeSpawnScaleUp, badgeSpawnScaleDown, badgeMoveUp,
        brainBulbLightRaysFadeOut, nextBadgeFadeIn;
    float badgeDefaultScale = 1.0f, badgeScaleUpScale = 2.0f;
    Params cardPointsBrainImageSliderDrain, miniGamePointsBrainImageSliderDrain,
        cardPointsTextDrain, miniGamePointsTextDrain;
    int pointsTextShakeNumTimes = 2;
    float pointsTextShakeDistance = 10.0f;
    Params pointsTextShake;
    float awardAnimationDelayBeforeAnimatingPoints = 0.5f;
    Params awardAnimationBrainMovementParams;
    float awardAnimationBrainMovementSpreadRatio = 0.25f;
    float awardAnimationAllBrainsMovementMinDuration = 0.75f;
    float awardAnimationAllBrainsMovementMaxDuration = 1.8f;
    float awardAnimationAllBrainsMovementCountMax = 60.0f;
    float awardAnimationBrainFadeInOutDurationRatio = 0.2f;
    float sequenceDelay = 0.0f;
    // The flights to the events button.
    float playfieldButtonResetDelay = 1.0f, defaultScale = 1.0f, scaleUpScale = 1.5f;
    Params spawnScaleUp, spawnScaleDown, iconToPlayfieldButtonPosition, outroScaleDown,
        outroFadeOut;
    float playfieldButtonScaleUpScale = 1.3f;
    Params playfieldButtonPulse;
    int playfieldButtonShakeNumTimes = 2;
    float playfieldButtonShakeDistance = 60.0f;
    Params playfieldButtonShake;
};

}  // namespace KVT::Events::BrainTraining
