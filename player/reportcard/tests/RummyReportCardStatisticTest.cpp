// The Rummy report-card statistic over the statistics store: each figure of
// the human's game, the records it updates after rounds and completed games,
// and the seeds a game already in the model gives at the first update.
#include <gtest/gtest.h>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/reportcard/RummyReportCardStatisticsDefinition.h"
#include "player/reportcard/tests/ReportCardTestRounds.h"
#include "player/statistics/RummyStatistics.h"

namespace {

using namespace Rummy::ReportCard;
using namespace TBX::ReportCard;
using Rummy::Stats::RummyStatistics;
using Stat = RummyReportCardStatisticsDefinition::ModelStat;
using T = TBXReportCardTimeframe;

struct RummyCardFixture : ::testing::Test {
    std::optional<RummyReportCardGameFacts> game;
    std::map<Stat, std::shared_ptr<RummyReportCardStatisticsDefinition>> defs;
    std::unique_ptr<TBXReportCardManager> card;
    std::unique_ptr<RummyStatistics> stats;

    void Build() {
        TBXReportCardConfiguration config;
        for (Stat s : {Stat::GameWonByPlayer, Stat::BestRoundScore, Stat::TotalScoreBlowout,
                       Stat::ExcellentRounds, Stat::Streak}) {
            auto d = std::make_shared<RummyReportCardStatisticsDefinition>(s);
            d->statisticId = "S" + std::to_string(static_cast<int>(s));
            d->statisticCriteria = {T::Lifetime, T::BestEver, T::CurrentStreak, T::ThisGame};
            d->getAppModel = [this] { return game; };
            defs[s] = d;
            config.statistics.push_back(d);
        }
        card = std::make_unique<TBXReportCardManager>(std::move(config));
        stats = RummyStatistics::CreateStatisticsManager({}, [this](const AvailableLinkedStats& l) {
            return card->GenerateAllRequiredStatistics(l);
        });
        stats->onLoadStatistics = [this](TBX::Stats::TBXStatistics& s) {
            card->OnLoadStatistics(s);
        };
        stats->onStatisticsUpdated = [this](RummyStatistics&) {
            card->UpdateGameStatisticsOnGameCompleted();
        };
        KVT::Common::KVTDictionaryStorage empty;
        stats->LoadMyData(empty);
    }
    std::int32_t Value(Stat s, T t) {
        auto* r = dynamic_cast<KVT::Stats::IIntegerValueRecord*>(defs[s]->GetRecordByTimeframe(t));
        return r ? r->GetValue() : -1000;
    }
    // One round of the human's game, fed through the statistics as the
    // controller does after a round.
    void PlayRound(std::int32_t score, bool completes, bool won) {
        ReportCardTest::PlayHumanRound(*stats, game, score, completes, won, 200);
    }
};

TEST_F(RummyCardFixture, FiguresOfTheHumansGame) {
    Build();
    RummyReportCardGameFacts g;
    g.humanRoundScores = {12, 30, 29, 45};
    g.humanTotalScore = 50;
    g.humanWonGame = true;
    EXPECT_EQ(defs[Stat::GameWonByPlayer]->GetModelValueForStatistic(g), 1);
    EXPECT_EQ(defs[Stat::Streak]->GetModelValueForStatistic(g), 1);
    EXPECT_EQ(defs[Stat::BestRoundScore]->GetModelValueForStatistic(g), 45);
    EXPECT_EQ(defs[Stat::TotalScoreBlowout]->GetModelValueForStatistic(g), 1);
    EXPECT_EQ(defs[Stat::ExcellentRounds]->GetModelValueForStatistic(g), 2) << "30 and 45, not 29";
    g.humanTotalScore = 49;
    g.humanWonGame = false;
    g.humanRoundScores.clear();
    EXPECT_EQ(defs[Stat::TotalScoreBlowout]->GetModelValueForStatistic(g), 0);
    EXPECT_EQ(defs[Stat::BestRoundScore]->GetModelValueForStatistic(g), 0);
    EXPECT_EQ(defs[Stat::GameWonByPlayer]->GetModelValueForStatistic(g), 0);
    // The this-game record reads the live game; none reads 0.
    game = g;
    game->humanRoundScores = {33};
    EXPECT_EQ(Value(Stat::BestRoundScore, T::ThisGame), 33);
    game.reset();
    EXPECT_EQ(Value(Stat::BestRoundScore, T::ThisGame), 0);
    // The blowout's description is the total score whatever the timeframe.
    game = g;
    EXPECT_EQ(defs[Stat::TotalScoreBlowout]->GetValueForDescriptionForTimeframe(T::Lifetime), 49);
}

TEST_F(RummyCardFixture, RoundAndCompletedGameUpdates) {
    Build();
    PlayRound(35, false, false);
    EXPECT_EQ(Value(Stat::BestRoundScore, T::BestEver), 35);
    EXPECT_EQ(Value(Stat::ExcellentRounds, T::Lifetime), 1);
    EXPECT_EQ(Value(Stat::TotalScoreBlowout, T::Lifetime), 0) << "only completed games count";
    EXPECT_EQ(Value(Stat::Streak, T::CurrentStreak), 0);
    PlayRound(20, true, true);
    EXPECT_EQ(Value(Stat::BestRoundScore, T::BestEver), 35);
    EXPECT_EQ(Value(Stat::ExcellentRounds, T::Lifetime), 1) << "20 is no excellent round";
    EXPECT_EQ(Value(Stat::TotalScoreBlowout, T::Lifetime), 1) << "55 is a blowout";
    EXPECT_EQ(Value(Stat::Streak, T::CurrentStreak), 1);
    // A second won game extends the streak; a lost one ends it.
    game.reset();
    PlayRound(60, true, true);
    EXPECT_EQ(Value(Stat::Streak, T::CurrentStreak), 2);
    EXPECT_EQ(Value(Stat::BestRoundScore, T::BestEver), 60);
    game.reset();
    PlayRound(5, true, false);
    EXPECT_EQ(Value(Stat::Streak, T::CurrentStreak), 0);
    EXPECT_EQ(Value(Stat::TotalScoreBlowout, T::Lifetime), 2);
    // Without a game the excellent rounds are left alone.
    game.reset();
    defs[Stat::ExcellentRounds]->UpdateGameStatistics();
    EXPECT_EQ(Value(Stat::ExcellentRounds, T::Lifetime), 2);
}

TEST_F(RummyCardFixture, GameInTheModelSeedsEmptyRecordsAtFirstUpdate) {
    game = RummyReportCardGameFacts{{40, 25}, 65, false, false};
    Build();
    card->DoFirstUpdate();
    EXPECT_EQ(Value(Stat::BestRoundScore, T::BestEver), 40);
    EXPECT_EQ(Value(Stat::TotalScoreBlowout, T::Lifetime), 1);
    EXPECT_EQ(Value(Stat::ExcellentRounds, T::Lifetime), 0) << "no seed for other kinds";
    // Records that already hold a value keep it.
    game->humanRoundScores = {90};
    card->DoFirstUpdate();
    EXPECT_EQ(Value(Stat::BestRoundScore, T::BestEver), 40);
}

}  // namespace
