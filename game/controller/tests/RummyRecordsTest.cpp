// The controller's records: score strings and hand orders, seat comparisons,
// the expected cards and scripted orders of deals, and the saved-game record
// read back from damaged or foreign values without throwing.
#include <gtest/gtest.h>

#include <algorithm>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "game/base/tests/recorders/RecordingProgressionManager.h"
#include "game/controller/deals/RummyDealScriptableObject.h"
#include "game/controller/tests/ControllerTestSupport.h"

using namespace ControllerTest;
using KVT::Common::KVTDictionaryStorage;
using Rummy::Model::RummyModelRules;

namespace {

// Checks the controller's records by building rules, scripted deals, players and saved games in
// memory and comparing what comes back. The plain tests use static functions or players without a
// game. The fixture tests deal a game; several write it into a dictionary store, overwrite a key
// where damage is wanted, and load it again through the same logic. Bad data has to show up as a
// loading error on the loaded record, not as an exception.
RummyModelRules Rules(int players, int decks, int jokers) {
    RummyModelRules r = RummyModelRules::Default();
    r.numberOfPlayers = players;
    r.numberOfDecks = decks;
    r.numberOfJokers = jokers;
    r.numberOfStartingCards = Rummy::Model::RummyModelConsts::GetHandSizeForPlayers(players, decks);
    return r;
}

TEST(RummyScoreText, RoundScoresCarryTheirSignAndHandOrdersNeedWholeCards) {
    EXPECT_EQ(RummyScore::FormatSignedScore(25), "+25");
    EXPECT_EQ(RummyScore::FormatSignedScore(-10), "-10");
    EXPECT_EQ(RummyScore::FormatSignedScore(0), "0");
    // A card takes three characters, so nine characters give three cards. The 29 characters below
    // would leave two over after nine cards, and the answer is an empty hand, not a shortened one.
    EXPECT_EQ(RummyScore::ReadOrderedHand("As0Kh1Tc0").size(), 3u);
    EXPECT_TRUE(RummyScore::ReadOrderedHand(std::string(29, 'A')).empty());
    EXPECT_TRUE(RummyScore::ReadOrderedHand("").empty());
}

TEST(RummyDealCards, ExpectedCardsOfTheRules) {
    auto one = RummyDeal::GetExpectedCardsInDeal(Rules(2, 1, 0));
    ASSERT_EQ(one.size(), 52u);
    EXPECT_EQ(one.front(), "KS");
    auto two = RummyDeal::GetExpectedCardsInDeal(Rules(2, 2, 2));
    // The joker number counts per deck: 2 x 52 + 2 x 2 = 108. The jokers come last, and their
    // numbering starts again at A for the second deck.
    ASSERT_EQ(two.size(), 108u);
    EXPECT_EQ(std::vector<std::string>(two.end() - 4, two.end()),
              (std::vector<std::string>{"AT", "2T", "AT", "2T"}));
    // Jokers borrow the rank letters, so the thirteenth is K. That is why 13 per deck still has a
    // code, while the damaged records below use 14 as too many.
    EXPECT_EQ(RummyDeal::GetExpectedCardsInDeal(Rules(2, 1, 13)).back(), "KT");
    std::vector<KVT::Card::KVTCardRankSuit> list;
    // Here a card is a rank letter followed by a suit digit, unlike the suit letters of the
    // scripted queues.
    ASSERT_TRUE(RummyDeal::Rummy_LoadEncodedDealOrderIntoList("A1 T4", list));
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].rank, KVT::Card::KVTCardRank::Ace);
    EXPECT_EQ(list[1].suit, KVT::Card::KVTCardSuit::Hearts);
    list.clear();
    // A three-character code makes the call fail and leaves the list without a partial entry.
    EXPECT_FALSE(RummyDeal::Rummy_LoadEncodedDealOrderIntoList("A1T", list));
    EXPECT_TRUE(list.empty());
}

