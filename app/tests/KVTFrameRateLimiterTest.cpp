// The idle frame-rate steps, resets, blockers and their events; yearly event periods.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "app/limiter/KVTEventPeriod.h"
#include "app/limiter/KVTFrameRateLimiter.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTEventPeriod;
using KVT::Common::KVTFrameRateControl;
using KVT::Common::KVTFrameRateLimiter;
using KVT::Common::KVTTimeVals;

// Stands in for the real display: the ratio is rate over 1.0, so 144.0 reads as 144 Hz. The target
// rate the limiter sets is read back through the base class.
struct Display : KVTFrameRateControl {
    std::pair<double, double> RefreshRateRatio() const override { return {rate, 1.0}; }
    double rate = 60.0;
};

// Feeds the same 0.1 s as both time values. Summing 0.1f is inexact and may cost or add a step, so
// the checks below keep more than one step away from each limit, such as 4.8 s of a 5 s grant.
void RunFor(KVTFrameRateLimiter& limiter, float seconds) {
    for (float t = 0; t < seconds; t += 0.1f) limiter.DoUpdate(KVTTimeVals(0.1f, 0.1f));
}

TEST(KVTFrameRateLimiterTest, StepsResetsAndEvents) {
    Display display;
    // Each step pairs a delay in seconds with a rate. When the grant of 5 s ends, the 30 step
    // follows at once because its delay is 0, and 15 follows ten seconds after that, at about 15 s
    // in all.
    KVTFrameRateLimiter limiter(display, {{0, 60}, {0, 30}, {10, 15}});
    int started = 0, stopped = 0;
    limiter.OnFrameRateLimiterStarted = [&] { ++started; };
    limiter.OnFrameRateLimiterStopped = [&] { ++stopped; };
    limiter.ResetTimer(5.0f);
    limiter.ResetTimer(1.0f);  // never shortens a longer grant
    RunFor(limiter, 4.8f);
    EXPECT_EQ(display.GetTargetFrameRate(), 60);
    // 4.8 + 0.4 = 5.2 s, just past the grant.
    RunFor(limiter, 0.4f);
    EXPECT_EQ(display.GetTargetFrameRate(), 30);
    EXPECT_EQ(started, 1);
    RunFor(limiter, 10.5f);
    EXPECT_EQ(display.GetTargetFrameRate(), 15);
    EXPECT_EQ(started, 2) << "every change to a rate below 60 is raised";
    // The rate is back at 60 before another update runs, so the reset itself has to set it. Two
    // starts are followed by one stop: the events do not come in pairs.
    limiter.ResetTimer(1.0f);  // a touch
    EXPECT_EQ(display.GetTargetFrameRate(), 60);
    EXPECT_EQ(stopped, 1);
    RunFor(limiter, 0.8f);
    EXPECT_EQ(display.GetTargetFrameRate(), 60);
}

TEST(KVTFrameRateLimiterTest, ABlockerHoldsTheFullRateWithoutResettingIt) {
    Display display;
    KVTFrameRateLimiter limiter(display);
    // No time was ever granted, so a single update is enough to drop to 30.
    limiter.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    ASSERT_EQ(display.GetTargetFrameRate(), 30);
    bool animating = true;
    const int id = limiter.AddFrameRateLimiterBlocker([&] { return animating; });
    int sets = 0;
    // Set after the first drop, so the count covers just the rise the blocker causes. About thirty
    // blocked updates must raise it once, not once per update.
    limiter.OnFrameRateLimiterStopped = [&] { ++sets; };
    RunFor(limiter, 3.0f);
    EXPECT_EQ(display.GetTargetFrameRate(), 60);
    EXPECT_EQ(sets, 1);
    // The predicate still returns true, so it is the removal that ends the hold. One update then
    // falls to 30, which shows the blocker left no granted time behind.
    limiter.RemoveFrameRateLimiterBlocker(id);
    limiter.DoUpdate(KVTTimeVals(0.1f, 0.1f));
    EXPECT_EQ(display.GetTargetFrameRate(), 30);
}

