#pragma once
// Most cards form a wall of bricks at the top of the playfield, one card is a
// paddle at the bottom and one a ball; the ball bounces between the paddle,
// the walls and the bricks and knocks out every brick it touches while the
// paddle follows it. Ball and paddle move a fixed step per frame.
#include <cstdint>
#include <vector>

#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationBreakout : public KVTWinningAnimationCascade {
public:
    static constexpr float BALL_SCALE = 0.5f;
    static constexpr float ENEMY_SCALE = 0.5f;

    KVTWinningAnimationBreakout(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                                Engine::Rect cardRect);
    bool centerOnRectParameters() const override { return false; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;

    float ballSpeedVertical = 6.0f;
    float ballSpeedHorizontal = 3.0f;
    bool moveUp = true;
    float playerSpeed = 2.6f;
    std::int32_t enemyRowCount = 3;
    std::int32_t enemyColCount = 0;
    float enemyContainerLeftBorder = 0.0f;
    Engine::Vector3 enemyContainerCenter;
    float spaceBetweenColumns = 0.0f, spaceBetweenRows = 0.0f;
    std::vector<std::size_t> enemyCards;     // indices into cardDestinations
    std::vector<std::size_t> disabledCards;  // bricks knocked out
    float playerBallWidthOffset = 0.0f;
    // Sign changes of the horizontal speed at the first hits, from the back.
    std::vector<std::int32_t> ballDirections{1, -1, 1, 1, -1, 1, -1, 1};

    // The ball's and the paddle's places (their nodes), none without cards.
    bool hasBallAndPaddle() const { return ball_ != kNone; }
    Engine::Vector3 ballPosition() const { return ballPos_; }
    Engine::Vector3 playerPosition() const { return playerPos_; }
    void SetBallForTest(Engine::Vector3 at, float horizontal, bool up) {
        ballPos_ = at, ballSpeedHorizontal = horizontal, moveUp = up;
    }
    void UpdateBall();
    void UpdatePlayer();
    void ResetBall();

protected:
    void DoPerformanceAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    void SetUpEnemies();
    std::size_t SetUpGameCard(std::size_t cardNumber, Engine::Vector3 position, float scale);

    std::size_t ball_ = kNone, player_ = kNone;
    Engine::Vector3 ballPos_, playerPos_;
};

}  // namespace KVT::Common
