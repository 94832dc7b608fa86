// The report card over the Rummy statistics: record creation and linking,
// weekly totals across modes, first-update seeding, orders and award texts.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/reportcard/TBXReportCard.h"
#include "player/statistics/RummyStatistics.h"

namespace {

using namespace TBX::ReportCard;
using Rummy::Stats::RummyRoundRecord;
using Rummy::Stats::RummyStatistics;
using Rummy::Stats::RummyStatisticsDeal;
using T = TBXReportCardTimeframe;

// A statistic whose this-game value the test sets; its streak follows wins.
struct GameStat : TBXReportCardModelStatisticDefinition {
    // Tests write this between calls, and both the this-game value and the streak step read it at
    // the moment they run, so it has to be set before the update that should see it.
    int value = 0;
    GameStat() {
        // The getter holds this object's own address, so a copied GameStat would go on reading the
        // value of the one it was copied from. The fixture shares both statistics by pointer
        // instead.
        thisGameValue = [this] { return value; };
    }
    // A statistic without a current-streak record, such as the fixture's "Plain", gets null from
    // the cast and is left unchanged.
    void UpdateGameStatistics() override {
        if (auto* streak =
                dynamic_cast<KVT::Stats::IntRecord*>(GetRecordByTimeframe(T::CurrentStreak))) {
            // The streak grows by the value itself, not by one: a streak of 1 with value 1 becomes
            // 2, and value 0 puts it back to 0.
            streak->Update(value >= 1 ? streak->value() + value : 0);
        }
    }
};

// Joins a card with two statistics to a Rummy statistics store that starts empty. "Wins" takes its
// lifetime from the store's "gamesWon" and keeps the weekly, streak and best records; "Plain"
// keeps a lifetime and a this-game value. The store's callbacks go through the fixture to the
// card, and since stats is declared after card it is destroyed first, while the card still exists.
struct ReportCardFixture : ::testing::Test {
    std::shared_ptr<GameStat> wins = std::make_shared<GameStat>();
    std::shared_ptr<GameStat> plain = std::make_shared<GameStat>();
    std::unique_ptr<TBXReportCardManager> card;
    std::unique_ptr<RummyStatistics> stats;

