// The A/B tests: the segment, rejected configurations, targeting, stable
// placement, collapse by ad params, forcing by link, analytics parameters,
// support texts and property targeting.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "foundations/logging/KVTLogger.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "services/remoteconfig/KVTABTestManager.h"

namespace {

using KVT::Common::KVTABTest;
using KVT::Common::KVTABTestManager;
using KVT::Common::KVTABTestScriptableObject;
using KVT::Common::KVTDictionaryStorage;
using KVT::Scripts::Common::KVTABUserPropertyCondition;

// Builds a test with two buckets, ids 0 and 1. Weights of 1 and 0 make the placement certain
// whatever the seed. The event names follow from the test name: "t" gives ab_t and ab_tCollapse,
// which the tests count.
std::shared_ptr<KVTABTestScriptableObject> Asset(std::string name, float w0 = 0.5f,
                                                 float w1 = 0.5f) {
    auto a = std::make_shared<KVTABTestScriptableObject>();
    a->testName = name;
    a->buckets = {{0, w0, "A", "control"}, {1, w1, "B", "variant"}};
    a->bucketSelectedAnalyticEvent = "ab_" + name;
    a->testCollapsedAnalyticEvent = "ab_" + name + "Collapse";
    return a;
}

// The store, the random source, the ads and the analytics outlive each manager, as they would
// between two starts of the app. Calling Run twice therefore plays a restart, and replacing the
// store plays a new player.
struct ABTests : ::testing::Test {
    void SetUp() override {
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        errorId = KVT::Common::KVTLogger::AddErrorListener(
            [this](const std::string& e) { errors.push_back(e); });
    }
    void TearDown() override {
        // The listener captures this fixture and the analytics instance points at one of its
        // members, so both must be withdrawn before the fixture is destroyed.
        KVT::Common::KVTLogger::RemoveErrorListener(errorId);
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
        KVT::Platform::KVTEnginePreferences::Install(nullptr);
    }
    // One run of the app: load, ad params (when given), placement, save.
    std::unique_ptr<KVTABTestManager> Run(
        std::vector<std::shared_ptr<KVTABTestScriptableObject>> assets, bool isNew,
        const std::function<void(KVTABTestManager&)>& beforeInit = nullptr) {
        auto m = std::make_unique<KVTABTestManager>();
        m->scriptableObjectConfigs = std::move(assets);
        m->random = &random;
        m->isFreshInstall = [isNew] { return isNew; };
        m->LoadMyData(store);
        m->DoFirstUpdate();
        // The hook runs after the load but before the placement, so a link or ad params given here
        // are already known when the buckets are chosen.
        if (beforeInit) beforeInit(*m);
        m->InitializeTests(isNew);
        m->SaveMyData(store);
        return m;
    }
    // Counts across all runs since the events were last cleared, not just the latest run.
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& e : analytics.events) n += e.name == name ? 1 : 0;
        return n;
    }
    KVTDictionaryStorage store;
    KVT::Common::KVTRandom random{7};
    KVT::Testing::RecordingAdManager ads;
    KVT::Platform::RecordingAnalyticsManager analytics;
    std::vector<std::string> errors;
    KVT::Common::KVTLogger::ListenerId errorId = 0;
};

TEST_F(ABTests, TheSegmentIsDrawnOnceAndKept) {
    const auto first = Run({}, true);
    const int segment = first->userSegmentValue();
    EXPECT_GE(segment, 1);
    EXPECT_LE(segment, 100);
    // With another seed a second draw would most likely differ, so an equal segment points to the
    // stored value being read back.
    random.Reseed(99);
    EXPECT_EQ(Run({}, false)->userSegmentValue(), segment);
    EXPECT_EQ(store.GetInt("user_remote_segment", 0), segment);
}

TEST_F(ABTests, RejectedConfigurationsAreLeftOut) {
    auto oneBucket = Asset("one");
    oneBucket->buckets.resize(1);
    auto noName = Asset("");
    auto invalid = Asset("invalid");
    invalid->targetedUserPlatforms = KVTABTest::UserPlatforms::Invalid;
    // Only one "good" is left of the five: the others have a single bucket, no name, an invalid
    // platform or a name already taken. Each rejection must log its own message.
    const auto m = Run({oneBucket, noName, invalid, Asset("good"), Asset("good")}, true);
    ASSERT_EQ(m->GetActiveABTests().size(), 1u);
    EXPECT_EQ(m->GetActiveABTests()[0]->testName(), "good");
    std::string all;
    for (const auto& e : errors) all += e + "\n";
    for (const char* message : {"KVTABTest() initialized with invalid number of buckets",
                                "KVTABTest() initialized with invalid test name",
                                "KVTABTest() initialized with invalid targeted users",
                                "Trying to override existing A/B test: good"})
        EXPECT_NE(all.find(message), std::string::npos) << message;
}

