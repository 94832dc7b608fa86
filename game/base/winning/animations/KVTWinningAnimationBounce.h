#pragma once
// The cards are thrown one by one from four suit piles (kings on top), fall
// under gravity and bounce between the screen's side edges and along its
// bottom for 10 s; then the whole figure drops below the screen.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"
#include "game/base/winning/animations/KVTWinningAnimationSuitPiles.h"

namespace KVT::Common {

class KVTCardStack;

class KVTWinningAnimationBounce : public KVTWinningAnimationCascade {
public:
    static constexpr float TIME_BETWEEN_PROJECTILES = 0.08f;
    static constexpr float MIN_VELOCITY_HEIGHT_MODIFIER = 0.25f;
    static constexpr float MAX_VELOCITY_HEIGHT_MODIFIER = 0.8333333f;
    static constexpr float GRAVITY_HEIGHT_MODIFIER = 1.5f;
    static constexpr float TOTAL_BOUNCE_ANIM_DURATION = 10.0f;
    static constexpr float END_MOVE_Y_MULTIPLIER = 4.0f;
    static constexpr float CARD_Z_OFFSET = 0.01f;
    static constexpr float MIN_VELOCITY_X_MODIFIER = 0.8333333f;
    static constexpr float MAX_VELOCITY_X_MODIFIER = 0.8333333f;
    static constexpr float BOUNCE_DECAY_Y_VELOCITY = 0.8f;
    static constexpr float BOUNCE_DECAY_X_VELOCITY = 0.8f;

    struct Projectile {
        std::size_t target = 0;  // index into cardDestinations
        Engine::Vector2 velocity;
        float popDelay = 0.0f;
    };

    // `foundationStacks` (may be none) are kept as the given piles; the
    // throw always builds its own four suit piles in their place.
    KVTWinningAnimationBounce(const std::vector<KVTCardStack*>* foundationStacks, KVTDeck* deck,
                              Engine::Rect playfieldRect, Engine::Rect screenRect,
                              Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void StartSequence(std::function<void()> onComplete) override;
    void Cleanup(bool performCallback) override;

    float gravity = 0.0f;
    float bounceBottomY = 0.0f, bounceLeftX = 0.0f, bounceRightX = 0.0f;
    // The temporary piles exist.
    bool createdStacks = false;
    // The foundation stacks given at construction (none in this game).
    std::vector<KVTCardStack*> originalStacks;
    std::vector<Projectile> activeProjectiles;

protected:
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    KVTWinningAnimationSuitPiles piles_;
};

}  // namespace KVT::Common
