// The simple bots, the bot game runner with its analysis records, seeded bot
// series, and the strength ordering of the shipped tables.
#include <gtest/gtest.h>

#include <cmath>

#include "game/bots/data/RummyBotAssetReader.h"
#include "game/bots/runner/RummyBotGameRunner.h"
#include "game/bots/runner/RummyBotMatch.h"
#include "game/bots/simple/RummyBotHighValue.h"
#include "game/bots/simple/RummyBotOkay.h"
#include "game/bots/simple/RummyBotRandom.h"
#include "game/bots/tests/BotTableFixture.h"
#include "game/bots/tests/BotTestSupport.h"
#include "game/model/rummy/RummyUtilRandom.h"

using namespace BotTest;
using namespace Rummy::Bots;

namespace {

// Base settings for a two-seat series. The fixed seed is what makes two Play calls with equal
// settings comparable. Callers get their own copy, so a test can switch on recordAnalysis without
// touching the others.
RummyBotMatchSettings HeadsUp(int games, int target) {
    RummyBotMatchSettings settings;
    settings.games = games;
    settings.seed = 20240;
    settings.rules.numberOfPlayers = 2;
    settings.rules.numberOfDecks = 1;
    settings.rules.numberOfJokers = 2;
    settings.rules.numberOfStartingCards = 10;
    settings.rules.scoreRequirement = target;
    return settings;
}

// The order of the names is the order of the entrants, and the tests rely on it:
// result.entrants[0] is the first name given. Each entrant holds a factory and not a bot, and a
// name may be repeated to fill several seats.
std::vector<RummyBotMatchEntrant> Entrants(std::initializer_list<const char*> names) {
    RummyBotAssetReader reader(AssetsFolder());
    auto lookup = reader.LoadParametersLookup();
    std::vector<RummyBotMatchEntrant> entrants;
    for (const char* name : names)
        entrants.push_back({name, RummyBotMatch::NamedBotFactory(name, lookup)});
    return entrants;
}

}  // namespace

// Declining to search is still an answer: the bot returns a deck-search input with no cards in it,
// not null. Null is what makes the runner end a round as stalled, as the silent bot further down
// shows.
TEST(RummySimpleBotsTest, NeverSearchTheStock) {
    RummyBotHighValue highValue;
    RummyBotOkay okay;
    RummyBotRandom random;
    for (RummyBotBase* bot : std::initializer_list<RummyBotBase*>{&highValue, &okay, &random}) {
        // A new table for each bot, so that no bot decides on a state the one before it has
        // touched.
        Table table;
        table.round().GetActiveHand()->unluckyDrawsTracker = 50;
        auto input = bot->DecideMove(*table.game, false);
        ASSERT_TRUE(input);
        EXPECT_EQ(input->moveType, RummyModelConsts::MOVE_DECK_SEARCH);
        EXPECT_EQ(input->CardCount(), 0);
    }
}

TEST(RummySimpleBotsTest, OkayTakesTheDiscardOnlyWhenItStrictlyLowersTheDeadwood) {
    struct Case {
        const char* pile;
        bool takes;
    };
    // Deadwood 32; after a take the best arrangement's highest loose card goes.
    const Case cases[] = {{"9c", true}, {"Kh", false}};
    // The hand counts 7 + 8 + 2 + 5 + 10 = 32. With 9c the clubs 7-8-9 meld and Kd is thrown,
    // which leaves 2 + 5 = 7, so the bot takes it. With Kh the two kings are no meld, and throwing
    // one leaves 32 again. That is equal and not lower, so the pile is left alone.
    for (const auto& c : cases) {
        Table table;
        table.ToDraw();
        table.SetHand(table.seat(), "7c 8c 2d 5h Kd");
        table.SetDiscardPile(c.pile);
        RummyBotOkay okay;
        EXPECT_EQ(okay.DecideWhetherToDrawTheDiscard(*table.game), c.takes) << c.pile;
    }
}

// The last argument of RunNewGame skips the play. The return value is then false although a round
// exists, so false alone does not mean that the deal failed. An empty action list shows that
// dealing is not recorded as an action.
TEST(RummyBotGameRunnerTest, SkippedGameplayOnlyDeals) {
    LogCapture quiet;
    RummyBotGameRunner runner(*MakeRules(3, 2, 2));
    RummyBotRandom a, b, c;
    // The runner is handed plain pointers, so the bots must outlive the run. Here they share the
    // scope of the runner.
    std::vector<RummyBotBase*> bots{&a, &b, &c};
    Rummy::Model::RummyUtil::SetRandomSeed(5);
    EXPECT_FALSE(runner.RunNewGame(bots, nullptr, true));
    ASSERT_TRUE(runner.GetModel().currentRound());
    EXPECT_EQ(runner.GetModel().currentRound()->hands.size(), 3u);
    EXPECT_EQ(runner.GetModel().currentRound()->hands[0].allCards.Count(), 10);
    EXPECT_TRUE(runner.GetModel().currentRound()->GetAllActions().empty());
}

