/*
 * Turns the tuning into absolute times by adding each phase to the end of the one before. With the
 * default tuning the card grows at 0.3 s, shrinks at 0.5, slings at 1.1, settles at 1.8 and is
 * done at 2.5, so the landing sound falls at 2.3.
 */
#include "events/sagamap/layout/KVTDecorationRevealTiming.h"

#include <algorithm>
#include <cmath>

namespace KVT::SagaMap {

float NormalizeDegrees(float degrees) {
    if (!std::isfinite(degrees)) return 0.0f;
    // The remainder keeps the sign of its input and lies within one turn, so one correction is
    // enough: 270 becomes -90, and -180 becomes 180.
    float d = std::fmod(degrees, 360.0f);
    if (d <= -180.0f) d += 360.0f;
    if (d > 180.0f) d -= 360.0f;
    return d;
}

KVTDecorationRevealTimeline BuildDecorationReveal(const KVTDecorationRevealTuning& t,
                                                  float spotRotationDegrees,
                                                  float onCompleteDelay) {
    KVTDecorationRevealTimeline r;
    const float z = NormalizeDegrees(spotRotationDegrees);
    const float tilt = std::fabs(t.slingRotationDegree);
    const float shrinkAt = t.cardExpandDelay + t.cardExpandDuration + t.cardShrinkDelay;
    const float slingAt = shrinkAt + t.cardShrinkDuration + t.slingTweenDelay;
    const float settleAt = slingAt + t.slingTweenDuration;
    r.steps[0] = {t.cardExpandDelay, t.cardExpandDuration, 0.0f, t.cardExpandScale};
    r.steps[1] = {shrinkAt, t.cardShrinkDuration, t.cardExpandScale, t.cardFrontDefaultScale};
    r.steps[2] = {slingAt, t.slingTweenDuration, 0.0f, 0.5f};  // halfway to the spot
    // The sling leans against the way the card will settle.
    r.steps[3] = {slingAt, t.slingTweenDuration, 0.0f, z < 0.0f ? tilt : -tilt};
    r.steps[4] = {settleAt, t.cardToSpotTweenDuration, 0.5f, 1.0f};
    r.steps[5] = {settleAt, t.cardToSpotTweenDuration, 0.0f, z};
    const float settled = settleAt + t.cardToSpotTweenDuration;
    r.landingSoundAt = settled + t.cardToSpotAudioDelay;
    // A negative audio delay moves the sound forward but does not shorten the reveal; a positive
    // one holds completion back until the sound starts.
    r.completeAt = settled + std::max(t.cardToSpotAudioDelay, 0.0f) + onCompleteDelay;
    return r;
}

}  // namespace KVT::SagaMap
