#pragma once
// All the cards run in a row along a path drawn in an SVG document, evenly
// spaced and optionally turned along it, then fade out one after another.
// The card size comes from the drawing's first image.
#include <optional>
#include <string_view>

#include "foundations/engine_bound/KVTBezierPath.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationSVGPath : public KVTWinningAnimationCascade {
public:
    static constexpr float PERFORMANCE_TIME = 11.0f;
    static constexpr float FADE_OUT_DELAY = 5.25f;
    static constexpr float FADE_OUT_TIME = 0.75f;
    static constexpr float FADE_OUT_STAGGER = 0.05f;

    KVTWinningAnimationSVGPath(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                               Engine::Rect cardRect, std::string_view svgText, float stepSpeed,
                               bool cardsAlignWithPath);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    void Cleanup(bool performCallback) override;

    Engine::Vector3 cardScale{0.0f, 0.0f, 0.0f};
    std::optional<KVTBezierPath> bezierCurvePath;
    float stepSpeedFactor = 0.0f;
    bool cardsAlignWithPath = false;
    // The share of the fade times under a time limit.
    float FadeFactor() const;

protected:
    void PositionCardsForBeginning() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
};

}  // namespace KVT::Common
