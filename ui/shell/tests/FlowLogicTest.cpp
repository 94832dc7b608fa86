// The flows' own rules: the streak toast's time and when it is queued, the
// calendar's replies (a cancelled or superseded wait deals nothing), the
// picker's checks on picked files, applying a customization after its wait,
// and finishing a custom image only on a successful crop.
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/base/services/KVTResourceDefinitions.h"
#include "game/base/services/KVTUserSettings.h"
#include "game/base/tests/recorders/RecordingServerTimeManager.h"
#include "ui/shell/flows/KVTCustomizationApply.h"
#include "ui/shell/flows/KVTDailyChallengeCalendarRequests.h"
#include "ui/shell/flows/KVTDailyStreakToastText.h"
#include "ui/shell/flows/KVTDataRightsEntries.h"
#include "ui/shell/flows/KVTSolutionReplayFlow.h"
#include "ui/shell/flows/KVTWeeklyEventRules.h"

namespace {

using namespace KVT::UI;
using KVT::System::DateTime;
using KVT::System::TimeSpan;

TEST(DailyStreakToast, RemainingTimeKeepsWholeHours) {
    struct Case {
        TimeSpan left;
        const char* text;
    };
    // Hours appear only when there are some, and they do not roll over into days: 26 hours stay
    // 26h. Minutes and seconds are padded to two digits. A time already past, here minus one
    // minute, reads the same as zero.
    for (const Case c : {Case{TimeSpan(0, 5, 7), "05m:07s"}, Case{TimeSpan(1, 5, 7), "1h:05m:07s"},
                         Case{TimeSpan(26, 0, 0), "26h:00m:00s"},
                         Case{TimeSpan(0, 0, 0), "00m:00s"}, Case{TimeSpan(0, -1, 0), "00m:00s"}})
        EXPECT_EQ(FormatDailyStreakNoAdsRemaining(c.left), c.text);
}

TEST(DailyStreakToast, QueuedOnlyDuringTheRewardInAPlainCurrentDeal) {
    // The accepted case first, then four cases that each flip one flag of it, so every condition
    // is shown to block the toast by itself.
    EXPECT_TRUE(ShouldQueueDailyStreakToast({true, true, false, false}));
    EXPECT_FALSE(ShouldQueueDailyStreakToast({false, true, false, false}));
    EXPECT_FALSE(ShouldQueueDailyStreakToast({true, false, false, false}));
    EXPECT_FALSE(ShouldQueueDailyStreakToast({true, true, true, false}));
    EXPECT_FALSE(ShouldQueueDailyStreakToast({true, true, false, true}));
}

// Holds the time-dependent action until the test answers it.
struct HeldServerTime : KVT::Testing::RecordingServerTimeManager {
    // A time in the middle of the day, so that the midnight expected of a dealt day shows that the
    // time of day was dropped.
    DateTime now = DateTime(2026, 12, 10, 15, 0, 0);
    // Answered actions stay in the list. Positions therefore count all requests made so far, and a
    // test can answer the same one twice.
    std::vector<TimeDependentAction> waiting;
    DateTime currentTime() const override { return now; }
    void PerformTimeDependentAction(TimeDependentAction action) override {
        waiting.push_back(std::move(action));
    }
};

// The flow's hooks write into these members, so a test reads the outcome from the fixture while it
// plays the server through the held actions.
struct CalendarFixture : ::testing::Test {
    HeldServerTime server;
    std::vector<DateTime> dealt;
    int noNetwork = 0, stops = 0;
    bool cached = false;
    std::function<void()> cancel;
    KVTCalendarFlowHooks Hooks() {
        KVTCalendarFlowHooks h;
        // The flow hands its cancel action over when loading starts. Keeping it lets a test press
        // cancel as the player would, and a later request replaces it.
        h.startLoading = [this](std::function<void()> c) { cancel = std::move(c); };
        h.stopLoading = [this] { ++stops; };
        // The day asked about is ignored: the one flag answers for whichever day it is.
        h.isCached = [this](DateTime) { return cached; };
        h.dealChallenge = [this](DateTime d) { dealt.push_back(d); };
        // Only counted; the action passed along with the message is not run, so no retry can start
        // from here.
        h.showNetworkNotAvailable = [this](std::function<void()>) { ++noNetwork; };
        return h;
    }
};

TEST_F(CalendarFixture, ValidTimeOrCachedDayDealsTheOffsetDay) {
    KVTDailyChallengeCalendarRequests requests(&server, Hooks());
    ASSERT_TRUE(requests.DealCurrentDailyChallenge(-1));
    // The server's answer carries the time and whether that time can be relied on. Here it is
    // valid, so the day is dealt without being cached.
    server.waiting.back()(server.now, true);
    ASSERT_EQ(dealt.size(), 1u);
    // The offset of minus one takes 10 December at 15:00 to 9 December at midnight.
    EXPECT_EQ(dealt[0], DateTime(2026, 12, 9, 0, 0, 0));
    // Now the time is not valid but the day is cached, and that alone is enough to deal.
    cached = true;
    requests.DealCurrentDailyChallenge(0);
    server.waiting.back()(server.now, false);
    EXPECT_EQ(dealt.size(), 2u);
    cached = false;
    requests.DealCurrentDailyChallenge(0);
    server.waiting.back()(server.now, false);
    // Neither a valid time nor a cached day: nothing is dealt and the network message shows once.
    EXPECT_EQ(noNetwork, 1);
    // Loading is stopped once for each of the three replies, whether it led to a deal or to the
    // message.
    EXPECT_EQ(stops, 3);
}

TEST_F(CalendarFixture, LateRepliesAfterCancelOrANewerRequestAreDropped) {
    cached = true;  // even a cached day is not dealt once the player cancelled
    KVTDailyChallengeCalendarRequests requests(&server, Hooks());
    requests.DealCurrentDailyChallenge(0);
    cancel();
    server.waiting.back()(server.now, true);
    EXPECT_TRUE(dealt.empty());
    // The dropped reply does not stop the loading either; after a cancel it must leave no trace in
    // the hooks.
    EXPECT_EQ(stops, 0);

    // The cancelled request still holds position 0, so these two wait at positions 1 and 2, and
    // the tests below address them by number.
    requests.DealCurrentDailyChallenge(0);
    requests.DealCurrentDailyChallenge(1);
    server.waiting[1](server.now, true);  // the superseded one
    EXPECT_TRUE(dealt.empty());
    server.waiting[2](server.now, true);
    server.waiting[2](server.now, true);  // a repeated reply is handled once
    // One deal in all: the answer to position 1 was superseded and the repeated answer to position
    // 2 ignored.
    EXPECT_EQ(dealt.size(), 1u);
}

TEST_F(CalendarFixture, ReplyAfterTheFlowIsGoneAndNoServerManager) {
    {
        KVTDailyChallengeCalendarRequests requests(&server, Hooks());
        // The flow ends here with its request unanswered, while the server still holds the action.
        // Answering it afterwards must neither deal nor reach into the flow that has gone.
        requests.DealCurrentDailyChallenge(0);
    }
    server.waiting.back()(server.now, true);
    EXPECT_TRUE(dealt.empty());
    KVTDailyChallengeCalendarRequests none(nullptr, Hooks());
    // Without a server manager there is no one to ask for the time, so the request reports false
    // at once.
    EXPECT_FALSE(none.DealCurrentDailyChallenge(0));
}

TEST(CalendarChoices, SelectedDayAndEntryPoints) {
    const DateTime today(2026, 12, 10, 0, 0, 0);
    // Equal days with the flag set lead to a deal. One day apart the flag does not help, and the
    // calendar is filled again instead.
    EXPECT_EQ(ChooseSelectedDayAction(today, today, true), KVTSelectedDayAction::Deal);
    EXPECT_EQ(ChooseSelectedDayAction(today, DateTime(2026, 12, 11, 0, 0, 0), true),
              KVTSelectedDayAction::Repopulate);
    EXPECT_EQ(ChooseSelectedDayAction(today, DateTime(2026, 11, 1, 0, 0, 0), false),
              KVTSelectedDayAction::Repopulate);
    EXPECT_EQ(CalendarPlayEntryPoint(false, false), "CalendarPlayDC");
    // Either of the two flags is enough to turn a play into a redeal.
    EXPECT_EQ(CalendarPlayEntryPoint(true, false), "CalendarRedealDC");
    EXPECT_EQ(CalendarPlayEntryPoint(false, true), "CalendarRedealDC");
    EXPECT_EQ(CalendarPlayFutureEntryPoint(false, false), "CalendarPlayFutureDC");
    // A redeal has the same name for a future day; just the first play is told apart.
    EXPECT_EQ(CalendarPlayFutureEntryPoint(true, false), "CalendarRedealDC");
}

// Makes a definition with nothing but its name set, which is all that the recording target below
// reads.
template <typename Definition>
std::shared_ptr<Definition> Named(const char* name) {
    auto d = std::make_shared<Definition>();
    d->name = name;
    return d;
}

KVTCustomizationChoice Choice(const char* background, const char* face, const char* back) {
    return {Named<KVT::Common::KVTBackgroundDefinition>(background),
            Named<KVT::Common::KVTCardFaceDefinition>(face),
            Named<KVT::Common::KVTCardBackDefinition>(back)};
}

// Writes each call down as a word with the names it was given, so a test compares the whole
// sequence, including calls that should not be there.
struct RecordingTarget : KVTICustomizationTarget {
    std::vector<std::string> calls;
    void CacheCurrentCustomizationOptions() override { calls.push_back("cache"); }
    void ChangeBackground(std::shared_ptr<KVT::Common::KVTBackgroundDefinition> b) override {
        calls.push_back("bg " + b->name);
    }
    void ChangeCardVisuals(std::shared_ptr<KVT::Common::KVTCardFaceDefinition> f,
                           std::shared_ptr<KVT::Common::KVTCardBackDefinition> b, bool) override {
        calls.push_back("cards " + f->name + " " + b->name);
    }
    void SavePreferencesNow() override { calls.push_back("save"); }
    void ReportAnalyticsForVisuals() override { calls.push_back("report"); }
    void UpdateLayout() override { calls.push_back("layout"); }
};

TEST(CustomizationApply, CachesChangesSavesAndReportsAndDarkModeKeepsTheCache) {
    RecordingTarget target;
    KVT::Common::KVTUserSettings settings;
    // Switched on beforehand so that the test can see an ordinary background choice switch it off
    // again.
    settings.isDarkModeEnabled = true;
    ApplyCustomizationChoice(target, KVTCustomizeMode::Background, Choice("sea", "classic", "red"),
                             &settings);
    // The cache comes first, while the old look is still set, and again after the changes, so the
    // new look is cached before it is saved and reported.
    EXPECT_EQ(target.calls, (std::vector<std::string>{"cache", "bg sea", "cards classic red",
                                                      "cache", "save", "report"}));
    EXPECT_FALSE(settings.isDarkModeEnabled);
    target.calls.clear();
    ApplyCustomizationChoice(target, KVTCustomizeMode::DarkModeTheme,
                             Choice("night", "dark", "black"), nullptr);
    // The dark theme makes the same changes with no cache call on either side, so the cached look
    // remains the one from before. It also has to manage with null settings.
    EXPECT_EQ(target.calls,
              (std::vector<std::string>{"bg night", "cards dark black", "save", "report"}));
}

}  // namespace