    void SetUp() override {
        wins->statisticId = "Wins";
        wins->linkedLifetimeId = "gamesWon";
        wins->statisticCriteria = {T::Lifetime, T::ThisWeek, T::BestWeek,    T::CurrentStreak,
                                   T::BestEver, T::ThisGame, T::BestThisWeek};
        wins->allowedComparisonAwards = {T::BestEver};
        // The two priorities sort in opposite directions: the profile puts the larger number
        // first, with 0 last, while the report card puts the smaller number first.
        wins->profilePagePriority = 0;
        wins->reportCardPriority = 2;
        wins->descriptionText = "DESC";
        wins->descriptionSingularText = "DESC_ONE";
        plain->statisticId = "Plain";
        plain->statisticCriteria = {T::Lifetime, T::ThisGame};
        plain->profilePagePriority = 1000;
        plain->reportCardPriority = 1;
        plain->emphasisAwardRequirement = 2;
        TBXReportCardConfiguration config;
        config.statistics = {wins, plain};
        config.availableEmphasisAwardText = {"EMPHASIS_A"};
        // The callbacks below dereference card, so it must exist before the store is created. The
        // configuration holds shared pointers, so the tests can still change wins and plain after
        // it is moved into the card.
        card = std::make_unique<TBXReportCardManager>(std::move(config));
        stats = RummyStatistics::CreateStatisticsManager(
            {}, [this](const AvailableLinkedStats& linked) {
                return card->GenerateAllRequiredStatistics(linked);
            });
        stats->onLoadStatistics = [this](TBX::Stats::TBXStatistics& s) {
            card->OnLoadStatistics(s);
        };
        stats->onStatisticsUpdated = [this](RummyStatistics&) {
            card->UpdateGameStatisticsOnGameCompleted();
        };
        KVT::Common::KVTDictionaryStorage empty;
        // The callbacks are set before this load, so the card is already attached when the store
        // takes in its data. Empty storage means no test inherits figures from another.
        stats->LoadMyData(empty);
    }
    // Records a completed game won by player 0. The difficulty and league flag choose the mode
    // that gets the win, which lets a test spread its wins over several mode records.
    void WinGame(Rummy::Stats::RummyStatisticsDifficulty d, bool league = false) {
        RummyStatisticsDeal deal;
        deal.difficulty = d;
        deal.isLeagueDeal = league;
        RummyRoundRecord r;
        r.winnerIndex = 0;
        r.gameCompleted = true;
        r.humanTotalScore = 100;
        r.opponentTotalScores = {10};
        // Set before the store's update, because that update reaches UpdateGameStatistics through
        // onStatisticsUpdated, and a value still at 0 there would end the streak. It stays at 1
        // after the call.
        wins->value = 1;
        stats->UpdateGameWonStatistics(deal, r);
    }
};

TEST_F(ReportCardFixture, LinkedRecordsCountEveryModeIntoTheWeek) {
    // The sum is 144 + 1 + 9 = 154, so adding a statistic or timeframe that brings its own record
    // changes the expected size.
    EXPECT_EQ(stats->GetRecords().size(), 24u * 6u + 1u + 9u);
    WinGame(Rummy::Stats::RummyStatisticsDifficulty::Normal);
    // The second win differs in both difficulty and league flag, so each mode holds 1 and a total
    // of 2 can come only from adding them up.
    WinGame(Rummy::Stats::RummyStatisticsDifficulty::Hard, true);
    auto value = [&](T t) { return wins->GetValueForDescriptionForTimeframe(t); };
    EXPECT_EQ(value(T::Lifetime), 2);  // the sum over the modes
    EXPECT_EQ(value(T::ThisWeek), 2);  // fed by both mode records
    EXPECT_EQ(value(T::BestWeek), 2);
    EXPECT_EQ(value(T::CurrentStreak), 2);
    EXPECT_EQ(value(T::BestEver), 2);  // raised by the streak
    EXPECT_EQ(value(T::BestThisWeek), 2);
    EXPECT_TRUE(wins->HasRecentlyIncreasedWeeklyBestRecords());
    card->MarkAsSeenIncreasedRecords();
    EXPECT_FALSE(wins->HasRecentlyIncreasedWeeklyBestRecords());
    // A lost game ends the streak; best ever stays.
    wins->value = 0;
    // Calling the card directly runs the completed-game step without recording a round, so the
    // streak drops from 2 to 0 while the store's own counts stay as they were.
    card->UpdateGameStatisticsOnGameCompleted();
    EXPECT_EQ(value(T::CurrentStreak), 0);
    EXPECT_EQ(value(T::BestEver), 2);
    EXPECT_EQ(plain->GetValueForDescriptionForTimeframe(T::BestEver), -1);  // no such record
}

TEST_F(ReportCardFixture, OrdersHighlightsAndAwards) {
    auto profile = card->GetAllAcceptableDefinitionsForPlayerProfile();
    ASSERT_EQ(profile.size(), 2u);
    EXPECT_EQ(profile[0], plain);  // priority 0 sorts last
    wins->value = 1;
    plain->value = 0;
    auto highlights = card->CalculateStatisticsToShowOnReportCard();
    // A this-game value of 0 keeps plain off the list, so wins stands alone until plain gets a
    // value.
    ASSERT_EQ(highlights.size(), 1u);
    EXPECT_EQ(highlights[0], wins);
    plain->value = 3;
    highlights = card->CalculateStatisticsToShowOnReportCard();
    ASSERT_EQ(highlights.size(), 2u);
    // Both now qualify, and report-card priority 1 comes before 2.
    EXPECT_EQ(highlights[0], plain);
    EXPECT_EQ(wins->GetDescriptionText(), "DESC_ONE");
    // Best ever 0 equals current streak 0: the comparison award holds and is
    // cached for both award kinds.
    EXPECT_EQ(wins->GetComparisonAwardText(), "REPORTCARD_COMPARISON_BEST_EVER");
    // The empty supplier shows that the cached comparison text is returned without asking for an
    // emphasis text.
    EXPECT_EQ(wins->GetEmphasisAwardText({}), "REPORTCARD_COMPARISON_BEST_EVER");
    const auto& config = card->GetConfiguration();
    // Plain has no comparison award, and its value of 3 meets the requirement of 2, so the
    // supplier is asked. A picker that returns its lower bound makes the random choice repeatable.
    EXPECT_EQ(plain->GetEmphasisAwardText([&] {
        return config.GetRandomizedEmphasisAwardText([](int lo, int) { return lo; });
    }),
              "EMPHASIS_A");
}

TEST_F(ReportCardFixture, FirstUpdateSeedsEmptyRecords) {
    WinGame(Rummy::Stats::RummyStatisticsDifficulty::Normal);
    auto* bestWeek = stats->GetMaximumRecord("rcWinsBestWeek");
    // The record is looked up by its id, which contains the statistic's id "Wins". The assertion
    // ends the test here rather than letting Reset run on null.
    ASSERT_NE(bestWeek, nullptr);
    // The win has already raised this record, so it is emptied again to give the first update
    // something it could seed.
    bestWeek->Reset();
    // Plain's lifetime is still empty, so the first update copies the one win counted under
    // "gamesWon" into it.
    plain->migrationRecordForLifetimeId = "gamesWon";
    card->DoFirstUpdate();
    // A combined all-modes lifetime is no cumulative record: no seed.
    EXPECT_EQ(bestWeek->value(), 0);
    EXPECT_EQ(plain->GetValueForDescriptionForTimeframe(T::Lifetime), 1);
}

TEST_F(ReportCardFixture, RecordsInDisplayOrderWithThisGameOnlyWhenAsked) {
    const auto timeframes = [](const std::vector<TBXReportCardStatisticRecord>& records) {
        std::vector<T> out;
        for (const auto& r : records) {
            // EXPECT is needed here: a fatal ASSERT returns without a value, which does not
            // compile in a lambda that returns a vector.
            EXPECT_NE(r.record, nullptr);
            out.push_back(r.timeframe);
        }
        return out;
    };
    EXPECT_EQ(timeframes(plain->GetRecords(true)), (std::vector<T>{T::Lifetime, T::ThisGame}));
    EXPECT_EQ(timeframes(plain->GetRecords(false)), (std::vector<T>{T::Lifetime}));
    EXPECT_EQ(plain->GetRecordByTimeframe(T::ThisGame), plain->GetRecords(true)[1].record);
    EXPECT_EQ(plain->GetRecordByTimeframe(T::BestEver), nullptr);  // not kept
}

TEST_F(ReportCardFixture, HighlightsInTheGameFlowFollowTheirSwitch) {
    EXPECT_FALSE(card->isReportCardHighlightsShownInGameFlow());
    // Every other key gets its fallback back, so this one switch is all that differs from the
    // defaults.
    card->LoadFirebaseRemoteCallback([](std::string_view key, bool fallback) {
        return key == "player_profile_highlights_viewable" ? true : fallback;
    });
    EXPECT_TRUE(card->isReportCardHighlightsShownInGameFlow());
}

}  // namespace
