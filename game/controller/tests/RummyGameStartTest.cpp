// Starting games through the controller: a seeded game of every seat count
// deals the round the model builds from the same deck, seed and dealer; the
// dealer rotates across games; scripted deals deal exactly their cards; the
// stored keys of the saved-game record.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/data/KVTDealScriptableObject.h"
#include "game/controller/deals/RummyDealScriptableObject.h"
#include "game/controller/tests/ControllerTestSupport.h"
#include "game/model/rummy/RummyModelRoundInput.h"

using namespace ControllerTest;
using Rummy::Model::RummyCardList;
using Rummy::Model::RummyModelGame;
using Rummy::Model::RummyModelRound;
using Rummy::Model::RummyModelRules;

namespace {

// Orders cards by hash code so that two hands compare equal whatever order their cards are held
// in. It works on a copy, which leaves the round's own hand untouched.
RummyCardList Sorted(RummyCardList cards) {
    std::sort(cards.begin(), cards.end(),
              [](const auto& a, const auto& b) { return a.GetHashCode() < b.GetHashCode(); });
    return cards;
}

// The round the model deals from the table deck shuffled by the seed, built
// without the controller: the five suits twice, ace to king, in deck order.
std::unique_ptr<RummyModelGame> ReferenceRound(const RummyUserSettings& s, std::int32_t seed,
                                               int dealer) {
    // The rules have to mirror the settings the controller reads, since a different hand size or
    // joker count would deal other cards from the same order.
    auto rules = std::make_shared<RummyModelRules>();
    rules->numberOfPlayers = s.numberOfPlayersSetting;
    rules->numberOfDecks = s.numberOfDecksSetting;
    rules->numberOfJokers = s.numberOfJokersSetting;
    rules->numberOfStartingCards = Rummy::Model::RummyModelConsts::GetHandSizeForPlayers(
        rules->numberOfPlayers, rules->numberOfDecks);
    rules->scoreRequirement = s.winScorePointsSetting;
    rules->allowFlippingTheDiscardWhenDrawIsEmpty = s.allowDeckFlippingSetting;
    rules->doesRestrictFirstTablePlay = s.meldRestrictionSetting;
    auto model = std::make_unique<RummyModelGame>();
    model->LoadGame(Rummy::Model::RummyModelGameInput::CreateWithRules(rules));
    // The order holds 2 x 5 x 13 = 130 cards whatever numberOfDecks says. A seeded shuffle
    // permutes positions, so the same seed gives the same deal only when the starting order is the
    // same too.
    std::vector<KVT::Card::KVTCardRankSuit> order;
    for (int copy = 0; copy < 2; ++copy)
        for (int suit = 1; suit <= 5; ++suit)
            for (int rank = 1; rank <= 13; ++rank)
                order.emplace_back(static_cast<KVT::Card::KVTCardRank>(rank),
                                   static_cast<KVT::Card::KVTCardSuit>(suit));
    KVT::Extensions::Shuffle(order, seed);
    auto input = std::make_shared<Rummy::Model::RummyModelRoundInput>();
    input->seed = seed;
    input->deck = std::make_shared<RummyCardList>(RummyCardList::FromCardRankSuits(order));
    input->dealerIndex = dealer;
    input->numberOfRounds = 1;
    model->StartNewRound(input);
    RummyModelRound* round = model->currentRound();
    // The condition does all the work: each DetermineNextAction moves the round one step on, until
    // it is over, waits for a player or has no further action. The round belongs to the returned
    // model, so callers must keep the model alive while they read it.
    while (!round->IsRoundOver() && !round->IsWaitingForInput() && round->DetermineNextAction()) {
    }
    return model;
}

class GameStart : public ControllerFixture {};

// One table size and the seed of its deal; the rows include a negative seed.
struct SeatCase {
    int players;
    int decks;
    std::int32_t seed;
};

TEST_F(GameStart, ASeededGameOfEachSizeDealsTheModelsRoundFromTheSameDeckSeedAndDealer) {
    for (const SeatCase c : {SeatCase{2, 1, 12345}, SeatCase{3, 1, -987654}, SeatCase{4, 2, 77}}) {
        SCOPED_TRACE(c.players);
        // The settings are in place before the logic is made and are read again by ReferenceRound,
        // so both sides build from the same values.
        gm.settings.numberOfPlayersSetting = c.players;
        gm.settings.numberOfDecksSetting = c.decks;
        RummyGameLogic& game = MakeLogic(c.seed);
        game.DealNewGame();
        EXPECT_EQ(game.gameState(), KVT::Common::KVTGameLogic::State::Dealing);
        Frames(6);  // the deal, the intro and the deal animation, one frame each
        ASSERT_EQ(game.gameState(), KVT::Common::KVTGameLogic::State::Normal);
        EXPECT_EQ(table->animations.dealers, std::vector<int>{1});
        EXPECT_FALSE(game.dealFinder().lastResult().attemptedDeals.empty());  // relaxed filters

        auto reference = ReferenceRound(gm.settings, c.seed, 1);
        const RummyModelRound& want = *reference->currentRound();
        const RummyModelRound& got = *game.activeGameModel().currentRound();
        ASSERT_EQ(got.hands.size(), static_cast<std::size_t>(c.players));
        // Hands are compared sorted because their order is a matter of display. The discard and
        // draw stacks below are compared as they stand, since there the order decides which card
        // comes next.
        for (int seat = 0; seat < c.players; ++seat)
            EXPECT_EQ(Sorted(got.hands[seat].allCards), Sorted(want.hands[seat].allCards));
        EXPECT_EQ(got.discardStack.allCards, want.discardStack.allCards);  // the up-card
        EXPECT_EQ(got.drawStack.allCards, want.drawStack.allCards);
        EXPECT_EQ(game.activeGameModel().GetRummyRoundInput()->dealerIndex, 1);
        EXPECT_EQ(game.logicState()->currDeal->randomSeed, c.seed);
        EXPECT_TRUE(got.IsWaitingForInput());
        EXPECT_EQ(game.GetCurrGameFlowState(), RummyGameLogic::GameFlowState::Playing);
        ASSERT_EQ(game.GetPlayers().size(), static_cast<std::size_t>(c.players));
        EXPECT_EQ(table->hands[0]->player, game.GetHumanPlayer());
        // Compares addresses: the table's hand must show the live round's own hand, not a copy of
        // it.
        EXPECT_EQ(table->hands[0]->model, &got.hands[0]);
        table = nullptr;
        // The framework sets a fixture up once per test, so each size gets a fresh one by hand.
        // The SetUp of the last pass is matched by the framework's own TearDown, and game and got
        // are not used past this point.
        TearDown();
        SetUp();
    }
}

TEST_F(GameStart, TheDealerRotatesFromGameToGameAndRoundDealtIsReported) {
    RummyGameLogic& game = MakeLogic(4242);
    std::vector<int> dealers;
    for (int i = 0; i < 3; ++i) {
        game.DealNewGame();
        Frames(6);
        dealers.push_back(game.logicState()->currentRoundDealerIndex);
    }
    // With two seats the dealer moves on by one and wraps: 1, then 0, then 1 again. Each game
    // starts from the seat the last one stored, which is why a single logic deals all three.
    EXPECT_EQ(dealers, (std::vector<int>{1, 0, 1}));
    int reports = 0;
    for (const auto& e : analytics->events) {
        if (e.name != "RoundDealt") continue;
        ++reports;
        EXPECT_EQ(e.parameters.at("round"), "1");
        EXPECT_TRUE(e.services == KVT::Platform::AnalyticsServices::FlurryAndTD ||
                    e.services == KVT::Platform::AnalyticsServices::Firebase);
    }
    // Three games, each reported once to either set of services: 3 x 2 = 6. All carry round "1"
    // because each deal starts a new game.
    EXPECT_EQ(reports, 6);
}

// The game's events carry the analytics manager's name of the deal's type,
// and the round dealt names the deal just dealt, not the round before's.
TEST_F(GameStart, TheGamesEventsNameTheDealsTypeAsTheAnalyticsManagerNamesIt) {
    RummyGameLogic& game = MakeLogic(4242);
    std::int32_t next = 100;
    // MakeLogic's fixed seed would give both deals the same name, so each request now gets a new
    // one: 100, 101 and so on. The lambda counts in its own copy. The seeds are read back from the
    // deals below, as a search may use up more than one.
    game.SetSeedSource([next]() mutable { return next++; });
    // Reads the current deal whenever an event asks for the name, so an event sent before the new
    // deal is in place would carry the previous seed, or "none" before the first deal.
    game.dealTypeAnalyticsName = [&game] {
        const RummyDeal* deal = game.currDeal();
        return deal ? "deal " + std::to_string(deal->randomSeed) : std::string("none");
    };
    game.DealNewGame();
    Frames(6);
    const std::int32_t first = game.currDeal()->randomSeed;
    game.DealNextRound();
    Frames(6);
    const std::int32_t second = game.currDeal()->randomSeed;
    ASSERT_NE(first, second);
    std::vector<std::string> rounds, games;
    for (const auto& e : analytics->events) {
        const auto it = e.parameters.find("parameter_deal_type");
        // The dash stands for an event without the parameter, so a missing name shows up in the
        // comparison instead of being skipped.
        const std::string type = it == e.parameters.end() ? "-" : it->second;
        // A deal is reported to more than one service; keeping one of them leaves a single entry
        // per round.
        if (e.name == "RoundDealt" && e.services == KVT::Platform::AnalyticsServices::Firebase)
            rounds.push_back(type);
        if (e.name == "Game dealt" && e.services == KVT::Platform::AnalyticsServices::Flurry)
            games.push_back(type);
    }
    const std::string a = "deal " + std::to_string(first), b = "deal " + std::to_string(second);
    EXPECT_EQ(rounds, (std::vector<std::string>{a, b}));
    // Two rounds but one game: DealNextRound reports a round and no new game.
    EXPECT_EQ(games, (std::vector<std::string>{a}));
}

TEST_F(GameStart, TheRivalsAreThreeDifferentPoolBotsAndTheHumanHasTheHintBot) {
    gm.settings.numberOfPlayersSetting = 4;
    RummyGameLogic& game = MakeLogic(9);
    game.SetBotPoolShuffle({});  // the real unseeded shuffle
    game.DealNewGame();
    std::vector<std::int32_t> ids;
    for (const auto& p : game.GetPlayers()) ids.push_back(p->GetUniqueID());
    EXPECT_EQ(ids[0], gm.bots.playerHintsDefinition->uniqueID);
    std::vector<std::int32_t> pool;
    for (const auto& d : gm.bots.normalBotDefinitions) pool.push_back(d->uniqueID);
    // The shuffle is random here, so the test cannot name the bot at a seat. It checks only that
    // each rival comes from the pool and that no two are the same.
    for (int seat = 1; seat < 4; ++seat)
        EXPECT_NE(std::find(pool.begin(), pool.end(), ids[seat]), pool.end());
    // Sorting brings equal ids next to each other, which adjacent_find needs. Seat 0 stays out of
    // it, as it holds the hint bot.
    std::sort(ids.begin() + 1, ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin() + 1, ids.end()), ids.end());
}

