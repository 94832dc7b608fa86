#pragma once
// A castle of 46 cards in the middle of the playfield. SimpleCastle: a hop
// runs once through it from left to right, then it is taken down from the
// top row to the bottom, the cards flying off sideways. CastleCollapse: a
// cannonball of six cards flies in from the lower right and, at the middle,
// the castle explodes, the cards bouncing off the screen's sides and bottom.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationSimpleCastle : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t CASTLE_ROW_COUNT = 7;
    static constexpr std::int32_t CASTLE_COL_COUNT = 7;
    KVTWinningAnimationSimpleCastle(KVTDeck* deck, Engine::Rect playfieldRect,
                                    Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;

    float spaceBetweenColumns = 0.0f, spaceBetweenRows = 0.0f;
    std::int32_t endRowIndex = 0, endColIndex = 0;
    std::vector<bool> hasCardAnimated;
    std::size_t castleCardCount() const { return castleCount_; }

protected:
    void MakeCastle();
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

    std::vector<Engine::Vector3> stored_;
    std::size_t castleCount_ = 0;
};

class KVTWinningAnimationCastleCollapse : public KVTWinningAnimationSimpleCastle {
public:
    static constexpr float BOUNCE_DECAY_Y_VELOCITY = 0.8f;
    static constexpr float BOUNCE_DECAY_X_VELOCITY = 0.8f;
    struct Projectile {
        std::size_t target = 0;
        Engine::Vector2 velocity;
        float popDelay = 0.0f;
    };
    KVTWinningAnimationCastleCollapse(KVTDeck* deck, Engine::Rect playfieldRect,
                                      Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void Cleanup(bool performCallback) override;

    std::vector<std::size_t> cannonballCards;
    bool hasCollided = false;
    Engine::Vector3 cannonballVelocity;  // units per frame
    float cannonballGravity = 0.0f, cannonballDrag = 0.0f;
    Engine::Vector3 cannonballPosition;
    float gravity = 0.0f;
    float bounceBottomY = 0.0f, bounceLeftX = 0.0f, bounceRightX = 0.0f;
    std::vector<Projectile> activeProjectiles;

protected:
    void DoPerformanceAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    void MakeCannonball();
    std::vector<Engine::Vector3> ballOffsets_;
};

}  // namespace KVT::Common