TEST(RummyBotGameRunnerTest, RecordsEveryMoveOfAGame) {
    auto settings = HeadsUp(1, 50);
    settings.recordAnalysis = true;
    std::vector<KVT::Common::KVTJsonValue> records;
    // The callback runs once for each finished game. The ASSERT inside it leaves only the lambda,
    // which must return void for that, so the record count is checked again after the series.
    const auto result = RummyBotMatch::Play(
        settings, Entrants({"Normal", "HighValue"}), [&](const RummyBotAnalysisGame& game) {
            records.push_back(game.ToJson());
            ASSERT_FALSE(game.rounds.empty());
            for (const auto& round : game.rounds) {
                EXPECT_FALSE(round.moves.empty());
                EXPECT_EQ(round.roundScores.size(), 2u);
            }
            // A move without bot data must not carry a reason either, or the record would explain
            // a decision that no bot took.
            const auto& first = game.rounds.front().moves.front();
            EXPECT_TRUE(first.bot.has_value() || first.decisionReason.empty());
        });
    ASSERT_EQ(records.size(), 1u);
    const auto& game = records.front();
    EXPECT_EQ(game["players"][0]["name"], "Normal");
    // The record shows the bot's own display name, which differs from the name "HighValue" it was
    // entered under.
    EXPECT_EQ(game["players"][1]["name"], "High Value Bot");
    EXPECT_EQ(game["gameScores"].size(), 2u);
    EXPECT_EQ(result.games, 1);
    // Draws are counted by their action text over all rounds, so renaming an action in the record
    // breaks this count.
    int draws = 0;
    for (const auto& round : game["rounds"]) {
        for (const auto& move : round["moves"]) {
            const std::string action = move["action"];
            if (action == "DRAW STOCK" || action == "DRAW DISCARD") ++draws;
        }
    }
    EXPECT_GT(draws, 0);
}

// Both series build new entrants, so only the settings and their seed link them. Random takes part
// because a draw from an unseeded source would show up there first. Decisions are compared too,
// since two different games can end with the same wins.
TEST(RummyBotMatchTest, SeriesRepeatsExactly) {
    LogCapture quiet;
    const auto settings = HeadsUp(4, 50);
    const auto first = RummyBotMatch::Play(settings, Entrants({"Hard", "Random"}));
    const auto second = RummyBotMatch::Play(settings, Entrants({"Hard", "Random"}));
    ASSERT_EQ(first.entrants.size(), second.entrants.size());
    for (std::size_t i = 0; i < first.entrants.size(); ++i) {
        EXPECT_EQ(first.entrants[i].wins, second.entrants[i].wins);
        EXPECT_EQ(first.entrants[i].roundPoints, second.entrants[i].roundPoints);
        EXPECT_EQ(first.entrants[i].decisions, second.entrants[i].decisions);
    }
    EXPECT_EQ(first.rounds, second.rounds);
}

// Lower end of the 95 % Wilson score interval of a win rate.
double WinRateLowerBound(int wins, int games) {
    // The terms with z * z pull small samples towards one half, so even a perfect score stays
    // below 1: 20 wins of 20 give about 0.84. The number of games must be above zero, because it
    // is a divisor.
    const double z = 1.96;
    const double n = games;
    const double p = wins / n;
    const double centre = p + z * z / (2 * n);
    const double spread = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n));
    return (centre - spread) / (1 + z * z / n);
}

TEST(RummyBotMatchTest, HardBeatsNormalBeatsHighValueByClearMargins) {
    // Enough games for the margins to mean something, still in seconds. The
    // tables were tuned with the bot-tuner tool over 2,000 heads-up games to
    // 150 points each (seed 1): Hard beat Normal in 80.8 % of games, Normal
    // beat Random in 100 % and Normal beat HighValue in 69.8 %.
    LogCapture quiet;
    // The limit applies to the lower end of the interval and not to the plain win rate, so the
    // wins needed lie clearly above it.
    struct Series {
        const char* stronger;
        const char* weaker;
        int games;
        int target;
        double lowerBoundAbove;
    };
    const Series series[] = {
        {"Hard", "Normal", 150, 100, 0.60},
        {"Normal", "HighValue", 200, 150, 0.55},
        {"Normal", "Random", 20, 50, 0.80},
    };
    for (const Series& s : series) {
        const auto result =
            RummyBotMatch::Play(HeadsUp(s.games, s.target), Entrants({s.stronger, s.weaker}));
        const int wins = result.entrants[0].wins;
        // In wins this asks for at least 102 of 150 for Hard, 124 of 200 against HighValue and all
        // 20 against Random, where 19 would give about 0.76. Changing the number of games
        // therefore changes how strict a row is.
        EXPECT_GT(WinRateLowerBound(wins, s.games), s.lowerBoundAbove)
            << s.stronger << " won " << wins << " of " << s.games << " against " << s.weaker;
        EXPECT_GT(result.entrants[0].PointsPerRound(), result.entrants[1].PointsPerRound());
        // Without these two checks a series could be won because the weaker bot failed to move, or
        // lose games that never got a winner.
        EXPECT_EQ(result.stalledRounds, 0) << s.stronger << " against " << s.weaker;
        EXPECT_EQ(result.undecidedGames, 0);
    }
}

