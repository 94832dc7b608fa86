// The report card's authored configuration: the reader's handling of bad
// documents and entries, and the game's own asset driving the records, the
// highlights and the profile order through the statistics store.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "player/reportcard/RummyReportCardConfigurationReader.h"
#include "player/reportcard/tests/ReportCardTestRounds.h"
#include "player/statistics/RummyStatistics.h"

namespace {

using namespace Rummy::ReportCard;
using namespace TBX::ReportCard;
using Rummy::Stats::RummyStatistics;
using T = TBXReportCardTimeframe;
using StatisticList = std::vector<std::shared_ptr<TBXReportCardStatisticDefinition>>;

// Fills the reader's game source where a test only looks at the configuration and never plays.
std::optional<RummyReportCardGameFacts> NoGame() {
    return std::nullopt;
}

TEST(RummyReportCardConfiguration, RefusesDocumentsWithoutStatistics) {
    // The inputs fail at different depths: no text, no JSON, an array at the top, statistics of
    // the wrong type, and an object without statistics. Each must also leave a message.
    for (const char* text : {"", "not json", "[1, 2]", R"({"statistics": 3})", R"({})"}) {
        std::string error;
        EXPECT_FALSE(ReadRummyReportCardConfiguration(text, &NoGame, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
}

TEST(RummyReportCardConfiguration, ReadsFieldsAndLeavesOutBadEntries) {
    // One full entry S is followed by four short ones: a repeat of S, an empty id, an unknown
    // record type, and W, which gives its type as a number. Inside S, the criteria mix good links
    // with a repeat, an out-of-range number, an unknown name and entries of the wrong shape.
    const char* text = R"({
      "availableEmphasisAwardText": ["A", 3, "B"],
      "statistics": [
        {"statisticId": "S", "modelRecordType": "BestRoundScore", "titleText": "T",
         "descriptionTimeframe": "BestEver",
         "statisticIcon": "reportcard/icons/S.png",
         "statisticCriteria": [{"timeframeType": "BestEver"}, {"timeframeType": "ThisGame"},
                               {"timeframeType": "BestEver"}, {"timeframeType": 9},
                               {"timeframeType": "Nonsense"}, "Lifetime", {}],
         "allowedComparisonAwards": [2], "allowedOnHighlights": false,
         "reportCardPriority": 3, "profilePagePriority": 7, "highlightsValueRequirement": 5,
         "emphasisAwardRequirement": 40, "linkedPercentageValueId": ["v"],
         "migrationRecordForBestEverId": "highScore"},
        {"statisticId": "S", "modelRecordType": "Streak"},
        {"statisticId": "", "modelRecordType": "Streak"},
        {"statisticId": "U", "modelRecordType": "Unknown"},
        {"statisticId": "W", "modelRecordType": 8}
      ]})";
    std::string error;
    auto config = ReadRummyReportCardConfiguration(text, &NoGame, &error);
    // Bad entries don't fail the document: the reader returns the rest and still reports the
    // problem in the error text.
    ASSERT_TRUE(config);
    EXPECT_NE(error.find("listed twice"), std::string::npos) << error;
    EXPECT_EQ(config->availableEmphasisAwardText, (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(config->statistics.size(), 2u) << "the repeat, the unnamed and the unknown are out";
    auto* s = dynamic_cast<RummyReportCardStatisticsDefinition*>(config->statistics[0].get());
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->modelRecordType, RummyReportCardStatisticsDefinition::ModelStat::BestRoundScore);
    EXPECT_EQ(s->titleText, "T");
    EXPECT_EQ(s->descriptionTimeframe, T::BestEver);
    EXPECT_EQ(s->statisticIcon, "reportcard/icons/S.png");
    // Each timeframe once; a number outside the enumeration is kept (it
    // makes no record), an unknown name and entries that are no link are
    // dropped.
    EXPECT_EQ(s->statisticCriteria, (std::vector<TBX::ReportCard::TBXReportCardStatisticLink>{
                                        T::BestEver, T::ThisGame, static_cast<T>(9)}));
    // The number 2 in the document is read as BestEver, so timeframes may be given by number as
    // well as by name.
    EXPECT_EQ(s->allowedComparisonAwards, (std::vector<T>{T::BestEver}));
    EXPECT_FALSE(s->allowedOnHighlights);
    EXPECT_EQ(s->reportCardPriority, 3);
    EXPECT_EQ(s->profilePagePriority, 7);
    EXPECT_EQ(s->highlightsValueRequirement, 5);
    EXPECT_EQ(s->emphasisAwardRequirement, 40);
    EXPECT_EQ(s->linkedPercentageValueId, (std::vector<std::string>{"v"}));
    EXPECT_EQ(s->migrationRecordForBestEverId, "highScore");
    // W moves up to index 1 because the three entries before it were dropped; its type number 8 is
    // Streak.
    auto* w = dynamic_cast<RummyReportCardStatisticsDefinition*>(config->statistics[1].get());
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->modelRecordType, RummyReportCardStatisticsDefinition::ModelStat::Streak);
    EXPECT_TRUE(w->allowedOnHighlights) << "the default";
}

// The game's own configuration over the game's statistics, fed rounds as
// the controller feeds them.
struct ShippedCard : ::testing::Test {
    // The definitions read this member through the lambda in SetUp, so changing or resetting it
    // between rounds changes the game they see.
    std::optional<RummyReportCardGameFacts> game;
    // Declared before the statistics so that it is destroyed after them: the this-game records
    // point back to definitions that the card owns.
    std::unique_ptr<TBXReportCardManager> card;
    std::unique_ptr<RummyStatistics> stats;

    void SetUp() override {
        std::ifstream in(RUMMY_SOURCE_DIR "/assets/reportcard/RummyReportCardConfiguration.json");
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        auto config = ReadRummyReportCardConfiguration(
            text.str(), [this] { return game; }, &error);
        // A fatal failure in SetUp keeps the test body from running, so no test reaches the null
        // card or statistics.
        ASSERT_TRUE(config) << error;
        EXPECT_TRUE(error.empty()) << error;
        card = std::make_unique<TBXReportCardManager>(std::move(*config));
        // The card must exist by now, because creating the statistics calls back into it for the
        // report-card records, passing the mode counters they can link to.
        stats = RummyStatistics::CreateStatisticsManager({}, [this](const AvailableLinkedStats& l) {
            return card->GenerateAllRequiredStatistics(l);
        });
        // This is the path from a played round to the definitions: updating the statistics raises
        // the callback, and the card passes it on to each definition.
        stats->onStatisticsUpdated = [this](RummyStatistics&) {
            card->UpdateGameStatisticsOnGameCompleted();
        };
        // Binding comes last, as the definitions look their records up in the finished statistics
        // object.
        card->OnLoadStatistics(*stats);
    }
    void PlayRound(std::int32_t score, bool completes, bool won) {
        // The 500 is the opponent's total in a round that doesn't win the game; PlayHumanRound
        // uses 0 for a won one.
        ReportCardTest::PlayHumanRound(*stats, game, score, completes, won, 500);
    }
    std::vector<std::string> Ids(const StatisticList& list) {
        std::vector<std::string> ids;
        for (const auto& d : list) ids.push_back(d->statisticId);
        return ids;
    }
    std::int32_t Value(const std::string& key) {
        auto* r = dynamic_cast<KVT::Stats::IIntegerValueRecord*>(stats->GetRecord(key));
        // A missing record reads as -1000, which no test expects, so a wrong key cannot pass for a
        // real 0 or for the -1 the definitions use.
        return r ? r->GetValue() : -1000;
    }
};

TEST_F(ShippedCard, EveryTimeframeHasItsRecordAndTheProfileOrderFollowsPriorities) {
    for (const auto& d : card->GetConfiguration().statistics) {
        // A null here would mean that a listed timeframe made no record or that its key doesn't
        // match; the failure message shows the key.
        for (const auto& link : d->statisticCriteria)
            EXPECT_NE(d->GetRecordByTimeframe(link.timeframeType), nullptr)
                << d->MakeStatisticSerializableKeyForTimeframe(link.timeframeType);
        EXPECT_FALSE(d->titleText.empty()) << d->statisticId;
        // Every card has its icon among the shipped pictures.
        ASSERT_FALSE(d->statisticIcon.empty()) << d->statisticId;
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(RUMMY_SOURCE_DIR) / "assets" /
                                            d->statisticIcon))
            << d->statisticIcon;
    }
    EXPECT_EQ(Ids(card->GetAllAcceptableDefinitionsForPlayerProfile()),
              (std::vector<std::string>{"GamesWon", "WinStreak", "BestRoundScore"}));
}

