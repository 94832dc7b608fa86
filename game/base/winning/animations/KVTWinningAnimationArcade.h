#pragma once
// Two small video games played with the cards. PacMan: 25 half-size cards
// are a grid of dots and two cards a chomping mouth that runs along the rows
// from the bottom up, eating every dot it passes. SpaceInvaders: half-size
// invader cards drift sideways and slowly down while a ship of two cards
// moves to and fro and fires tiny bullet cards; a hit removes both.
#include <cstdint>
#include <vector>

#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationPacMan : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t ROW_COUNT = 5;
    static constexpr std::int32_t COL_COUNT = 5;
    static constexpr float DOT_SCALE = 0.5f;
    static constexpr float PACMAN_SCALE = 0.8f;
    static constexpr float MOUTH_SPEED = 7.0f;  // degrees per frame
    static constexpr float MOUTH_OPEN_ANGLE = 30.0f;

    KVTWinningAnimationPacMan(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                              Engine::Rect cardRect);
    bool centerOnRectParameters() const override { return false; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;

    float spaceBetweenColumns = 0.0f, spaceBetweenRows = 0.0f;
    std::vector<std::size_t> dotCards;     // indices into cardDestinations
    std::vector<std::size_t> pacmanCards;  // the jaw, then the face
    float pacmanSpeed = 5.0f;
    float currentMouthAngle = MOUTH_OPEN_ANGLE;
    bool pacmanMovingRight = true, mouthOpening = false;
    Engine::Vector3 pacmanPos;
    float pacmanScaleY = 1.0f;  // turns over at each row; 0 once every dot is eaten
    std::vector<std::size_t> disabledCards;

protected:
    void DoPerformanceAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;
};

class KVTWinningAnimationSpaceInvaders : public KVTWinningAnimationCascade {
public:
    static constexpr float ENEMY_SCALE = 0.5f;
    static constexpr float PLAYER_SCALE = 0.8f;
    static constexpr float PLAYER_SHOOT_TIME_OFFSET = 0.25f;
    static constexpr float BULLET_SCALE = 0.1f;

    KVTWinningAnimationSpaceInvaders(KVTDeck* deck, Engine::Rect playfieldRect,
                                     Engine::Rect screenRect, Engine::Rect cardRect);
    bool centerOnRectParameters() const override { return false; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;

    std::int32_t enemyRowCount = 4, enemyColCount = 0;
    float enemyXSpeed = 2.0f, enemyXSpeedDelta = 1.0f, enemyYSpeed = 0.1f;
    float enemyContainerLeftBorder = 0.0f, enemyContainerRightBorder = 0.0f;
    Engine::Vector3 enemyContainerCenter;
    bool enemyMovingRight = true;
    float spaceBetweenColumns = 0.0f, spaceBetweenRows = 0.0f;
    std::vector<std::size_t> enemyCards, playerCards;  // wings, then body
    float playerSpeed = 5.0f;
    bool playerMovingRight = true;
    float playerCenter = 0.0f, playerDestination = 0.0f;
    float numBullets = 0.0f;
    float timeSinceLastShot = 0.0f;
    float bulletSpeed = 10.0f;
    std::vector<std::size_t> readyBullets, firedBullets, disabledCards;

    void UpdateEnemy();
    void UpdatePlayer();
    void UpdateBullets();

protected:
    void DoPerformanceAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    float NextPlayerDestination() const;
    bool Disabled(std::size_t index) const;
    std::vector<Engine::Vector3> enemyStart_;
    Engine::Vector3 centerStart_;
};

}  // namespace KVT::Common
