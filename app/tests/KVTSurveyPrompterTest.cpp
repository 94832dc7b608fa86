// The survey invitation's rules over a provider the test sets: the minimum
// days after the version's install and between invitations, the maximum
// count per survey, a new address or version starting a new survey, a taken
// survey never offered again, and the targeting (language, app versions,
// existing users, A/B tests, platforms); then the remote ad params that feed
// it in this game.
#include "app/prompts/KVTSurveyPrompter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/RummyGameManager.h"
#include "app/prompts/KVTAdParamsSurveyDataProvider.h"
#include "app/tests/GameManagerFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "platform/system/KVTIUrlOpener.h"
#include "platform/tests/recorders/RecordingUrlOpener.h"

namespace {

using KVT::Common::KVTISurveyDataProvider;
using KVT::Common::KVTMessageBoxConfig;
using KVT::Common::KVTSurveyPrompter;
using KVT::System::DateTime;
using Platform = KVTISurveyDataProvider::SurveyPlatform;

// Each rule reads a public field that a test can change. The defaults pass all the targeting
// rules, so a test sets just what it is about and everything else stays out of the way.
struct Provider : KVTISurveyDataProvider {
    std::string GetSurveyUrl() const override { return url; }
    std::int32_t GetSurveyVersion() const override { return version; }
    std::int32_t GetMinDaysBetweenPrompts() const override { return minDays; }
    std::int32_t GetMaxSurveyPrompts() const override { return maxPrompts; }
    // Fixed, so a version list admits this player only if it contains 2.1.
    std::string GetCurrentAppVersion() const override { return "2.1"; }
    std::vector<std::string> GetValidAppVersions() const override { return appVersions; }
    bool IsExistingUser() const override { return existingUser; }
    bool IsSurveyForExistingUsersOnly() const override { return existingOnly; }
    // An empty map and no map differ: the first means the buckets are known and there are none,
    // the second that they are not known yet, which keeps an invitation tied to a bucket group
    // away.
    std::optional<std::map<std::string, std::string>> GetFirebaseABTests() const override {
        return buckets;
    }
    std::string GetRequiredFirebaseBucketGroup() const override { return bucketGroup; }
    std::vector<std::string> GetRequiredFirebaseTestNames() const override { return testNames; }
    std::vector<std::string> GetFirebaseOverrideUrls() const override { return overrides; }
    std::string GetRequiredABTestName() const override { return abTest; }
    std::int32_t GetRequiredABTestBucketId() const override { return -1; }
    // The bucket id is ignored and the name alone decides: with abTest "cards" and inTest empty
    // the player is out, with both "cards" the player is in.
    bool IsInABTest(const std::string& name, std::int32_t) const override { return name == inTest; }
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
    std::optional<std::map<std::string, std::string>> buckets =
        std::map<std::string, std::string>{};
    std::string bucketGroup;
    // One empty name, not an empty list. The provider over the ad params gives the same shape for
    // an override list that isn't set.
    std::vector<std::string> testNames{""};
    std::vector<std::string> overrides{""};
    std::string abTest, inTest;
    std::vector<Platform> platforms{Platform::Android, Platform::iOS};
    // The install date stays put; At moves only `now`.
    DateTime installed{2024, 1, 1};
    DateTime now{2024, 1, 1};
    std::string language = "English";
    bool online = true;
};

class SurveyPrompterTest : public ::testing::Test {
protected:
    SurveyPrompterTest() {
        auto owned = std::make_unique<Provider>();
        // Taken before ownership moves to the prompter. It stays valid for as long as the prompter
        // lives, and lets a test change the answers between attempts.
        p = owned.get();
        services.showMessageBox = [this](KVTMessageBoxConfig box) { boxes.push_back(box); };
        prompter = std::make_unique<KVTSurveyPrompter>(std::move(owned), services);
    }
    // Days after the version's install.
    bool At(double days) {
        // Days count from the install, not from the previous call, so At(6.0) after At(3.0) is
        // three days later.
        p->now = p->installed.AddDays(days);
        return prompter->AttemptToShowSurveyPrompt();
    }

