// The survey invitation's rules over a provider the test sets: the minimum
// days after the version's install and between invitations, the maximum
// count per survey, a new address or version starting a new survey, a taken
// survey never offered again, and the targeting (language, app versions,
// existing users, A/B tests, platforms); then the remote ad params that feed
// it in this game.
#include "services/support/KVTSurveyPrompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/util/KVTRandom.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/config/KVTAppConfiguration.h"
#include "platform/prefs/KVTEnginePreferences.h"
#include "platform/system/KVTIUrlOpener.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"
#include "services/remoteconfig/KVTABTest.h"
#include "services/remoteconfig/KVTABTestManager.h"
#include "services/remoteconfig/KVTABTestScriptableObject.h"
#include "services/support/KVTAdParamsSurveyDataProvider.h"
#include "services/support/KVTStaticSurveyDataProvider.h"

namespace {

using KVT::Common::KVTISurveyDataProvider;
using KVT::Common::KVTMessageBoxConfig;
using KVT::Common::KVTSurveyPrompter;
using KVT::System::DateTime;
using Platform = KVTISurveyDataProvider::SurveyPlatform;

// Drives the survey prompter with a provider whose answers are plain fields, so a test assigns a
// field, moves the clock and asks whether an invitation appears. The defaults pass each targeting
// rule, leaving only the waiting time and the prompt count to decide. The fixture gives the
// provider to the prompter but keeps a raw pointer to it, collects message boxes in a vector and
// installs the allowed host, without which no address is accepted. Later tests check the ad-params
// provider by itself, the in-house A/B tests through a real manager, and the fixed provider with a
// prompter of its own.
struct Provider : KVTISurveyDataProvider {
    std::string GetSurveyUrl() const override { return url; }
    std::int32_t GetSurveyVersion() const override { return version; }
    std::int32_t GetMinDaysBetweenPrompts() const override { return minDays; }
    std::int32_t GetMaxSurveyPrompts() const override { return maxPrompts; }
    std::string GetCurrentAppVersion() const override { return "2.1"; }
    std::vector<std::string> GetValidAppVersions() const override { return appVersions; }
    bool IsExistingUser() const override { return existingUser; }
    bool IsSurveyForExistingUsersOnly() const override { return existingOnly; }
    std::optional<std::map<std::string, std::string>> GetFirebaseABTests() const override {
        return buckets;
    }
    std::string GetRequiredFirebaseBucketGroup() const override { return bucketGroup; }
    std::vector<std::string> GetRequiredFirebaseTestNames() const override { return testNames; }
    std::vector<std::string> GetFirebaseOverrideUrls() const override { return overrides; }
    std::string GetRequiredABTestName() const override { return abTest; }
    std::int32_t GetRequiredABTestBucketId() const override { return bucketId; }
    std::optional<std::vector<const KVT::Common::KVTABTest*>> GetActiveABTests() const override {
        return tests;
    }
    Platform GetCurrentPlatform() const override { return Platform::Android; }
    std::vector<Platform> GetValidPlatforms() const override { return platforms; }
    DateTime GetCurrentTime() const override { return now; }
    DateTime GetCurrentVersionInstallTime() const override { return installed; }
    std::string GetCurrentLanguage() const override { return language; }
    bool IsInternetAccessible() const override { return online; }

