// The social manager over a recording game service and over the inert
// adapter: the stored progress, sign-in, the reporting rules and the game's
// manager taking itself out.
#include <gtest/gtest.h>

#include <clocale>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "platform/tests/recorders/RecordingAnalyticsManager.h"
#include "ui/menus/social/KVTDummySocialPlatform.h"
#include "ui/menus/social/KVTEngineSocialPlatform.h"
#include "ui/menus/social/RummySocialManager.h"
#include "ui/menus/tests/RecordingGameServicePlatform.h"

namespace MenusTest {
namespace {

// The two switches are read through lambdas at the moment of each call, so a test can change them
// midway and the next request sees the new value.
struct SocialFixture : ::testing::Test {
    KVT::Platform::RecordingAnalyticsManager analytics;
    RecordingGameServicePlatform service;
    std::unique_ptr<KVTSocialManager> manager;
    bool adParam = true;
    bool online = true;

    void SetUp() override {
        KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
        manager = std::make_unique<KVTSocialManager>();
        manager->adParamBool = [this](const std::string& key, bool) {
            // Says yes to this one key and ignores the default passed in; any other parameter
            // reads as false.
            return key == "GPGLoginEnabled" && adParam;
        };
        manager->isInternetReachable = [this] { return online; };
    }
    void TearDown() override {
        manager.reset();
        KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    }
    // First update, then the service instead of the inert adapter, signed in.
    void SignedIn() {
        // The first update runs before the swap, since it installs the platform that SetPlatform
        // then replaces.
        manager->DoFirstUpdate();
        manager->SetPlatform(std::make_unique<KVTEngineSocialPlatform>(service));
        bool result = false;
        // The callback writes to a local variable, so the answer has to arrive before
        // AuthenticateUser returns; the recording service answers at once.
        manager->AuthenticateUser([&](bool ok) { result = ok; }, true);
        ASSERT_TRUE(result);
        ASSERT_TRUE(manager->AreSocialFeaturesAvailable());
    }
};

// The two adapters, request by request: the inert one fails or answers
// nothing; the engine's forwards each request to the service with its
// arguments, a sign-in with or without the silent flag and answering with
// or without the service's error.
TEST_F(SocialFixture, TheInertAdapterAnswersNothingAndTheEnginesForwardsEveryRequest) {
    // The -1 means that no answer came, which keeps a callback that was never called apart from
    // one that delivered an empty list, recorded as 0.
    struct Answers {
        int descriptions = -1;
        std::int64_t score = -1;
        std::vector<bool> signIns;
        int friends = -1;
    };
    // One sequence of requests serves both adapters, so differing answers can only come from the
    // adapter.
    const auto ask = [this](KVTSocialPlatform& p) {
        Answers a;
        p.LoadAchievementDescriptions([&](std::vector<KVTGameServiceAchievementDescription> d) {
            a.descriptions = static_cast<int>(d.size());
        });
        p.LoadScores("board-9", [&](std::vector<KVTGameServiceScore> s) {
            a.score = s.empty() ? 0 : s[0].value;
        });
        using Result = KVTSocialPlatform::AuthResultCallback;
        using WithError = KVTSocialPlatform::AuthCallback;
        // The two callback types select the overload: one receives the result alone, the other
        // also an optional error text.
        const Result result = [&](bool ok) { a.signIns.push_back(ok); };
        const WithError withError = [&](bool ok, std::optional<std::string>) {
            a.signIns.push_back(ok);
        };
        p.Authenticate(&service.user, result);
        p.Authenticate(&service.user, withError);
        p.Authenticate(&service.user, result, true);
        p.Authenticate(&service.user, withError, true);
        p.LoadFriends(&service.user, [&](bool ok) { a.friends = ok; });
        return a;
    };
    service.score = 7;
    KVTDummySocialPlatform inert;
    // Each request to the inert adapter is still answered, with an empty list or false, so a
    // caller waiting on its callback is not left hanging.
    const Answers none = ask(inert);
    EXPECT_EQ(none.descriptions, 0);
    EXPECT_EQ(none.score, 0);
    EXPECT_EQ(none.signIns, (std::vector<bool>{false, false, false, false}));
    EXPECT_EQ(none.friends, 0);
    EXPECT_TRUE(service.calls.empty());
    KVTEngineSocialPlatform engine(service);
    const Answers forwarded = ask(engine);
    EXPECT_EQ(forwarded.descriptions, 1);
    EXPECT_EQ(forwarded.score, 7);
    EXPECT_EQ(forwarded.signIns, (std::vector<bool>{true, true, true, true}));
    EXPECT_EQ(forwarded.friends, 1);
    // The four forms of sign-in all end in the same service call, and the order of the calls is
    // the order of the requests.
    EXPECT_EQ(service.calls,
              (std::vector<std::string>{"LoadAchievementDescriptions", "LoadScores of board-9",
                                        "Authenticate", "Authenticate", "Authenticate",
                                        "Authenticate", "LoadFriends"}));
}

TEST_F(SocialFixture, StoredProgressRestoresWellFormedEntriesOnlyWithAServiceThatMakesHandles) {
    // An entry is the id, character 31, the percent and character 30. The doubled character 30
    // makes an empty entry and "noPercent" has nothing after its separator; both are dropped,
    // which leaves "first" and "comma".
    const std::string stored = std::string("first") + char(31) + "50" + char(30) + char(30) +
                               "noPercent" + char(31) + char(30) + "comma" + char(31) + "12,5" +
                               char(30);
    KVT::Common::KVTDictionaryStorage store;
    store.SetString("SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS", stored);

    manager->LoadMyData(store);
    // Loading only takes in the stored text; the handles are made in the first update, by
    // whichever platform is installed then.
    manager->DoFirstUpdate();  // the inert adapter creates no handles
    EXPECT_TRUE(manager->achievements.empty());

    KVTSocialManager second;
    // The factory has to be set before DoFirstUpdate, which asks it for the platform that will
    // make the handles.
    second.platformFactory = [this] { return std::make_unique<KVTEngineSocialPlatform>(service); };
    second.LoadMyData(store);
    second.DoFirstUpdate();
    ASSERT_EQ(second.achievements.size(), 2u);
    EXPECT_DOUBLE_EQ(second.achievements.at("first")->percentCompleted, 50);
    EXPECT_DOUBLE_EQ(second.achievements.at("comma")->percentCompleted, 12.5)
        << "a stored comma separator reads too";
}

TEST_F(SocialFixture, AStoredPercentOutOfItsRangeIsBroughtIntoItWithTheStoredValueLine) {
    // The 250 is cut to 100 and the -3 raised to 0. The text "nan" parses to no usable percent and
    // ends up as 0, yet its entry is kept.
    const std::string stored = std::string("over") + char(31) + "250" + char(30) + "under" +
                               char(31) + "-3" + char(30) + "nan" + char(31) + "nan" + char(30);
    KVT::Common::KVTDictionaryStorage store;
    store.SetString("SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS", stored);
    KVTSocialManager social;
    social.platformFactory = [this] { return std::make_unique<KVTEngineSocialPlatform>(service); };
    social.LoadMyData(store);
    // The capture starts after loading and before the first update, because the stored percents
    // are checked in that update.
    KVT::Testing::LogCapture log;
    social.DoFirstUpdate();
    ASSERT_EQ(social.achievements.size(), 3u);
    EXPECT_DOUBLE_EQ(social.achievements.at("over")->percentCompleted, 100);
    EXPECT_DOUBLE_EQ(social.achievements.at("under")->percentCompleted, 0);
    EXPECT_DOUBLE_EQ(social.achievements.at("nan")->percentCompleted, 0);
    for (const char* value : {"250", "-3"})
        EXPECT_TRUE(log.Contains(
            std::string("Stored value \"SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS\" of ") + value))
            << log.All();
}

TEST_F(SocialFixture, PercentsAreWrittenInTheCLocaleAndReadWithEitherSeparator) {
    SignedIn();
    // 7 of 20 is 35 percent, the number expected in the saved text.
    manager->SetAchievementProgress("half", 7, 20);
    // Asking for an unknown id creates its handle at 0 percent, and saving leaves such a handle
    // out.
    manager->GetAchievement("zero");
    // Whatever the process locale says, the stored number uses a point.
    const char* before = std::setlocale(LC_NUMERIC, nullptr);
    // Copied into a string, since the next setlocale call may overwrite the text the pointer
    // refers to.
    const std::string saved = before ? before : "C";
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    KVT::Common::KVTDictionaryStorage store;
    manager->SaveMyData(store);
    // Restored right after the save, so neither the checks below nor later tests run under the
    // changed locale.
    std::setlocale(LC_NUMERIC, saved.c_str());
    EXPECT_EQ(store.GetString("SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS", std::nullopt),
              std::string("half") + char(31) + "35" + char(30))
        << "only achievements above 0 percent";

    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // With both separators present the last one is the decimal mark, so "1.234,5" and "1,234.5"
    // both give 1234.5. A lone comma is a decimal mark too: "12,5" is 12.5 and not 125. Text
    // without a number gives no value, which differs from 0.
    for (const Case& c :
         {Case{"50", 50.0}, Case{"12.5", 12.5}, Case{"12,5", 12.5}, Case{"1.234,5", 1234.5},
          Case{"1,234.5", 1234.5}, Case{"abc", std::nullopt}, Case{"", std::nullopt}})
        EXPECT_EQ(KVTSocialManager::ParseStoredPercent(c.text), c.value) << c.text;
}

TEST_F(SocialFixture, ReportingRules) {
    SignedIn();
    auto handle = manager->GetAchievement("a");
    ASSERT_NE(handle, nullptr);
    manager->SetAchievementProgress("a", 60.0);
    // The handle already stands at 60, and progress never goes back.
    manager->SetAchievementProgress("a", 40.0);
    ASSERT_EQ(service.reports.size(), 1u) << "40 after 60 sends nothing";
    // Completion is the second report, at 100; the increment by 5 that follows finds the handle
    // full and adds no third.
    manager->SetAchievementCompleted("a");
    manager->IncrementAchievementProgress("a", 5);
    ASSERT_EQ(service.reports.size(), 2u) << "nothing after 100";
    EXPECT_DOUBLE_EQ(service.reports.back().percent, 100);
    // Only reaching 100 logs the analytics event; the report at 60 logged none.
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].name, "Achievement earned");
    EXPECT_EQ(analytics.events[0].parameters.at("achievement_ID"), "a");

