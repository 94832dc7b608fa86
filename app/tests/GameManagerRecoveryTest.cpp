// The game manager's own recoveries: a first update that throws is retried
// on the next frames and reported twice only (its first failure, and the
// recovery with the number of failed attempts); a second game manager is
// refused with its critical error and the first stays the one the app runs
// on; a scheduled clean-up replaced by a nearer one runs once, on the next
// frame.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/tests/GameManagerFixture.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/services/KVTGameManagerBase.h"

namespace {

class GameManagerRecovery : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-recovery-test-"); }
    static int Holding(const std::vector<std::string>& lines, const std::string& text) {
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const auto& l) {
            return l.find(text) != std::string::npos;
        }));
    }
};

TEST_F(GameManagerRecovery, AFailingFirstUpdateIsRetriedAndReportsItsFailureAndRecoveryOnce) {
    KVT::Testing::LogCapture log;
    int failuresLeft = 2;
    manager->SetAction("KVTServerTimeManager.RequestLatestTime", [&] {
        if (failuresLeft-- > 0) throw std::runtime_error("the clock server is away");
    });
    manager->Frame(0.016f);
    EXPECT_FALSE(manager->initialized());
    manager->Frame(0.016f);
    EXPECT_FALSE(manager->initialized());
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    EXPECT_EQ(manager->numFailedInitializations, 2u);
    EXPECT_EQ(Holding(log.exceptions, "There was an exception in DoFirstUpdate"), 1) << log.All();
    EXPECT_EQ(Holding(log.exceptions,
                      "Do first update failed initially, but was able to recover after 2 attempts"),
              1)
        << log.All();
    const auto reported = log.exceptions.size();
    manager->Frame(0.016f);  // nothing more is reported once running
    EXPECT_EQ(log.exceptions.size(), reported) << log.All();
}

TEST_F(GameManagerRecovery, ASecondGameManagerIsRefusedAndTheFirstStays) {
    KVT::Testing::LogCapture log;
    const auto second = AppTest::MakeGameManagerTestFolder("rummy-recovery-second-");
    {
        Rummy::App::RummyGameManager other(second.string());
        EXPECT_EQ(KVT::Common::KVTGameManagerBase::instance(), manager.get());
    }
    EXPECT_EQ(KVT::Common::KVTGameManagerBase::instance(), manager.get());
    EXPECT_EQ(Holding(log.errors, "CRITICAL ERROR - Loading GameManager["), 1) << log.All();
    EXPECT_EQ(Holding(log.errors, "], instance already exists["), 1) << log.All();
    std::filesystem::remove_all(second);
}

TEST_F(GameManagerRecovery, ANearerCleanUpReplacesTheScheduledOneAndRunsOnceOnTheNextFrame) {
    int cleanups = 0;
    manager->SetAction("KVTGameManagerBase.PerformResourcesCleanup", [&] { ++cleanups; });
    manager->Frame(0.016f);
    ASSERT_TRUE(manager->initialized());
    cleanups = 0;
    manager->ScheduleMemoryCleanup(3);
    manager->Frame(0.016f);
    manager->ScheduleMemoryCleanup(1);
    manager->Frame(0.016f);
    EXPECT_EQ(cleanups, 1);
    for (int i = 0; i < 5; ++i) manager->Frame(0.016f);
    EXPECT_EQ(cleanups, 1);
}

}  // namespace
