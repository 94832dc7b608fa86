#pragma once
// Card winning animations in which every card runs around a closed path of a
// few corner points, jumping from corner to corner by a fixed rule, until 8
// seconds have passed; then every card flies off the playfield. Each card
// makes one linear flight at a time on the game time step, and the end of a
// flight starts its next.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/Vector2.h"
#include "game/base/winning/KVTWinningAnimationBase.h"

namespace KVT::Common {

class KVTWinningAnimationPath : public KVTWinningAnimationBase {
public:
    static constexpr float ANIMPATH_TOTAL_DURATION = 8.0f;
    static constexpr float ANIMPATH_CANCEL_DURATION = 0.3f;
    static constexpr float ANIMPATH_DEFAULT_CARD_ANIMATION_DURATION = 0.3f;
    static constexpr float ANIM_PATH_CARD_SPEED_FACTOR = 0.65f;
    static constexpr std::int32_t ANIMPATH_MAX_ANIMATIONS = 1000;
    static constexpr float ANIMPATH_MIN_DURATION = 0.01f;

    using KVTWinningAnimationBase::KVTWinningAnimationBase;

    void StartSequence(std::function<void()> onComplete) override;
    void CancelSequence(bool performCallback, bool immediate) override;
    void Cleanup(bool performCallback) override;
    void DoUpdate(KVTTimeVals timeVals) override;
    float GetDuration() const override { return ANIMPATH_TOTAL_DURATION; }
    float GetCancelDuration() const override { return ANIMPATH_CANCEL_DURATION; }

    const std::vector<Engine::Vector2>& path() const { return path_; }
    const std::vector<std::int32_t>& destination() const { return destination_; }
    std::int32_t animCount() const { return animCount_; }
    // The corner a card at `corner` advances to by the path's rule.
    std::int32_t NextCorner(std::int32_t corner) const;

protected:
    // Corners of a regular polygon around the playfield's center; angles in
    // radians. Empty for a side count below 1.
    std::vector<Engine::Vector2> GenerateCirclePath(std::int32_t sideCount, float startingAngle,
                                                    float angleOffset, bool flipY) const;

    std::int32_t skipCount_ = 1;
    std::vector<std::int32_t> customPathSkip_;
    std::vector<Engine::Vector2> path_;

private:
    struct Flight {
        bool active = false;
        bool begun = false;
        bool exit = false;
        Engine::Vector3 from, to;
        float delay = 0.0f, duration = 0.0f, elapsed = 0.0f;
    };
    void AnimateCard(std::size_t cardNum, std::int32_t destIndex, bool useDistanceBasedDuration,
                     float delay);
    void OnAnimationFinished(std::size_t cardNum);
    void StartFlight(std::size_t cardNum, Engine::Vector3 to, float duration, float delay,
                     bool exit);
    // Puts every flight at its end (or leaves it where it is) and drops it.
    void CancelAllTweeners(bool tweenValueToEnd);
    void EndAfterExit(bool performCallback);

    float clock_ = 0.0f;  // game seconds since the start
    std::int32_t animCount_ = 0;
    std::vector<std::int32_t> destination_;
    std::vector<Flight> flights_;
    KVTWinningAnimationCountdown exitTimer_;
};

// A regular polygon (or star, with a skip count above 1) from the top corner
// counter-clockwise. A side count below 1 falls back to the triangle.
class KVTWinningAnimationPathShape : public KVTWinningAnimationPath {
public:
    KVTWinningAnimationPathShape(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                                 Engine::Rect cardRect, std::int32_t sideCount,
                                 std::int32_t skipCount);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
    std::int32_t sideCount() const { return sideCount_; }

private:
    std::int32_t sideCount_;
};

// A figure eight over the eight corners of an octagon.
class KVTWinningAnimationPathEight : public KVTWinningAnimationPath {
public:
    KVTWinningAnimationPathEight(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                                 Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
};

// A zig-zag between the four corners of a square.
class KVTWinningAnimationPathZ : public KVTWinningAnimationPath {
public:
    KVTWinningAnimationPathZ(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                             Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
};

// Clockwise around the playfield's corners, half a card inside each.
class KVTWinningAnimationPathSquare : public KVTWinningAnimationPath {
public:
    KVTWinningAnimationPathSquare(KVTDeck* deck, Engine::Rect playfieldRect,
                                  Engine::Rect screenRect, Engine::Rect cardRect);
    void Initialize(KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect,
                    Engine::Rect cardRect) override;
};

}  // namespace KVT::Common
