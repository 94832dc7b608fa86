// The rate prompt's schedule across a cycle and into the next, and its stored values.
#include <gtest/gtest.h>

#include "app/prompts/KVTAppRater.h"
#include "app/tests/GameManagerFixture.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

#include <functional>
#include <vector>

namespace {

using KVT::Common::KVTAppRater;
using KVT::System::DateTime;

const DateTime kStart(2025, 3, 1);
// Days may be fractions: Day(0.5) is noon on 1 March 2025.
DateTime Day(double d) {
    return kStart.AddDays(d);
}

}  // namespace

// The rater presents its prompt only while a game manager exists.
class KVTAppRaterTest : public AppTest::GameManagerFixture {
protected:
    void SetUp() override { Start("rummy-rater-"); }
};

namespace {

// A plain TEST rather than TEST_F, so the fixture does not create a game manager here.
TEST(KVTAppRaterWithoutGameManager, APromptDueIsCountedButNeitherLoggedNorPresented) {
    KVT::Platform::RecordingAnalyticsManager analytics;
    // The instance is a raw pointer to a local object, so it is cleared again below before that
    // object goes out of scope.
    KVT::Platform::KVTIAnalyticsManager::SetInstance(&analytics);
    KVTAppRater rater;
    rater.SetupWithListOfPromptDays(3, 365, {0, 3, 7});
    rater.Reset(kStart);
    int presented = 0, showing = 0;
    rater.present = [&] { ++presented; };
    rater.onShowingCallback = [&] { ++showing; };
    // Show answers true and moves the schedule on although nothing appears: the count and the time
    // of the last prompt change, while neither hook runs.
    EXPECT_TRUE(rater.Show(Day(0.5)));
    KVT::Platform::KVTIAnalyticsManager::SetInstance(nullptr);
    EXPECT_EQ(rater.numPromptsShown, 1);
    EXPECT_EQ(rater.lastPromptShownDateTime, Day(0.5));
    EXPECT_EQ(presented + showing, 0);
    EXPECT_TRUE(analytics.events.empty());
}

// The steps share one rater and run in order, so each answer depends on the prompts shown before
// it.
TEST_F(KVTAppRaterTest, NewPlayerScheduleOneWindowEachAndANewCycleAYearLater) {
    KVTAppRater rater;
    rater.SetupWithListOfPromptDays(3, 365, {0, 3, 7});
    rater.Reset(kStart);
    int presented = 0;
    rater.present = [&] { ++presented; };
    // The list {0, 3, 7} opens windows at days 0, 3 and 7, each good for one prompt. Day 0.1 uses
    // the first, so 1 and 2.9 are refused; 3.2 uses the second and 7.5 the third. The 365 days
    // count from the last prompt: 372.4 is 364.9 days after 7.5, still too early, and 372.6 is
    // 365.1 days after it.
    struct Step {
        double day;
        bool shown;
    } steps[] = {{0.1, true},  {1, false},  {2.9, false}, {3.2, true},    {5, false},
                 {6.9, false}, {7.5, true}, {60, false},  {372.4, false}, {372.6, true}};
    for (const auto& s : steps) EXPECT_EQ(rater.Show(Day(s.day)), s.shown) << "day " << s.day;
    EXPECT_EQ(presented, 4);
    // The count starts again with each cycle, so the prompt at day 372.6 is number one, not number
    // four.
    EXPECT_EQ(rater.numPromptsShown, 1) << "the last prompt opened a new cycle";
}

TEST_F(KVTAppRaterTest, RatingStopsPromptsUntilTheNextCycle) {
    KVTAppRater rater;
    // One prompt per cycle, with the next cycle 14 days after the last prompt.
    rater.SetupWithListOfPromptDays(0, 14, {0});
    rater.Reset(kStart);
    ASSERT_TRUE(rater.Show(Day(0)));
    // Set directly, without going through the box, so that only the schedule's reaction to it is
    // tested.
    rater.rated = true;
    EXPECT_FALSE(rater.Show(Day(13)));
    // Exactly 14 days after the prompt at day 0, so the limit itself counts as reached. Opening
    // the new cycle also clears the rated mark.
    EXPECT_TRUE(rater.Show(Day(14)));
    EXPECT_FALSE(rater.rated);

    KVT::Common::KVTDictionaryStorage store;
    // Set after the last Show, so that the flag has a value other than the default to carry
    // through the store.
    rater.dontShowAgain = true;
    rater.SaveMyData(store);
    KVTAppRater loaded;
    loaded.LoadMyData(store);
    // The new cycle starts at the prompt that opened it, so the start date has moved from day 0 to
    // day 14.
    EXPECT_EQ(loaded.startDateTime, Day(14));
    EXPECT_EQ(loaded.lastPromptShownDateTime, Day(14));
    EXPECT_EQ(loaded.numPromptsShown, 1);
    EXPECT_TRUE(loaded.dontShowAgain);
}

TEST_F(KVTAppRaterTest, ANoPromptStretchIsNeverDue) {
    KVTAppRater rater;
    // An entry of -1 stands for a stretch without a prompt. It covers the time up to the next
    // entry, so day 2 is not due and day 3 is, at its very start.
    rater.SetupWithListOfPromptDays(0, 365, {-1, 3});
    rater.Reset(kStart);
    EXPECT_FALSE(rater.ShouldShowNow(Day(2)));
    EXPECT_TRUE(rater.ShouldShowNow(Day(3)));
}

}  // namespace

