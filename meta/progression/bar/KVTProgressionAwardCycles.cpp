/*
 * Splits an award over the levels it fills and plays it back frame by frame. Start stores the
 * award and sets up the first cycle; Advance then moves time on and, when a cycle ends, levels up
 * or has ComputeCycle work out the next share. The remaining XP and duration hold what later
 * cycles still have to show.
 */
#include "meta/progression/bar/KVTProgressionAwardCycles.h"

#include <cmath>

namespace KVT::Progression {

void KVTProgressionAwardCycles::Start(std::uint32_t level, std::uint32_t xpSinceLevel,
                                      std::uint32_t xp, float duration, XpForLevel xpForLevel) {
    xpForLevel_ = std::move(xpForLevel);
    cycleLevel = level;
    cycleXpStart = xpSinceLevel;
    remainingXpToAward = xp;
    remainingDuration = duration;
    running_ = true;
    ComputeCycle();
}

void KVTProgressionAwardCycles::ComputeCycle() {
    cycleTime = 0;
    const std::uint32_t need = xpForLevel_ ? xpForLevel_(cycleLevel + 1) : 0;
    const std::uint32_t room = need > cycleXpStart ? need - cycleXpStart : 0;
    // With 80 of 100 XP, an award of 50 and 2 s, this cycle takes 20 XP in 0.8 s and leaves 30 XP
    // for 1.2 s.
    if (room < remainingXpToAward) {
        cycleXpAward = room;
        cycleDuration = remainingXpToAward > 0
                            ? static_cast<float>(room) / static_cast<float>(remainingXpToAward) *
                                  remainingDuration
                            : 0.0f;
        remainingXpToAward -= room;
        remainingDuration -= cycleDuration;
    } else {
        cycleXpAward = remainingXpToAward;
        cycleDuration = remainingDuration;
        remainingXpToAward = 0;
        remainingDuration = 0;
    }
}

KVTProgressionAwardCycles::Display KVTProgressionAwardCycles::Advance(float dt) {
    Display d;
    if (!running_) return d;
    cycleTime += dt;
    float t = 1.0f;
    if (cycleTime <= cycleDuration && cycleDuration > 0) {
        t = cycleTime / cycleDuration;
    } else {
        const std::uint32_t need = xpForLevel_ ? xpForLevel_(cycleLevel + 1) : 0;
        // The sum is 64-bit so that two large XP values cannot wrap below the threshold.
        if (std::uint64_t{cycleXpStart} + cycleXpAward >= need && need > 0) {
            ++cycleLevel;
            d.leveledUp = true;
            cycleXpStart = cycleXpAward = 0;
            t = 0;
        }
        if (remainingXpToAward > 0) {
            ComputeCycle();
        } else if (!d.leveledUp) {
            // Not reached on a level-up frame: an award ending exactly on a threshold reports the
            // level-up now and done on the next call.
            running_ = false;
            d.done = true;
        }
    }
    d.level = cycleLevel;
    d.value = cycleXpStart + static_cast<std::uint32_t>(std::floor(t * cycleXpAward));
    d.target = xpForLevel_ ? xpForLevel_(cycleLevel + 1) : 0;
    return d;
}

}  // namespace KVT::Progression
