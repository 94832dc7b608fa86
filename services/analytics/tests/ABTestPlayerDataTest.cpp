// The A/B tests' entries in every event's player data: after the
// progression entries and before the remote configuration's test bucket,
// with the segment; a bucket parameter that clashes with an earlier entry
// of the event is reported once and overwritten.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTRandom.h"
#include "services/analytics/tests/AnalyticsTestFixture.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace AnalyticsTest {
namespace {

using KVT::Common::KVTABTestManager;

// Builds a manager already placed in its one test, whose bucket goes out under the given parameter
// name. It keeps a pointer to the caller's generator, so that generator has to outlive the manager
// returned here.
std::unique_ptr<KVTABTestManager> PlacedTests(KVT::Common::KVTRandom& random,
                                              const std::string& parameter) {
    auto asset = std::make_shared<KVT::Common::KVTABTestScriptableObject>();
    asset->testName = "banter";
    // The second number is 0 for bucket A and 1 for bucket B, so both tests below can count on
    // "banter_on" rather than on what the generator happens to draw.
    asset->buckets = {{0, 0.0f, "A", "banter_off"}, {1, 1.0f, "B", "banter_on"}};
    asset->abTestBucketParameterName = parameter;
    auto tests = std::make_unique<KVTABTestManager>();
    tests->scriptableObjectConfigs = {asset};
    tests->random = &random;
    // Loading from an empty store gives the manager no earlier placement to restore.
    KVT::Common::KVTDictionaryStorage store;
    tests->LoadMyData(store);
    tests->DoFirstUpdate();
    tests->InitializeTests(true);
    return tests;
}

TEST_F(AnalyticsFixture, TheABTestEntriesFollowProgressionAndPrecedeTheTestBucket) {
    KVT::Common::KVTRandom random{3};
    const auto tests = PlacedTests(random, "abtest_banter");
    ASSERT_EQ(KVTABTestManager::instance(), tests.get());
    // Each of the two hooks adds a single entry that serves as a marker for its place in the order
    // checked below.
    analytics->facts.progressionPlayerData = [](KVT::Common::KVTPlayerData& d) {
        d["stat_level"] = std::string("4");
    };
    analytics->facts.remoteConfigTestBuckets = [](KVT::Common::KVTPlayerData& d) {
        d["test_bucket"] = std::string("b");
    };
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "Td", nullptr);
    // The placement's own event went first.
    ASSERT_FALSE(qves.events.empty());
    const std::string& text = qves.events.back();
    ASSERT_NE(text.find("\"td_session_event\":\"Td\""), std::string::npos) << text;
    const std::string segment =
        "\"user_remote_segment\":\"" + std::to_string(tests->userSegmentValue()) + "\"";
    // Positions in the raw text are compared because a parsed JSON object would sort its keys and
    // lose the order they were written in. A key that is not found gives npos, the largest value,
    // which could still pass as sorted in the last place, so each position is also checked by
    // itself.
    std::vector<std::size_t> at;
    for (const std::string& key :
         {std::string("\"stat_level\":\"4\""), std::string("\"abtest_banter\":\"banter_on\""),
          segment, std::string("\"test_bucket\":\"b\"")}) {
        at.push_back(text.find(key));
        EXPECT_NE(at.back(), std::string::npos) << key << " in " << text;
    }
    EXPECT_TRUE(std::is_sorted(at.begin(), at.end())) << text;
}

TEST_F(AnalyticsFixture, ABucketParameterClashingWithAnEarlierEntryIsReportedOnceAndWins) {
    KVT::Common::KVTRandom random{3};
    // "game_version" is one of the framework's own entries.
    const auto tests = PlacedTests(random, "game_version");
    std::vector<std::string> errors;
    // The listener writes to the local list by reference, so it is removed again before that list
    // goes out of scope.
    const auto id = KVT::Common::KVTLogger::AddErrorListener(
        [&](const std::string& e) { errors.push_back(e); });
    Start();
    analytics->LogEvent(AnalyticsServices::TreasureData, "One", nullptr);
    analytics->LogEvent(AnalyticsServices::TreasureData, "Two", nullptr);
    KVT::Common::KVTLogger::RemoveErrorListener(id);
    int logged = 0;
    // The bucket has to win in every event the service was given, not just in the two logged here;
    // those two are counted so that the loop cannot pass on an empty list.
    for (const auto& e : ServiceEvents()) {
        EXPECT_EQ(e.at("game_version"), "banter_on");
        logged += e.at("td_session_event") == "One" || e.at("td_session_event") == "Two";
    }
    EXPECT_EQ(logged, 2);
    // The clash occurs in both "One" and "Two", so a report for each event would give at least 2
    // here.
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find(
                                           "Player Data Dictionary Key 'game_version' already "
                                           "exists") != std::string::npos;
                            }),
              1);
}

}  // namespace
}  // namespace AnalyticsTest