namespace {

using KVT::Common::KVTMessageBoxConfig;

// The message box: the later button with and without the tick, the rate button.
TEST_F(KVTAppRaterTest, TheBoxRemindsStopsOrRatesAndOpensTheStore) {
    enum class Press { Later, LaterTicked, Rate };
    const struct {
        Press press;
        bool dontShowAgain, rated;
        int storeOpened;
    } cases[] = {
        {Press::Later, false, false, 0},
        {Press::LaterTicked, true, false, 0},
        {Press::Rate, false, true, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.press));
        KVT::Common::KVTPromptServices services;
        std::vector<KVTMessageBoxConfig> shown;
        // The box is kept instead of displayed, so the test can press its buttons and dismiss it
        // by calling its callbacks.
        services.showMessageBox = [&](KVTMessageBoxConfig box) { shown.push_back(std::move(box)); };
        KVTAppRater rater;
        rater.services = &services;
        int store = 0, dismissed = 0;
        rater.launchAppStorePage = [&] { ++store; };
        rater.onDismissedCallback = [&] { ++dismissed; };
        rater.SetupWithListOfPromptDays(3, 365, {0, 3, 7});
        rater.Reset(kStart);
        ASSERT_TRUE(rater.Show(Day(0.5)));
        ASSERT_EQ(shown.size(), 1u);
        // A reference into the vector, valid only as long as no further box is added to it.
        KVTMessageBoxConfig& box = shown[0];
        EXPECT_EQ(box.title, "RATE_PROMPT_TITLE");
        EXPECT_EQ(box.checkBoxText, "RATE_PROMPT_DONT_SHOW_AGAIN");
        EXPECT_EQ(box.button1.text, "LATER");
        EXPECT_EQ(box.button2.text, "RATE_PROMPT_YES_BUTTON");
        // The button's action comes before the dismissal, as two separate calls. For the later
        // button the dismissal alone is enough, and its argument carries the state of the tick
        // box.
        if (c.press == Press::Rate) box.button2.action();
        box.onDismissed(c.press == Press::LaterTicked);
        EXPECT_EQ(rater.dontShowAgain, c.dontShowAgain);
        EXPECT_EQ(rater.rated, c.rated);
        EXPECT_EQ(store, c.storeOpened);
        EXPECT_EQ(dismissed, 1);
        EXPECT_EQ(rater.numPromptsShown, 1);
    }
}

// A review service that answers when the test says so.
struct ReviewClient : KVT::Platform::KVTIInAppReviewClient {
    // The callback is only stored, which leaves the request open until the test calls it. That
    // makes the time between the prompt and the service's answer visible.
    void RequestReviewFlow(std::function<void(KVT::Platform::KVTReviewFlowRequest)> done) override {
        ++requests;
        pendingRequest = std::move(done);
    }
    // Answers at once with launchError, where an empty text means success. The launch is recorded
    // even when it then fails.
    void LaunchReviewFlow(const std::string& info, std::function<void(std::string)> done) override {
        launched.push_back(info);
        done(launchError);
    }
    int requests = 0;
    // Empty until a request is made. It holds one callback, so a second request would replace the
    // first.
    std::function<void(KVT::Platform::KVTReviewFlowRequest)> pendingRequest;
    std::vector<std::string> launched;
    std::string launchError;
};