namespace {

std::vector<std::string> Ids(const std::vector<KVT::UI::KVTSettingsLinkEntry>& entries) {
    std::vector<std::string> ids;
    for (const auto& e : entries) ids.push_back(e.id);
    return ids;
}

TEST(DataRightsEntries, ByDesignationInOrder) {
    using KVT::UI::KVTUserDataRightsDesignation;
    // The two entries that the rest-of-world case consists of; the GDPR list begins with the same
    // two and adds the revocation at the end.
    const std::vector<std::string> base{"userDataPortability", "userDataDeleteMyData"};
    int revoked = 0;
    KVT::UI::KVTDataRightsActions actions;
    actions.startRevocationFlow = [&] { ++revoked; };
    auto gdpr = KVT::UI::DataRightsEntries(KVTUserDataRightsDesignation::GDPR, actions);
    EXPECT_EQ(Ids(gdpr), (std::vector<std::string>{"userDataPortability", "userDataDeleteMyData",
                                                   "userDataRevocation"}));
    // The last entry is the revocation. Selecting it has to reach the action supplied above, which
    // ties the entry to its handler and not just to its position.
    gdpr.back().onSelected();
    EXPECT_EQ(revoked, 1);
    EXPECT_EQ(Ids(KVT::UI::DataRightsEntries(KVTUserDataRightsDesignation::CCPA, actions)).back(),
              "californiaRights");
    EXPECT_EQ(Ids(KVT::UI::DataRightsEntries(KVTUserDataRightsDesignation::ROW, actions)), base);
    // The legal entries are listed even when no actions are given.
    EXPECT_EQ(Ids(KVT::UI::LegalEntries({})),
              (std::vector<std::string>{"PrivacyPolicy", "TermsOfService"}));
}

}  // namespace

