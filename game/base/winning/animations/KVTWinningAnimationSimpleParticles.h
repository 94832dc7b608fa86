#pragma once
// The cards as particles: they gather shrunk at the playfield's centre, then
// burst out one by one after a random delay, spinning and falling under
// gravity on parabolas, and finally drop below the playfield.
#include <vector>

#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationSimpleParticles : public KVTWinningAnimationCascade {
public:
    struct CardParticle {
        std::size_t destination = 0;    // index into cardDestinations
        Engine::Vector3 velocity;       // units per second
        float rotationStrength = 0.0f;  // degrees per second about z
        float delay = 0.0f;             // seconds before it moves
    };

    KVTWinningAnimationSimpleParticles(KVTDeck* deck, Engine::Rect playfieldRect,
                                       Engine::Rect screenRect, Engine::Rect cardRect);
    // The burst starts where it is: never moved to the playfield's centre.
    bool centerOnRectParameters() const override { return false; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;

    std::vector<CardParticle> cardParticles;
    float gravity = 0.0f;
    float minStartSpeedX = 0.0f, maxStartSpeedX = 0.0f;
    float minStartSpeedY = 0.0f, maxStartSpeedY = 0.0f;
    float minRotationStrength = 90.0f, maxRotationStrength = 360.0f;

protected:
    void BeginAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;
};

}  // namespace KVT::Common