TEST(RummyDealCards, ScriptedOrdersPlaceHandsUpCardAndDrawQueue) {
    // This callback receives the codes by reference and could reorder them; doing nothing keeps
    // the order repeatable.
    const auto keep = [](std::vector<std::string>&) {};
    RummyDealScriptableObject script;
    script.drawQueue = "2C 3C";
    auto codes =
        RummyDealScriptableObject::SplitString(script.GetDealOrderWithRules(Rules(2, 1, 2), keep));
    // One deck and two jokers make 54 codes. Two hands of ten fill indexes 0 to 19, so the draw
    // queue's first code lands at 20 as the up card and only its second becomes a draw.
    ASSERT_EQ(codes.size(), 54u);
    EXPECT_EQ(codes[20], "2C");  // turned up
    EXPECT_EQ(codes[21], "3C");  // the first card drawn
    // Twelve codes in a ten-card hand: the first ten are dealt, the other
    // two are withheld all the same, so the order is two cards short.
    script = {};
    script.playerHand = "AS 2S 3S 4S 5S 6S 7S 8S 9S TS JS QS";
    codes =
        RummyDealScriptableObject::SplitString(script.GetDealOrderWithRules(Rules(2, 1, 2), keep));
    EXPECT_EQ(codes.size(), 52u);
    EXPECT_EQ(codes[9], "TS");
    // Every number at -1 keeps the rules but still sets the meld restriction.
    script.restrictLayoffsUntilPlayedOneMeld = true;
    const RummyModelRules same = script.GenerateOverriddenRules(Rules(3, 1, 2));
    EXPECT_EQ(same.numberOfPlayers, 3);
    EXPECT_EQ(same.numberOfStartingCards, 7);
    EXPECT_TRUE(same.doesRestrictFirstTablePlay);
    script.numberOfPlayers = 4;
    script.numberOfDecks = 2;
    // The script's four seats and two decks replace the two seats and one deck passed in, and the
    // expected score requirement and hand size belong to the overridden game.
    const RummyModelRules four = script.GenerateOverriddenRules(Rules(2, 1, 2));
    EXPECT_EQ(four.scoreRequirement, 300);
    EXPECT_EQ(four.numberOfStartingCards, 10);
}

TEST(RummyDealCards, SearchQueuesFindOnlyFirstDeckCards) {
    RummyDealScriptableObject script;
    script.rivalOneSearchQueue = "3H 4H";
    // The last argument is the deck, counted from 0. This is the queued three of hearts, but from
    // the second deck, so it must not match.
    const auto deck1Only = Rummy::Model::RummyCardList{Rummy::Model::RummyCard::Get(3, 4, 1)};
    EXPECT_FALSE(script.IsAnyCardInSearchQueueForPlayer(1, deck1Only));
    const auto both = Rummy::Model::RummyCardList{Rummy::Model::RummyCard::Get(4, 4, 0),
                                                  Rummy::Model::RummyCard::Get(3, 4, 0)};
    // The hand lists the four first, yet the three is returned: the order of the queue decides,
    // not that of the hand.
    EXPECT_EQ(script.IsAnyCardInSearchQueueForPlayer(1, both)->rank, 3);
    EXPECT_FALSE(script.IsAnyCardInSearchQueueForPlayer(2, both));
}

class SavedRecord : public ControllerFixture {
protected:
    // A record saved from a dealt three-seat game.
    KVTDictionaryStorage SavedGame() {
        gm.settings.numberOfPlayersSetting = 3;
        // The seat count has to be set before the deal, which takes its number of players from the
        // settings.
        MakeLogic(77).DealNewGame();
        Frames(6);
        KVTDictionaryStorage store;
        logic->CreateSerializedDataFromCurrentState()->SaveMyData(store, "");
        return store;
    }
    // Loading needs a live logic object, so SavedGame must have run first in the test.
    RummyGameSerializedData Load(KVTDictionaryStorage& store) {
        RummyGameSerializedData data;
        data.LoadMyData(store, "", *logic);
        return data;
    }
};

TEST_F(SavedRecord, ASavedGameReadsBackWhole) {
    KVTDictionaryStorage store = SavedGame();
    RummyGameSerializedData data = Load(store);
    EXPECT_FALSE(data.loadingError());
    EXPECT_TRUE(data.logicState->gameInProgress);
    EXPECT_EQ(data.players.size(), 3u);
    EXPECT_EQ(data.score->numberOfPlayers, 3);
    ASSERT_TRUE(data.currDeal);
    EXPECT_EQ(data.currDeal->randomSeed, 77);
    EXPECT_EQ(data.currDeal->cardOrderList.size(), 130u);
}

TEST_F(SavedRecord, ValuesTheRulesCannotHoldAreALoadingErrorAndNothingElseIsLost) {
    struct Damage {
        const char* key;
        std::int32_t value;
    };
    // The values lie just outside each range on both sides, such as 0 and 3 decks. A count length
    // of 4 is small but still refused, because this record has three seats.
    for (const Damage d : {Damage{"GameScoreNumOfPlayers", 7}, Damage{"GameScoreNumOfPlayers", 1},
                           Damage{"GameScoreNumOfDecks", 3}, Damage{"GameScoreNumOfDecks", 0},
                           Damage{"GameScoreNumOfJokers", 14}, Damage{"GameScoreNumOfJokers", -1},
                           Damage{"LogicStateRummyCountByPlayerLength", 2000000000},
                           Damage{"LogicStateRummyCountByPlayerLength", 4}}) {
        // A fresh record for each case keeps one damaged key from hiding the effect of the next.
        KVTDictionaryStorage store = SavedGame();
        store.SetInt(d.key, d.value);
        RummyGameSerializedData data = Load(store);
        EXPECT_TRUE(data.loadingError()) << d.key << " " << d.value;
        EXPECT_FALSE(data.logicState->gameInProgress);
        // The length read from the store must not size the list unchecked: two billion entries
        // would exhaust memory before any error could be reported.
        EXPECT_LE(data.logicState->rummyCountByPlayerThisGame.size(), 4u);
        EXPECT_TRUE(store.HasKey("Players_0TotalScore"));  // the store itself is untouched
    }
}