    std::string url = "https://survey.example/s1";
    std::int32_t version = 1, minDays = 3, maxPrompts = 2;
    std::vector<std::string> appVersions;
    bool existingUser = true, existingOnly = false;
    // An empty map means the remote configuration is known but names no bucket; an empty optional
    // means it isn't known at all. The targeting rules treat the two differently.
    std::optional<std::map<std::string, std::string>> buckets =
        std::map<std::string, std::string>{};
    std::string bucketGroup;
    // Test names and override addresses are matched by position. A single empty string in each is
    // the neutral value: it names no test and no other address.
    std::vector<std::string> testNames{""};
    std::vector<std::string> overrides{""};
    std::string abTest;
    // -1 accepts whichever bucket the player is in; a real bucket id narrows the match to that
    // one.
    std::int32_t bucketId = -1;
    std::optional<std::vector<const KVT::Common::KVTABTest*>> tests;
    std::vector<Platform> platforms{Platform::Android, Platform::iOS};
    DateTime installed{2024, 1, 1};
    DateTime now{2024, 1, 1};
    std::string language = "English";
    bool online = true;
};

class SurveyPrompterTest : public ::testing::Test {
protected:
    SurveyPrompterTest() {
        auto owned = std::make_unique<Provider>();
        // Taken before ownership moves to the prompter; the pointer stays valid for as long as the
        // prompter lives.
        p = owned.get();
        // Looks at the fixture's member when called, not when set up, so a test that empties
        // showMessageBox later makes this answer false.
        services.canShow = [this] { return static_cast<bool>(services.showMessageBox); };
        services.showMessageBox = [this](KVTMessageBoxConfig box) { boxes.push_back(box); };
        KVT::Platform::KVTAppConfiguration config;
        config.SetString(KVTSurveyPrompter::ALLOWED_HOSTS_SETTING, "survey.example");
        KVT::Platform::KVTAppConfiguration::Install(config);
        prompter = std::make_unique<KVTSurveyPrompter>(std::move(owned), services);
    }
    // Days after the version's install.
    bool At(double days) {
        // The days count from the install and not from the previous call: At(3.0) followed by
        // At(5.9) lies 2.9 days apart.
        p->now = p->installed.AddDays(days);
        return prompter->AttemptToShowSurveyPrompt();
    }

    ~SurveyPrompterTest() override {
        // The configuration is process-wide, so the allowed host must not stay behind for the
        // tests that follow.
        KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration());
    }

    KVTSurveyPrompter::Services services;
    std::vector<KVTMessageBoxConfig> boxes;
    Provider* p = nullptr;
    // Declared last and therefore destroyed first, while the services and the box list its
    // callbacks use still exist. The provider it owns goes with it.
    std::unique_ptr<KVTSurveyPrompter> prompter;
};

TEST_F(SurveyPrompterTest, WaitsTheMinimumDaysAndAsksAtMostTheMaximumPerSurvey) {
    // With a minimum of 3 days the limit itself counts: 2.9 is too early and 3.0 is enough. The
    // next wait runs from that prompt, so 5.9 is again 2.9 days and 6.0 is enough. At day 30 the
    // time would do, but both allowed prompts are used.
    EXPECT_FALSE(At(2.9));
    EXPECT_TRUE(At(3.0));
    EXPECT_FALSE(At(5.9));
    EXPECT_TRUE(At(6.0));
    EXPECT_FALSE(At(30.0)) << "never a third time for the same survey";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(prompter->currSurveyTimesPrompted, 2);

    // A raised version is a new survey: the count starts again.
    p->version = 2;
    EXPECT_TRUE(At(33.0));
    EXPECT_EQ(prompter->currSurveyTimesPrompted, 1);
}

TEST_F(SurveyPrompterTest, TheInvitationOpensTheSurveyAndATakenSurveyIsNotOfferedAgain) {
    KVT::Platform::RecordingUrlOpener opener;
    KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    ASSERT_TRUE(At(3.0));
    const KVTMessageBoxConfig& box = boxes.at(0);
    EXPECT_EQ(box.title, "SURVEY_PROMPT_TITLE");
    EXPECT_EQ(box.message, "SURVEY_PROMPT_TEXT");
    EXPECT_EQ(box.button1.text, "NO_THANKS");
    EXPECT_EQ(box.button2.text, "TAKE_SURVEY");
    // Pressing the button is what opens the address and marks the survey as taken; showing the box
    // only adds to the prompt count.
    box.button2.action();
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://survey.example/s1"});
    EXPECT_TRUE(prompter->currSurveyTaken);
    // Seven days have passed and only one of two prompts is used, so the taken mark alone keeps
    // the invitation away.
    EXPECT_FALSE(At(10.0));
    // Another address is another survey.
    p->url = "https://survey.example/s2";
    // The same day now succeeds, because a changed address clears both the taken mark and the
    // count of the previous survey.
    EXPECT_TRUE(At(10.0));
}