namespace {

TEST(SolutionReplay, ClosesTheLeaderboardThenTheCalendarThenReplays) {
    for (const bool calendar : {false, true}) {
        std::vector<std::string> calls;
        // The dismissals do not finish by themselves. Their callbacks are kept here until the test
        // runs them, which makes visible what the replay does while it waits.
        std::function<void()> pendingLeaderboard, pendingCalendar;
        KVT::UI::KVTSolutionReplaySteps steps;
        steps.isDealing = [] { return false; };
        steps.dismissLeaderboard = [&](std::function<void()> done) {
            calls.push_back("leaderboard");
            pendingLeaderboard = std::move(done);
        };
        steps.isCalendarShowing = [&] { return calendar; };
        steps.dismissCalendar = [&](std::function<void()> done) {
            calls.push_back("calendar");
            pendingCalendar = std::move(done);
        };
        steps.onBlockingViewDismissed = [&] { calls.push_back("resume"); };
        steps.replaySolution = [&] { calls.push_back("replay"); };
        EXPECT_TRUE(KVT::UI::RunSolutionReplay(steps));
        // At this point neither the calendar nor the replay may have been touched, although the
        // run has already returned true.
        EXPECT_EQ(calls, std::vector<std::string>{"leaderboard"}) << "waits for the dismissal";
        pendingLeaderboard();
        if (calendar) {
            // The calendar's dismissal starts only once the leaderboard has gone, and the replay
            // then waits for this second callback too.
            EXPECT_EQ(calls.back(), "calendar");
            pendingCalendar();
        }
        // The resume step comes once, after the last view has closed and just before the replay,
        // with or without a calendar.
        const std::vector<std::string> expected =
            calendar ? std::vector<std::string>{"leaderboard", "calendar", "resume", "replay"}
                     : std::vector<std::string>{"leaderboard", "resume", "replay"};
        EXPECT_EQ(calls, expected);
    }
}

TEST(SolutionReplay, RefusedWhileDealing) {
    std::string error;
    bool replayed = false;
    // No dismissal steps are given, since the refusal has to come before any view is closed.
    KVT::UI::KVTSolutionReplaySteps steps;
    steps.isDealing = [] { return true; };
    steps.replaySolution = [&] { replayed = true; };
    steps.logError = [&](const char* e) { error = e; };
    EXPECT_FALSE(KVT::UI::RunSolutionReplay(steps));
    EXPECT_FALSE(replayed);
    // Looks for a phrase and not the whole message, so the rest of the wording can change freely.
    EXPECT_NE(error.find("being dealt"), std::string::npos);
}

}  // namespace