TEST_F(GameStart, APoolOfFewerThanThreeBotsIsFilledFromTheDefaultParameters) {
    // One bot is left for three rival seats, so two have to be filled from elsewhere. The shortage
    // is logged as an error, yet the game must still deal and reach its first turn.
    gm.bots.normalBotDefinitions.resize(1);
    gm.settings.numberOfPlayersSetting = 4;
    RummyGameLogic& game = MakeLogic(9);
    game.DealNewGame();
    Frames(6);
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("fewer than three") != std::string::npos;
    }));
    EXPECT_EQ(game.GetPlayers().size(), 4u);
    EXPECT_TRUE(game.activeGameModel().currentRound()->IsWaitingForInput());
}

TEST_F(GameStart, AScriptedDealDealsExactlyItsCards) {
    RummyGameLogic& game = MakeLogic(5);
    RummyDealScriptableObject script;
    script.playerHand = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS";
    // The line break and the lower-case up-card below check that the script's reader accepts both.
    script.rivalOneBotHand = "AH 2H 3H 4H 5H\n6H 7H 8H 9H TH";
    script.upCard = "kd";
    script.drawQueue = "QC JC";
    script.dealerIndex = 1;
    const RummyModelRules rules =
        script.GenerateOverriddenRules(*game.score()->GenerateModelConfig());
    // The callback is given the chance to shuffle and does nothing, so the encoded order comes out
    // the same on every run.
    const std::string encoded =
        script.GetEncodedStringForDealWithRules(rules, [](std::vector<std::string>&) {});
    auto deal = RummyDeal::CreateLeaguesFTUEDeal(
        rules, encoded, RummyUserSettings::BotsDifficulty::Normal, game.tableDeck());
    ASSERT_TRUE(deal->isLeaguesFTUEDeal);
    // 54 cards: 23 named by the script (two hands of ten, the up-card and two in the draw queue)
    // and 31 that fill up the rest.
    ASSERT_EQ(deal->cardOrderList.size(), 54u);
    // The game takes on the script's rules before the deal, so that it deals by the same rules the
    // order was encoded with.
    game.OnNewRummyGameStarted(RummyGameLogic::GameMode::Leagues, &rules);
    game.DealGame(deal, false);
    Frames(6);
    const RummyModelRound& round = *game.activeGameModel().currentRound();
    EXPECT_EQ(Sorted(round.hands[0].allCards),
              Sorted(RummyCardList::UnitTestFromString("As 2s 3s 4s 5s 6s 7s 8s 9s Ts")));
    EXPECT_EQ(Sorted(round.hands[1].allCards),
              Sorted(RummyCardList::UnitTestFromString("Ah 2h 3h 4h 5h 6h 7h 8h 9h Th")));
    ASSERT_EQ(round.discardStack.allCards.size(), 1u);
    EXPECT_EQ(round.discardStack.allCards.front().ToString(), "Kd");
    // The draw queue is written top card first: QC is drawn next and JC, at index 1 from the top,
    // after it.
    EXPECT_EQ(round.drawStack.GetTopCard()->ToString(), "Qc");
    EXPECT_EQ(round.drawStack.GetCardFromTop(1)->ToString(), "Jc");
}