TEST_F(ABTests, PlacementIsStableAndFollowsTheWeights) {
    const auto first = Run({Asset("t", 0.0f, 1.0f)}, true);
    ASSERT_NE(first->GetTestByName("t")->GetBucket(), nullptr);
    EXPECT_EQ(first->GetTestByName("t")->GetBucket()->id, 1);
    EXPECT_EQ(Count("ab_t"), 1);
    // The next run keeps the stored bucket even with other weights, and logs nothing.
    const auto second = Run({Asset("t", 1.0f, 0.0f)}, false);
    EXPECT_EQ(second->GetTestByName("t")->GetBucket()->id, 1);
    EXPECT_EQ(Count("ab_t"), 1);
    // The key names are checked because later runs find the placement by them; under other names,
    // placements already stored would no longer be found.
    EXPECT_EQ(store.GetInt("t.UserBucketID", -1), 1);
    EXPECT_TRUE(store.GetBool("t.InitialTestPlacement", false));
}

TEST_F(ABTests, TargetingByUserTypeAndSegment) {
    struct Case {
        KVTABTest::UserTypes types;
        bool isNew;
        int min, max;
        bool inTest;
    };
    // The segment is drawn first so that the ranges can be built around it. If it were 40, then 40
    // to 40 lets the player in, while 41 to 100 and 1 to 39 keep the player out.
    const auto segment = Run({}, true)->userSegmentValue();
    const Case cases[] = {
        {KVTABTest::UserTypes::New, true, 1, 100, true},
        {KVTABTest::UserTypes::New, false, 1, 100, false},
        {KVTABTest::UserTypes::Existing, false, 1, 100, true},
        {KVTABTest::UserTypes::All, false, segment, segment, true},
        {KVTABTest::UserTypes::All, false, segment + 1, 100, false},
        {KVTABTest::UserTypes::All, false, 1, segment - 1, false},
    };
    int i = 0;
    for (const auto& c : cases) {
        // All cases share one store, so each needs its own test name; otherwise a case would find
        // the placement of the one before.
        auto a = Asset("case" + std::to_string(i++));
        a->targetedUserTypes = c.types;
        a->targetSegmentMin = c.min;
        a->targetSegmentMax = c.max;
        const auto m = Run({a}, c.isNew);
        EXPECT_EQ(m->GetTestByName(a->testName)->IsUserInTest(), c.inTest) << a->testName;
        // Being left out also counts as a placement, and it is stored like one.
        EXPECT_TRUE(m->GetTestByName(a->testName)->HasInitialTestPlacementHappened());
    }
    // Placed outside once, outside for good.
    auto a = Asset("case1");
    a->targetedUserTypes = KVTABTest::UserTypes::New;
    // "case1" was placed outside as an existing user. This run is a new user's and would match the
    // type, yet the stored answer stands.
    EXPECT_FALSE(Run({a}, true)->GetTestByName("case1")->IsUserInTest());
}

TEST_F(ABTests, AdParamsCollapseATestFromTheNextPlacement) {
    struct Case {
        const char* state;
        int placedIn;  // the weights put the player there first
        int bucketAfter;
        int collapseEvents;
    };
    // State "2" moves a player from bucket 0 to 1 and logs one collapse. A player already in 1
    // stays there without an event, and states "0" and "7" change nothing.
    const Case cases[] = {{"2", 0, 1, 1}, {"2", 1, 1, 0}, {"0", 0, 0, 0}, {"7", 0, 0, 0}};
    for (const auto& c : cases) {
        // Each case starts as a new player with no events, so neither a placement nor a count
        // carries over.
        store = KVTDictionaryStorage();
        analytics.events.clear();
        const float w0 = c.placedIn == 0 ? 1.0f : 0.0f;
        Run({Asset("t", w0, 1.0f - w0)}, true);
        ads.adParams["ABTestState"] = c.state;
        // Read in this run, after the placement: it waits for the next run.
        auto m = Run({Asset("t", w0, 1.0f - w0)}, false,
                     [this](KVTABTestManager&) { ads.NotifyAdParamsReceived(); });
        // The params arrive in the hook, ahead of InitializeTests, so the new bucket is expected
        // in this same run.
        EXPECT_EQ(m->GetTestByName("t")->GetBucket()->id, c.bucketAfter) << c.state;
        EXPECT_EQ(Count("ab_tCollapse"), c.collapseEvents) << c.state;
        // This run starts without received params, so a collapsed bucket has to come from the
        // store. The event count must not grow either: a collapse is logged once.
        ads.paramsReceived = false;
        m = Run({Asset("t", w0, 1.0f - w0)}, false);
        EXPECT_EQ(m->GetTestByName("t")->GetBucket()->id, c.bucketAfter) << c.state;
        EXPECT_EQ(Count("ab_tCollapse"), c.collapseEvents) << c.state;
    }
}

