/*
 * Drives a test game through deals, wins and losses and checks what it hands to analytics, reading
 * the results back from recording managers. The common path is to deal, finish the deal animation,
 * drop the events recorded so far, call the report under test, then compare services, names and
 * parameters. The recorders outlive the passes of a test's loop, so where each list is cleared
 * decides which events the checks see. The last tests check the values behind the reports: deal
 * names, player data and whether a win counts as a new deal or solution.
 */
#include <gtest/gtest.h>

#include <cstdio>

#include "foundations/tests/StorageTestSupport.h"
#include "foundations/time/KVTDateTime.h"
#include "foundations/timers/KVTTimerManager.h"
#include "game/base/tests/GameLogicTestGame.h"
#include "game/base/tests/recorders/RecordingAdManager.h"
#include "game/base/tests/recorders/RecordingConversionValueAnalytics.h"
#include "game/base/tests/recorders/RecordingDailyChallengesManager.h"
#include "game/base/tests/recorders/RecordingDailyStreakManager.h"
#include "game/base/tests/recorders/RecordingUIManager.h"

using namespace GameLogicTest;
using DealType = KVTDealBase::Type;
using Conversion = KVTConversionEventType;

namespace {

// Members are built in the order declared and destroyed in reverse, so the timers and the UI
// recorder exist before game and outlast it. gm keeps a plain pointer to game and is declared
// after it, so the pointer stays valid for gm's whole life.
class GameLogicAnalytics : public StorageTest::StorageEnvironment {
protected:
    GameLogicAnalytics() : gm(folder) { gm.logic = &game; }

    // Leaves a finished deal in play with an empty event list, so a test sees just what it
    // triggers next. Conversions are not cleared here. A test that needs the "Game dealt" event
    // has to deal by itself.
    std::shared_ptr<KVTDealBase> Deal(DealType type, bool isReplay = false,
                                      KVT::System::DateTime date = KVT::System::DateTime(2024, 3,
                                                                                         5)) {
        auto deal = game.MakeDeal(3, type, date);
        game.DealGame(deal, isReplay);
        game.FinishDealAnimationImmediately();
        analytics->events.clear();
        return deal;
    }
    using RecordingEvent = KVT::Platform::RecordingAnalyticsManager::Event;
    // Gives the first match, or null when that service got no such event. The pointer leads into
    // the recorder's own list, so don't use it after the list is cleared or added to.
    const RecordingEvent* Find(KVT::Platform::AnalyticsServices services, const std::string& name) {
        for (const auto& e : analytics->events)
            if (e.services == services && e.name == name) return &e;
        return nullptr;
    }

    KVT::Timer::KVTTimerManager timers;
    RecordingUIManager ui;
    TestGame game;
    TestGameManager gm;
    RecordingConversionValueAnalytics conversion;
    // The daily test expects "Undos" to be "2", matching the fifth value here; change the two
    // together.
    KVTGameWonResult result{false, 900, 60, 10, 2, 1, true, false, false};
};

// Milestones on the first and the hundredth win only; the conversion count of
// games won twice (the report and its overridable conversion event).
TEST_F(GameLogicAnalytics, MilestonesAndConversionCountsByGamesWon) {
    using Services = KVT::Platform::AnalyticsServices;
    struct Case {
        int won;
        const char* milestone;
    };
    for (const Case& c : {Case{1, "Games Won: 1"}, Case{2, nullptr}, Case{100, "Games Won: 100"}}) {
        SCOPED_TRACE(c.won);
        auto deal = Deal(DealType::Random);
        // Dealing can record conversions of its own, so this has to come after Deal.
        conversion.events.clear();
        // The report uses this count as it stands and does not add the win itself: 100 here gives
        // the milestone "Games Won: 100" and conversions of 100, not 101.
        game.stats.numGamesEverWon = c.won;
        game.ReportGameWonAnalytics(*deal, result, {});
        std::vector<std::string> names;
        for (const auto& e : analytics->events) names.push_back(e.name);
        // One "Game won" per service, Flurry first and then TreasureData; a milestone follows
        // both.
        std::vector<std::string> expected = {"Game won", "Game won"};
        if (c.milestone) expected.push_back(c.milestone);
        EXPECT_EQ(names, expected);
        EXPECT_EQ(analytics->events[0].services, Services::Flurry);
        EXPECT_EQ(analytics->events[1].services, Services::TreasureData);
        EXPECT_EQ(conversion.events,
                  (std::vector<std::pair<Conversion, std::int32_t>>{
                      {Conversion::GamesWon, c.won}, {Conversion::GamesWon, c.won}}));
    }
}

// A daily win: the report's date (not the challenge's), the streak, crowns and
// the completed-challenge conversion; a replayed daily deal converts nothing.
TEST_F(GameLogicAnalytics, DailyWinCarriesTheReportDateStreakAndCrowns) {
    using Services = KVT::Platform::AnalyticsServices;
    struct Daily : RecordingDailyChallengesManager {
        // Answers at once with no challenge, so the callback has already run when the call returns
        // and no request stays open.
        KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
            KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& r) override {
            r(nullptr);
            return {};
        }
    } daily;
    RecordingDailyStreakManager streak;
    streak.currentStreak = 4;
    streak.perfectWeek = true;
    // This total is the value the completed-challenge conversion must carry. The single perfect
    // day below is what makes the crown count "1".
    daily.archivesData.totalCompleted = 7;
    daily.archivesData.days[KVT::System::DateTime(2024, 3, 1)].status =
        KVTDailyChallengeStatus::CompletedOnTimePerfect;
    analytics->sendsFirebaseDealEvents = true;

