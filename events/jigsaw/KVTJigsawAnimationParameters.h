#pragma once
// The timings of the jigsaw screens, the piece-earned popup and the in-game
// events button (seconds, scales and offsets), as authored.
#include <memory>

#include "engine/anim/AnimationCurve.h"

namespace KVT::Events {

class KVTJigsawAnimationParameters {
public:
    struct JigsawEventAnimationParams {
        float duration = 1.0f;
        float delay = 0.0f;
        Engine::Anim::AnimationCurve animationCurve =
            Engine::Anim::AnimationCurve::Linear(0, 0, 1, 1);
        float GetDurationDelaySum() const { return duration + delay; }
    };

    JigsawEventAnimationParams transitionViewScaleUp;
    JigsawEventAnimationParams transitionPuzzleScaleUp;
    float playfieldButtonScaleUpScale = 1.2f;
    JigsawEventAnimationParams playfieldButtonPulse;
    JigsawEventAnimationParams collectPuzzlePosition;
    JigsawEventAnimationParams collectPuzzleScale;
    JigsawEventAnimationParams collectPuzzleFadeOut;
    float puzzleCollectModifier = 0.5f;
    float collect2XTextYPosition = 200.0f;
    JigsawEventAnimationParams showCollect2XText;
    float toggleAnimationDelay = 0.0f;
    JigsawEventAnimationParams toggleSlideLeft;
    JigsawEventAnimationParams newToggleScaleUp;
    float nextPuzzleUpdateDelay = 0.5f;

    // The interval between two flying pieces of the popup.
    float GetCollectPuzzleTimer() const {
        return collectPuzzlePosition.duration * puzzleCollectModifier + collectPuzzlePosition.delay;
    }
};

// A tween's own copy of the record's curve.
inline std::shared_ptr<const Engine::Anim::AnimationCurve> CurveOf(
    const KVTJigsawAnimationParameters::JigsawEventAnimationParams& p) {
    return std::make_shared<Engine::Anim::AnimationCurve>(p.animationCurve);
}

}  // namespace KVT::Events
