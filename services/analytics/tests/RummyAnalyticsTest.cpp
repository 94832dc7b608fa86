// The game's start-up analytics: the start events, the once-a-day
// user-settings events and what of them is saved.
#include <gtest/gtest.h>

#include <vector>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "services/analytics/RummyAnalytics.h"

namespace {

using KVT::Platform::AnalyticsParameters;
using KVT::Platform::AnalyticsServices;
using Rummy::Analytics::RummyAnalytics;
using GameFlowState = RummyAnalytics::GameFlowState;

// Noon UTC makes the offsets below easy to follow: 23 hours back is 9 March 13:00, a different
// calendar date but still less than a day ago, so the settings tests measure elapsed time and not
// a change of date.
const KVT::System::DateTime kNow(2026, 3, 10, 12, 0, 0, KVT::System::DateTimeKind::Utc);

// The game's manager with the events it routes kept instead of sent.
struct RecordingRummyAnalytics : RummyAnalytics {
    struct Event {
        AnalyticsServices services;
        std::string name;
        AnalyticsParameters parameters;
    };
    using RummyAnalytics::LogEvent;
    // Keeps copies, because the caller's name and map may be gone by the time a test looks. A null
    // map is recorded as an empty one, so the tests can't tell the two apart. The using line above
    // keeps the base's other overloads callable, which this declaration would otherwise hide.
    void LogEvent(AnalyticsServices services, std::string_view name,
                  const AnalyticsParameters* parameters) override {
        events.push_back(
            {services, std::string(name), parameters ? *parameters : AnalyticsParameters{}});
    }
    std::vector<Event> events;
};

class RummyAnalyticsTest : public ::testing::Test {
protected:
    // The clock is replaced after OnCreated, so the tests' time is the one that stays in force.
    // The lambda reads the fixture's field at each call, so a test that moves now moves the
    // manager's time too.
    void SetUp() override {
        analytics.OnCreated();
        analytics.utcNow = [this] { return now; };
    }

    RecordingRummyAnalytics analytics;
    // A second name for the same object: tests drive it as analytics and read what it routed as
    // recorder.
    RecordingRummyAnalytics& recorder = analytics;
    KVT::System::DateTime now = kNow;
};

TEST_F(RummyAnalyticsTest, StartEventsCarryTheFlowStateAndTheGamesStarted) {
    const struct {
        GameFlowState state;
        const char* desc;
    } cases[] = {{GameFlowState::NoGame, "no_game"},
                 {GameFlowState::Playing, "game_playing"},
                 {GameFlowState::Results, "game_results"}};
    for (const auto& c : cases) {
        // The cases share one recorder, so without this the size check and the indexes 0 and 1
        // would meet the events of the previous case.
        recorder.events.clear();
        analytics.SendRummyStartEvents(c.state, 42);
        ASSERT_EQ(recorder.events.size(), 2u) << c.desc;
        EXPECT_EQ(recorder.events[0].services, AnalyticsServices::Flurry);
        EXPECT_EQ(recorder.events[0].name, "game_start_state");
        EXPECT_EQ(recorder.events[0].parameters, (AnalyticsParameters{{"state", c.desc}}));
        EXPECT_EQ(recorder.events[1].services, AnalyticsServices::FlurryAndTD);
        EXPECT_EQ(recorder.events[1].name, "Start");
        // The number of games travels as text, and the state is repeated under the first event's
        // name as its key, not under "state".
        EXPECT_EQ(recorder.events[1].parameters,
                  (AnalyticsParameters{{"Games", "42"}, {"game_start_state", c.desc}}));
    }
}

TEST_F(RummyAnalyticsTest, AnInvalidFlowStateIsLoggedAndDescribedAsEmpty) {
    KVT::Testing::LogCapture capture(KVT::Testing::LogCapture::ErrorText::WithoutPrefix);
    // The three named states don't include 7. The lookup answers with an empty text and one logged
    // error instead of throwing, and the capture has to exist before the call to see that error.
    EXPECT_EQ(RummyAnalytics::GetAnalyticDescOfGameFlowState(static_cast<GameFlowState>(7)), "");
    ASSERT_EQ(capture.errors.size(), 1u);
    EXPECT_EQ(capture.errors[0], "Invalid game flow state: 7");
}

TEST_F(RummyAnalyticsTest, UserSettingsGoOutOnlyAfterMoreThanADay) {
    RummyAnalytics::Settings settings;
    settings.avatarName = "Fox";
    settings.soundsOn = false;
    settings.orientation = "Landscape";
    settings.hardMode = true;
    settings.showReactions = true;
    settings.rightHanded = false;
    settings.goalAnimations = true;

    // At 23 hours the call returns false, sends nothing and leaves the stored time alone. If a
    // refusal moved that time, a player who starts the game daily would keep pushing the send
    // away.
    analytics.lastTimeSettingsSent = kNow.AddHours(-23);
    EXPECT_FALSE(analytics.SendStartupUserSettings(settings));
    EXPECT_TRUE(recorder.events.empty());
    EXPECT_EQ(analytics.lastTimeSettingsSent, kNow.AddHours(-23));

    // At 25 hours both events go out and the stored time moves to now, which is what blocks the
    // repeated call at the end of this test.
    analytics.lastTimeSettingsSent = kNow.AddHours(-25);
    EXPECT_TRUE(analytics.SendStartupUserSettings(settings));
    ASSERT_EQ(recorder.events.size(), 2u);
    EXPECT_EQ(recorder.events[0].name, "User_Settings_1");
    EXPECT_EQ(recorder.events[0].services, AnalyticsServices::Flurry);
    // Switches are sent as "On" or "Off", while the avatar name and the orientation pass through
    // unchanged.
    EXPECT_EQ(recorder.events[0].parameters, (AnalyticsParameters{{"Avatar", "Fox"},
                                                                  {"Sounds", "Off"},
                                                                  {"Orientation", "Landscape"},
                                                                  {"HardMode", "On"},
                                                                  {"ShowReactions", "On"}}));
    EXPECT_EQ(recorder.events[1].name, "User_Settings_2");
    EXPECT_EQ(recorder.events[1].services, AnalyticsServices::Flurry);
    // No goal-notification setting was given: that entry is left out.
    EXPECT_EQ(recorder.events[1].parameters,
              (AnalyticsParameters{{"RightHanded", "Off"}, {"GoalAnimations", "On"}}));
    EXPECT_EQ(analytics.lastTimeSettingsSent, kNow);

    // Sent just now: not again in the same day.
    EXPECT_FALSE(analytics.SendStartupUserSettings(settings));
    EXPECT_EQ(recorder.events.size(), 2u);
}

TEST_F(RummyAnalyticsTest, TheSendTimeAndTheFirstTimeMarksAreSavedAndAFreshInstallWaitsADay) {
    Rummy::Controller::RummyAnalyticsFlags flags;
    // Loading and saving reach the first-time marks through this pointer, so it is attached before
    // either call.
    analytics.flags = &flags;
    KVT::Common::KVTDictionaryStorage fresh;
    analytics.LoadMyData(fresh);
    // An empty store yields the current time, not the earliest date. The elapsed time is then
    // zero, so the call below refuses, and a new install sends its first settings more than a day
    // after this load.
    EXPECT_EQ(analytics.lastTimeSettingsSent, kNow);
    EXPECT_FALSE(analytics.SendStartupUserSettings({}));

    flags.hasEverGoneRummy = true;
    // Thirty hours back is 9 March 06:00, a value that can't be mistaken for the current time an
    // empty store would give.
    analytics.lastTimeSettingsSent = kNow.AddHours(-30);
    KVT::Common::KVTDictionaryStorage saved;
    analytics.SaveMyData(saved);

    analytics.flags = nullptr;
    RummyAnalytics& loaded = analytics;
    // The manager is the same object under another name, but these marks are a separate object, so
    // a true value found in them comes from the store and not from the flags set above.
    Rummy::Controller::RummyAnalyticsFlags loadedFlags;
    loaded.flags = &loadedFlags;
    loaded.utcNow = [] { return kNow; };
    loaded.LoadMyData(saved);
    EXPECT_EQ(loaded.lastTimeSettingsSent, kNow.AddHours(-30));
    EXPECT_TRUE(loadedFlags.hasEverGoneRummy);
    EXPECT_FALSE(loadedFlags.hasEverPlayedAMeld);
}

}  // namespace

