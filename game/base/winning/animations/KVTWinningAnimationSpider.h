#pragma once
// The cards of eight suit lists form a spider: its body slides out of the
// table, its eight legs grow along curves, and then it walks down off the
// screen, its legs flexing in a staggered rhythm. Every card's world place is
// set on every frame; there are no tweens.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "foundations/engine_bound/KVTBezierCurve.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace KVT::Common {

class KVTCardStack;

class KVTWinningAnimationSpider : public KVTWinningAnimationBase {
public:
    static constexpr float SPIDER_BODY_FORM_TIME = 0.75f;
    static constexpr float SPIDER_LEG_GROWTH_TIME = 1.1f;
    static constexpr float SPIDER_LEG_WALKING_TIME = 5.0f;
    static constexpr float SPIDER_LEG_RETRACT_SPEED = 0.05f;
    static constexpr float SPIDER_LEG_RETRACT_STAGGER = 0.01f;
    static constexpr std::int32_t SPIDER_SUPPORTED_FOUNDATIONS = 8;
    static constexpr std::int32_t NUM_CARDS_IN_SUIT = 13;
    static constexpr float SPIDER_LEG_RETRACT_MIN_PATH_LENGTH = 0.65f;
    static constexpr float SPIDER_LEG_RETRACT_MAX_PATH_LENGTH = 1.0f;
    static constexpr float SPIDER_LEG_RETRACT_DIFF_PATH_LENGTH = 0.35f;
    // Per leg: even legs on the right, odd on the left; card widths in x and
    // card heights in y.
    static constexpr std::array<float, 8> SPIDER_LEGS_ACE_X_OFFSETS{2, -2, 1.5f, -1.5f,
                                                                    1, -1, 0.5f, -0.5f};
    static constexpr std::array<float, 8> SPIDER_LEGS_ACE_Y_OFFSETS{0, 0, -1, -1, -2, -2, -3, -3};
    static constexpr std::array<float, 8> SPIDER_LEGS_PEAK_X_OFFSET{-1, 1, -1,    1,
                                                                    -1, 1, -0.5f, 0.5f};
    static constexpr std::array<float, 8> SPIDER_LEGS_PEAK_Y_OFFSET{-1.5f, -1.5f, -1.5f, -1.5f,
                                                                    -1.5f, -1.5f, -1.5f, -1.5f};
    static constexpr std::array<float, 8> SPIDER_LEGS_CURVE_WIDTH{3.5f, 3.5f, 2.75f, 2.75f,
                                                                  2,    2,    1.5f,  1.5f};
    static constexpr std::array<float, 8> SPIDER_LEGS_CURVE_HEIGHT{2.25f, 2.25f, 2,     2,
                                                                   1.75f, 1.75f, 1.25f, 1.25f};
    static constexpr std::array<Engine::Vector2, 8> SPIDER_BODY_OFFSET{
        Engine::Vector2{0, -2},    Engine::Vector2{0, -2}, Engine::Vector2{-0.5f, -1},
        Engine::Vector2{0.5f, -1}, Engine::Vector2{-1, 0}, Engine::Vector2{0, 0},
        Engine::Vector2{1, 0},     Engine::Vector2{1, 0}};
    static constexpr std::array<std::int32_t, 8> SPIDER_LEG_RETRACT_STAGGER_ORDER{6, 7, 4, 5,
                                                                                  2, 3, 0, 1};

    struct SpiderLeg {
        float xOffset = 0.0f, yOffset = 0.0f;
        std::optional<KVTBezierCurve> legCurve;
    };

    KVTWinningAnimationSpider(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                              Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    // With foundation stacks: a stack of exactly 13 cards is a leg's list.
    void Initialize(const std::vector<KVTCardStack*>* foundations, KVTDeck* deck,
                    Engine::Rect playfieldRect, Engine::Rect screenRect, Engine::Rect cardRect);
    void CancelSequence(bool performCallback, bool immediate) override;
    float GetDuration() const override {
        return SPIDER_BODY_FORM_TIME + SPIDER_LEG_GROWTH_TIME + SPIDER_LEG_WALKING_TIME;
    }
    void DoUpdate(KVTTimeVals timeVals) override;

    // How far leg i reaches (0.65 to 1) at walking time t (elapsed / 5).
    static float GetLegPercentages(float t, std::size_t i);

    std::array<SpiderLeg, 8> spiderLegs;
    float elapsedTime = 0.0f;
    float cardWidth = 0.0f, cardHeight = 0.0f;
    float screenOffset = 0.0f, offsetFromTopMultiplier = 0.4f;
    float screenHeight = 0.0f, screenWidth = 0.0f;
    float distanceFromStartingYPosition = 0.0f;
    std::vector<std::vector<KVTCard*>> fullSuitCardLists;

private:
    void BuildCardList(const std::vector<KVTCardStack*>* foundations);
    void GenerateLegCurves();
    void FormSpider(float t, std::size_t i);
    void UpdateLegs(float growth, float retract, std::size_t i);
};

}  // namespace KVT::Common
