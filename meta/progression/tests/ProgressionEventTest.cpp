// The remote XP event (its status by day, what the ad params set, its
// message), the login bonus across days and the gender-neutral titles a
// fresh install switches to.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/time/KVTDateTime.h"
#include "game/base/services/KVTServerTimeManager.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "meta/progression/KVTProgressionManager.h"
#include "ui/shell/tests/ShellFixture.h"

namespace {

using namespace KVT::Progression;
using KVT::System::DateTime;
using Status = KVTProgressionEventStatus;

// A clock that stands still at 09:00 on May 10, 2026 until a test changes now. Both callback
// methods run their callback before they return, with now and true, so a test can check results
// straight after the call without waiting.
struct ServerTime : KVT::Common::KVTServerTimeManager {
    DateTime now{2026, 5, 10, 9, 0, 0};
    DateTime currentTime() const override { return now; }
    void PerformTimeDependentAction(TimeDependentAction a) override { a(now, true); }
    bool IsServerTimeAvailableAndTrusted() const override { return true; }
    void FetchLatestTime(TimeRequestCompleted c) override {
        if (c) c(now, true);
    }
    bool HasEnoughTimePassedSinceLastServerTimeRequest(float) const override { return true; }
};

// Both ends of the event count as whole days: 23:59 on May 14 is still Ending, and May 15 is
// Inactive. The warning is a number of days before the start: with 3, May 7 is Upcoming and May 6,
// four days ahead, is not. INT32_MAX days reach back millions of years, and must still give
// Upcoming rather than fail in the date arithmetic. A default DateTime as the day gives Inactive.
TEST(ProgressionEvent, StatusByDay) {
    const DateTime start(2026, 5, 10), end(2026, 5, 14);
    struct Case {
        DateTime day;
        std::int32_t warning;
        Status want;
    };
    for (const Case& c : {Case{DateTime(2026, 5, 14, 23, 59, 0), 1, Status::Ending},
                          Case{DateTime(2026, 5, 15), 1, Status::Inactive},
                          Case{DateTime(2026, 5, 10), 1, Status::Active},
                          Case{DateTime(2026, 5, 13, 12, 0, 0), 1, Status::Active},
                          Case{DateTime(2026, 5, 9), 1, Status::Upcoming},
                          Case{DateTime(2026, 5, 7), 3, Status::Upcoming},
                          Case{DateTime(2026, 5, 6), 3, Status::Inactive},
                          Case{DateTime(2026, 5, 6), INT32_MAX, Status::Upcoming},
                          Case{DateTime(), 1, Status::Inactive}}) {
        // Adds the day of the month to a failure message, so the failing row can be found; the two
        // rows for May 6 show the same number.
        SCOPED_TRACE(c.day.Day());
        EXPECT_EQ(KVTProgressionEvent::StatusForDay(c.day, start, end, c.warning), c.want);
    }
    // An event without a start date is Inactive, even on a day before its end.
    EXPECT_EQ(KVTProgressionEvent::StatusForDay(start, DateTime(), end, 1), Status::Inactive);
}

// Used as a local object in plain TESTs, so each test builds its own shell, ads and clock. The
// event is declared last: it is constructed after the ads and the clock and destroyed before them.
struct EventFixture : ShellTest::ShellFixture {
    KVT::Testing::RecordingAdManager ads;
    ServerTime time;
    KVTProgressionEvent event;
    EventFixture() {
        // Filled after the event is constructed, so a test has to call DoFirstUpdate before the
        // event reflects these values. The spaces around 2.5 check that padding is accepted, and
        // the dates are month first: 5/12/2026 is May 12.
        ads.adParams = {{"PE_EventID", "spring"},      {"PE_XPMultiplier", " 2.5 "},
                        {"PE_PriorDays", "3"},         {"PE_ImageID", "2"},
                        {"PE_TitlePrior", "Soon {0}"}, {"PE_TitleDuring", "Now"},
                        {"PE_StartDate", "5/12/2026"}, {"PE_EndDate", "5/14/2026"}};
    }
};

TEST(ProgressionEventFixture, ANewEventFromTheAdParamsShowsItsMessageOnce) {
    EventFixture fx;
    fx.event.DoFirstUpdate();
    // The clock says May 10 and the event starts on May 12, two days ahead and within the 3 prior
    // days, hence Upcoming.
    EXPECT_EQ(fx.event.currentEventStatus, Status::Upcoming);
    EXPECT_FLOAT_EQ(fx.event.currentXPMultiplier, 2.5f);
    EXPECT_EQ(fx.event.imageID, 2);
    ASSERT_TRUE(fx.event.ShouldShowEventMessage());
    ASSERT_TRUE(fx.event.ShowEventMessage());
    // The cast gives null when some other view is on top, and the assertion after it ends the test
    // before box is used.
    auto* box = dynamic_cast<KVT::UI::KVTMessageBoxController*>(fx.shell->GetTopDisplayedView());
    ASSERT_NE(box, nullptr);
    // The remote title is shown as it reads, never used as a format.
    EXPECT_EQ(box->currentlyDisplayedElement->titleText->GetText(), "Soon {0}");
    // Showing the message is enough to mark it as shown; no save or further update is needed.
    EXPECT_FALSE(fx.event.ShouldShowEventMessage());
    // Saved and loaded: the same event's message is not shown again.
    KVT::Common::KVTDictionaryStorage store;
    fx.event.SaveMyData(store);
    KVTProgressionEvent again;
    // Loaded before the update, so that the update meets the saved record of the message when it
    // reads the same ad params.
    again.LoadMyData(store);
    again.DoFirstUpdate();
    EXPECT_FALSE(again.ShouldShowEventMessage());
    // The record is kept per status: the Upcoming message was shown, the Active one is still open.
    EXPECT_TRUE(again.CanShowEventMessage(Status::Active));
    // Switched off, nothing shows.
    fx.time.now = DateTime(2026, 5, 12);
    again.DoFirstUpdate();
    again.SetProgressionEventsOverride(false);
    EXPECT_FALSE(again.ShouldShowEventMessage());
}

TEST(ProgressionEventFixture, BadRemoteValuesLeaveTheEventOffOrTheirDefaults) {
    EventFixture fx;
    // Dots instead of slashes make the end date unreadable, and without an end the event stays
    // Inactive although its id is set. The comma in the multiplier makes it fall back to 1, which
    // leaves XP unchanged.
    fx.ads.adParams["PE_EndDate"] = "14.5.2026";
    fx.ads.adParams["PE_XPMultiplier"] = "2,5";
    fx.event.DoFirstUpdate();
    EXPECT_EQ(fx.event.currentEventStatus, Status::Inactive);
    EXPECT_FLOAT_EQ(fx.event.currentXPMultiplier, 1.0f);
    EXPECT_FALSE(fx.event.ShouldShowEventMessage());
    fx.ads.adParams.erase("PE_EventID");
    fx.event.DoFirstUpdate();
    EXPECT_EQ(fx.event.currentEventStatus, Status::Inactive);
}

// Sets the fields directly and runs no update, so the texts come from the event itself and not
// from the ad params of the fixture. A whole multiplier is written without decimals, 2.0 as "2x",
// and the date as month name and day without a year.
TEST(ProgressionEventFixture, TheMessageQuotesTheMultiplierAndTheStatus) {
    EventFixture fx;
    fx.event.currentXPMultiplier = 2.0f;
    EXPECT_EQ(fx.event.GetEventMessageMainText(Status::Active), "2x XP on every game! Active now!");
    EXPECT_EQ(KVTProgressionEvent::GetEventMessageImage(7),
              "Message Box Images/Img_Popup_Icon_MessageBox_DCC_2x_xp_Catch_Up");
    fx.event.startDate = DateTime(2026, 3, 5);
    EXPECT_EQ(fx.event.GetEventDateStartString(), "March 5");
    EXPECT_EQ(fx.event.GetEventMessageMainText(Status::Upcoming),
              "2x XP on every game! Starts on March 5.");
}

// Keeps level and exp only. The title setters and the reset do nothing, and the title getters
// return 0 and Unknown, so a change of title in these tests comes from the manager's tables and
// not from the profile.
struct Profile : KVT::Profile::KVTIProgressionProfile {
    std::uint32_t level = 1, exp = 0;
    std::uint32_t GetPlayerProgressionLevel() const override { return level; }
    void SetPlayerProgressionLevel(std::uint32_t l) override { level = l; }
    std::uint32_t GetExpForCurrentPlayerProgressionLevel() const override { return exp; }
    void SetExpForCurrentPlayerProgressionLevel(std::uint32_t e) override { exp = e; }
    std::int32_t GetSelectedProgressionTitleID() const override { return 0; }
    void SetSelectedProgressionTitleID(std::int32_t) override {}
    KVTGender GetSelectedProgressionTitleGender() const override { return KVTGender::Unknown; }
    void SetSelectedProgressionTitleGender(KVTGender) override {}
    void ResetProgression() override {}
};

struct ManagerFixture : ::testing::Test {
    ManagerFixture() {
        auto data = std::make_shared<KVTProgressionLevelData>();
        data->ClearLevelData(2);
        data->AddNewLevel(1, 1000);
        manager.levelData = data;
        // The two tables hold different words for the same level, so GetPlayerTitle shows which
        // table is in use.
        auto gendered = std::make_shared<KVTProgressionTitleData>();
        gendered->AddNewTitle(1, 1, "QUEEN", "KING");
        manager.titles = gendered;
        auto neutral = std::make_shared<KVTProgressionTitleData>();
        neutral->AddNewTitle(1, 1, "ROYAL", "ROYAL");
        manager.genderNeutralTitles = neutral;
        manager.SetProgressionProfile(&profile);
    }
    // Declared before the manager and so destroyed after it, because the manager is given the
    // profile's address.
    Profile profile;
    ServerTime time;
    KVTProgressionManager manager;
};

TEST_F(ManagerFixture, TheLoginBonusCountsDaysInARowAndRestartsAfterAGap) {
    EXPECT_FALSE(manager.AwardLoginBonusIfAvailable());  // no table
    // The number of days in a row is the index into the table: day 1 pays 10, day 2 pays 20 and
    // day 3 pays 30. The 0 at the front only fills the place of day 0.
    manager.dailyLoginBonuses =
        std::make_shared<KVTDailyLoginBonusData>(KVTDailyLoginBonusData{{0, 10, 20, 30}});
    struct Step {
        DateTime now;
        // Empty when no bonus is due, as on a second login on the same day.
        std::optional<std::uint32_t> xp;
        std::int32_t days;
    };
    // Calendar dates count, not hours: 00:05 on May 11 is 35 minutes after the step before it and
    // still pays day 2. No login on May 14 breaks the row, so May 15 starts again with 10 XP and
    // day 1.
    for (const Step& s :
         {Step{DateTime(2026, 5, 10, 23, 0, 0), 10, 1},
          Step{DateTime(2026, 5, 10, 23, 30, 0), std::nullopt, 1},
          Step{DateTime(2026, 5, 11, 0, 5, 0), 20, 2}, Step{DateTime(2026, 5, 12), 30, 3},
          Step{DateTime(2026, 5, 13), 30, 4},  // beyond the table: its last
          Step{DateTime(2026, 5, 15), 10, 1}}) {
        time.now = s.now;
        SCOPED_TRACE(s.now.Day());
        const auto delta = manager.AwardLoginBonusIfAvailable();
        // Ends the test when just one side has a value, so *s.xp below is read only when it is
        // set.
        ASSERT_EQ(delta.has_value(), s.xp.has_value());
        if (delta) {
            EXPECT_EQ(delta->expAdded, *s.xp);
        }
        EXPECT_EQ(manager.GetNumConsecutiveDaysLoggedIn(), s.days);
    }
    KVT::Common::KVTDictionaryStorage store;
    manager.SaveMyData(store);
    KVTProgressionManager::instance()->LoadMyData(store);
    EXPECT_EQ(manager.lastDateLoginBonusAwarded, DateTime(2026, 5, 15));
    // The clock still stands on May 15, the day of the last award, so nothing more is due.
    EXPECT_FALSE(manager.DoesUserHaveLoginBonusAvailable());
}

TEST_F(ManagerFixture, AFreshInstallTakesTheGenderNeutralTitlesWhenSupported) {
    // Records each call of the callback, so the test can check how often it came as well as its
    // value.
    std::vector<bool> genderChoice;
    manager.setGenderSelectionAvailable = [&](bool on) { genderChoice.push_back(on); };
    manager.isFreshInstall = [] { return true; };
    manager.DoFirstUpdate();  // not supported: the gendered titles stay
    EXPECT_FALSE(manager.isUsingGenderNeutralTitles);
    // The profile's gender is Unknown, and for that the second of the two gendered titles is used.
    EXPECT_EQ(manager.GetPlayerTitle(), "KING");
    manager.canUseGenderNeutralTitles = true;
    manager.DoFirstUpdate();
    EXPECT_TRUE(manager.ShouldUseGenderNeutralTitles());
    EXPECT_TRUE(manager.AreAllTitlesGenderNeutral());
    EXPECT_EQ(manager.GetPlayerTitle(), "ROYAL");
    // Exactly one call, with false: the first update, without support, made none.
    EXPECT_EQ(genderChoice, std::vector<bool>{false});
    // A returning player keeps what was saved.
    KVT::Common::KVTDictionaryStorage store;
    // The manager uses the neutral titles at this point, so the saved false has to replace a true.
    store.SetBool("ShouldUseGenderNeutralTitles", false);
    manager.LoadMyData(store);
    manager.isFreshInstall = [] { return false; };
    manager.DoFirstUpdate();
    EXPECT_FALSE(manager.isUsingGenderNeutralTitles);
    // Still the one call from before: the update of a returning player does not touch the gender
    // choice.
    EXPECT_EQ(genderChoice.size(), 1u);
}

}  // namespace