TEST_F(SurveyPrompterTest, TargetingRulesEachKeepTheInvitationAway) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing; each one edits
        // the provider passed to it.
        void (*set)(Provider&);
        bool shows;
    };
    const Case cases[] = {
        {"no address", [](Provider& q) { q.url.clear(); }, false},
        {"offline", [](Provider& q) { q.online = false; }, false},
        {"not English", [](Provider& q) { q.language = "German"; }, false},
        {"another app version", [](Provider& q) { q.appVersions = {"2.0"}; }, false},
        {"this app version",
         [](Provider& q) {
             // The provider reports version 2.1, so being one entry of the list is sufficient.
             q.appVersions = {"2.0", "2.1"};
         },
         true},
        {"existing users only, a new user",
         [](Provider& q) {
             // Both fields are needed: the restriction has no effect on a player who already
             // counts as existing.
             q.existingOnly = true;
             q.existingUser = false;
         },
         false},
        {"an in-house test without an A/B test manager", [](Provider& q) { q.abTest = "cards"; },
         false},
        {"iOS only", [](Provider& q) { q.platforms = {Platform::iOS}; }, false},
        {"no platform named", [](Provider& q) { q.platforms.clear(); }, true},
        // A bucket group with no test names: the one empty name matches a
        // player without that bucket.
        {"remote group, player without the bucket",
         [](Provider& q) {
             q.bucketGroup = "abtest1_bucket";
             q.buckets = std::map<std::string, std::string>{{"abtest1_bucket", ""}};
         },
         true},
        {"remote group, player in another bucket",
         [](Provider& q) {
             q.bucketGroup = "abtest1_bucket";
             // The group is known and has a value, but "green" is neither of the names asked for.
             q.testNames = {"red", "blue"};
             q.buckets = std::map<std::string, std::string>{{"abtest1_bucket", "green"}};
         },
         false},
        {"remote group unknown",
         [](Provider& q) {
             q.bucketGroup = "abtest1_bucket";
             // When a group is required and the buckets are unknown, the rule refuses; it isn't
             // skipped.
             q.buckets.reset();
         },
         false},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh set of defaults, so a rule set by one case can't influence
        // the next.
        Provider q;
        c.set(q);
        *p = q;
        // The prompter itself is shared by the cases. Without resetting its count, last time and
        // taken mark, an earlier case that showed an invitation could make a later one fail for
        // the wrong reason.
        prompter->currSurveyTimesPrompted = 0;
        prompter->lastSurveyPromptTime = DateTime();
        prompter->currSurveyTaken = false;
        // Day 4 is past the three-day minimum, so only the targeting rule under test can refuse.
        // At() sets the clock after the provider was overwritten, which would otherwise undo it.
        EXPECT_EQ(At(4.0), c.shows) << c.name;
    }
}

TEST_F(SurveyPrompterTest, AMatchingRemoteTestNamesTheAddressToOpen) {
    p->bucketGroup = "abtest2_bucket";
    // "blue" is the second name, so the second override address is the one to open.
    p->testNames = {"red", "blue"};
    p->overrides = {"https://survey.example/red", "https://survey.example/blue"};
    p->buckets = std::map<std::string, std::string>{{"abtest2_bucket", "blue"}};
    KVT::Platform::RecordingUrlOpener opener;
    KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    ASSERT_TRUE(At(3.0));
    boxes.at(0).button2.action();
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://survey.example/blue"});
    // The survey is still the one the main address names.
    EXPECT_EQ(prompter->lastSurveyUrl, "https://survey.example/s1");
}

TEST_F(SurveyPrompterTest, AnAddressOffTheAllowedHostsIsNeverOffered) {
    p->url = "https://elsewhere.example/s1";
    EXPECT_FALSE(At(3.0));
    // The override a remote test names is held to the same hosts.
    p->url = "https://survey.example/s1";
    // The main address is acceptable again, so a refusal now can come only from the override for
    // "blue".
    p->bucketGroup = "abtest2_bucket";
    p->testNames = {"blue"};
    p->overrides = {"https://elsewhere.example/blue"};
    p->buckets = std::map<std::string, std::string>{{"abtest2_bucket", "blue"}};
    EXPECT_FALSE(At(3.0));
    EXPECT_TRUE(boxes.empty());
    // A refused address must not use up a prompt or mark the survey as taken, or correcting the
    // address later would find the player already counted.
    EXPECT_EQ(prompter->currSurveyTimesPrompted, 0);
    EXPECT_FALSE(prompter->currSurveyTaken);
}