TEST_F(ABTests, AFutureOnlyCollapseLeavesPlacedPlayersAlone) {
    auto a = Asset("t", 1.0f, 0.0f);
    // State 2 leads to bucket 1, and the last value limits this to players who are not placed yet.
    a->testCollapseConfig = {{2, 1, true}};
    Run({a}, true);
    ads.adParams["ABTestState"] = "2";
    ads.NotifyAdParamsReceived();
    // The first run put this player in bucket 0 before the state arrived, so the bucket stays.
    EXPECT_EQ(Run({a}, false)->GetTestByName("t")->GetBucket()->id, 0);
    // A new player is placed straight into the collapsed bucket.
    store = KVTDictionaryStorage();
    // The weights alone would give bucket 0, so bucket 1 can only come from the collapse.
    EXPECT_EQ(Run({a}, true)->GetTestByName("t")->GetBucket()->id, 1);
    // The events were not cleared with the store. The one counted is the first player's, so a
    // placement straight into the collapsed bucket logs no ab_t.
    EXPECT_EQ(Count("ab_t"), 1);
}

TEST_F(ABTests, ALaunchLinkForcesABucketByItsAnalyticsNamesInAnyCase) {
    Run({Asset("t", 1.0f, 0.0f)}, true);
    auto m = Run({Asset("t", 1.0f, 0.0f)}, false,
                 [](KVTABTestManager& manager) { manager.HandleLaunchUrl("AB_T", "VARIANT"); });
    EXPECT_EQ(m->GetTestByName("t")->GetBucket()->id, 1);  // the pending link went first
    // The forced id goes back to -1 once it is applied, so it does not force the bucket again.
    EXPECT_EQ(m->GetTestByName("t")->forcedBucketId(), -1);
    // One event is from the first placement and one from the forced move.
    EXPECT_EQ(Count("ab_t"), 2);
    // A link that names no bucket is refused and changes nothing.
    m = Run({Asset("t", 1.0f, 0.0f)}, false,
            [](KVTABTestManager& manager) { manager.HandleLaunchUrl("ab_t", "nobucket"); });
    EXPECT_EQ(m->GetTestByName("t")->GetBucket()->id, 1);
    EXPECT_EQ(m->GetTestByName("t")->forcedBucketId(), -1);
}

TEST_F(ABTests, ALinkIsIgnoredWhileAnAdParamsCollapseIsInForce) {
    Run({Asset("t", 1.0f, 0.0f)}, true);
    ads.adParams["ABTestState"] = "1";
    ads.NotifyAdParamsReceived();
    // This run applies the collapse and saves it, so the link in the next run meets a collapse
    // already in force.
    Run({Asset("t", 1.0f, 0.0f)}, false);
    const auto m = Run({Asset("t", 1.0f, 0.0f)}, false, [](KVTABTestManager& manager) {
        manager.HandleLaunchUrl("ab_t", "variant");
    });
    // State "1" collapses to bucket 0, where the weights had already put the player. The bucket
    // alone would prove little, so the collapse itself is checked too.
    EXPECT_TRUE(m->GetTestByName("t")->IsCollapsed());
    EXPECT_EQ(m->GetTestByName("t")->GetBucket()->id, 0);
    // The link is dropped, not kept for later.
    EXPECT_EQ(m->GetTestByName("t")->forcedBucketId(), -1);
}

