// The events map blocker's countdown: its text, the zero event once per
// unblock time (also for a time already past), a zero handler that throws,
// and the countdown that runs only while the blocker stands on a live node.
#include <gtest/gtest.h>

#include <stdexcept>

#include "events/map/KVTEventsHubSagaMapBlocker.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace KVT::Events {
namespace {

using System::DateTime;

struct Countdown {
    DateTime now{2026, 3, 1, 12, 0, 0};
    int zeros = 0;
    KVTEventsHubSagaMapBlocker blocker;
    KVTEventsHubSagaMapLevelNode node;

    explicit Countdown(std::function<void()> onZero = nullptr) {
        if (!onZero) onZero = [this] { ++zeros; };
        blocker.ConfigureBlocker(std::move(onZero), [this] { return now; });
        node.SetLevelData(5);
        blocker.SetBlockedNode(&node);
    }
};

TEST(MapBlockerCountdownTest, TheTextShowsWholeHoursMinutesAndSeconds) {
    const struct {
        std::int64_t ticks;
        const char* text;
    } cases[] = {
        {37259 * System::TimeSpan::TicksPerSecond / 10, "01:02:05"},  // 3,725.9 s
        {90061 * System::TimeSpan::TicksPerSecond, "25:01:01"},
        {System::TimeSpan::TicksPerSecond / 2, "00:00:00"},
        {-5 * System::TimeSpan::TicksPerSecond, "00:00:00"},
    };
    for (const auto& c : cases) {
        Countdown t;
        t.blocker.SetUnblockTime(DateTime(t.now.Ticks() + c.ticks));
        t.blocker.UpdateTimer();
        EXPECT_EQ(t.blocker.timerText(), c.text) << c.ticks;
    }
}

TEST(MapBlockerCountdownTest, ZeroFiresOncePerUnblockTimeAndOnlyWhileTheCountdownShows) {
    Countdown t;
    // A time already past fires on the first frame, once.
    t.blocker.SetUnblockTime(t.now.AddSeconds(-30));
    for (int frame = 0; frame < 5; ++frame) t.blocker.UpdateTimer();
    EXPECT_EQ(t.zeros, 1);
    // A new time fires again when it comes, not before.
    t.blocker.SetUnblockTime(t.now.AddSeconds(10));
    t.blocker.UpdateTimer();
    EXPECT_EQ(t.zeros, 1);
    t.now = t.now.AddSeconds(10);
    t.blocker.UpdateTimer();
    t.blocker.UpdateTimer();
    EXPECT_EQ(t.zeros, 2);
    // Off its node, or with the countdown hidden, nothing runs.
    t.blocker.SetUnblockTime(t.now.AddSeconds(-1));
    t.blocker.SetBlockedNode(nullptr);
    t.blocker.UpdateTimer();
    t.blocker.SetBlockedNode(&t.node);
    t.blocker.CancelUnblockTimer();
    t.blocker.UpdateTimer();
    EXPECT_EQ(t.zeros, 2);
    t.blocker.SetUnblockTime(t.now.AddSeconds(-1));
    t.blocker.UpdateTimer();
    EXPECT_EQ(t.zeros, 3);
}

TEST(MapBlockerCountdownTest, AZeroHandlerThatThrowsIsLoggedAndTheFrameGoesOn) {
    KVT::Testing::LogCapture log;
    Countdown t([] { throw std::runtime_error("unblock failed"); });
    t.blocker.SetUnblockTime(t.now.AddSeconds(-1));
    EXPECT_NO_THROW(t.blocker.UpdateTimer());
    EXPECT_EQ(t.blocker.timerText(), "00:00:00");
    EXPECT_NE(log.All().find("unblock failed"), std::string::npos) << log.All();
}

}  // namespace
}  // namespace KVT::Events
