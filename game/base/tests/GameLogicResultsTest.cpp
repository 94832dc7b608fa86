#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "foundations/tests/StorageTestSupport.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/logic/KVTDealTypeName.h"
#include "game/base/services/KVTDailyChallengeStatus.h"
#include "game/base/services/KVTIRoyalGardenEventsManager.h"
#include "game/base/services/KVTMessageBoxConfig.h"
#include "game/base/services/KVTPuzzleUpdateResult.h"
#include "game/base/services/KVTResultIcons.h"
#include "game/base/services/LeaderboardImages.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingHolidayEventsManager.h"
#include "game/base/tests/recorders/RecordingNotificationManager.h"
#include "game/base/tests/recorders/RecordingPromptOffers.h"
#include "game/base/tests/recorders/RecordingPuzzleManager.h"
#include "game/base/tests/recorders/RecordingTimedEventLibraryManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"
#include "game/base/tests/recorders/RecordingWeeklyEventsManager.h"

using namespace GameLogicTest;
using DealType = KVTDealBase::Type;
using Strings = std::vector<std::string>;

namespace {

class GameLogicResults : public StorageTest::StorageEnvironment {
protected:
    GameLogicResults() : gm(folder) {
        gm.logic = &game;
        for (auto* o : Managers()) o->sharedLog = &offered;
    }
    std::array<RecordingPromptOffers*, 5> Managers() {
        return {&streak, &daily, &notifications, &timed, &gm};
    }
    // Deals and forgets what the deal itself asked of the UI and the prompts.
    void Deal(DealType type, KVT::System::DateTime date = KVT::System::DateTime(2024, 3, 5)) {
        game.DealGame(game.MakeDeal(3, type, date), false);
        game.FinishDealAnimationImmediately();
        ui.calls.clear();
        offered.clear();
        for (auto* o : Managers()) o->offered.clear();
    }
    KVTGameWonResult Result() {
        return KVTGameWonResult(false, 900, 60, 10, 0, 0, true, false, false);
    }
    // Every prompt offered by the managers of the fixture, in order of offer.
    Strings offered;

    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    TestGame game;
    TestGameManager gm;
    RecordingDailyStreakManager streak;
    RecordingNotificationManager notifications;
    RecordingTimedEventLibraryManager timed;
    struct Daily : RecordingDailyChallengesManager {
        KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
            KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& r) override {
            r(nullptr);
            return {};
        }
    } daily;
};