TEST_F(ABTests, SharedBucketParametersPreferTheTestThatIsNotCollapsed) {
    auto collapsedTest = Asset("c", 1.0f, 0.0f);
    auto plain = Asset("p", 0.0f, 1.0f);
    Run({collapsedTest, plain}, true);
    ads.adParams["ABTestState"] = "2";
    ads.NotifyAdParamsReceived();
    // With this off, state "2" collapses only "c" and leaves "p" alone. Both tests supply
    // abtest_bucket, but with just one of them not collapsed no conflict is logged.
    plain->shouldCollapseViaAdParams = false;
    auto m = Run({collapsedTest, plain}, false);
    KVTABTestManager::PlayerData data;
    m->PopulatePlayerData(&data);
    EXPECT_EQ(data["abtest_bucket"], "variant");
    EXPECT_EQ(data["user_remote_segment"], std::to_string(m->userSegmentValue()));
    EXPECT_TRUE(errors.empty());
    // Two tests that are not collapsed: the later wins, one error per run.
    store = KVTDictionaryStorage();
    ads.adParams.clear();
    // Destroys the old manager before the next one is built; the assignment alone would destroy it
    // only afterwards.
    m.reset();
    m = Run({Asset("x", 1.0f, 0.0f), Asset("y", 0.0f, 1.0f)}, true);
    m->PopulatePlayerData(&data);
    // The second call meets the same conflict again and must not log it again.
    m->PopulatePlayerData(&data);
    EXPECT_EQ(data["abtest_bucket"], "variant");
    EXPECT_EQ(std::count_if(errors.begin(), errors.end(),
                            [](const std::string& e) {
                                return e.find(
                                           "' already exists (parameter conflict between "
                                           "active tests!). Overwriting value...") !=
                                       std::string::npos;
                            }),
              1);
}

TEST_F(ABTests, SupportTexts) {
    const auto none = Run({}, true);
    EXPECT_EQ(none->GetActiveABTestServiceData(), "(No Tests)");
    EXPECT_EQ(none->GetDescriptionOfABTest(0), "(None)");
    const auto m = Run({Asset("t", 0.0f, 1.0f)}, true);
    // The service text uses the bucket's analytics name, "variant", while the description uses its
    // id and short name, 1/B.
    EXPECT_EQ(m->GetActiveABTestServiceData(), "t-variant");
    EXPECT_EQ(m->GetDescriptionOfABTest(0), "t: 1/B (Original)");
    // With one active test, index 1 is past the end and gives the placeholder text, not an error.
    EXPECT_EQ(m->GetDescriptionOfABTest(1), "(None)");
}

TEST_F(ABTests, PropertyConditionsGateTheFirstPlacement) {
    // The asset keeps a plain pointer to this condition, so it is declared before the asset and
    // the manager and outlives both.
    KVTABUserPropertyCondition condition;
    condition.name = "country";
    condition.userConditions = {{"Country", "us"}, {"level", "5"}};
    auto a = Asset("gated", 0.0f, 1.0f);
    a->customTargetedUserScriptableObject = &condition;
    auto m = Run({a}, true);
    // While the properties are unknown the placement is put off. Storing the player as outside now
    // would be final.
    EXPECT_FALSE(m->GetTestByName("gated")->HasInitialTestPlacementHappened());
    m->SetUserProperty("country", std::string("US"));
    // Both entries must hold. The country matches despite the different case, but the level is
    // still unknown.
    EXPECT_FALSE(m->GetTestByName("gated")->IsUserInTest());
    // The integer 5 matches the text "5", and the name matches in any case. Meeting the last entry
    // places the player without another InitializeTests.
    m->SetUserProperty("LEVEL", std::int64_t{5});  // placed at once
    EXPECT_TRUE(m->GetTestByName("gated")->IsUserInTest());
    EXPECT_EQ(Count("ab_gated"), 1);
    // The same value again leaves the cached answer.
    condition.isDirty = false;
    condition.SetProperty("level", std::int64_t{5});
    EXPECT_FALSE(condition.isDirty);
}

TEST_F(ABTests, AForcedBucketOverridesAFailingCondition) {
    KVTABUserPropertyCondition condition;
    condition.userConditions = {{"country", "us"}};
    auto a = Asset("gated", 1.0f, 0.0f);
    a->customTargetedUserScriptableObject = &condition;
    const auto m = Run({a}, true, [](KVTABTestManager& manager) {
        manager.HandleLaunchUrl("ab_gated", "variant");
    });
    EXPECT_TRUE(condition.overrideInitialization);
    // The country is never set and the weights favour bucket 0, so only the link can lead to
    // bucket 1.
    EXPECT_EQ(m->GetTestByName("gated")->GetBucket()->id, 1);
}

TEST_F(ABTests, AConditionWithoutEntriesNeverPasses) {
    KVTABUserPropertyCondition condition;
    condition.name = "empty";
    condition.SetProperty("a", std::string("b"));
    // An empty list of entries counts as failed, not as met by default, and the error names the
    // condition.
    EXPECT_FALSE(condition.Evaluate());
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("KVTABUserPropertyCondition no conditions set for: empty"),
              std::string::npos);
}

}  // namespace
