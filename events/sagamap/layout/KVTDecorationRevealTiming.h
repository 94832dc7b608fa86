#pragma once
// The decoration card's reveal as numbers: its six tweens' start times,
// targets and the two countdowns, from the button's tuning and the card
// spot's rotation.
#include <array>

namespace KVT::SagaMap {

struct KVTDecorationRevealTuning {
    float cardExpandScale = 1.5f;
    float cardExpandDuration = 0.2f;
    float cardExpandDelay = 0.3f;
    float cardFrontDefaultScale = 1.2f;
    float cardShrinkDuration = 0.2f;
    float cardShrinkDelay = 0.0f;
    float slingTweenDuration = 0.7f;
    float slingTweenDelay = 0.4f;
    float slingRotationDegree = 4.0f;
    float cardToSpotTweenDuration = 0.7f;
    float cardToSpotAudioDelay = -0.2f;
};

struct KVTRevealStep {
    float start = 0.0f;
    float duration = 0.0f;
    float from = 0.0f;  // scale or z rotation; positions are the caller's
    float to = 0.0f;
};

struct KVTDecorationRevealTimeline {
    // grow, shrink, sling move, sling tilt, settle move, settle turn
    std::array<KVTRevealStep, 6> steps{};
    float landingSoundAt = 0.0f;
    float completeAt = 0.0f;
};

// Degrees brought into (-180, 180].
float NormalizeDegrees(float degrees);
KVTDecorationRevealTimeline BuildDecorationReveal(const KVTDecorationRevealTuning& tuning,
                                                  float spotRotationDegrees, float onCompleteDelay);

}  // namespace KVT::SagaMap
