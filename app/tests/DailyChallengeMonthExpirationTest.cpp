// The game manager's month-expiration warning of the daily challenges: made
// only over a daily challenges manager, asked through the game manager, and
// its last-shown day kept across a save and a later start.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "app/tests/GameManagerFixture.h"
#include "app/tests/UtcAppClock.h"
#include "meta/dailychallenges/tests/DailyChallengesTestSupport.h"

namespace {

using DailyChallengesTest::DateTime;
using DailyChallengesTest::Status;
using Warning = KVT::UI::Popups::KVTDailyChallengeMonthExpirationNotification;

class GameManagerMonthExpiration : public AppTest::GameManagerFixture {
protected:
    void SetUp() override {
        // The app clock and the server time at one moment, in UTC.
        clock.emplace(DateTime(2024, 3, 24, 12, 0, 0));
        SetNow(DateTime(2024, 3, 24, 12, 0, 0));
        Start("rummy-dc-expiry-");
        tbx().isInitialized = true;
    }
    void TearDown() override {
        GameManagerFixture::TearDown();
        dailyChallenges.reset();
        clock.reset();
    }
    void SetNow(DateTime local) {
        serverTime.now = local;
        clock->Set(local);
    }
    KVT::Common::TBXGameManager& tbx() { return *manager; }
    // Late crowns on the first `count` days of February.
    void CompleteFebruaryDays(int count) {
        for (int day = 1; day <= count; ++day)
            dailyChallenges->SetDataForDay(DateTime(2024, 2, day), Status::CompletedLate, 10, 60,
                                           30);
    }

    DailyChallengesTest::SettableServerTime serverTime;
    KVT::Testing::RecordingUIManager ui;
    std::optional<DailyChallengesTest::TestDailyChallenges> dailyChallenges;
    std::optional<AppTest::UtcAppClock> clock;
};

TEST_F(GameManagerMonthExpiration, WithoutDailyChallengesNothingIsMadeShownOrSaved) {
    manager->LoadUserData();
    tbx().isFreshInstall = false;
    EXPECT_FALSE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());
    EXPECT_EQ(manager->dailyChallengeMonthExpirationNotification, nullptr);
    EXPECT_EQ(manager->dailyChallengeExpirationServices, nullptr);
    EXPECT_TRUE(ui.messageBoxes.empty());
    const auto* saved = SaveAndReadBack();
    ASSERT_NE(saved, nullptr);
    EXPECT_FALSE(saved->HasKey(Warning::LAST_DAY_SHOWN_KEY));
}

// One warning object answers every attempt of the run, as its own rules say:
// not on a fresh install, nor with fewer than five crowns, nor more than a
// week before the month ends, and once shown not again in the same run.
TEST_F(GameManagerMonthExpiration, OneWarningIsMadeAndAnswersEachAttempt) {
    dailyChallenges.emplace();
    manager->LoadUserData();
    const Warning* made = manager->dailyChallengeMonthExpirationNotification.get();
    ASSERT_NE(made, nullptr);
    struct Case {
        const char* what;
        bool freshInstall;
        int crowns;
        int day;
        bool shows;
    };
    for (const Case c :
         {Case{"four crowns", false, 4, 24, false}, Case{"fresh install", true, 5, 24, false},
          Case{"eight days left", false, 5, 23, false}, Case{"seven days left", false, 5, 24, true},
          Case{"already shown this run", false, 5, 25, false}}) {
        SCOPED_TRACE(c.what);
        tbx().isFreshInstall = c.freshInstall;
        CompleteFebruaryDays(c.crowns);
        SetNow(DateTime(2024, 3, c.day, 12, 0, 0));
        const std::size_t boxesBefore = ui.messageBoxes.size();
        EXPECT_EQ(manager->AttemptDisplayDailyChallengeMonthExpirationPopup(), c.shows);
        EXPECT_EQ(manager->dailyChallengeMonthExpirationNotification.get(), made);
        EXPECT_EQ(ui.messageBoxes.size(), boxesBefore + (c.shows ? 1u : 0u));
    }
    ASSERT_EQ(ui.messageBoxes.size(), 1u);
    const auto& box = ui.messageBoxes.front();
    EXPECT_EQ(box.image, "Message Box Images/Img_Popup_Icon_MessageBox_Warning_");
    EXPECT_EQ(box.button1.color, KVT::Common::KVTMessageBoxButton::ButtonColor::Red);
    EXPECT_EQ(box.button2.color, KVT::Common::KVTMessageBoxButton::ButtonColor::Green);
    EXPECT_NE(box.button1.text, "DAILY_CHALLENGES_EXPIRATION_DISMISS_BUTTON");
    EXPECT_FALSE(box.button1.text.empty());
}

// The warning is made on the first attempt when nothing loaded it.
TEST_F(GameManagerMonthExpiration, TheFirstAttemptMakesTheWarningWhenNothingLoadedIt) {
    dailyChallenges.emplace();
    ASSERT_EQ(manager->dailyChallengeMonthExpirationNotification, nullptr);
    tbx().isFreshInstall = false;
    CompleteFebruaryDays(5);
    EXPECT_TRUE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());
    ASSERT_NE(manager->dailyChallengeMonthExpirationNotification, nullptr);
    EXPECT_TRUE(manager->dailyChallengeMonthExpirationNotification->hasShown());
}

// The day the warning was shown comes back at the next start, which keeps it
// from showing again within ten days.
TEST_F(GameManagerMonthExpiration, TheLastShownDayComesBackAfterASaveAndLoad) {
    dailyChallenges.emplace();
    manager->LoadUserData();
    tbx().isFreshInstall = false;
    CompleteFebruaryDays(5);
    ASSERT_TRUE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());
    const DateTime shownAt = manager->dailyChallengeMonthExpirationNotification->lastDayShown();
    ASSERT_NE(SaveAndReadBack(), nullptr);

    manager.reset();
    manager = std::make_unique<Rummy::App::RummyGameManager>(folder.string());
    manager->LoadUserData();
    ASSERT_NE(manager->dailyChallengeMonthExpirationNotification, nullptr);
    EXPECT_EQ(manager->dailyChallengeMonthExpirationNotification->lastDayShown(), shownAt);
    tbx().isFreshInstall = false;
    SetNow(DateTime(2024, 3, 25, 12, 0, 0));
    EXPECT_FALSE(manager->AttemptDisplayDailyChallengeMonthExpirationPopup());
}

}  // namespace