// The second button by deal type: its label, and whether it asks for the
// daily challenges' next day or deals the next game (a numbered deal's
// "NEXT_DEAL" deals like "NEW_DEAL").
TEST_F(GameLogicResults, SecondButtonByDealType) {
    struct Case {
        DealType type;
        const char* label;
        bool dealsNextGame;
    };
    for (const Case& c :
         {Case{DealType::Random, "NEW_DEAL", true}, Case{DealType::Numbered, "NEXT_DEAL", true},
          Case{DealType::Winning, "NEW_DEAL", true}, Case{DealType::Daily, "NEXT_DEAL", true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Deal(c.type);
        auto result = Result();
        game.ShowCongrats(&result);
        ASSERT_TRUE(ui.IsResultsUIShowing());
        EXPECT_EQ(ui.resultsView.buttons[0].item1, "MENU");
        EXPECT_EQ(ui.resultsView.buttons[1].item1, c.label);
        EXPECT_EQ(game.resultsConfigured, 1);
        game.resultsConfigured = 0;
        const int before = game.nextGamesDealt;
        analytics->events.clear();
        ui.resultsView.buttons[1].item2();
        EXPECT_EQ(game.nextGamesDealt, before + 1);
        EXPECT_FALSE(ui.IsResultsUIShowing());
        EXPECT_EQ(game.currDealBase()->dealEntryPoint, "NextDeal");
        const auto congrats =
            std::find_if(analytics->events.begin(), analytics->events.end(),
                         [](const auto& e) { return e.name == "CongratsNewDeal"; });
        // The daily "next" goes through the daily challenges instead.
        ASSERT_EQ(congrats == analytics->events.end(), c.type == DealType::Daily);
        if (congrats != analytics->events.end()) {
            EXPECT_EQ(congrats->parameters.at("Type"), std::string(KVTDealTypeName(c.type)));
        }
    }
}

// Icons and the leaderboard image: a daily deal's icon comes from the day's
// status in the archives; an added puzzle piece shows the piece; an event
// deal shows its own screen and hides the HUD.
TEST_F(GameLogicResults, ResultIconLeaderboardButtonAndEventScreens) {
    RecordingPuzzleManager puzzle;
    RecordingWeeklyEventsManager weekly;
    daily.archivesData.days[KVT::System::DateTime(2024, 3, 5)].status =
        KVTDailyChallengeStatus::CompletedOnTimePerfect;
    struct Case {
        DealType type;
        bool pieceAdded;
        KVTResultIcons icon;
        LeaderboardImages image;
    };
    for (const Case& c :
         {Case{DealType::Daily, true, KVTResultIcons::CrownPerfectOnTime, LeaderboardImages::Daily},
          Case{DealType::Random, true, KVTResultIcons::PuzzlePiece, LeaderboardImages::Winning},
          Case{DealType::Winning, false, KVTResultIcons::Stars, LeaderboardImages::Winning}}) {
        Deal(c.type);
        KVTPuzzleUpdateResult puzzle;
        puzzle.pieceAdded = c.pieceAdded;
        game.gameWonFeatureResults().puzzleResult = puzzle;
        game.gameWonFeatureResults().winningDealLeaderboardResults =
            KVTWinningDealLeaderboardResults(3, 1, -1, -1);
        auto result = Result();
        game.ShowCongrats(&result);
        EXPECT_EQ(ui.resultsView.resultIcon, c.icon);
        EXPECT_TRUE(ui.resultsView.leaderboardButtonShown);
        EXPECT_EQ(ui.resultsView.numRankedLeaderboards, 1);  // the time rank counts for none
        EXPECT_EQ(ui.resultsView.leaderboardImage, c.image);
        EXPECT_EQ(ui.calls.back(), "ShowHUD");
    }
    Deal(DealType::WeeklyEvent);
    auto result = Result();
    game.ShowCongrats(&result);
    EXPECT_EQ(ui.calls, (Strings{"ShowWeeklyEventGameWonPopup", "HideHUD"}));
    ASSERT_TRUE(ui.weeklyPopupClosed);
    ui.weeklyPopupClosed();
    EXPECT_EQ(ui.calls.back(), "ShowPlayMenu");
}

// The after-game chain offers its candidates in order and stops at the first
// that shows; once one has shown, later checks offer nothing.
TEST_F(GameLogicResults, AfterGameChainOrderAndItsFirstShowingPrompt) {
    const Strings all = {"DailyStreakNotification",
                         "PendingNotificationPermissionPrompt:AfterGameNotificationPrompt",
                         "TimedEventAfterGamePrompts",
                         "DCInGameReminder",
                         "GetXPopup",
                         "DailyChallengeMonthExpirationPopup",
                         "Survey",
                         "DailyChallengeIntroPrompt",
                         "AppRater"};
    Deal(DealType::Random);
    EXPECT_FALSE(game.CheckForEndGamePrompts());
    EXPECT_EQ(offered, all);

    // A daily crown earned late: the late-crown prompt comes before any
    // daily notification prompt and ends the chain.
    Deal(DealType::Daily);
    game.dailyChallengeResults.crownEarned = KVTDailyChallengeStatus::CompletedLate;
    daily.willShow = {"LateCrownPrompt"};
    EXPECT_TRUE(game.CheckForEndGamePrompts());
    EXPECT_EQ(offered.back(), "LateCrownPrompt");
    EXPECT_EQ(daily.offered, (Strings{"DCInGameReminder", "LateCrownPrompt"}));
    daily.offered.clear();
    EXPECT_TRUE(game.CheckForEndGamePrompts());
    EXPECT_TRUE(daily.offered.empty());

    // An event deal never reaches the feature-intro prompts.
    game.showedAfterGamePrompt = false;
    gm.offered.clear();
    Deal(DealType::HolidayEvent);
    EXPECT_FALSE(game.ShowAfterGamePrompts());
    EXPECT_EQ(gm.offered,
              (Strings{"GetXPopup", "DailyChallengeMonthExpirationPopup", "Survey", "AppRater"}));
}

// Results off: "CongratsNotShown", the play menu, and the chain once the menu is in.
TEST_F(GameLogicResults, SkippedResultsShowThePlayMenuThenTheChain) {
    Deal(DealType::Random);
    game.OnResultsScreenSkipped(true);
    EXPECT_EQ(analytics->events.back().name, "CongratsNotShown");
    EXPECT_EQ(ui.calls, (Strings{"DismissResultsUI", "SetUIForAfterGame", "ShowPlayMenu"}));
    EXPECT_TRUE(gm.offered.empty());
    ASSERT_TRUE(ui.playMenuShown);
    ui.playMenuShown();
    EXPECT_EQ(gm.offered.back(), "AppRater");
}

// The notification box only on the tenth win, from SDK 33 on, before the
// permission was ever asked; its "YES" registers and refreshes.
TEST_F(GameLogicResults, NotificationPermissionBoxOnTheTenthWinOnly) {
    using Status = RecordingNotificationManager::PermissionStatus;
    struct Case {
        int wins;
        const char* sdk;
        Status status;
        bool shown;
    };
    for (const Case& c :
         {Case{10, "33", Status::NotRequested, true}, Case{11, "33", Status::NotRequested, false},
          Case{10, "32", Status::NotRequested, false}, Case{10, "x", Status::NotRequested, false},
          Case{10, "34", Status::Denied, false}, Case{10, "34", Status::RequestPending, false}}) {
        SCOPED_TRACE(c.wins);
        SCOPED_TRACE(c.sdk);
        ui.messageBoxes.clear();
        game.stats.numGamesEverWon = c.wins;
        notifications.androidSdkVersion = c.sdk;
        notifications.permissionStatus = c.status;
        game.OnCongratsScreenShown();
        ASSERT_EQ(ui.messageBoxes.size(), c.shown ? 1u : 0u);
        if (!c.shown) continue;
        const auto& box = ui.messageBoxes[0];
        EXPECT_EQ(box.title, "GREAT_JOB");
        EXPECT_EQ(box.button1.text, "NO_THANKS");
        EXPECT_FALSE(box.button1.action);
        // A grey way out and a green "YES".
        using Color = KVT::Common::KVTMessageBoxButton::ButtonColor;
        EXPECT_EQ(box.button1.color, Color::Grey);
        EXPECT_EQ(box.button2.text, "YES");
        EXPECT_EQ(box.button2.color, Color::Green);
        box.button2.action();
        EXPECT_EQ(notifications.registrations, 1);
        EXPECT_EQ(notifications.refreshes, 1);
    }
}

// While the royal garden kind is there, the end of a game sets its results
// block's after-game-prompt flag: on once the congratulations screen showed
// and its prompts were considered, off when the winning sequences end and
// when the results screen is skipped. Without the kind nothing is set.
TEST_F(GameLogicResults, TheGardenBlocksAfterGamePromptFlagFollowsTheEndOfTheGame) {
    struct Garden : KVT::Common::KVTIRoyalGardenEventsManager {
        bool IsRoyalGardenEventActive() const override { return true; }
        bool ShouldShowRoyalGardenOnResultsScreen() const override { return true; }
        void SetResultsAfterGamePromptCheck(bool checked) override { flags.push_back(checked); }
        std::vector<bool> flags;
    };
    Deal(DealType::Random);
    game.OnCongratsScreenShown();  // no garden: nothing to set, nothing fails
    Garden garden;
    game.OnCongratsScreenShown();
    EXPECT_EQ(garden.flags, std::vector<bool>{true});
    game.OnResultsScreenSkipped(false);
    EXPECT_EQ(garden.flags, (std::vector<bool>{true, false}));
    garden.flags.clear();
    game.OnWinningSequencesCompleted();
    ASSERT_FALSE(garden.flags.empty());
    EXPECT_FALSE(garden.flags.front()) << "off before the results screen shows";
}

// The deal-start chain: nothing on the deal after the holiday event replaced a
// weekly deal; the next deal offers the tap-move prompt first.
TEST_F(GameLogicResults, DealStartChainSkipsTheDealAfterAWeeklyMigration) {
    RecordingHolidayEventsManager holiday;
    holiday.hasReplacedWeeklyEventsDealAfterMigration = true;
    game.DealGame(game.MakeDeal(3), false);
    EXPECT_FALSE(holiday.hasReplacedWeeklyEventsDealAfterMigration);
    EXPECT_TRUE(offered.empty());
    gm.willShow = {"TapMovePrompt"};
    game.FinishDealAnimationImmediately();
    game.DealGame(game.MakeDeal(4), false);
    EXPECT_EQ(offered, Strings{"TapMovePrompt"});
}

}  // namespace