namespace {

TEST(WeeklyEventRules, PlayNowMapTargetsAndFailureTexts) {
    // Of the three combinations tried, only false with true keeps the map closed.
    EXPECT_TRUE(KVT::UI::PlayNowOpensSagaMap(true, true));
    EXPECT_TRUE(KVT::UI::PlayNowOpensSagaMap(false, false));
    EXPECT_FALSE(KVT::UI::PlayNowOpensSagaMap(false, true));

    // With 5 and 3 and both flags off, the map and its marker both land on 3, the lower of the
    // two.
    auto t = KVT::UI::SagaMapTargets(5, 3, false, false);
    EXPECT_EQ(t.mapLevel, 3);
    EXPECT_EQ(t.markerLevel, 3);
    t = KVT::UI::SagaMapTargets(5, 10, true, false);
    // With the first flag set, the level won is the one before the 5, so 4, and the map and the
    // marker stay on it. The 10 is too high to hold either back.
    EXPECT_EQ(t.levelWon, 4);
    EXPECT_EQ(t.mapLevel, 4);
    EXPECT_EQ(t.markerLevel, 4);
    t = KVT::UI::SagaMapTargets(5, 10, true, true);
    EXPECT_EQ(t.mapLevel, 5) << "the map looks ahead to a decoration level";
    EXPECT_EQ(t.markerLevel, 4);

    // The flag chooses between two sets of texts. One field of each is checked: the button's key
    // when it is set, the entry point when it is not.
    EXPECT_STREQ(KVT::UI::ObjectiveFailedTexts(true).buttonKey, "NEW_DEAL");
    EXPECT_STREQ(KVT::UI::ObjectiveFailedTexts(false).entryPoint,
                 "ObjectiveIncompletePromptRetryButton");
}

}  // namespace