TEST_F(SurveyPrompterTest, ItsStateIsStoredUnderItsKeysAndANullProviderIsRefused) {
    ASSERT_TRUE(At(3.0));
    KVT::Common::KVTDictionaryStorage store;
    prompter->SaveMyData(store);
    Provider other;
    // The second prompter gets a provider of its own, since the first one belongs to the fixture's
    // prompter. What it knows of the earlier prompt can come only from the store.
    KVTSurveyPrompter loaded(std::make_unique<Provider>(other), services);
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.lastSurveyUrl, "https://survey.example/s1");
    EXPECT_EQ(loaded.lastSurveyVersion, 1);
    EXPECT_EQ(loaded.currSurveyTimesPrompted, 1);
    EXPECT_EQ(loaded.lastSurveyPromptTime, p->now);
    EXPECT_FALSE(loaded.currSurveyTaken);
    // The key names are part of the saved format: after renaming one, state stored under the old
    // name would no longer be found.
    EXPECT_TRUE(store.HasKey("LastSurveyPromptTime"));
    EXPECT_TRUE(store.HasKey("CurrSurveyTaken"));

    EXPECT_THROW(KVTSurveyPrompter(nullptr, services), std::invalid_argument);
}

TEST_F(SurveyPrompterTest, WithoutAMessageBoxNothingShowsOrCounts) {
    // canShow now answers false, so the attempt stops before counting; otherwise an invitation
    // nobody saw would use up one of the two.
    services.showMessageBox = nullptr;
    EXPECT_FALSE(At(3.0));
    EXPECT_EQ(prompter->currSurveyTimesPrompted, 0);
}

class AdParamsSurveyData : public ::testing::Test {
protected:
    // Inside this fixture the name hides the Provider struct above and makes the real ad-params
    // provider. Its callbacks refer to the fixture's members, so changes to the ads or the remote
    // values show up in a provider already made.
    KVT::Common::KVTAdParamsSurveyDataProvider Provider() {
        return {{[] { return true; }, [] { return DateTime(2024, 1, 1); },
                 [this](const std::string& key) -> std::optional<std::string> {
                     // Three answers are kept apart: no optional when there is no remote
                     // configuration, an empty string for a key it lacks, and otherwise the value.
                     if (!remote) return std::nullopt;
                     const auto it = remote->find(key);
                     return it == remote->end() ? std::string() : it->second;
                 }},
                [this] { return &ads; }};
    }
    KVT::Testing::RecordingAdManager ads;
    std::optional<std::map<std::string, std::string>> remote;
};