TEST_F(GameStart, AMalformedScriptedOrderBecomesAClockSeededDealOfTheSameKind) {
    RummyGameLogic& game = MakeLogic(5);
    const RummyModelRules rules = *game.score()->GenerateModelConfig();
    // A script with no cards filled in still encodes a full valid order, which the cases below
    // damage one way each.
    std::string whole = KVT::Common::KVTDealScriptableObject::GetEncodedStringForDeal(
        RummyDealScriptableObject().GetDealOrderWithRules(rules, [](auto&) {}));
    std::string unknown = whole;
    unknown[0] = 'X';
    std::string tooMany = whole;
    // Each card takes two characters. The second card's code overwrites the first's, so the length
    // stays right and only the duplicate is wrong: AABBCC would become BBBBCC.
    tooMany.replace(0, 2, tooMany.substr(2, 2));  // two copies of one card in a one-deck game
    // In turn: an unreadable code, a duplicate, one card too few and one too many.
    for (const std::string& bad : {unknown, tooMany, whole.substr(2), whole + "A1"}) {
        // A new capture for each pass, so every bad order has to log its own message.
        KVT::Testing::LogCapture log;
        auto deal = RummyDeal::CreateLeaguesFTUEDeal(
            rules, bad, RummyUserSettings::BotsDifficulty::Hard, game.tableDeck());
        EXPECT_EQ(deal->type, RummyDeal::Type::Tutorial);
        EXPECT_TRUE(deal->isLeaguesDeal && deal->isLeaguesFTUEDeal);
        EXPECT_EQ(deal->botsDifficulty, RummyUserSettings::BotsDifficulty::Hard);
        // The replacement holds the whole 130-card table deck instead of the 54 of a scripted
        // order. Its seed comes from the clock, so the checks cover its kind, difficulty and size
        // but not its cards.
        EXPECT_EQ(deal->cardOrderList.size(), 130u);
        EXPECT_NE(log.All().find("COULD NOT CREATE FTUE DEAL"), std::string::npos);
        game.OnNewRummyGameStarted(RummyGameLogic::GameMode::Leagues, nullptr);
        game.DealGame(deal, false);
        Frames(6);
        EXPECT_TRUE(game.activeGameModel().currentRound()->IsWaitingForInput());
    }
}

