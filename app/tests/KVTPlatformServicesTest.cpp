// Platform-picked configuration strings, the player-id server's replies and
// the performance reporter's slices.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/services/KVTPerformanceReporter.h"
#include "app/services/KVTPlatformSchemeStrings.h"
#include "app/services/KVTPlayerIDManager.h"
#include "engine/net/HttpClient.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "platform/analytics/KVTIAnalyticsManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"

namespace {

using KVT::Common::KVTPlatformSchemeString;
using KVT::Common::KVTPlatformSchemeStrings;
using S = KVTPlatformSchemeString;

// The fields not set here keep their defaults, and the tests below rely on such an entry matching
// a query for S::Free.
KVTPlatformSchemeString Entry(std::int32_t android, std::int32_t environment, std::string value) {
    KVTPlatformSchemeString entry;
    entry.platformTypeAndroid = android;
    entry.environmentType = environment;
    entry.value = std::move(value);
    return entry;
}

TEST(PlatformSchemeStrings, TheFirstMatchWinsElseTheLastEntry) {
    KVTPlatformSchemeStrings strings;
    strings.platformSchemeStrings = {Entry(S::Google, S::Prod, "first"),
                                     Entry(S::Google, S::Dev, "second"),
                                     Entry(S::ALL, S::ALL, "third")};
    EXPECT_EQ(strings.GetValue(S::Free, S::Google, S::Prod), "first");
    // Skips both Google entries and matches the one for ALL.
    EXPECT_EQ(strings.GetValue(S::Free, S::Amazon, S::Prod), "third");
    // Without arguments the choice is made for the running build, which the test expects to count
    // as Google and Prod.
    EXPECT_EQ(strings.value(), "first");

    // Neither entry fits Google with Prod: the first differs in platform, the second in
    // environment. The last one is returned all the same, so a value is no proof of a match. Just
    // an empty list gives none.
    strings.platformSchemeStrings = {Entry(S::Amazon, S::Prod, "amazon"),
                                     Entry(S::Google, S::Dev, "last")};
    EXPECT_EQ(strings.GetValue(S::Free, S::Google, S::Prod), "last");
    strings.platformSchemeStrings.clear();
    EXPECT_EQ(strings.GetValue(S::Free, S::Google, S::Prod), std::nullopt);
}

TEST(PlatformSchemeStrings, ValidationFindsDuplicateAndMissingDevices) {
    KVTPlatformSchemeStrings strings;
    // The entry for Google with ALL already covers Prod, so the second Google entry is a duplicate
    // even though the two environments differ. Google and Amazon are both present, so no device is
    // missing.
    strings.platformSchemeStrings = {Entry(S::Google, S::ALL, "a"), Entry(S::Google, S::Prod, "b"),
                                     Entry(S::Amazon, S::ALL, "c")};
    strings.OnValidate();
    EXPECT_TRUE(strings.lastValidationFailedWithDuplicateDevice);
    EXPECT_FALSE(strings.lastValidationFailedWithMissingDevice);

    strings.platformSchemeStrings = {Entry(S::Google, S::ALL, "only google")};
    // The same object is validated again: the duplicate flag of the first run has to be cleared,
    // not merely left alone.
    strings.OnValidate();
    EXPECT_TRUE(strings.lastValidationFailedWithMissingDevice);
    EXPECT_FALSE(strings.lastValidationFailedWithDuplicateDevice);
}

TEST(PlatformStrings, PickTheRunningPlatformElseTheLast) {
    KVT::Common::KVTPlatformStrings strings;
    EXPECT_EQ(strings.platformValue(), std::nullopt);
    // The entry with key 11 is picked from the middle of the list, so position does not matter
    // while a key matches. Once it is gone the last entry, "other", is taken.
    strings.values = {{8, "iphone"}, {11, "android"}, {7, "other"}};
    EXPECT_EQ(strings.platformValue(), "android");
    strings.values = {{8, "iphone"}, {7, "other"}};
    EXPECT_EQ(strings.platformValue(), "other");
}

TEST(PlayerIDManager, OnlyAReplyOfDigitsIsAnId) {
    Engine::Net::HttpClient http;
    KVT::Common::KVTPlayerIDManager ids(http);
    struct Case {
        const char* reply;
        bool set;
        int id;
    };
    // One manager takes all the replies in this order. 4711 comes first, so the bad reply after it
    // must also wipe the id already held, back to 0. "42Err" and "12a" start with digits and would
    // yield 42 and 12 if parsing stopped at the first letter.
    for (const Case& c : {Case{"4711", true, 4711}, Case{"ERR 4711", false, 0},
                          Case{"42Err", false, 0}, Case{"", false, 0}, Case{"12a", false, 0}}) {
        SCOPED_TRACE(c.reply);
        ids.OnReply(c.reply);
        EXPECT_EQ(ids.HasValidPlayerID(), c.set);
        EXPECT_EQ(ids.GetPlayerID(), c.id);
    }
}

// A reply that arrives after the manager has gone is dropped, not handed to
// a dead manager.
TEST(PlayerIDManager, AReplyAfterTheManagerHasGoneIsDropped) {
    Engine::Net::HttpClient http;
    bool told = false;
    {
        // No server configured: refused at once, told at the next update.
        KVT::Common::KVTPlayerIDManager ids(http);
        ids.GetPlayerIDForUsername("someone", [&](bool) { told = true; });
        ASSERT_FALSE(told);
    }
    // Delivers the refusal after the manager's destruction; the caller's callback must stay silent
    // as well.
    http.Update();
    EXPECT_FALSE(told);
}

TEST(PlayerIDManager, TheAppsManagerTakesItsServerAndSaltFromTheConfigurationAndIsFound) {
    Engine::Net::HttpClient http;
    {
        KVT::Common::KVTPlayerIDManager ids(http);
        ids.Configure(KVT::Platform::KVTAppConfiguration::FromText(
            "PlayerIdServerBaseUrl = https://ids.example\n"
            "PlayerIdServerRequestUrl = /v1/player_id\n"
            "PlayerIdHashSalt = 0f1e2d3c\n"));
        // The static instance refers to this very object once Configure has run, and it is null
        // again after the block, so the destructor has to unregister it.
        EXPECT_EQ(KVT::Common::KVTPlayerIDManager::instance(), &ids);
        EXPECT_EQ(ids.baseURL.platformValue(), "https://ids.example");
        EXPECT_EQ(ids.playerIDRequestURL.platformValue(), "/v1/player_id");
        EXPECT_EQ(ids.hashSalt, "0f1e2d3c");
        // Configuring again replaces everything: keys absent from the new text do not leave the
        // earlier server or salt in place.
        ids.Configure(KVT::Platform::KVTAppConfiguration::FromText(""));
        EXPECT_EQ(ids.baseURL.platformValue(), "");
        EXPECT_EQ(ids.hashSalt, "");
    }
    EXPECT_EQ(KVT::Common::KVTPlayerIDManager::instance(), nullptr);
}

// The recorder is a member and TearDown runs even when an ASSERT leaves the test body early, so
// the global pointer is cleared before the recorder is destroyed.
class PerformanceReporter : public ::testing::Test {
protected:
    void SetUp() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics); }
    void TearDown() override { KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr); }
    // Static, so its address can be passed as an ordinary function. Slices of one second keep the
    // frame counts below small.
    static std::optional<std::string> Params(std::string_view key) {
        if (key == "SendPerformanceEvents") return "true";
        if (key == "PerformanceSliceTimeSecs") return "1";
        return std::nullopt;
    }
    KVT::Platform::RecordingAnalyticsManager analytics;
};