    // Declared ahead of the prompter, which uses these services after construction, so that they
    // are destroyed after it.
    KVT::Common::KVTPromptServices services;
    std::vector<KVTMessageBoxConfig> boxes;
    Provider* p = nullptr;
    std::unique_ptr<KVTSurveyPrompter> prompter;
};

TEST_F(SurveyPrompterTest, WaitsTheMinimumDaysAndAsksAtMostTheMaximumPerSurvey) {
    EXPECT_FALSE(At(2.9));
    // Exactly three days is enough; the limit is inclusive.
    EXPECT_TRUE(At(3.0));
    // The wait now runs from the last invitation: 5.9 less 3.0 is 2.9 days, too early, while 6.0
    // makes it three.
    EXPECT_FALSE(At(5.9));
    EXPECT_TRUE(At(6.0));
    // At 24 days after the second invitation the wait is long over, so only the maximum of two
    // refuses.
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
    // The opener is local, so the instance is cleared again right after the press, before anything
    // can leave the test.
    KVT::Platform::KVTIUrlOpener::SetInstance(&opener);
    ASSERT_TRUE(At(3.0));
    // Refers into the vector, which may move its elements when the last attempt below adds a box.
    // Use it only before that.
    const KVTMessageBoxConfig& box = boxes.at(0);
    EXPECT_EQ(box.title, "SURVEY_PROMPT_TITLE");
    EXPECT_EQ(box.message, "SURVEY_PROMPT_TEXT");
    EXPECT_EQ(box.button1.text, "NO_THANKS");
    EXPECT_EQ(box.button2.text, "TAKE_SURVEY");
    box.button2.action();
    KVT::Platform::KVTIUrlOpener::SetInstance(nullptr);
    EXPECT_EQ(opener.opened, std::vector<std::string>{"https://survey.example/s1"});
    EXPECT_TRUE(prompter->currSurveyTaken);
    // Seven days have passed and one of two invitations is used, so the taken flag alone refuses.
    EXPECT_FALSE(At(10.0));
    // Another address is another survey.
    p->url = "https://survey.example/s2";
    // The same day as the refusal above: the new address clears the taken flag along with the
    // count.
    EXPECT_TRUE(At(10.0));
}

TEST_F(SurveyPrompterTest, TargetingRulesEachKeepTheInvitationAway) {
    // Each case starts from the defaults and changes what one rule reads. The setters capture
    // nothing, which lets them convert to plain function pointers.
    struct Case {
        const char* name;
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
             // One match in the list is enough: 2.1 is there, and 2.0 does no harm.
             q.appVersions = {"2.0", "2.1"};
         },
         true},
        {"existing users only, a new user",
         [](Provider& q) {
             // It takes both settings to refuse; a new user is fine when the survey isn't limited
             // to existing ones.
             q.existingOnly = true;
             q.existingUser = false;
         },
         false},
        {"an in-house test the player is not in", [](Provider& q) { q.abTest = "cards"; }, false},
        {"an in-house test the player is in", [](Provider& q) { q.abTest = q.inTest = "cards"; },
         true},
        {"iOS only", [](Provider& q) { q.platforms = {Platform::iOS}; }, false},
        {"no platform named", [](Provider& q) { q.platforms.clear(); }, true},
        // A bucket group with no test names: the one empty name matches a
        // player without that bucket.
        {"remote group, player without the bucket",
         [](Provider& q) {
             // The test names stay at their default, a single empty string, which equals the empty
             // bucket value set below.
             q.bucketGroup = "abtest1_bucket";
             q.buckets = std::map<std::string, std::string>{{"abtest1_bucket", ""}};
         },
         true},
        {"remote group, player in another bucket",
         [](Provider& q) {
             q.bucketGroup = "abtest1_bucket";
             // The bucket value has to equal one of these names, and "green" is neither.
             q.testNames = {"red", "blue"};
             q.buckets = std::map<std::string, std::string>{{"abtest1_bucket", "green"}};
         },
         false},
        {"remote group unknown",
         [](Provider& q) {
             q.bucketGroup = "abtest1_bucket";
             q.buckets.reset();
         },
         false},
    };
    for (const auto& c : cases) {
        // Starts from the defaults again, so nothing carries over from the previous case. The
        // assignment below writes into the object the prompter owns, so the pointer stays good.
        Provider q;
        c.set(q);
        *p = q;
        // The prompter is shared by all the cases. A case that shows would leave a count and a
        // time behind, and the next one could be refused for those instead of its own rule.
        prompter->currSurveyTimesPrompted = 0;
        prompter->lastSurveyPromptTime = DateTime();
        prompter->currSurveyTaken = false;
        // Day 4 is past the three-day minimum, so the targeting alone decides.
        EXPECT_EQ(At(4.0), c.shows) << c.name;
    }
}

TEST_F(SurveyPrompterTest, AMatchingRemoteTestNamesTheAddressToOpen) {
    p->bucketGroup = "abtest2_bucket";
    p->testNames = {"red", "blue"};
    // Names and addresses pair up by position: the player's bucket "blue" is the second name, so
    // the second address is opened. The override changes only what is opened, not which survey is
    // being counted.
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

TEST_F(SurveyPrompterTest, ItsStateIsStoredUnderItsKeysAndANullProviderIsRefused) {
    // An invitation has to show first, so that the stored values differ from those of a new
    // prompter.
    ASSERT_TRUE(At(3.0));
    KVT::Common::KVTDictionaryStorage store;
    prompter->SaveMyData(store);
    Provider other;
    // Has a provider and state of its own, so the values checked below can come only from the
    // store.
    KVTSurveyPrompter loaded(std::make_unique<Provider>(other), services);
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.lastSurveyUrl, "https://survey.example/s1");
    EXPECT_EQ(loaded.lastSurveyVersion, 1);
    EXPECT_EQ(loaded.currSurveyTimesPrompted, 1);
    // The time comes back equal to the moment of the prompt, 4 January 2024, so the wait goes on
    // correctly after a restart.
    EXPECT_EQ(loaded.lastSurveyPromptTime, p->now);
    EXPECT_FALSE(loaded.currSurveyTaken);
    // These names are the stored format. Renaming a key would lose the state that players have
    // already saved.
    EXPECT_TRUE(store.HasKey("LastSurveyPromptTime"));
    EXPECT_TRUE(store.HasKey("CurrSurveyTaken"));

    EXPECT_THROW(KVTSurveyPrompter(nullptr, services), std::invalid_argument);
}