// A bot that has nothing to say.
class SilentBot : public RummyBotRandom {
public:
    // Everything but the decision is inherited, so the null input is the sole cause of the stall.
    InputPtr DecideMove(Rummy::Model::RummyModelGame&, bool) override { return nullptr; }
};

TEST(RummyBotMatchTest, StalledRoundsAreCountedAndTheSimpleBotsNeverStall) {
    LogCapture quiet;
    // Four seats on one deck run the stock out and flip the pile, which
    // leaves the discard pile empty at a draw.
    RummyBotMatchSettings settings;
    settings.games = 30;
    settings.seed = 3;
    settings.rules.numberOfDecks = 1;
    settings.rules.numberOfJokers = 2;
    settings.rules.numberOfStartingCards = 7;
    settings.rules.scoreRequirement = 100;
    const auto random =
        RummyBotMatch::Play(settings, Entrants({"Random", "Random", "Random", "Random"}));
    EXPECT_GT(random.rounds, 0);
    EXPECT_EQ(random.stalledRounds, 0);

    settings.games = 1;
    // A silent seat brings no game to its end, so the round limit does. Both rounds allowed are
    // played and both count as stalled.
    settings.maxRoundsPerGame = 2;
    std::vector<RummyBotMatchEntrant> silent = Entrants({"Random"});
    // An entrant is just a name and a factory, so a bot made for a test needs no entry in the
    // parameter tables.
    silent.push_back({"Silent", [] { return std::make_unique<SilentBot>(); }});
    settings.rotateSeats = false;
    const auto stalled = RummyBotMatch::Play(settings, silent);
    EXPECT_EQ(stalled.rounds, 2);
    EXPECT_EQ(stalled.stalledRounds, 2);
    EXPECT_TRUE(quiet.Contains("Game ended due to invalid bot move."));
}

// Errors a bot's turn logs when the round or the bot base has to step in.
int CountCorrections(const LogCapture& log) {
    // Adds one for each log entry, even if several fragments match it. The fragments are parts of
    // log texts: if a message is reworded without changing them here, the count stays at 0 and the
    // test passes for no reason.
    int count = 0;
    for (const std::string& e : log.errors) {
        count += e.find("input refused by the round") != std::string::npos ||
                 e.find("a joker taken this turn") != std::string::npos ||
                 e.find("attempting to discard a stolen joker") != std::string::npos ||
                 e.find("chose no card to discard") != std::string::npos;
    }
    return count;
}

TEST(RummySimpleBotsTest, WholeGamesNeedNoCorrectionOfAMove) {
    // Two decks with four jokers and four seats: many jokers reach the table
    // and many are swapped back, and the stock runs out now and then.
    struct Series {
        std::initializer_list<const char*> bots;
        int decks;
    };
    const Series series[] = {
        {{"HighValue", "HighValue", "HighValue", "HighValue"}, 2},
        {{"Random", "Random", "Random", "Random"}, 2},
        {{"Random", "HighValue"}, 1},
    };
    for (const Series& s : series) {
        RummyBotMatchSettings settings;
        settings.games = 40;
        settings.seed = 77;
        settings.rules.numberOfPlayers = static_cast<int>(s.bots.size());
        settings.rules.numberOfDecks = s.decks;
        settings.rules.numberOfJokers = 4;
        settings.rules.numberOfStartingCards = s.bots.size() == 2 ? 10 : 7;
        settings.rules.scoreRequirement = 100;
        // Made anew for each series, so that errors of one line-up are not counted against the
        // next.
        LogCapture log;
        const auto result = RummyBotMatch::Play(settings, Entrants(s.bots));
        // More rounds than games means that at least one game went past its first deal, so the
        // checks below cover more than single rounds.
        EXPECT_GT(result.rounds, settings.games);
        EXPECT_EQ(result.stalledRounds, 0);
        EXPECT_EQ(CountCorrections(log), 0)
            << *s.bots.begin() << ", " << s.bots.size() << " seats: " << log.All().substr(0, 600);
    }
}