// At 144 and 165 Hz the expected rates divide the refresh rate evenly: 144/2 = 72, 144/4 = 36,
// 165/3 = 55, 165/5 = 33. At 75 Hz the pair 60 and 30 is used as it stands. A table of one 90 step
// on a 120 Hz display becomes two steps of 120.
TEST(KVTFrameRateLimiterTest, TablesByRefreshRate) {
    struct Case {
        double refresh;
        std::vector<KVTFrameRateLimiter::Step> given, used;
    } cases[] = {
        {144.0, {}, {{0, 72}, {0, 36}}},
        {165.0, KVTFrameRateLimiter::defaulttimeFramerateSteps(), {{0, 55}, {0, 33}}},
        {75.0, {}, {{0, 60}, {0, 30}}},
        {120.0, {{0, 90}}, {{0, 120}, {0, 120}}},
    };
    for (const auto& c : cases) {
        Display display;
        // Has to be set before the limiter is built, since no update runs between construction and
        // the check.
        display.rate = c.refresh;
        KVTFrameRateLimiter limiter(display, c.given);
        EXPECT_EQ(limiter.timeFramerateSteps(), c.used) << c.refresh;
    }
}

TEST(KVTFrameRateLimiterTest, TheWatchdogReportsFramesTwiceAsSlowAsItsBaselineOnceADay) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    // The limiter is never handed the recorder; its events reach it through this global instance.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    KVT::Common::KVTFrameRateControl control;
    KVT::Common::KVTFrameRateLimiter limiter(control);
    limiter.OnAdParamsReady([](std::string_view key) -> std::optional<std::string> {
        if (key == "bad_ad_tracking") return "true";
        if (key == "bad_ad_grace_period") return "0";
        if (key == "bad_ad_rolling_window_time") return "1";
        if (key == "bad_ad_percent_threshold") return "half";  // does not parse: 0.5
        return std::nullopt;
    });
    EXPECT_FLOAT_EQ(limiter.percentThreshold, 0.5f);
    bool inGame = false;
    // The clock stands still at 100 s, which is past the grace period of 0 configured above.
    limiter.watchdog.timeSinceStartup = [] { return 100.0; };
    limiter.watchdog.isGameInProgress = [&] { return inGame; };
    limiter.watchdog.cachedAdInfo = [] { return std::string("net=a"); };
    // All the frames below add up to about 30 s, so the grant outlasts the test and no step down
    // changes the rate midway.
    limiter.ResetTimer(1000.0f);  // full rate all along
    auto frames = [&](int n, float dt) {
        for (int i = 0; i < n; ++i) limiter.DoUpdate({dt, dt});
    };
    frames(100, 0.016f);  // no game in progress: nothing measured
    EXPECT_EQ(limiter.framesCounted, 0);
    inGame = true;
    frames(61, 0.016f);  // the window of 60 frames, then the baseline
    EXPECT_NEAR(limiter.deltaTimeBaseline, 0.016f, 1e-6f);
    // Each of these frames alone is 2.5 times the baseline, so what counts is the average. A plain
    // mean over a window of 60, half at 0.016 and half at 0.04, is 0.028, below the limit of
    // 0.032.
    frames(30, 0.04f);  // still under twice the baseline
    EXPECT_TRUE(analytics.events.empty());
    // Twice the window length at 0.05 s, which pushes the average over 0.032. It stays there for
    // many frames, yet one event is expected.
    frames(120, 0.05f);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "BadAd");
    EXPECT_EQ(analytics.events[0].parameters.at("CachedAdInfo"), "net=a");
    EXPECT_TRUE(limiter.hasLoggedBadAdToday);
    // Slower still, but the flag for today is already set, so no second event may follow.
    frames(200, 0.1f);
    EXPECT_EQ(analytics.events.size(), 1u);
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
}