TEST_F(GameStart, TheSavedGameRecordUsesTheStoredKeyNames) {
    // Three seats, so that the keys ending in _2 are written.
    gm.settings.numberOfPlayersSetting = 3;
    RummyGameLogic& game = MakeLogic(31);
    game.DealNewGame();
    Frames(6);
    KVT::Common::KVTDictionaryStorage store;
    game.CreateSerializedDataFromCurrentState()->SaveMyData(store, "SuspendedLeaguesGame");
    // Each key is the caller's prefix followed by the field's own name, hence the doubled word in
    // SuspendedLeaguesGameGameScoreNumOfPlayers. A renamed key would leave the values in records
    // already stored unread.
    for (const char* key :
         {"SuspendedLeaguesGameCurrentDealType", "SuspendedLeaguesGameCurrentDealbotsDifficulty",
          "SuspendedLeaguesGameCurrentDealisLeaguesDeal",
          "SuspendedLeaguesGameLogicStateRoundInProgress",
          "SuspendedLeaguesGameLogicStateCurrentRoundIndex",
          "SuspendedLeaguesGameLogicStateRummyCountByPlayerLength",
          "SuspendedLeaguesGameLogicStateRummyCountByPlayer_2",
          "SuspendedLeaguesGameGameScoreNumOfPlayers",
          "SuspendedLeaguesGameGameScoreAppUserOrderedHandKey",
          "SuspendedLeaguesGamePlayers_2TotalScore",
          "SuspendedLeaguesGamePlayers_0RoundScoreHistory",
          "SuspendedLeaguesGamePlayers_1HasDiscardedAJokerThisRound",
          "SuspendedLeaguesGameCurrentDealDifficulty", "SuspendedLeaguesGameNumberOfRounds",
          "SuspendedLeaguesGameSavedGameStateGameStateUndos"})
        EXPECT_TRUE(store.HasKey(key)) << key;
    // No round has been scored yet, and both lists are still written out as empty instead of being
    // left out.
    EXPECT_EQ(store.GetString("SuspendedLeaguesGamePlayers_0RoundScoreHistory", std::string()),
              std::string(R"({"roundScoreHistory":[],"lastRoundBonuses":[]})"));
    // A second store, because these flags belong to the controller rather than to one saved game
    // and go in without a prefix.
    KVT::Common::KVTDictionaryStorage flags;
    game.SaveMyData(flags);
    for (const char* key : {"NeedToSeeOnlineModePopup", "GoRummyExplanationPromptShown",
                            "SettingsExplanationPromptShown", "WillStartWorldCupFlow",
                            "HasCompletedWorldCupFlow", "PlayerHasEverPlayedJokerMeld"})
        EXPECT_TRUE(flags.HasKey(key)) << key;
}

}  // namespace