TEST_F(KVTAppRaterTest, TheReviewFlowRunsWhereSupportedAndFallsBackToTheBox) {
    // requests, launches and boxes are the expected counts. A null logged means that no message is
    // looked for.
    struct Case {
        const char* name;
        const char* disableParam;
        int apiLevel;
        std::string requestError, launchError;
        int requests, launches, boxes;
        const char* logged;
    };
    // Levels 20 and 21 are the two sides of the limit for the review flow. A failed request never
    // reaches the launch, while a failed launch comes after a good request; both end with one box.
    const Case cases[] = {
        {"switched off remotely", "true", 30, "", "", 0, 0, 1, nullptr},
        {"API level 20", "false", 20, "", "", 0, 0, 1, nullptr},
        {"flow shown", "false", 21, "", "", 1, 1, 0, nullptr},
        {"request failed", "false", 30, "NETWORK_ERROR", "", 1, 0, 1,
         "Error requesting Google In-App Rater: NETWORK_ERROR. Running fallback."},
        {"launch failed", "false", 30, "", "INTERNAL_ERROR", 1, 1, 1,
         "Unable to Launch Google In-App Rater: INTERNAL_ERROR. Running fallback."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, so a message from an earlier case cannot satisfy a later
        // one.
        KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
        KVT::Common::KVTPromptServices services;
        int boxes = 0;
        services.showMessageBox = [&](KVTMessageBoxConfig) { ++boxes; };
        ReviewClient client;
        client.launchError = c.launchError;
        KVTAppRater rater;
        rater.services = &services;
        rater.googleReviewManager = &client;
        rater.androidApiLevel = [&c] { return c.apiLevel; };
        // Only the remote switch has a value; other keys are answered as absent.
        rater.OnAdParamsReady([&c](std::string_view key) -> std::optional<std::string> {
            if (key == "DisableGPReviewSDK") return std::string(c.disableParam);
            return std::nullopt;
        });
        rater.SetupWithListOfPromptDays(0, 14, {0});
        rater.Reset(kStart);
        // The won game asks for the flow ahead of the prompt.
        rater.PrepareRaterIfNeeded(Day(0));
        // Show answers true as soon as the prompt is due, even though the request is still open
        // and nothing is on screen yet.
        ASSERT_TRUE(rater.Show(Day(0)));
        if (c.requests > 0) {
            EXPECT_EQ(boxes, 0) << "the prompt waits for the request's answer";
        }
        // With the flow switched off or unsupported no request was made, and calling an empty
        // std::function would throw. Otherwise this one call also brings the launch and a possible
        // fallback, because the client answers launches at once.
        if (client.pendingRequest) client.pendingRequest({"info", c.requestError});
        EXPECT_EQ(client.requests, c.requests);
        EXPECT_EQ(static_cast<int>(client.launched.size()), c.launches);
        EXPECT_EQ(boxes, c.boxes);
        if (c.logged) {
            EXPECT_TRUE(log.Contains(c.logged)) << log.All();
        }
        // The request's result had one consumer.
        EXPECT_FALSE(rater.googlePlayReviewRequestFlowResult.has_value());
    }
}

TEST_F(KVTAppRaterTest, AReviewWithoutAFreshRequestFallsBackToTheBox) {
    KVT::Testing::LogCapture log(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    KVT::Common::KVTPromptServices services;
    int boxes = 0;
    services.showMessageBox = [&](KVTMessageBoxConfig) { ++boxes; };
    ReviewClient client;
    KVTAppRater rater;
    rater.services = &services;
    rater.googleReviewManager = &client;
    rater.androidApiLevel = [] { return 30; };
    // An absent parameter leaves the review flow on, as "false" does.
    rater.OnAdParamsReady([](std::string_view) { return std::optional<std::string>(); });
    // No prepared request exists, so this call makes its own and launches once the answer arrives.
    rater.RunInAppReview();
    ASSERT_TRUE(client.pendingRequest);
    client.pendingRequest({"info", ""});
    ASSERT_EQ(client.launched.size(), 1u);
    // Within 30 seconds no new request is made and the used one is gone.
    rater.RunInAppReview();
    EXPECT_EQ(client.requests, 1);
    // The first review used the flow, so the one box comes from the second call.
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(log.Contains("Google In-App rater request missing!. Running fallback."))
        << log.All();
}

}  // namespace