TEST_F(SurveyPrompterTest, WithoutAMessageBoxNothingShowsOrCounts) {
    // Removed after the prompter was built, and the prompter notices, so it looks at the hook when
    // it attempts to show.
    services.showMessageBox = nullptr;
    EXPECT_FALSE(At(3.0));
    // Day 3 would have allowed the invitation. One that nobody could see must not use up one of
    // the two.
    EXPECT_EQ(prompter->currSurveyTimesPrompted, 0);
}

// Runs the provider the game uses over recorded ad params, with the player facts taken from a
// started manager.
class AdParamsSurveyData : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-survey-data-test-"); }
    KVT::Common::KVTAdParamsSurveyDataProvider Provider() {
        // The ad manager is passed as a function to be called, not as a pointer, so the provider
        // can ask for it when it needs a value.
        return {manager->SurveyPlayerFacts(), [this] { return &ads; }};
    }
    KVT::Testing::RecordingAdManager ads;
};

TEST_F(AdParamsSurveyData, TheAdParamsNameTheSurveyOnceTheyHaveArrived) {
    // Platforms and app versions are written as JSON arrays, while the test names are one string
    // split at each "{". The minimum days are left out on purpose.
    ads.adParams = {{"surveyUrl", "https://survey.example/s?v=[appVersion]"},
                    {"surveyVersion", "4"},
                    {"surveyMaxPrompts", "5"},
                    {"surveyPlatforms", R"(["IOS"])"},
                    {"surveyAppVersions", R"(["1.0", "2.0"])"},
                    {"surveyFirebaseTestNames", "red{{blue"}};
    auto provider = Provider();
    // Before the ad params arrive: no survey and the defaults.
    EXPECT_EQ(provider.GetSurveyUrl(), "");
    // The params already say 4 and 5, but until they count as received the defaults of 1, 3 and 2
    // apply.
    EXPECT_EQ(provider.GetSurveyVersion(), 1);
    EXPECT_EQ(provider.GetMinDaysBetweenPrompts(), 3);
    EXPECT_EQ(provider.GetMaxSurveyPrompts(), 2);
    EXPECT_EQ(provider.GetValidPlatforms(),
              (std::vector<Platform>{Platform::Android, Platform::iOS}));

    // The same provider object gives the new values from here on, so it reads the params at each
    // call and keeps no copy.
    ads.paramsReceived = true;
    // A search from the end limited to position 0 tests whether the address starts with this text.
    // What replaces the placeholder isn't pinned down, only that it is gone.
    EXPECT_EQ(provider.GetSurveyUrl().rfind("https://survey.example/s?v=", 0), 0u);
    EXPECT_EQ(provider.GetSurveyUrl().find("[appVersion]"), std::string::npos);
    EXPECT_EQ(provider.GetSurveyVersion(), 4);
    // Still the default, now because this parameter is missing although the others have arrived.
    EXPECT_EQ(provider.GetMinDaysBetweenPrompts(), 3);
    EXPECT_EQ(provider.GetMaxSurveyPrompts(), 5);
    EXPECT_EQ(provider.GetValidPlatforms(), std::vector<Platform>{Platform::iOS});
    EXPECT_EQ(provider.GetValidAppVersions(), (std::vector<std::string>{"1.0", "2.0"}));
    // Two separators in a row give an empty name between them, and it is kept. Dropping it would
    // shift the later names against the override addresses, which are matched by position.
    EXPECT_EQ(provider.GetRequiredFirebaseTestNames(),
              (std::vector<std::string>{"red", "", "blue"}));
    // A list that isn't set comes back as one empty string, not as an empty list.
    EXPECT_EQ(provider.GetFirebaseOverrideUrls(), std::vector<std::string>{""});
    // Only names that are not platforms: an empty list, which allows every platform.
    ads.adParams["surveyPlatforms"] = R"(["windows"])";
    // An unknown name is dropped without bringing the default pair back.
    EXPECT_TRUE(provider.GetValidPlatforms().empty());
    EXPECT_EQ(provider.GetRequiredABTestBucketId(), -1);
}

}  // namespace
