#pragma once
// Rings of 13 cards, the balls, open like fans one after the other and then
// bounce on the playfield's floor and walls under gravity, rolling as they go;
// at the end the rings fold to their bottom and drop below the playfield.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationBouncingBall : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t CARDS_PER_BALL = 13;
    static constexpr float BALL_CARD_RADIUS_RATIO = 1.4f;
    static constexpr float MIN_Y_VEL_FACTOR_PORTRAIT = 1.6f;
    static constexpr float MIN_Y_VEL_FACTOR_LANDSCAPE = 2.0f;
    static constexpr float MAX_Y_VEL_FACTOR = 1.5f;
    static constexpr float DELAY_BETWEEN_BALL_INTROS = 2.0f;
    static constexpr float GRAVITY_FACTOR = 5.0f;
    static constexpr float ROTATION_FROM_VEL_FACTOR = 0.5729578f;
    static constexpr float BOUNCE_Y_DECAY = 0.95f;
    static constexpr float BOUNCE_X_DECAY = 0.92f;
    static constexpr float END_TWEEN_DURATION = 0.5f;

    struct Ball {
        Engine::Vector3 position;  // the ball's centre
        float rotation = 0.0f;     // degrees about z
        Engine::Vector2 velocity;
        float fanAmount = 0.0f, prevFanAmount = 0.0f;
        std::vector<std::size_t> childDestinations;
    };

    KVTWinningAnimationBouncingBall(KVTDeck* deck, Engine::Rect playfieldRect,
                                    Engine::Rect screenRect, Engine::Rect cardRect);
    bool centerOnRectParameters() const override { return false; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    void Cleanup(bool performCallback) override;

    // 4 balls up to 52 cards, else 8; never more than the cards can fill.
    std::int32_t ballCount = 0;
    float ballRadius = 0.0f;
    std::vector<Ball> balls;
    std::int32_t launchedBalls() const { return launched_; }

protected:
    bool CardFollowsDestination(std::size_t index) const override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    void MakeBalls();
    void LayOutRing(Ball& ball);
    void PlaceOnBall(const Ball& ball, std::size_t destination);

    // Each destination's place on its ball's ring, relative to the ball.
    std::vector<KVTWinningAnimationCardDestination> onRing_;
    std::vector<std::int32_t> ballOf_;
    std::int32_t launched_ = 0;
};

}  // namespace KVT::Common
