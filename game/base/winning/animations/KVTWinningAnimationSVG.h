#pragma once
// The figure drawn in an SVG document: every card image of the drawing is
// the place of that card. The cards fly there (dealt from where they lie,
// from the four corners by suit, or grown from the centre), the figure
// performs (throbs, waves of scaling, turning or flipping, travels, is
// reassembled, tilts or swings) and breaks up in one of seven ways; the
// styles are drawn at random when the animation is made.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationCascade.h"

namespace KVT::Common {

class KVTWinningAnimationSVG final : public KVTWinningAnimationCascade {
public:
    static constexpr std::int32_t DEFAULT_NUM_WAVES = 3;
    enum class BeginType : std::int32_t { BASIC_DEAL, DEAL_CORNERS, PINPOINT, COUNT };
    enum class PerformanceType : std::int32_t {
        THROB,
        WAVE_SCALE,
        WAVE_ROTATE,
        WAVE_FLIP,
        WAVE_FLIP_3D,
        TRAVEL_SPIRAL,
        TRAVEL_BOUNCE,
        REASSEMBLE,
        TILT,
        SWING,
        COUNT
    };
    enum class EndType : std::int32_t {
        SPLIT_HORIZONTAL,
        SPLIT_VERTICAL,
        SPLIT_FOUR_WAYS,
        EXPLODE_CENTER,
        RAIN,
        VANISHING_POINT,
        MOVE_TO_CORNERS,
        COUNT
    };
    enum class WaveScanType : std::int32_t { SCAN_HORIZONTAL, SCAN_VERTICAL, SCAN_ORDERING, COUNT };

    KVTWinningAnimationSVG(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                           Engine::Rect cardRect, std::string_view svgText, bool usesLegacyParser);

    void StartSequence(std::function<void()> onComplete) override;
    std::string GetAdditionalDescription() const override;
    static std::string Name(BeginType v);
    static std::string Name(PerformanceType v);
    static std::string Name(EndType v);
    static std::string Name(WaveScanType v);

    std::int32_t numWaves = DEFAULT_NUM_WAVES;
    BeginType beginType = BeginType::BASIC_DEAL;
    PerformanceType performanceType = PerformanceType::THROB;
    EndType endType = EndType::SPLIT_HORIZONTAL;
    WaveScanType waveScanType = WaveScanType::SCAN_HORIZONTAL;
    bool reverseWaveScan = false, flipOrientation = false, spiralClockwise = false,
         travelMovingLeft = false, travelMovingUp = false;
    // The destination places as read, which the performance varies.
    const std::vector<KVTWinningAnimationCardDestination>& figure() const { return figure_; }
    // The delay of destination k in a wave, with the wave's reach c.
    float WaveDelay(std::size_t k, float c) const;
    bool limited() const { return HasTimeLimit() && timeLimit < totalDuration(); }
    // Rounded half to even, below 2 counting as 1.
    static std::int32_t Count(float value);

protected:
    void PositionCardsForBeginning() override;
    void DoPerformanceAnimation() override;
    void DoPerformanceUpdate(float deltaTime, float elapsedPerformanceTime) override;
    ExitFlight MoveCardToEndPosition(std::size_t index, Engine::Vector3 from) override;

private:
    void RandomizePresentationTypes();
    Engine::Vector2 SuitCorner(const KVTCard* card) const;
    void ApplyWaves(float t);

    std::vector<KVTWinningAnimationCardDestination> figure_;
    std::vector<Engine::Vector3> scatteredPositions_;
    std::vector<float> scatteredTurns_;
    std::vector<float> waveStarts_;  // performance times of the waves
    std::vector<bool> waveReversed_;
    float availablePerformance_ = 0.0f;
};

}  // namespace KVT::Common