namespace {

TEST_F(RummyAnalyticsTest, TheRulesPanelsPagesByWhereItWasOpened) {
    using Location = RummyAnalytics::InfoPanelOpenLocation;
    const struct {
        Location location;
        const char* event;
    } cases[] = {{Location::FTUE, "HowToPlayShownFromFTUE"},
                 {Location::SETTINGS_MENU, "HowToPlayShownFromSetting"},
                 {Location::INFO_TOOLBAR, "HowToPlayShownFromToolbar"}};
    for (const auto& c : cases) {
        recorder.events.clear();
        // The location picks the event name, while the page count goes out as the text "3" under
        // the same key in all three cases.
        analytics.ReportNumberInfoPanelPagesViewed(c.location, 3);
        ASSERT_EQ(recorder.events.size(), 1u) << c.event;
        EXPECT_EQ(recorder.events[0].name, c.event);
        EXPECT_EQ(recorder.events[0].services, AnalyticsServices::FlurryAndTD);
        EXPECT_EQ(recorder.events[0].parameters,
                  (AnalyticsParameters{{"parameter_info_pages_view", "3"}}));
    }
    recorder.events.clear();
    // A location outside the three named ones has no event name, so nothing is sent, not even
    // under a general name.
    analytics.ReportNumberInfoPanelPagesViewed(static_cast<Location>(9), 3);
    EXPECT_TRUE(recorder.events.empty());
}

TEST_F(RummyAnalyticsTest, TheDealTypeIsAddedOnceToAMap) {
    const AnalyticsParameters given{{"a", "1"}};
    // The result is a new map holding the given entries and the deal type; the const input stays
    // as it was.
    const auto withType = analytics.AddParametersForDealType(&given);
    EXPECT_EQ(withType.count("a"), 1u);
    EXPECT_EQ(withType.count("parameter_deal_type"), 1u);
    // A null map counts as empty, so the deal type is the sole entry.
    EXPECT_EQ(analytics.AddParametersForDealType(nullptr).size(), 1u);
    // A map that already holds the deal type is refused with an exception instead of being
    // overwritten, so callers must add it once per map.
    EXPECT_THROW(analytics.AddParametersForDealType(&withType), std::logic_error);
}

}  // namespace
