// The statistics screen's records in the app: with the app's statistics on
// the game logic, a whole two-seat game played through the controller
// counts its rounds and its result under the relaxed normal mode, keeps the
// framework's counts, and both survive a save and a load.
#include <gtest/gtest.h>

#include "app/play/RummyPlayStatistics.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/util/KVTCulture.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;

namespace {

// Adds nothing to the controller fixture; the name only groups the test, while the table, the game
// manager `gm` and the frame stepping come from the base.
class PlayedGameStatistics : public ControllerFixture {};

// Reads one figure as the player would see it. Entries come as a flat list in which a header opens
// a section, so the last header passed decides which section an id belongs to. The same id under
// another mode is skipped, and an id that is absent or has no value getter gives "missing", which
// fails a comparison with readable text.
std::string Row(Rummy::Stats::RummyStatistics& stats, const std::string& section,
                const std::string& id) {
    std::string header;
    for (const auto& e : stats.GetEntriesForStatisticsMenu()) {
        if (e.kind == KVT::Stats::KVTStatisticsMenuEntry::Kind::Header) header = e.id;
        if (header == section && e.id == id && e.getValue) return e.getValue();
    }
    return "missing";
}

TEST_F(PlayedGameStatistics, AWholeGameCountsItsRoundsAndResultUnderItsMode) {
    // The expected texts hold a formatted percentage such as "1 (100%)", and cultures differ in
    // how they write one, so the culture is fixed first.
    KVT::Common::KVTCulture::SetCurrent(KVT::Common::KVTCulture("en-US"));
    auto records = Rummy::Stats::RummyStatistics::CreateStatisticsManager();
    RummyGameLogic& game = MakeWholeGameLogic(2, 1, 2101);
    gm.settings.winScorePointsSetting = 40;
    Rummy::App::RummyPlayStatistics stats(game, *records);
    ASSERT_EQ(game.statisticsBase(), &stats);
    FakeResults results(table->animations);
    game.SetResultsPresenter(&results);
    game.DealNewGame();
    int roundsSeen = 0;
    // The frame limit turns a game that never finishes into a failed assertion below instead of a
    // hang.
    for (int frame = 0; frame < 200000 && results.gameResults == 0; ++frame) {
        // Deals once for each new round result. When roundResults goes from 0 to 1 the round is
        // dealt and roundsSeen becomes 1, so the following frames, where the count is still 1,
        // deal nothing.
        if (results.roundResults > roundsSeen) {
            roundsSeen = results.roundResults;
            game.DealNextRound();
        }
        PlayPerson(game);
        // A fatal assertion inside a helper returns only from that helper, so the test has to stop
        // itself here.
        if (HasFatalFailure()) return;
        Frames(1);
    }
    ASSERT_EQ(results.gameResults, 1);
    const int rounds = game.logicState()->currentRoundIndex;
    // A tie counts as a win for the first seat: 45 against 45 gives true.
    const bool won = game.GetPlayers()[0]->GetTotalScore() >= game.GetPlayers()[1]->GetTotalScore();
    const std::string section = "normal_Mode_Statistics";
    EXPECT_EQ(Row(*records, section, "ROUNDS_COMPLETED"), std::to_string(rounds));
    EXPECT_EQ(Row(*records, section, "GAMES_WON"), won ? "1 (100%)" : "0 (0%)");
    EXPECT_EQ(Row(*records, section, "GAMES_LOST"), won ? "0" : "1");
    EXPECT_EQ(Row(*records, section, "MOST_ROUNDS_PER_GAME"), std::to_string(rounds));
    // Expecting "0" and not "missing" also proves that the hard mode section is listed.
    EXPECT_EQ(Row(*records, "hard_Mode_Statistics", "ROUNDS_COMPLETED"), "0");
    EXPECT_EQ(stats.numGamesEverStarted, game.stats.numGamesEverStarted);
    EXPECT_EQ(stats.numGamesEverWon, game.stats.numGamesEverWon);

    KVT::Common::KVTDictionaryStorage store;
    stats.SaveMyData(store);
    auto reloaded = Rummy::Stats::RummyStatistics::CreateStatisticsManager();
    // Clears the game's own counts, so the figures checked after loading can't be left over from
    // the game just played.
    game.stats = {};
    Rummy::App::RummyPlayStatistics again(game, *reloaded);
    again.LoadMyData(store);
    EXPECT_EQ(Row(*reloaded, section, "ROUNDS_COMPLETED"), std::to_string(rounds));
    EXPECT_EQ(again.numGamesEverStarted, stats.numGamesEverStarted);
}

}  // namespace
