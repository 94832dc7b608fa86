/*
 * A plain set of durations, easings, scales and opacities read by the garden's animations. The
 * header elements take a copy whenever they build an animation, and use these defaults when there
 * is no events manager.
 */
#pragma once
// The garden's animation timings (seconds) and easings, one asset held by
// the events manager; the defaults are those of a new asset.
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Events::RoyalGarden {

struct KVTRoyalGardenScreenAnimationParameters {
    using Easing = KVT::UI::KVTTweenerBase::TweenEasing;

    float newBoardTransitionSlideOutDuration = 0.4f;
    Easing newBoardTransitionSlideOutEaseType = Easing::QuadOut;
    float newBoardTransitionSlideInDuration = 0.4f;
    Easing newBoardTransitionSlideInEaseType = Easing::QuadIn;
    float gameWonClearWeedsInterval = 0.1f;
    float gameWonClearWeedsPhaseEndDelay = 0.2f;
    float gameWonGrassRevealInterval = 0.1f;
    float gameWonDecorationRevealInterval = 0.1f;
    float gameWonPathRevealInterval = 0.1f;
    float flowerPotGrowthDelay = 0.5f;
    float flowerPotGrowthDuration = 0.5f;
    float gameWonFinalCelebrationEffectStartDelay = 0.2f;
    float sparkleMovementIntroDelay = 0.5f;
    float sparkleMovementDuration = 0.75f;
    // Counted after the intro delay and the movement: with the defaults it runs from 1.25 s to
    // 1.75 s.
    float sparkleMovementFinishedDelay = 0.5f;
    float eventCompleteMessageTextScaleInDuration = 0.6f;
    // The scale the text starts from; it shrinks to 1, so 2 starts it at double size.
    float eventCompleteMessageTextScaleInAmount = 2.0f;
    Easing eventCompleteMessageTextScaleInTweenEasing = Easing::BackOut;
    float progressViewCheckmarkScaleInDuration = 0.5f;
    float progressViewCheckmarkScaleInAmount = 3.0f;
    Easing progressViewCheckmarkScaleInTweenEasing = Easing::BackOut;
    float progressViewCheckmarkFadeInDuration = 0.1f;
    float finalBadgeDimmerFadeInDuration = 0.15f;
    float finalBadgeFadeInDuration = 0.3f;
    float finalBadgeAppearDuration = 0.6f;
    // The move starts after the appear time plus this hold, 0.6 + 1.35 = 1.95 s by default.
    float finalBadgeHoldDuration = 1.35f;
    float finalBadgeMoveToTabDuration = 0.6f;
    float finalBadgeFadeOutDuration = 0.3f;
    // The badge container's scale before the move, which shrinks it to
    // finalBadgeMinimumBadgeScale.
    float finalBadgeFlowerScale = 0.3f;
    float finalBadgeDimmerAlpha = 0.7f;
    float finalBadgeAppearTweenElasticity = 2.0f;
    float finalBadgeMinimumBadgeScale = 0.05f;
    float delayToMoveAwardedCan = 0.25f;
    float awardedCanToBadgeDuration = 0.5f;
    Easing awardedCanToBadgeTweening = Easing::CubeIn;
    float delayBetweenCansToMove = 0.5f;
};

}  // namespace KVT::Events::RoyalGarden