TEST_F(AdParamsSurveyData, TheAdParamsNameTheSurveyOnceTheyHaveArrived) {
    ads.adParams = {{"surveyUrl", "https://survey.example/s?v=[appVersion]"},
                    {"surveyVersion", "4"},
                    {"surveyMaxPrompts", "5"},
                    {"surveyPlatforms", R"(["IOS"])"},
                    {"surveyAppVersions", R"(["1.0", "2.0"])"},
                    {"surveyFirebaseTestNames", "red{{blue"}};
    auto provider = Provider();
    // Before the ad params arrive: no survey and the defaults.
    EXPECT_EQ(provider.GetSurveyUrl(), "");
    // The ad params are already filled in at this point; it is paramsReceived that holds them
    // back, so the defaults 1, 3 and 2 apply.
    EXPECT_EQ(provider.GetSurveyVersion(), 1);
    EXPECT_EQ(provider.GetMinDaysBetweenPrompts(), 3);
    EXPECT_EQ(provider.GetMaxSurveyPrompts(), 2);
    EXPECT_EQ(provider.GetValidPlatforms(),
              (std::vector<Platform>{Platform::Android, Platform::iOS}));

    // The same provider object changes its answers from here on, so it reads the ad manager on
    // each call and keeps no copy from its construction.
    ads.paramsReceived = true;
    EXPECT_EQ(provider.GetSurveyUrl().rfind("https://survey.example/s?v=", 0), 0u);
    // The placeholder has to be gone from the address. Only the part in front of it is compared,
    // since the text put in its place isn't fixed by this test.
    EXPECT_EQ(provider.GetSurveyUrl().find("[appVersion]"), std::string::npos);
    EXPECT_EQ(provider.GetSurveyVersion(), 4);
    // No parameter gives the minimum days, so this one stays at its default while the others
    // change: defaults apply per value, not to the whole set.
    EXPECT_EQ(provider.GetMinDaysBetweenPrompts(), 3);
    EXPECT_EQ(provider.GetMaxSurveyPrompts(), 5);
    // The name "IOS" is matched without regard to the case used in the enumeration.
    EXPECT_EQ(provider.GetValidPlatforms(), std::vector<Platform>{Platform::iOS});
    EXPECT_EQ(provider.GetValidAppVersions(), (std::vector<std::string>{"1.0", "2.0"}));
    // The separator is a single "{", so two in a row enclose an empty name. It is kept, because
    // dropping it would shift the later names against the override addresses they are paired with.
    EXPECT_EQ(provider.GetRequiredFirebaseTestNames(),
              (std::vector<std::string>{"red", "", "blue"}));
    // With no parameter the list still holds one empty string, which keeps it usable alongside the
    // test names.
    EXPECT_EQ(provider.GetFirebaseOverrideUrls(), std::vector<std::string>{""});
    // Only names that are not platforms: an empty list, which allows every platform.
    ads.adParams["surveyPlatforms"] = R"(["windows"])";
    EXPECT_TRUE(provider.GetValidPlatforms().empty());
    EXPECT_EQ(provider.GetRequiredABTestBucketId(), -1);
}

}  // namespace

