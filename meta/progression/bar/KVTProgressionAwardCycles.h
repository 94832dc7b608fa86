#pragma once
// The XP bar's award animation as numbers: an award is split into cycles,
// one per level it touches, each given time in proportion to the XP added
// there, so the whole award takes the spawn duration. Each frame advances
// the fill; a cycle that reaches its level's threshold levels up (the test
// is greater or equal) and shows 0 of the next threshold.
#include <cstdint>
#include <functional>

namespace KVT::Progression {

class KVTProgressionAwardCycles {
public:
    // The threshold of a level (the XP that leaves level - 1).
    using XpForLevel = std::function<std::uint32_t(std::uint32_t)>;

    struct Display {
        std::uint32_t level = 0;
        std::uint32_t value = 0;   // XP shown within the level
        std::uint32_t target = 0;  // the next level's threshold
        bool leveledUp = false;    // this frame crossed a level
        bool done = false;         // the last XP is shown
    };

    void Start(std::uint32_t level, std::uint32_t xpSinceLevel, std::uint32_t xp, float duration,
               XpForLevel xpForLevel);
    // Advances the fill by the game time step.
    Display Advance(float dt);
    bool running() const { return running_; }
    void Stop() { running_ = false; }

    std::uint32_t cycleLevel = 0;
    std::uint32_t cycleXpStart = 0;
    std::uint32_t cycleXpAward = 0;
    float cycleDuration = 0;
    float cycleTime = 0;
    std::uint32_t remainingXpToAward = 0;
    float remainingDuration = 0;

private:
    void ComputeCycle();
    XpForLevel xpForLevel_;
    bool running_ = false;
};

}  // namespace KVT::Progression