    // The same 3 against 5 completes with the last argument true, where a lower value is enough,
    // and does not complete with it false.
    manager->SetAchievementCompleted("small", 3, 5, true);
    manager->SetAchievementCompleted("large", 3, 5, false);
    EXPECT_TRUE(manager->IsAchievementCompleted("small"));
    EXPECT_FALSE(manager->IsAchievementCompleted("large"));

    // The manager asks for the connection at each report, so the switch takes effect with the next
    // call.
    online = false;
    manager->SetAchievementProgress("offline", 10.0);
    EXPECT_DOUBLE_EQ(manager->GetAchievement("offline")->percentCompleted, 0)
        << "unsent progress leaves the handle unchanged";
}

TEST_F(SocialFixture, TheServicesLowerPercentIsRaisedToTheLocalOne) {
    KVT::Common::KVTDictionaryStorage store;
    store.SetString("SOCIAL_MANAGER_ACTIVE_ACHIEVEMENTS",
                    std::string("x") + char(31) + "80" + char(30));
    manager->LoadMyData(store);
    manager->DoFirstUpdate();
    manager->SetPlatform(std::make_unique<KVTEngineSocialPlatform>(service));
    // The inert adapter made no handle from the stored text, so the local one at 80 is put in by
    // hand.
    manager->achievements["x"] = service.MakeAchievement("x", 80);
    // The list has to be ready before the sign-in, which loads the service's achievements and
    // compares them with the local ones: 30 against 80 sends 80 back.
    service.serviceList = {service.MakeAchievement("x", 30)};
    manager->AuthenticateUser([](bool) {}, true);
    ASSERT_EQ(service.reports.size(), 1u);
    EXPECT_DOUBLE_EQ(service.reports[0].percent, 80);
    // Compares pointers: the service's handle has taken the place of the local one in the map.
    EXPECT_EQ(manager->achievements.at("x"), service.serviceList[0]);
}