    for (bool replay : {false, true}) {
        // A challenge date far in the past can't be mistaken for today's date in the check below.
        auto deal = Deal(DealType::Daily, replay, KVT::System::DateTime(2020, 1, 2));
        conversion.events.clear();
        game.ReportGameWonAnalytics(*deal, result, {});
        const auto now = KVTDateTime::Now();
        char today[16];
        // Month, day, year with leading zeros: 5 March 2024 becomes "03/05/2024", ten characters
        // plus the terminator.
        std::snprintf(today, sizeof today, "%02d/%02d/%04d", now.Month(), now.Day(), now.Year());
        const auto* flurry = Find(Services::Flurry, "Game won");
        const auto* td = Find(Services::TreasureData, "Game won");
        // Stops the test here if an event is absent, since the lines below dereference the
        // pointers.
        ASSERT_TRUE(flurry && td && Find(Services::Firebase, "Game won"));
        EXPECT_EQ(flurry->parameters.at("DailyChallengeDate"), today);
        EXPECT_EQ(flurry->parameters.at("streak_freeze_earned"), "False");
        // The streak goes to TreasureData but must stay out of the Flurry event.
        EXPECT_EQ(flurry->parameters.count("parameter_current_daily_streak"), 0u);
        EXPECT_EQ(td->parameters.at("parameter_current_daily_streak"), "4");
        EXPECT_EQ(td->parameters.at("parameter_daily_streak_perfect_week"), "True");
        EXPECT_EQ(td->parameters.at("totalDailyChallengeJeweledCrowns"), "1");
        EXPECT_EQ(td->parameters.at("Undos"), "2");
        // Both passes record the two games-won conversions; the first-time win adds the completed
        // challenge as the third and last.
        EXPECT_EQ(conversion.events.size(), replay ? 2u : 3u);
        if (!replay) {
            EXPECT_EQ(conversion.events.back(),
                      std::make_pair(Conversion::DailyChallengeCompleted, 7));
        }
    }
}

// The deal and game-end events reach app analytics exactly when the
// analytics manager says they do, each with the parameters the event
// service gets.
TEST_F(GameLogicAnalytics, DealAndGameEndEventsReachAppAnalyticsByTheManagersSwitch) {
    using Services = KVT::Platform::AnalyticsServices;
    for (bool send : {true, false}) {
        SCOPED_TRACE(send ? "switch on" : "switch off");
        analytics->sendsFirebaseDealEvents = send;
        // Deals without the fixture's Deal, which would clear the "Game dealt" event this test
        // looks for.
        auto deal = game.MakeDeal(3, DealType::Random, KVT::System::DateTime(2024, 3, 5));
        // Without this, the app events of the "switch on" pass would still be found in the "switch
        // off" pass.
        analytics->events.clear();
        game.DealGame(deal, false);
        game.FinishDealAnimationImmediately();
        game.ReportGameWonAnalytics(*deal, result, {});
        game.OnGameLost();
        for (const char* name : {"Game dealt", "Game won", "Game lost"}) {
            const auto* td = Find(Services::TreasureData, name);
            ASSERT_NE(td, nullptr) << name;
            const auto* app = Find(Services::Firebase, name);
            EXPECT_EQ(app != nullptr, send) << name;
            if (app) {
                EXPECT_EQ(app->parameters, td->parameters) << name;
            }
        }
    }
}

// Game mode and shuffle names by deal type.
TEST_F(GameLogicAnalytics, DealNamesByType) {
    struct Case {
        DealType type;
        const char* mode;
        const char* shuffle;
    };
    for (const Case& c :
         {Case{DealType::Random, "Random", "Random"}, Case{DealType::Daily, "Daily", "Daily"},
          Case{DealType::WeeklyEvent, "WeeklyEvent", "ObjectiveEvent"},
          Case{DealType::TravelSouvenirEvent, "TravelSouvenirEvent", "TravelSouvenirEvent"},
          Case{DealType::SpecialEvent, "SpecialEvent", "SpecialEvent"}}) {
        // The deal is made but not dealt: both names come from the deal passed in, not from the
        // game in play.
        auto deal = game.MakeDeal(1, c.type);
        EXPECT_EQ(game.GetGameModeTypeString(deal.get()), c.mode);
        EXPECT_EQ(game.GetShuffleTypeString(*deal), c.shuffle);
    }
    // The mode lookup takes a pointer and accepts null; the shuffle lookup takes a reference and
    // so needs a deal.
    EXPECT_EQ(game.GetGameModeTypeString(nullptr), "None");
}