TEST_F(SavedRecord, DamagedRoundHistoriesAreALoadingError) {
    // In turn: no JSON, an array instead of an object, text instead of a list, text among the
    // numbers, and a number beyond 32 bits. The last is well formed, and a lone player accepts
    // scores with no bonuses, as the seat test below shows. It fails in the whole record, where
    // seat 1 would have one round and the other freshly dealt seats none.
    for (const char* history :
         {"{not json", "[1,2]", R"({"roundScoreHistory":"12"})", R"({"roundScoreHistory":[1,"a"]})",
          R"({"roundScoreHistory":[99999999999]})",
          R"({"roundScoreHistory":[5],"lastRoundBonuses":[]})"}) {
        KVTDictionaryStorage store = SavedGame();
        store.SetString("Players_1RoundScoreHistory", std::string(history));
        EXPECT_TRUE(Load(store).loadingError()) << history;  // the last: lengths differ
    }
}

TEST(RummyPlayerSeats, TheRoundHistoryIsWrittenInTheRecordsOrderAndReadInEither) {
    RummyPlayer player(false, PlayerPosition::Left, nullptr, nullptr);
    player.lastSavedRoundScoreHistory = std::vector<std::int32_t>{12, -5, 0};
    KVTDictionaryStorage store;
    player.SaveMyData(store);
    // The text is compared exactly, so both the key order and the absence of spaces are part of
    // the saved format.
    EXPECT_EQ(store.GetString(RummyPlayer::ROUND_SCORE_HISTORY_KEY, std::string()),
              std::string(R"({"roundScoreHistory":[12,-5,0],"lastRoundBonuses":[]})"));
    for (const char* text : {R"({"roundScoreHistory":[12,-5,0],"lastRoundBonuses":[]})",
                             R"({"lastRoundBonuses":[],"roundScoreHistory":[12,-5,0]})"}) {
        store.SetString(RummyPlayer::ROUND_SCORE_HISTORY_KEY, std::string(text));
        // A new player for each text makes sure the values come from this load and not from the
        // previous pass.
        RummyPlayer loaded(false, PlayerPosition::Left, nullptr, nullptr);
        loaded.LoadMyData(store);
        EXPECT_FALSE(loaded.loadingError()) << text;
        EXPECT_EQ(loaded.lastSavedRoundScoreHistory, (std::vector<std::int32_t>{12, -5, 0}))
            << text;
    }
}

TEST(RummyPlayerSeats, UnseatedPlayersAnswerTheirLastScoresAndSortForResults) {
    RummyPlayer a(false, PlayerPosition::Left, nullptr, nullptr);
    RummyPlayer b(false, PlayerPosition::Top, nullptr, nullptr);
    a.lastSavedTotalScore = 40;
    b.lastSavedTotalScore = 40;
    // Built without a game, the player has no seat index, so the total score falls back to the
    // last saved one.
    EXPECT_EQ(a.GetPlayerIndex(), -1);
    EXPECT_EQ(a.GetTotalScore(), 40);
    // Both totals are 40, so only the seat positions can decide the sign.
    EXPECT_LT(RummyPlayer::ComparisonTotalScores(b, a), 0);  // swapped: Left comes first
    KVTDictionaryStorage store;
    a.SaveMyData(store);
    // A false flag is left out of the record, so loading has to take the missing key as false and
    // not as damage.
    EXPECT_FALSE(store.HasKey(RummyPlayer::HAS_DISCARDED_JOKER_KEY));
    RummyPlayer c(false, PlayerPosition::Right, nullptr, nullptr);
    c.LoadMyData(store);
    EXPECT_EQ(c.lastSavedTotalScore, 40);
    EXPECT_FALSE(c.hasDiscardedAJokerThisRound);
    EXPECT_FALSE(c.loadingError());
}