TEST_F(SocialFixture, SignInWithoutACallbackOrWhileDisabled) {
    manager->DoFirstUpdate();
    manager->SetPlatform(std::make_unique<KVTEngineSocialPlatform>(service));
    // An empty std::function of the exact callback type; the sign-in has nobody to answer and does
    // not go on to load the achievements.
    manager->AuthenticateUser(KVTSocialManager::AuthenticationCallback{}, false);
    EXPECT_FALSE(manager->IsInitialized()) << "no callback: not initialised";
    EXPECT_EQ(std::count(service.calls.begin(), service.calls.end(), "LoadAchievements"), 0);

    adParam = false;
    // Being optional, it tells a refusal from a callback that was never called.
    std::optional<bool> answer;
    manager->AuthenticateUser([&](bool ok) { answer = ok; }, false);
    EXPECT_EQ(answer, false);
    EXPECT_FALSE(manager->socialEnabled());

    KVTSocialManager inert;
    // The parameter allows sign-in here, so the refusal can only come from the platform.
    inert.adParamBool = [](const std::string&, bool) { return true; };
    inert.DoFirstUpdate();
    // Cleared, or the false from the previous sign-in would satisfy the next check.
    answer.reset();
    inert.AuthenticateUser([&](bool ok) { answer = ok; }, true);
    EXPECT_EQ(answer, false) << "the inert adapter refuses every sign-in";
}

TEST_F(SocialFixture, ScoresAndScreensNeedASignedInPlayer) {
    manager->ReportLeaderboardScore("level", 3);
    manager->ShowDefaultUI();
    EXPECT_TRUE(service.calls.empty());
    SignedIn();
    // Set before loading, as the service hands this value back as the player's score.
    service.score = 42;
    manager->ReportLeaderboardScore("level", 3);
    manager->ShowDefaultUI();
    std::optional<std::int64_t> loaded;
    manager->LoadPlayersLeaderboardScore("level", [&](bool ok, std::int64_t v) {
        if (ok) loaded = v;
    });
    EXPECT_EQ(loaded, 42);
    // Searched for and not taken by position, because the sign-in has recorded calls of its own.
    EXPECT_NE(std::find(service.calls.begin(), service.calls.end(), "ReportScore level 3"),
              service.calls.end());
    EXPECT_NE(std::find(service.calls.begin(), service.calls.end(), "ShowAchievementsUI"),
              service.calls.end());
}

// Runs without the fixture, so no other manager can be registered. Both lookups give null while
// the object is still alive, which shows that it withdrew during construction.
TEST(RummySocial, TheGamesManagerTakesItselfOut) {
    RummySocialManager game;
    EXPECT_TRUE(game.removedItself());
    EXPECT_EQ(KVTSocialManager::instance(), nullptr);
    EXPECT_EQ(RummySocialManager::gameInstance(), nullptr);
}

}  // namespace
}  // namespace MenusTest
