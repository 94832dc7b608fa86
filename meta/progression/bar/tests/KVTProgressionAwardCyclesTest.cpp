// The XP bar's award split into cycles per level, in proportion to the XP.
#include <gtest/gtest.h>

#include "meta/progression/bar/KVTProgressionAwardCycles.h"

namespace {

using KVT::Progression::KVTProgressionAwardCycles;

// Every level needs 100 XP.
std::uint32_t Hundred(std::uint32_t) {
    return 100;
}

// Runs the award to its end; the levels crossed and the frames it took.
struct AwardRun {
    int levelUps = 0, frames = 0;
    KVTProgressionAwardCycles::Display last;
};
AwardRun Play(KVTProgressionAwardCycles& c) {
    AwardRun r;
    while (c.running() && r.frames < 10000) {
        r.last = c.Advance(0.01f);
        r.levelUps += r.last.leveledUp;
        ++r.frames;
    }
    return r;
}

TEST(AwardCycles, TimeIsSharedOutByTheXpAddedOnEachLevel) {
    KVTProgressionAwardCycles c;
    c.Start(3, 80, 220, 2.0f, Hundred);  // 20 on level 3, 100 on 4, 100 on 5
    EXPECT_EQ(c.cycleXpAward, 20u);
    EXPECT_NEAR(c.cycleDuration, 20.0f / 220.0f * 2.0f, 1e-5);
    const AwardRun r = Play(c);
    EXPECT_EQ(r.levelUps, 3);
    EXPECT_EQ(r.last.level, 6u);
    EXPECT_EQ(r.last.value, 0u);
    EXPECT_TRUE(r.last.done);
    EXPECT_NEAR(r.frames * 0.01f, 2.0f, 0.05f);
}

TEST(AwardCycles, ExactlyFillingALevelLevelsUpAndZeroXpOnlyWaits) {
    struct Case {
        std::uint32_t since, xp;
        int levelUps;
        std::uint32_t endLevel, endValue;
    };
    for (const Case& c : {Case{60, 40, 1, 2, 0}, Case{60, 39, 0, 1, 99}, Case{60, 0, 0, 1, 60}}) {
        KVTProgressionAwardCycles cycles;
        cycles.Start(1, c.since, c.xp, 1.0f, Hundred);
        const AwardRun r = Play(cycles);
        EXPECT_EQ(r.levelUps, c.levelUps) << c.xp;
        EXPECT_EQ(r.last.level, c.endLevel) << c.xp;
        EXPECT_EQ(r.last.value, c.endValue) << c.xp;
        EXPECT_NEAR(r.frames * 0.01f, 1.0f, 0.05f) << c.xp;
    }
}

}  // namespace