// The player data of the deal in play: its mode, new game or replay, the
// daily future flag, the tap-to-skip count, the banner switch and the streak.
TEST_F(GameLogicAnalytics, PlayerDataOfTheDealInPlay) {
    struct Daily : RecordingDailyChallengesManager {
        KVT::Common::KVTNetworkRequestHandle GetChallengeForDay(
            KVT::System::DateTime, KVT::System::DateTime, const OnChallengeLoaded& r) override {
            r(nullptr);
            return {};
        }
    } daily;
    RecordingDailyStreakManager streak;
    streak.highestWinStreak = 9;
    streak.freezesAvailable = 2;
    analytics->userAcquisitionCampaign = "spring";
    // One day before the 5 March date that Deal uses by default; the daily case expects its future
    // flag to be true.
    daily.lastDailyChallengeDealtAtTime = KVT::System::DateTime(2024, 3, 4);
    struct Case {
        DealType type;
        bool replay;
        const char* mode;
        const char* gameType;
    };
    // A weekly event is "ObjectiveEvent" as the mode here, while GetGameModeTypeString calls it
    // "WeeklyEvent".
    for (const Case& c : {Case{DealType::WeeklyEvent, false, "ObjectiveEvent", "NewGame"},
                          Case{DealType::Numbered, true, "Numbered", "Replay"},
                          Case{DealType::Daily, false, "Daily", "NewGame"}}) {
        Deal(c.type, c.replay);
        KVTPlayerData data;
        // An old value is put in first to prove that populating overwrites an existing key.
        data["parameter_gamemode"] = std::string("stale");
        game.PopulatePlayerData(data);
        EXPECT_EQ(std::get<std::string>(data.at("parameter_gamemode")), c.mode);
        EXPECT_EQ(std::get<std::string>(data.at("parameter_game_type")), c.gameType);
        // For other deal types the key must be absent, not present as false.
        EXPECT_EQ(data.count("parameter_is_future_dc"), c.type == DealType::Daily ? 1u : 0u);
        if (c.type == DealType::Daily) {
            EXPECT_TRUE(std::get<bool>(data.at("parameter_is_future_dc")));
        }
        // std::get throws when the variant holds another type, so these checks pin the stored type
        // as well as the value.
        EXPECT_EQ(std::get<std::int32_t>(data.at("parameter_accum_num_tap_skip")), 0);
        // The banner switch is sent as the text "false", unlike the future flag, which is a real
        // bool.
        EXPECT_EQ(std::get<std::string>(data.at("parameter_playfield_banner_enabled")), "false");
        EXPECT_EQ(std::get<std::int32_t>(data.at("stat_highest_daily_streak")), 9);
        EXPECT_EQ(std::get<std::int32_t>(data.at("inv_streak_freezes")), 2);
        EXPECT_EQ(std::get<std::string>(data.at("parameter_ua_campaign")), "spring");
        EXPECT_EQ(data.count("stat_games_won"), 1u);
    }
}

}  // namespace

namespace {

// A win is reported as a new deal or solution only with the remote "DC2" on,
// never for a debug win, and for a winning deal only when it beat a stored
// solution (none stored here).
TEST_F(GameLogicAnalytics, NewDealOrSolutionReports) {
    RecordingAdManager ads;
    struct Case {
        const char* dc2;
        bool debugWin;
        DealType type;
        bool reported;
    };
    for (const Case& c :
         {Case{nullptr, false, DealType::Random, false},
          Case{"true", false, DealType::Random, true}, Case{"true", true, DealType::Random, false},
          Case{"true", false, DealType::Winning, false},
          Case{"true", false, DealType::Daily, false}}) {
        ads.adParams.clear();
        // A null dc2 leaves the parameter out altogether, which is how the first case tests the
        // default.
        if (c.dc2) ads.adParams["DC2"] = c.dc2;
        Deal(c.type);
        game.HandleMoveMade(KVTMoveData(0, 1, 1, 0, 0, false));
        // Set on each pass, so the debug win of the third case does not carry over to the next.
        game.wasDebugWin = c.debugWin;
        EXPECT_EQ(game.ShouldReportNewDealsOrSolutions(*game.logicStateBase()), c.reported);
    }
}

}  // namespace
