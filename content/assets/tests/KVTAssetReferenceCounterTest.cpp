/*
 * Checks the delayed destruction of counted records, and at the end the clock that times it.
 * Adding a record counts as the first handle. When the count falls to zero the record is queued,
 * and a later timer check destroys it if it is still unused and its time has come. The destroy
 * callback notes record ids, so a test sees which record went and how often.
 */
#include "content/assets/KVTAssetReferenceCounter.h"

#include <gtest/gtest.h>

#include <vector>

namespace KVT::Assets {
namespace {

// The id tells two records under the same key apart.
struct Record : KVTAssetReferenceBase {
    int id = 0;
};

// Drives the counter through a real timer manager on unscaled time.
class ReferenceCounterTest : public ::testing::Test {
protected:
    void SetUp() override { KVTUnscaledTime::ResetForTests(); }

    void Run(float seconds, float step = 0.01f) {
        // The small margin stops accumulated float error from adding one step too many.
        for (float t = 0; t < seconds - 1e-6f; t += step) {
            KVTUnscaledTime::Advance(step);
            timers.DoUpdate({step, step});
        }
    }
    void Add(const std::string& key, int id) {
        auto r = std::make_unique<Record>();
        r->id = id;
        counter.AddReferenceForKey(key, std::move(r));
    }

    Timer::KVTTimerManager timers;
    // Declared before the counter, so it still exists while the counter is being destroyed.
    std::vector<int> destroyed;
    KVTAssetReferenceCounter<Record> counter{[this](Record& r) { destroyed.push_back(r.id); }};
};

TEST_F(ReferenceCounterTest, ReleasedRecordIsDestroyedBetweenOneAndTwoDelays) {
    Add("a", 1);
    EXPECT_NE(counter.GetReferenceAndIncrementForKey("a"), nullptr);
    counter.DecrementReferenceForKey("a");
    Run(0.3f);
    EXPECT_TRUE(destroyed.empty()) << "one handle is still out";
    // The second release matches the count that Add itself took, so only now does the wait begin.
    counter.DecrementReferenceForKey("a");
    Run(0.09f);
    EXPECT_TRUE(destroyed.empty());
    // Brings the time since release to 21 steps, past the second check.
    Run(0.12f);
    EXPECT_EQ(destroyed, std::vector<int>{1});
    EXPECT_EQ(counter.Count(), 0u);
    EXPECT_EQ(counter.GetReferenceAndIncrementForKey("a"), nullptr);
}

TEST_F(ReferenceCounterTest, TakenAgainWithinTheDelayStaysAlive) {
    Add("a", 1);
    counter.DecrementReferenceForKey("a");
    Run(0.05f);
    Record* again = counter.GetReferenceAndIncrementForKey("a");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->id, 1);
    Run(0.5f);
    EXPECT_TRUE(destroyed.empty());
    EXPECT_EQ(counter.PendingCount(), 0u);
}

TEST_F(ReferenceCounterTest, RevivedAndReleasedAgainIsDestroyedOnceAtItsLaterTime) {
    Add("a", 1);
    counter.DecrementReferenceForKey("a");
    Run(0.05f);
    counter.GetReferenceAndIncrementForKey("a");
    counter.DecrementReferenceForKey("a");  // queued a second time
    // Fourteen steps after the first release but only nine after the second, so a check that went
    // by the first would destroy the record here.
    Run(0.09f);
    EXPECT_TRUE(destroyed.empty()) << "the second release restarts the wait";
    Run(0.15f);
    EXPECT_EQ(destroyed, std::vector<int>{1});
    // A new record under the same key is not hit by the stale queue entry.
    Add("a", 2);
    Run(0.5f);
    EXPECT_EQ(destroyed, std::vector<int>{1});
    EXPECT_EQ(counter.Count(), 1u);
}

TEST_F(ReferenceCounterTest, AddingALiveKeyKeepsTheStoredRecordAndUnknownKeysAreIgnored) {
    Add("a", 1);
    Add("a", 2);
    // The second Add did not replace the record, so the stored id is still 1.
    EXPECT_EQ(counter.GetReferenceAndIncrementForKey("a")->id, 1);
    counter.DecrementReferenceForKey("missing");
    EXPECT_EQ(counter.Count(), 1u);
}

TEST(ReferenceCounterWithoutTimers, ChecksAtOnceOnRelease) {
    KVTUnscaledTime::ResetForTests();
    int destroyed = 0;
    KVTAssetReferenceCounter<Record> counter{[&](Record&) { ++destroyed; }};
    counter.AddReferenceForKey("a", std::make_unique<Record>());
    // With no timer manager there is nothing to call back later, so the check runs inside the
    // release and leaves the record queued.
    counter.DecrementReferenceForKey("a");
    EXPECT_EQ(destroyed, 0) << "its time has not come at the one check";
    EXPECT_EQ(counter.PendingCount(), 1u);
}

}  // namespace
}  // namespace KVT::Assets

#include "engine/core/World.h"
#include "foundations/engine_bound/KVTEngineContext.h"

namespace KVT::Assets {
namespace {

TEST(UnscaledTime, FollowsTheRunningWorldsClock) {
    KVTUnscaledTime::ResetForTests();
    Engine::WorldSettings settings;
    settings.filesFolder = ::testing::TempDir() + "unscaled_time_files";
    Engine::World world{settings};
    Common::KVTEngineContext::SetWorld(&world);
    world.RunFrame(0.25);
    world.RunFrame(0.25);
    // Two frames of 0.25 s add up to 0.5 s on the world's clock.
    EXPECT_DOUBLE_EQ(KVTUnscaledTime::Now(), 0.5);
    // The context holds a plain pointer to the local world, so it must be cleared before the world
    // goes out of scope. Now() then falls back to its own clock, still at zero.
    Common::KVTEngineContext::SetWorld(nullptr);
    EXPECT_DOUBLE_EQ(KVTUnscaledTime::Now(), 0.0);
}

}  // namespace
}  // namespace KVT::Assets