TEST_F(ShippedCard, AWonGameFeedsTheRecordsAndItsHighlights) {
    PlayRound(35, false, false);
    // The game is still open, but its 35 points are already enough for a highlight.
    EXPECT_TRUE(card->CalculateStatisticsToShowOnReportCard().size() >= 1);
    PlayRound(30, true, true);
    // Won in the normal mode: the lifetime sums the modes, the week counts it.
    EXPECT_EQ(Value("rcGamesWonLifetime"), 1);
    EXPECT_EQ(Value("rcGamesWonThisWeek"), 1);
    EXPECT_EQ(Value("rcGamesWonBestWeek"), 1);
    EXPECT_EQ(Value("rcWinStreakNow"), 1);
    // Nothing sets this record directly in the test; it gets its 1 from the streak through the
    // link between the two.
    EXPECT_EQ(Value("rcWinStreakBestEver"), 1);
    // The best stays at the first round's 35, since the 30 that ended the game is lower.
    EXPECT_EQ(Value("rcBestRoundScoreBestEver"), 35);
    EXPECT_EQ(Value("rcBestRoundScoreBestThisWeek"), 35);
    // The streak of one is below its highlights threshold of two; the
    // others show in report-card order.
    EXPECT_EQ(Ids(card->CalculateStatisticsToShowOnReportCard()),
              (std::vector<std::string>{"BestRoundScore", "GamesWon"}));
    // A second win in a row brings the streak in, first.
    game.reset();
    // After the reset the game's facts start again from this one round, while the records live on
    // in the statistics. The second win lifts the streak to 2, which just meets its threshold.
    PlayRound(10, true, true);
    EXPECT_EQ(Value("rcWinStreakNow"), 2);
    EXPECT_EQ(Ids(card->CalculateStatisticsToShowOnReportCard()).front(), "WinStreak");
    // A lost game achieves nothing to show.
    game.reset();
    PlayRound(5, true, false);
    EXPECT_EQ(Value("rcWinStreakNow"), 0);
    // The loss sets the streak to 0 and wins no game, but the round's 5 points still give the best
    // round score a this-game value above zero.
    EXPECT_EQ(Ids(card->CalculateStatisticsToShowOnReportCard()),
              (std::vector<std::string>{"BestRoundScore"}));
}

TEST_F(ShippedCard, RecordsTravelWithTheStatisticsSave) {
    // A single winning round fills both records checked below: 40 as the best round and 1 as the
    // streak.
    PlayRound(40, true, true);
    KVT::Common::KVTDictionaryStorage store;
    stats->SaveMyData(store);
    // The store puts its own prefix before the record key, so prefix, statistic id and timeframe
    // suffix together decide whether a save is found again.
    EXPECT_EQ(store.GetInt("KVTStat.rcBestRoundScoreBestEver", 0), 40);
    EXPECT_EQ(store.GetInt("KVTStat.rcWinStreakNow", 0), 1);
    EXPECT_FALSE(store.HasKey("KVTStat.rcGamesWonLifetime")) << "the combined record is derived";
}

}  // namespace
