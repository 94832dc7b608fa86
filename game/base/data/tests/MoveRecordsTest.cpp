/*
 * Pins the text forms in which moves, saved games and logic state are stored, by writing values,
 * reading them back and comparing with literal strings. Two small subclasses supply what the base
 * states leave to a game: a holder for the current deal and the storage of the undo stack. The
 * round-trip tests fill one object, save it into a dictionary store and load a second object from
 * it, so a changed key or format shows up as a mismatch. Tests of bad input declare a log capture
 * ahead of the calls whose messages they check.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <locale>
#include <memory>
#include <string>

#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/data/KVTGameLogicState.h"
#include "game/base/data/KVTGameState.h"
#include "game/base/data/KVTMiniMoveData.h"
#include "game/base/data/tests/DataTestSupport.h"

using KVT::Common::KVTDealBase;
using KVT::Common::KVTDictionaryStorage;
using KVT::Common::KVTGameLogicState;
using KVT::Common::KVTGameState;
using KVT::Common::KVTMiniMoveData;
using KVT::Common::KVTMiniMoveList;
using KVT::Common::KVTMoveData;
using KVT::Testing::LogCapture;
using KVT::Testing::PlainDeal;
using Type = KVTDealBase::Type;

namespace {

// Shares ownership of the deal, so the deal lives as long as this state or another owner keeps it.
// Until one is set the pointer is null.
class TestLogicState : public KVTGameLogicState {
public:
    KVTDealBase* currDealBase() const override { return deal.get(); }
    void SetCurrDealBase(std::shared_ptr<KVTDealBase> d) override { deal = std::move(d); }
    std::shared_ptr<KVTDealBase> deal;
};

// Keeps the undo stack under "GameStateUndos", as a game does.
class TestGameState : public KVTGameState {
public:
    using KVTGameState::KVTGameState;
    // Writes the undo moves alone. The total moves have a key of their own, which SaveData fills
    // without help from this override.
    void SaveUndoStack(KVT::Common::KVTIStorageWriter& w) override {
        w.SetString(MOVES_KEY, MovesList::Serialize(movesStack));
    }
    bool LoadUndoStack(KVT::Common::KVTIStorageReader& r) override {
        // A missing key ends up as an empty string, which Deserialize turns into an empty list, so
        // a store without undo moves still loads.
        movesStack = MovesList::Deserialize(r.GetString(MOVES_KEY, std::string()).value_or(""));
        return true;
    }
};

// Finds part anywhere in the captured text, so a check does not depend on what surrounds the
// message.
bool Logged(const LogCapture& log, const std::string& part) {
    return log.All().find(part) != std::string::npos;
}

}  // namespace

TEST(MoveData, CompactFormRoundTrip) {
    const KVTMoveData move(4, 7, 2, 3.14159f, 5, true);
    const KVTMiniMoveData mini(move);
    EXPECT_EQ(mini.u, 't');
    // The compact form keeps two decimals, so 3.14159 comes back as 3.14. That is why the move
    // read back is compared with 3.14f and not with the original.
    EXPECT_EQ(mini.s, "3.14");
    const KVTMoveData back(mini);
    EXPECT_EQ(back, KVTMoveData(4, 7, 2, 3.14f, 5, true));
    // Short fractions are padded to two decimals as well: 12.5 is written as "12.50".
    EXPECT_EQ(KVTMiniMoveData(KVTMoveData(0, 1, 1, 12.5f, -1, false)).s, "12.50");

    EXPECT_EQ(KVTMiniMoveData::ConvertListToJson({}), "[]");
    const std::string json = KVTMiniMoveData::ConvertListToJson(
        KVTMoveData::ToMiniMoveData({move, KVTMoveData(1, 0, 1, 0.0f, 2, false)}));
    // The whole text is compared, so the key order counts, and so does the fact that the undo flag
    // and the time are strings while the other values are numbers.
    EXPECT_EQ(json,
              "[{\"f\":4,\"o\":7,\"c\":2,\"t\":5,\"u\":\"t\",\"s\":\"3.14\"},"
              "{\"f\":1,\"o\":0,\"c\":1,\"t\":2,\"u\":\"f\",\"s\":\"0.00\"}]");
    const auto read = KVTMiniMoveList::FromJsonArray(json);
    ASSERT_EQ(read.data.size(), 2u);
    EXPECT_EQ(KVTMoveData::FromMiniMoveData(read.data)[0], back);

    LogCapture log;
    // An object in place of the array and a text cut off midway both give an empty list rather
    // than an exception.
    EXPECT_TRUE(KVTMiniMoveList::FromJsonArray("{\"data\":[]}").data.empty());
    EXPECT_TRUE(KVTMiniMoveList::FromJsonArray("[{\"f\":").data.empty());
    EXPECT_TRUE(Logged(log, "not a JSON array"));
    // A time stamp that is not a number reads as 0.
    EXPECT_EQ(
        KVTMoveData(KVTMiniMoveList::FromJsonArray("[{\"s\":\"soon\"}]").data[0]).gameplayTimestamp,
        0.0f);
    EXPECT_EQ(KVTMoveData().type, -1);
    // The readable form prints the time as 3.14159, without the rounding of the compact form.
    EXPECT_EQ(move.ToString(),
              "[KVTMoveData: fromStackIdx=4, toStackIdx=7, numCards=2, type=5 timestamp=3.14159 "
              "isUndo=True]");
}

TEST(MoveData, StoredNumbersIgnoreTheUserLocale) {
    // The global locale belongs to the whole process, so the one in force is kept here and put
    // back at the end. Otherwise the later tests would run with German number rules.
    const std::locale saved = std::locale::global(std::locale::classic());
    try {
        // The constructor throws when the system does not have this locale, and the test is then
        // skipped.
        std::locale::global(std::locale("de_DE.UTF-8"));
    } catch (const std::runtime_error&) {
        GTEST_SKIP() << "no comma-decimal locale on this machine";
    }
    // C functions such as strtof and snprintf follow the C locale, so that one has to be German
    // too.
    std::setlocale(LC_ALL, "de_DE.UTF-8");
    EXPECT_EQ(KVTMiniMoveData(KVTMoveData(0, 1, 1, 12.5f, 0, false)).s, "12.50");
    // A reader that followed the German locale would stop at the point and give 12 instead of
    // 12.5.
    EXPECT_EQ(KVTMoveData(KVTMiniMoveList::FromJsonArray("[{\"s\":\"12.50\"}]").data[0])
                  .gameplayTimestamp,
              12.5f);
    const auto moves = KVTGameState::MovesList::Deserialize(
        KVTGameState::MovesList::Serialize({KVTMoveData(0, 1, 1, 2.25f, 0, false)}));
    // 2.25 has an exact binary form, so comparing floats for equality is sound here.
    EXPECT_EQ(moves.at(0).gameplayTimestamp, 2.25f);
    std::locale::global(saved);
    std::setlocale(LC_ALL, "C");
}

TEST(GameState, CardTextRoundTrip) {
    TestGameState state({{1, 1, 3, 0, 1}, {13, 4, -1, -1, 0}}, {}, {});
    state.layoutId = 2;
    KVTDictionaryStorage store;
    EXPECT_TRUE(state.SaveData(store));
    // Each card takes four numbers, each followed by a space, which is why the text ends with one.
    // The fifth value of a card is not written.
    EXPECT_EQ(store.GetString("GameStateCards", std::nullopt), "1 1 3 0 13 4 -1 -1 ");
    EXPECT_EQ(store.GetInt("GameStateLayoutId", 0), 2);

    TestGameState loaded;
    EXPECT_TRUE(loaded.LoadData(store));
    ASSERT_TRUE(loaded.cards);
    // The first card was saved with 1 as its fifth value and comes back with 0, because that value
    // never reached the store.
    EXPECT_EQ(*loaded.cards,
              (std::vector<KVTGameState::GameStateCard>{{1, 1, 3, 0, 0}, {13, 4, -1, -1, 0}}));
    EXPECT_FALSE(loaded.loadingError());

    TestGameState noCards;
    noCards.cards.reset();
    KVTDictionaryStorage untouched;
    // Without a card list SaveData reports failure and leaves the store empty, not half written.
    EXPECT_FALSE(noCards.SaveData(untouched));
    EXPECT_TRUE(untouched.GetDictionary().Empty());
}

TEST(GameState, DamagedStoresSetTheLoadingError) {
    struct Case {
        bool hasLayout;
        const char* cards;
        bool logsError;
    };
    // Without a layout id the load fails quietly. With one, three texts fail and are logged: an
    // empty one, one of blanks, and one of seven numbers, which is a full card of four and three
    // left over.
    const Case cases[] = {{false, "1 1 3 0 ", false},
                          {true, "", true},
                          {true, "1 1 3 0 13 4 -1", true},
                          {true, "   ", true}};
    for (const auto& c : cases) {
        // A new capture for each row keeps a message of an earlier row from satisfying this one.
        LogCapture log;
        KVTDictionaryStorage store;
        if (c.hasLayout) store.SetInt("GameStateLayoutId", 1);
        store.SetString("GameStateCards", c.cards);
        TestGameState state;
        EXPECT_FALSE(state.LoadData(store)) << c.cards;
        EXPECT_TRUE(state.loadingError()) << c.cards;
        // The error is logged with the text's length, never the cards.
        EXPECT_EQ(Logged(log, "Error loading GameState\nCards = (" +
                                  std::to_string(std::string(c.cards).size()) + " characters)"),
                  c.logsError);
        EXPECT_FALSE(Logged(log, "1 1 3 0")) << c.cards;
    }
    // Tokens that are not numbers load as 0.
    KVTDictionaryStorage store;
    store.SetInt("GameStateLayoutId", 1);
    store.SetString("GameStateCards", "x 1 2 3");
    TestGameState state;
    EXPECT_TRUE(state.LoadData(store));
    // The rank is the first number of a card, so the unreadable "x" shows up there as 0.
    EXPECT_EQ(state.cards->at(0).rank, 0);
}

TEST(GameState, MoveListsAndTheOlderStoreWithoutTotals) {
    const std::vector<KVTMoveData> undo{{1, 2, 1, 0.5f, 0, false}, {2, 3, 3, 1.25f, 1, false}};
    std::vector<KVTMoveData> total = undo;
    // The total list is one move longer than the undo list, so a load that mixed up the two would
    // fail the comparisons below.
    total.emplace_back(3, 2, 3, 2.0f, 1, true);
    TestGameState state({{1, 1, 0, 0, 1}}, undo, total);
    state.layoutId = 1;
    KVTDictionaryStorage store;
    state.SaveData(store);
    const auto text = store.GetString("GameStateTotalMoves", std::nullopt).value();
    // Searching backwards from position 0 can only match at the very start, so this tests a prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(text.rfind("{\"moveData\":[{\"fromStackIdx\":1,\"toStackIdx\":2,\"numCards\":1,"
                         "\"type\":0,\"isUndo\":false,\"gameplayTimestamp\":0.5}",
                         0),
              0u)
        << text;

    TestGameState loaded;
    EXPECT_TRUE(loaded.LoadData(store));
    EXPECT_EQ(loaded.movesStack, undo);
    EXPECT_EQ(loaded.totalMovesStack, total);

    // With the total moves gone from the store, the undo moves are loaded in their place.
    store.DeleteKey("GameStateTotalMoves");
    TestGameState older;
    EXPECT_TRUE(older.LoadData(store));
    EXPECT_EQ(older.totalMovesStack, undo);

    LogCapture log;
    EXPECT_TRUE(KVTGameState::MovesList::Deserialize("").empty());
    // Empty text, JSON of the wrong shape and truncated JSON each give an empty list.
    EXPECT_TRUE(KVTGameState::MovesList::Deserialize("[1,2]").empty());
    EXPECT_TRUE(KVTGameState::MovesList::Deserialize("{\"moveData\":").empty());
    EXPECT_TRUE(Logged(log, "not readable"));
}

TEST(GameLogicState, DescribesTheDeal) {
    struct Case {
        Type type;
        bool replay;
        const char* text;
    };
    // The game number appears for numbered, winning and daily deals, and the daily one adds its
    // date. The other types have a fixed text.
    const Case cases[] = {{Type::Numbered, true, "Replay of Numbered #42"},
                          {Type::Winning, false, "Winning #42"},
                          {Type::Daily, false, "Daily #42 05/03/2024"},
                          {Type::SpecialEvent, false, "Random"},
                          {Type::Tutorial, false, "Random"},
                          {Type::Multi, false, "Multiplayer"},
                          {Type::TravelSouvenirEvent, false, "Travel Souvenir Event"},
                          {Type::TimedTourneyGame, false, "Today Tournament"}};
    for (const auto& c : cases) {
        TestLogicState state;
        // Before any deal is set the description is empty.
        EXPECT_EQ(state.GetCurrentDealDescription(), "");
        auto deal = std::make_shared<PlainDeal>(c.type);
        deal->gameId = 42;
        state.PrepareForNewDeal(deal, c.replay);
        EXPECT_EQ(state.GetCurrentDealDescription(), c.text);
    }
}

TEST(GameLogicState, NewDealsResetsAndStorage) {
    TestLogicState state;
    auto first = std::make_shared<PlainDeal>(Type::Numbered);
    first->gameId = 3;
    state.PrepareForNewDeal(first, false);
    state.movesMade = 5;
    state.moveDataStack = {{2, 0, 1, 0, 0, false}, {11, 0, 1, 0, 0, false}, {0, 1, 1, 0, 0, false}};
    state.totalMovesDataStack = state.moveDataStack;
    // The result matches the source stacks of the first and third moves, 2 and 0; the move from
    // stack 11 is left out.
    EXPECT_EQ(state.GetEncodedMoves(), "2;0");

    state.PrepareForNewDeal(std::make_shared<PlainDeal>(Type::Random), true);
    // The description belongs to the deal just replaced, so it has to be taken before the new deal
    // goes in.
    EXPECT_EQ(state.previousDealDescription(), "Numbered #3");
    EXPECT_TRUE(state.gameInProgress);
    EXPECT_TRUE(state.isCurrGameReplay);
    EXPECT_EQ(state.movesMade, 0);
    EXPECT_TRUE(state.moveDataStack.empty());

    state.hintsUsed = 2;
    state.undosUsed = 1;
    state.gameplayTimer->SetTime(61.5f);
    KVTDictionaryStorage store;
    state.SaveMyData(store);
    TestLogicState loaded;
    loaded.LoadMyData(store);
    EXPECT_TRUE(loaded.gameInProgress);
    EXPECT_TRUE(loaded.isCurrGameReplay);
    EXPECT_EQ(loaded.hintsUsed, 2);
    EXPECT_EQ(loaded.undosUsed, 1);
    EXPECT_EQ(loaded.gameplayTimer->time(), 61.5f);
    // The earlier deal is not loaded as an object, yet its description survives, since the text
    // itself is saved.
    EXPECT_EQ(loaded.previousDealDescription(), "Numbered #3");

    state.ResetToBeginning();
    // A restart clears the timer and the progress flag, but the same deal stays in place to be
    // played again.
    EXPECT_NE(state.currDealBase(), nullptr) << "a restart keeps the deal";
    EXPECT_EQ(state.gameplayTimer->time(), 0.0f);
    EXPECT_FALSE(state.gameInProgress);
}

TEST(GameLogicState, GhostMatch) {
    KVT::Testing::PlainDeck deck;
    TestLogicState state;
    auto deal = std::make_shared<PlainDeal>(Type::Daily, &deck);
    deal->CreateRandomShuffle(1);
    state.PrepareForNewDeal(deal, false);
    state.totalMovesDataStack = {{1, 2, 1, 1.0f, 0, false}, {2, 1, 1, 2.0f, 0, true}};
    state.gameplayTimer->SetTime(9.0f);

    KVT::Common::KVTPlayerNickname nick;
    // A nickname of a single point counts as no name, so the match gets an empty one.
    nick.nickname = ".";
    auto match = state.ToGhostMatch(&nick);
    EXPECT_EQ(match.opponentDisplayName, "");
    nick.nickname = "Ann";
    match = state.ToGhostMatch(&nick);
    EXPECT_EQ(match.opponentDisplayName, "Ann");
    EXPECT_EQ(match.deckString, deal->GetEncodedDealOrder());
    EXPECT_EQ(match.playTime, 9.0f);
    EXPECT_EQ(match.source, "daily");
    EXPECT_EQ(match.platform, "android");
    // PrepareForNewDeal left the undo list empty, so both moves come from the total list, where an
    // undo is a move of its own flagged 't'.
    ASSERT_EQ(match.opponentMiniMoves.size(), 2u);
    EXPECT_EQ(match.opponentMiniMoves[1].u, 't');
    deal->ChangeDealType(Type::Winning);
    // The nickname is optional, and the source follows the type the deal has at the time of the
    // call.
    EXPECT_EQ(state.ToGhostMatch(nullptr).source, "winning");
}
