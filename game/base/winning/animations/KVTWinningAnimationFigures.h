#pragma once
// Figure animations: the cards fly into a figure that moves while it shows.
// Fans: four half-open fans in the playfield's corners that open wider.
// Flag: four rows of 13 cards that wave from left to right.
// Gears: rings of 13 cards that turn like meshing gears.
// NestedCircles: two concentric rings of 26 cards turning opposite ways.
// Each takes its cards from the start of the card list.
#include <cstdint>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationFans : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t FAN_COUNT = 4;
    static constexpr std::int32_t FAN_CARD_COUNT = 13;
    KVTWinningAnimationFans(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                            Engine::Rect cardRect);
    bool centerOnRectParameters() const override { return false; }
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    // The centre of fan g: lower right, lower left, upper right, upper left.
    Engine::Vector3 FanCenter(std::int32_t fan) const;

protected:
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
};

class KVTWinningAnimationFlag : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t FLAG_ROW_COUNT = 4;
    static constexpr std::int32_t FLAG_COL_COUNT = 13;
    KVTWinningAnimationFlag(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                            Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    float spaceBetweenColumns = 0.0f;

protected:
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    std::vector<Engine::Vector3> stored_;
};

class KVTWinningAnimationGears : public KVTWinningAnimationCascade {
public:
    static constexpr float GEAR_ROTATION_SPEED = 143.2394f;  // degrees per second
    static constexpr float GEAR_LEAVE_TIME = 0.91f;
    struct Gear {
        Engine::Vector2 position;
        bool reverseDirection = false;
        float angle = 0.0f;  // degrees turned so far
        std::vector<std::size_t> childDestinations;
    };
    KVTWinningAnimationGears(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                             Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    // 4 gears up to 52 cards, else 8; never more than the cards can fill.
    std::int32_t gearCount = 0;
    std::vector<Gear> gears;

protected:
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    std::vector<KVTWinningAnimationCardDestination> stored_;
    std::vector<std::int32_t> gearOf_;
};

class KVTWinningAnimationNestedCircles : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t CIRCLE_COUNT = 2;
    static constexpr float CIRCLE_ROTATION_SPEED = 57.29578f;  // degrees per second
    KVTWinningAnimationNestedCircles(KVTDeck* deck, Engine::Rect playfieldRect,
                                     Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    float outerRadius() const { return outerRadius_; }
    float innerRadius() const { return innerRadius_; }

protected:
    void PositionCardsForBeginning() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    std::vector<KVTWinningAnimationCardDestination> stored_;
    float outerRadius_ = 0.0f, innerRadius_ = 0.0f;
};

}  // namespace KVT::Common