// The remote window and threshold are outside input: a window of no seconds
// (a division by zero), an absurd one (an overflowing frame count) or a
// threshold that is no number must not turn steady frames into a report.
TEST(KVTFrameRateLimiterTest, RemoteWatchdogValuesOutOfRangeReportNothingForSteadyFrames) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    struct Case {
        const char* window;
        const char* threshold;
    };
    for (const Case& c : {Case{"0", "0.5"}, Case{"-3", "0.5"}, Case{"99999999", "0.5"},
                          Case{"1", "nan"}, Case{"1", "inf"}}) {
        SCOPED_TRACE(std::string(c.window) + " " + c.threshold);
        // The recorder is shared by the cases while control and limiter are new for each, so
        // events of one case must not count for the next.
        analytics.events.clear();
        KVT::Common::KVTFrameRateControl control;
        KVT::Common::KVTFrameRateLimiter limiter(control);
        limiter.OnAdParamsReady([&](std::string_view key) -> std::optional<std::string> {
            if (key == "bad_ad_tracking") return "true";
            if (key == "bad_ad_grace_period") return "0";
            if (key == "bad_ad_rolling_window_time") return c.window;
            if (key == "bad_ad_percent_threshold") return c.threshold;
            return std::nullopt;
        });
        EXPECT_GE(limiter.rollingWindowTime, 1);
        EXPECT_LE(limiter.rollingWindowTime, KVTFrameRateLimiter::MAX_ROLLING_WINDOW_TIME);
        limiter.watchdog.timeSinceStartup = [] { return 100.0; };
        limiter.watchdog.isGameInProgress = [] { return true; };
        limiter.ResetTimer(1000.0f);
        // With a window of one second this runs well past the 61 frames that settle the baseline,
        // so the comparison really takes place.
        for (int i = 0; i < 200; ++i) limiter.DoUpdate({0.016f, 0.016f});
        EXPECT_TRUE(analytics.events.empty());
        // Checked separately because a comparison with NaN is false: a broken average could pass
        // the check for no events unnoticed.
        EXPECT_TRUE(std::isfinite(limiter.deltaTimeRollingAverage));
    }
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
}

TEST(KVTEventPeriodTest, AcrossTheNewYearAndWithExclusions) {
    KVTEventPeriod winter(12, 20, 1, 5);
    EXPECT_TRUE(winter.ContainsDate(KVT::System::DateTime(2025, 1, 1)));
    EXPECT_TRUE(winter.ContainsDate(KVT::System::DateTime(2024, 12, 31)));
    EXPECT_FALSE(winter.ContainsDate(KVT::System::DateTime(2025, 1, 6)));
    // 2 January belongs to the period that began in December of the year before. A date outside
    // the period, like 2 March, gives year 1.
    EXPECT_EQ(winter.GetStartYearForDate(KVT::System::DateTime(2025, 1, 2)), 2024);
    EXPECT_EQ(winter.GetStartYearForDate(KVT::System::DateTime(2025, 3, 2)), 1);

    KVTEventPeriod december(12, 1, 12, 31);
    // The embedded period is cut out of the outer one. Passing true as the second argument of
    // ContainsDate ignores the cut, so 25 December counts again.
    december.AddEmbeddedPeriod(KVTEventPeriod(12, 24, 12, 26));
    EXPECT_FALSE(december.ContainsDate(KVT::System::DateTime(2025, 12, 25)));
    EXPECT_TRUE(december.ContainsDate(KVT::System::DateTime(2025, 12, 25), true));
    EXPECT_TRUE(december.ContainsEventPeriod(KVTEventPeriod(12, 2, 12, 10)));
    // Lies wholly within December but runs into the excluded 24 to 26 December, so it is not
    // contained; 2 to 10 December stays clear of it.
    EXPECT_FALSE(december.ContainsEventPeriod(KVTEventPeriod(12, 20, 12, 25)));
}

}  // namespace