TEST(RummyPlayerSeats, PositionsFollowTheSeatCount) {
    // The index alone does not fix the place: index 1 sits at the top with two seats but on the
    // left with three.
    EXPECT_EQ(RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(1, 2), PlayerPosition::Top);
    EXPECT_EQ(RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(2, 3), PlayerPosition::Right);
    EXPECT_EQ(RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(1, 3), PlayerPosition::Left);
    EXPECT_EQ(RummyPlayer::GetPlayerPositionFromIndexAndPlayerCount(3, 4), PlayerPosition::Right);
}

TEST_F(SavedRecord, ControllerQueriesBeforeAndAfterAGame) {
    RummyGameLogic& game = MakeLogic(3);
    EXPECT_EQ(game.GetCurrGameFlowState(), RummyGameLogic::GameFlowState::NoGame);
    EXPECT_EQ(game.supportedSuits().size(), 10u);
    EXPECT_EQ(game.GetPlayer(-1), nullptr);
    // A bad index gives null and also logs an error, which the fixture collects in its list.
    EXPECT_TRUE(std::any_of(errors.begin(), errors.end(), [](const std::string& e) {
        return e.find("Invalid playerIndex passed into GetPlayer() : -1") != std::string::npos;
    }));
    game.DealNewGame();
    Frames(6);
    EXPECT_EQ(game.GetRummyCountThisGame(4), 0);
    EXPECT_EQ(game.GetPlayer(2), nullptr);
    game.logicState()->gameInProgress = false;  // the round has ended
    EXPECT_EQ(game.GetCurrGameFlowState(), RummyGameLogic::GameFlowState::Results);
    // The game is still marked as not in progress, so this shows that the forfeit is ranked above
    // the results state.
    game.logicState()->isCurrentGameInForfeitedState = true;
    EXPECT_EQ(game.GetCurrGameFlowState(), RummyGameLogic::GameFlowState::NoGame);
}

// The first update takes the first card shadow of the list as the current
// one; the person's level comes from the progression while it has its data.
TEST_F(SavedRecord, TheFirstUpdateTakesTheFirstShadowAndTheLevelComesFromTheProgression) {
    logic = std::make_unique<RummyGameLogic>(gm, table, nullptr);
    for (int id : {4, 8}) {
        auto shadow = std::make_shared<KVT::Common::KVTCardShadowDefinition>();
        shadow->_uniqueId = id;
        logic->cardShadowDefinitions.push_back(shadow);
    }
    logic->DoFirstUpdate();
    ASSERT_NE(logic->currentCardShadow, nullptr);
    EXPECT_EQ(logic->currentCardShadow->UniqueId(), 4);

    EXPECT_EQ(logic->GetPlayerLevel(), 0u) << "no progression";
    // Nothing hands this object to the logic; constructing it is enough for GetPlayerLevel to find
    // it.
    KVT::Testing::RecordingProgressionManager progression;
    progression.totalExp = 450;
    // A level above 1 keeps the comparison below from passing on a default of 0 or 1.
    ASSERT_GT(progression.GetPlayerLevel(), 1u);
    EXPECT_EQ(logic->GetPlayerLevel(), progression.GetPlayerLevel());
    progression.initialized = false;
    EXPECT_EQ(logic->GetPlayerLevel(), 0u) << "a progression without its data";
}

// The automatic sorting changed in the settings during a game reaches the
// person's hand when the sorting is refreshed, not only at the next game.
TEST_F(SavedRecord, TheSortingRefreshFollowsTheAutomaticSortingChosenDuringTheGame) {
    using Sorting = Rummy::Controller::RummyUserSettings::AutoHandSortingSetting;
    gm.settings.autoHandSortingSetting = Sorting::Melds;
    RummyGameLogic& game = MakeLogic(5);
    game.DealNewGame();
    Frames(6);
    // A reference to the live hand, so each check in the loop sees what the refresh changed. It
    // must not be used after another deal.
    const auto& hand = game.activeGameModel().currentRound()->hands[0];
    ASSERT_TRUE(hand.automaticallyMakeMeldsEnabled());
    struct Case {
        Sorting setting;
        bool melds;
        bool jokers;
    };
    // The order matters: starting from melds only, every case changes at least one of the two
    // flags, so a refresh that did nothing would fail each time.
    for (const Case& c :
         {Case{Sorting::None, false, false}, Case{Sorting::MeldsAndJokers, true, true},
          Case{Sorting::Melds, true, false}}) {
        SCOPED_TRACE(static_cast<int>(c.setting));
        gm.settings.autoHandSortingSetting = c.setting;
        game.RefreshAutomaticOrManualSorting();
        EXPECT_EQ(hand.automaticallyMakeMeldsEnabled(), c.melds);
        EXPECT_EQ(hand.automaticallyUseJokersEnabled(), c.jokers);
    }
}

}  // namespace