TEST_F(PerformanceReporter, CountsSlowFramesAfterTheWaitAndReportsEachSlice) {
    KVT::Common::KVTPerformanceReporter reporter;
    // Fixed at 600 s, which the report shows as 10.00 minutes.
    reporter.timeSinceStartup = [] { return 600.0; };
    reporter.Initialize({});
    EXPECT_FALSE(reporter.ShouldLogEvents());  // no remote params, nothing recorded
    reporter.Initialize(&PerformanceReporter::Params);
    ASSERT_TRUE(reporter.ShouldLogEvents());
    // Each of these frames is far over the limit, so a count of 0 shows they fell within the
    // initial wait.
    for (int i = 0; i < 120; ++i) reporter.CountFrame(0.5f, 0.5f);  // skipped
    EXPECT_EQ(reporter.numMissedFrames, 0);
    // The first value is compared with the limit and the second fills the slice. Thus 0.2 counts
    // and 0.1 does not, although both pass 0.4. After these two the slice holds 0.8 s; the third
    // brings it to 1.2 s and triggers the report.
    reporter.CountFrame(0.2f, 0.4f);  // exactly the 200 ms limit counts
    reporter.CountFrame(0.1f, 0.4f);
    EXPECT_EQ(reporter.numMissedFrames, 1);
    reporter.CountFrame(0.016f, 0.4f);  // the slice of one second is full
    ASSERT_EQ(analytics.events.size(), 1u);
    const auto& report = analytics.events[0];
    EXPECT_EQ(report.name, "GamePerformanceReport");
    EXPECT_EQ(report.parameters.at("MissedFrames"), "1");
    EXPECT_EQ(report.parameters.at("PerfSliceTimeMins"), "0.02");
    EXPECT_EQ(report.parameters.at("PerfTotalTimeMins"), "10.00");
    EXPECT_EQ(reporter.numMissedFrames, 0);
}

TEST_F(PerformanceReporter, ThePreviousRunsLastSliceIsReportedFirst) {
    KVT::Common::KVTPerformanceReporter before;
    before.timeSinceStartup = [] { return 300.0; };
    // Set directly, with no frames counted: what matters is what gets saved.
    before.numMissedFrames = 3;
    KVT::Common::KVTDictionaryStorage store;
    before.SaveMyData(store);

    KVT::Common::KVTPerformanceReporter after;
    // Loaded before Initialize, as the saved slice belongs to the earlier run. No startup clock is
    // set on this reporter, so the expected 5.00 minutes must come from the stored 300 s.
    after.LoadMyData(store);
    after.Initialize(&PerformanceReporter::Params);
    // One frame of 0.016 s cannot fill a slice of one second, so the single event can be none
    // other than the saved one. It does not sit out the initial wait either.
    after.CountFrame(0.016f, 0.016f);
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].parameters.at("MissedFrames"), "3");
    EXPECT_EQ(analytics.events[0].parameters.at("PerfTotalTimeMins"), "5.00");
}

}  // namespace