namespace {

// Bucket A has a share of 0 and B the whole of 1, so the draw ends in B, id 1, whatever the random
// numbers are.
std::shared_ptr<KVT::Common::KVTABTestScriptableObject> InBucketB(std::string name) {
    auto a = std::make_shared<KVT::Common::KVTABTestScriptableObject>();
    a->testName = std::move(name);
    a->buckets = {{0, 0.0f, "A", "control"}, {1, 1.0f, "B", "variant"}};
    a->bucketSelectedAnalyticEvent = "ab_cards";
    a->testCollapsedAnalyticEvent = "ab_cardsCollapse";
    return a;
}

TEST_F(SurveyPrompterTest, AnInHouseTestMatchesTheNamedTestAndBucket) {
    KVT::Platform::KVTEnginePreferences::Install(nullptr);
    KVT::Common::KVTABTestManager manager;
    KVT::Common::KVTRandom random{3};
    manager.scriptableObjectConfigs = {InBucketB("cards")};
    manager.random = &random;
    manager.isFreshInstall = [] { return true; };
    KVT::Common::KVTDictionaryStorage store;
    // Loading an empty store before the first update means there is no saved bucket, so the test
    // has to draw one in InitializeTests.
    manager.LoadMyData(store);
    manager.DoFirstUpdate();
    manager.InitializeTests(true);
    // Collects pointers to the manager's tests in the type the provider returns. The tests
    // themselves stay with the manager, so the list is usable only while it lives.
    std::vector<const KVT::Common::KVTABTest*> active;
    for (const auto* t : manager.GetActiveABTests()) active.push_back(t);
    ASSERT_EQ(active.size(), 1u);
    struct Case {
        const char* name;
        std::int32_t bucket;
        bool shows;
    };
    // The player is in bucket 1 of "cards": -1 accepts that, 1 matches it and 0 is the other
    // bucket. "melds" is not a running test, so there -1 doesn't help.
    for (const Case& c : {Case{"cards", -1, true}, Case{"cards", 1, true}, Case{"cards", 0, false},
                          Case{"melds", -1, false}}) {
        Provider q;
        q.abTest = c.name;
        q.bucketId = c.bucket;
        q.tests = active;
        *p = q;
        // Undoes the prompt of the case before. The taken mark needs no reset, because no case
        // presses a button.
        prompter->currSurveyTimesPrompted = 0;
        prompter->lastSurveyPromptTime = DateTime();
        EXPECT_EQ(At(4.0), c.shows) << c.name << " bucket " << c.bucket;
    }
    // Named, but no tests at all.
    p->tests = std::vector<const KVT::Common::KVTABTest*>{};
    // This list is present but empty, unlike the missing list that stands for no manager; both
    // refuse a survey that names a test.
    prompter->currSurveyTimesPrompted = 0;
    EXPECT_FALSE(At(8.0));
}

TEST(SurveyAddress, OpensOnlyAsHttpsOnAnAllowedHost) {
    using P = KVT::Common::KVTSurveyPrompter;
    struct Case {
        const char* url;
        const char* hosts;
        bool allowed;
    };
    for (const Case& c : {
             // The scheme must be https and the whole host must equal one entry of the
             // comma-separated list, ignoring case and the spaces around entries. A longer host
             // that merely starts with an allowed one fails, and so does text before "@", where
             // the real host comes after it. The address with port 8443 is refused although its
             // host matches, and an empty list allows nothing.
             Case{"https://survey.example/s?x=1", "survey.example", true},
             Case{"https://SURVEY.example", "other.example, survey.example", true},
             Case{"http://survey.example/s", "survey.example", false},
             Case{"https://survey.example.evil.example/s", "survey.example", false},
             Case{"https://survey.example@evil.example/", "survey.example", false},
             Case{"https://survey.example:8443/", "survey.example", false},
             Case{"javascript:alert(1)", "survey.example", false},
             Case{"https://survey.example/", "", false},
         })
        EXPECT_EQ(P::IsAllowedSurveyUrl(c.url, c.hosts), c.allowed) << c.url << " / " << c.hosts;
}

TEST_F(SurveyPrompterTest, TheDebugInvitationNeitherTestsNorCounts) {
    // German fails the language rule, so the box appears only because the debug call skips the
    // targeting.
    p->language = "German";
    prompter->DebugForceShowSurveyPrompt();
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(prompter->currSurveyTimesPrompted, 0);
    // Sets the taken mark directly, without a box or a button, and leaves the prompt count alone.
    prompter->DebugMarkSurveyAsTaken();
    EXPECT_TRUE(prompter->currSurveyTaken);
}

TEST(StaticSurveyData, OffersItsFixedSurveyAtOnce) {
    KVT::Common::KVTSurveyPrompter::Services services;
    int shown = 0;
    services.canShow = [] { return true; };
    services.showMessageBox = [&shown](KVT::Common::KVTMessageBoxConfig) { ++shown; };
    KVT::Platform::KVTAppConfiguration config;
    // The fixed provider's address is held to the allowed hosts like the others, so its host has
    // to be configured first.
    config.SetString(KVT::Common::KVTSurveyPrompter::ALLOWED_HOSTS_SETTING, "www.quorvant.com");
    KVT::Platform::KVTAppConfiguration::Install(config);
    KVT::Common::KVTSurveyPrompter prompter(
        std::make_unique<KVT::Common::KVTStaticSurveyDataProvider>(), services);
    EXPECT_TRUE(prompter.AttemptToShowSurveyPrompt());
    // A second attempt directly after the first also shows, so this provider imposes no wait
    // between invitations.
    EXPECT_TRUE(prompter.AttemptToShowSurveyPrompt());
    KVT::Platform::KVTAppConfiguration::Install(KVT::Platform::KVTAppConfiguration());
    EXPECT_EQ(shown, 2);
}

TEST_F(AdParamsSurveyData, TheRemoteBucketsAreTheFiveKeysWithTheirValues) {
    EXPECT_FALSE(Provider().GetFirebaseABTests()) << "no remote configuration: none";
    remote = std::map<std::string, std::string>{{"abtest2_bucket", "blue"}};
    const auto buckets = Provider().GetFirebaseABTests();
    ASSERT_TRUE(buckets);
    // Only one key has a value, yet all five are present: a key the remote configuration lacks is
    // kept with an empty string. That is the value an empty test name matches, for a player
    // without a bucket.
    EXPECT_EQ(buckets->size(), 5u);
    EXPECT_EQ(buckets->at("abtest2_bucket"), "blue");
    EXPECT_EQ(buckets->at("abtest5_bucket"), "");
    EXPECT_FALSE(Provider().GetActiveABTests()) << "no A/B test manager: none";
}

}  // namespace
