/*
 * Follows a deal through its life: shuffled from a seed, written as text of two characters per
 * card, stored, read back and checked against its deck, then given the data of a won deal. Most
 * tests use a PlainDeal over a PlainDeck, so the results come from the base class and not from a
 * game's rules. Refused input is the recurring theme: it is logged, it does not throw, and what
 * remains in the deal afterwards depends on which method did the loading. The last tests replace
 * the leaderboards with tables of fixed ranks to show how UpdateLeaderboards combines them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/extensions/ListExtensions.h"
#include "foundations/storage/KVTDictionaryStorage.h"
#include "foundations/tests/KVTLogCaptureForTests.h"
#include "game/base/data/KVTDealDescription.h"
#include "game/base/data/KVTDealScriptableObject.h"
#include "game/base/data/KVTGameWonResult.h"
#include "game/base/data/tests/DataTestSupport.h"

using KVT::Card::KVTCardRank;
using KVT::Card::KVTCardRankSuit;
using KVT::Card::KVTCardSuit;
using KVT::Common::KVTDealBase;
using KVT::Common::KVTDealDescription;
using KVT::Common::KVTDealScriptableObject;
using KVT::Common::KVTDictionaryStorage;
using KVT::Testing::LogCapture;
using KVT::Testing::PlainDeal;
using KVT::Testing::PlainDeck;
using Type = KVTDealBase::Type;
namespace System = KVT::System;

namespace {

// Looks for a fragment anywhere in the captured text, so a test can pin the reason for a refusal
// without fixing the whole message.
bool Logged(const LogCapture& log, const std::string& part) {
    return log.All().find(part) != std::string::npos;
}

}  // namespace

// A known result for one seed guards the generator and the deck's creation order together; a
// change to either would turn the same seed into another deal.
TEST(DealEncoding, StandardDeckWithSeedOneGivesTheKnownOrder) {
    PlainDeck deck;
    PlainDeal deal(Type::Random, &deck);
    deal.CreateRandomShuffle(1);
    const std::string encoded = deal.GetEncodedDealOrder();
    EXPECT_EQ(encoded.size(), 104u);
    // Eight cards of rank then suit digit, 1 to 4 for spades, diamonds, clubs and hearts: 34 is
    // the three of hearts at index 0 and K2 the king of diamonds at index 7.
    EXPECT_EQ(encoded.substr(0, 16), "3471J354926353K2");
    EXPECT_EQ(deal.randomSeed, 1);
    EXPECT_EQ(deal.cardOrderList[0], KVTCardRankSuit(KVTCardRank::Three, KVTCardSuit::Hearts));
    EXPECT_EQ(deal.cardOrderList[7], KVTCardRankSuit(KVTCardRank::King, KVTCardSuit::Diamonds));
}

TEST(DealEncoding, EveryDealOfOneAndTwoDecksRoundTrips) {
    for (int decks : {1, 2}) {
        PlainDeck deck(decks);
        PlainDeal deal(Type::Random, &deck);
        PlainDeal reread(Type::Random, &deck);
        // Negative seeds are valid too. The same reread deal takes every order in turn, so loading
        // has to replace its list; appending would fail at the second seed.
        for (int seed = -500; seed < 1500; ++seed) {
            deal.CreateRandomShuffle(seed);
            const std::string encoded = deal.GetEncodedDealOrder();
            ASSERT_EQ(encoded.size(), 104u * decks);
            ASSERT_TRUE(reread.LoadEncodedDealOrder(encoded)) << encoded;
            ASSERT_EQ(reread.cardOrderList, deal.cardOrderList) << "seed " << seed;
            ASSERT_EQ(reread.GetEncodedDealOrder(), encoded);
        }
    }
}

TEST(DealEncoding, ReadsEveryAcceptedFormAndWritesTheCanonicalOne) {
    // The known flag is the return value, and it does not decide whether entries arrive: an
    // unreadable character still yields an entry, with None in place of the rank or suit.
    struct Case {
        const char* text;
        std::vector<KVTCardRankSuit> entries;
        bool known;
        const char* rewritten;
    };
    // Spaces are dropped before pairing, and ace may be A or 1 but is written as 1. Rank letters
    // are case-sensitive: q3 gives rank None, which is written back as 1, hence 13. An unknown
    // suit is written as 0. The digit 5 is readable and means Total, so 15 counts as known
    // although no such card exists.
    const Case cases[] = {
        {"T1 J2",
         {{KVTCardRank::Ten, KVTCardSuit::Spades}, {KVTCardRank::Jack, KVTCardSuit::Diamonds}},
         true,
         "T1J2"},
        {"A4", {{KVTCardRank::Ace, KVTCardSuit::Hearts}}, true, "14"},
        {"14", {{KVTCardRank::Ace, KVTCardSuit::Hearts}}, true, "14"},
        {"q3", {{KVTCardRank::None, KVTCardSuit::Clubs}}, false, "13"},
        {"1x", {{KVTCardRank::Ace, KVTCardSuit::None}}, false, "10"},
        {"15", {{KVTCardRank::Ace, KVTCardSuit::Total}}, true, "15"},
        {"", {}, true, ""},
    };
    for (const auto& c : cases) {
        LogCapture log;
        std::vector<KVTCardRankSuit> list;
        EXPECT_EQ(KVTDealBase::LoadEncodedDealOrderIntoList(c.text, list), c.known) << c.text;
        EXPECT_EQ(list, c.entries) << c.text;
        PlainDeal deal;
        deal.cardOrderList = list;
        EXPECT_EQ(deal.GetEncodedDealOrder(), c.rewritten) << c.text;
        // Entries outside ace to king of spades to hearts are logged when written.
        const bool invalidEntry = !c.known || std::string(c.text) == "15";
        EXPECT_EQ(Logged(log, "Attempting to encoded a CardRankSuit"), invalidEntry) << c.text;
    }
}

TEST(DealEncoding, MalformedOrdersAreRefusedAndNeverThrow) {
    LogCapture log;
    std::vector<KVTCardRankSuit> list;
    // Without its spaces the text has three characters, so the last one has no partner and the
    // whole text is refused before the first pair is added.
    EXPECT_FALSE(KVTDealBase::LoadEncodedDealOrderIntoList("1 4 3", list));
    EXPECT_TRUE(list.empty()) << "an odd length appends nothing";

    // The faults are an odd length, unknown ranks q and x, the suit digit 0, and bytes outside
    // ASCII. The deal has no deck here, so the refusals come from the text alone.
    for (const char* bad : {"1413K", "14q3", "14x1", "1410", "14?\xC3\xA9"}) {
        LogCapture each;
        PlainDeal deal;
        // Starting with a card shows that a refused LoadEncodedDealOrder empties the list; the
        // deal does not keep its earlier order.
        deal.cardOrderList = {{KVTCardRank::Two, KVTCardSuit::Spades}};
        EXPECT_NO_THROW(EXPECT_FALSE(deal.LoadEncodedDealOrder(bad))) << bad;
        EXPECT_TRUE(deal.cardOrderList.empty()) << bad;
        EXPECT_FALSE(deal.IsValidDeal()) << bad;
        EXPECT_TRUE(Logged(each, "refused a card order")) << bad;
    }
}

TEST(DealStorage, StoredDealWithDamagedCardOrderLeavesThePreviousDeal) {
    PlainDeck deck;
    // Garbled, odd, empty, or more than the deck can deal.
    const std::string twice = "14" + std::string("14");
    // 53 cards against a deck of 52, so the order is too long whatever its cards are.
    std::string tooMany;
    for (int i = 0; i < 53; ++i) tooMany += "22";
    // In turn: 15 characters, an unknown suit z, no cards, the ace of hearts twice in a single
    // deck, a suit 5 the deck lacks, and the overlong order.
    for (const std::string& bad : {std::string("3471J354926353K"), std::string("3471J35492635zK2"),
                                   std::string(), twice, std::string("2225"), tooMany}) {
        LogCapture log;
        KVTDictionaryStorage store;
        store.SetInt("Type", static_cast<int>(Type::Daily));
        store.SetString("CardOrderList", bad);
        store.SetInt("GameId", 9);
        PlainDeal deal(Type::Random, &deck);
        deal.cardOrderList = {{KVTCardRank::Two, KVTCardSuit::Spades}};
        EXPECT_NO_THROW(deal.LoadMyData(store));
        // The store holds a Daily type, yet the deal stays Random: the card order must be judged
        // before the type is taken over. Unlike LoadEncodedDealOrder, a refused LoadMyData leaves
        // the old cards in place, so type and cards still belong together.
        EXPECT_EQ(deal.type, Type::Random) << bad;
        ASSERT_EQ(deal.cardOrderList.size(), 1u) << bad;
        EXPECT_EQ(deal.gameId, 0) << "nothing further is read";
        EXPECT_TRUE(Logged(log, "refused a card order")) << bad;

        PlainDeal fresh(Type::Random, &deck);  // a deal read for a resume: no deal at all
        fresh.LoadMyData(store);
        EXPECT_FALSE(fresh.IsValidDeal()) << bad;
    }
}

TEST(DealEncoding, OrdersAreCheckedAgainstTheDeck) {
    PlainDeck one;
    PlainDeck two(2);
    struct Case {
        const PlainDeck* deck;
        std::string order;
        bool accepted;
        const char* why;
    };
    // Whether a repeat is allowed depends on the deck: 1414 needs two aces of hearts, which two
    // decks have and one does not. The order 15 can be read as text but fails here, because the
    // deck has no card of suit Total.
    for (const Case& c :
         {Case{&one, "1412", true, ""},
          Case{&one, "1414", false, "more copies of a card than the deck holds"},
          Case{&two, "1414", true, ""}, Case{&one, "15", false, "a suit the deck does not have"},
          Case{&one, "", false, "it is empty"}}) {
        LogCapture log;
        PlainDeal deal(Type::Random, c.deck);
        EXPECT_EQ(deal.LoadEncodedDealOrder(c.order), c.accepted) << c.order;
        if (!c.accepted) {
            EXPECT_TRUE(deal.cardOrderList.empty()) << c.order;
            EXPECT_TRUE(Logged(log, c.why)) << c.order;
        }
    }
    // A whole deck is accepted; one card more is not.
    PlainDeal full(Type::Random, &one);
    full.CreateRandomShuffle(3);
    const std::string order = full.GetEncodedDealOrder();
    EXPECT_TRUE(full.LoadEncodedDealOrder(order));
    // The added 22 is also a second two of diamonds, but the card count is the reason that must
    // appear in the log.
    LogCapture log;
    EXPECT_FALSE(full.LoadEncodedDealOrder(order + "22"));
    EXPECT_TRUE(Logged(log, "more cards than the deck holds"));
}

// Which fields are written depends on the type: a daily deal stores its ids and solution but no
// seed, a random deal its seed but no game id. The card order is stored for both.
TEST(DealStorage, SavesAndLoadsTheFieldsOfEachKind) {
    PlainDeck deck;
    PlainDeal daily(Type::Daily, &deck, System::DateTime(2023, 12, 31));
    daily.CreateRandomShuffle(42);
    daily.gameId = 7;
    daily.layoutId = 3;
    daily.solution = "abc";
    daily.isDebugDeal = true;
    daily.SetDealEntryPoint("menu");
    KVTDictionaryStorage store;
    daily.SaveMyData(store);
    EXPECT_FALSE(store.HasKey("RandomSeed")) << "a daily deal keeps no seed";

    // The target starts with another type and date, so matching values can only have come from the
    // store.
    PlainDeal loaded(Type::Invalid, &deck, System::DateTime(2000, 1, 1));
    loaded.LoadMyData(store);
    EXPECT_EQ(loaded.type, Type::Daily);
    EXPECT_EQ(loaded.date, System::DateTime(2023, 12, 31));
    EXPECT_EQ(loaded.cardOrderList, daily.cardOrderList);
    EXPECT_EQ(loaded.gameId, 7);
    EXPECT_EQ(loaded.layoutId, 3);
    EXPECT_EQ(loaded.solution, "abc");
    EXPECT_TRUE(loaded.isDebugDeal);
    EXPECT_EQ(loaded.dealEntryPoint, "menu");

    PlainDeal random(Type::Random, &deck);
    random.CreateRandomShuffle(-77);
    random.gameId = 5;
    KVTDictionaryStorage randomStore;
    random.SaveMyData(randomStore);
    EXPECT_FALSE(randomStore.HasKey("GameId"));
    PlainDeal randomLoaded(Type::Invalid, &deck);
    randomLoaded.LoadMyData(randomStore);
    EXPECT_EQ(randomLoaded.randomSeed, -77);
    EXPECT_EQ(randomLoaded.cardOrderList, random.cardOrderList);

    // An Invalid deal writes nothing, and loading an Invalid type changes nothing else.
    PlainDeal invalid(Type::Invalid, &deck);
    KVTDictionaryStorage empty;
    invalid.SaveMyData(empty);
    EXPECT_TRUE(empty.GetDictionary().Empty());
    // A store without a type reads as Invalid. The type is taken over but the cards stay, whereas
    // a damaged card order leaves even the type alone.
    randomLoaded.LoadMyData(empty);
    EXPECT_EQ(randomLoaded.type, Type::Invalid);
    EXPECT_EQ(randomLoaded.cardOrderList, random.cardOrderList);
}

TEST(DealStorage, GameKeysCanBeRenamedByTheGame) {
    struct RenamedDeal : PlainDeal {
        using PlainDeal::PlainDeal;
        // Saving asks these virtual methods for its keys, so a game renames a stored field by
        // overriding one; the keys it leaves alone keep their base names.
        std::string_view typeIdKey() const override { return "T"; }
        std::string_view cardOrderListIdKey() const override { return "O"; }
    };
    PlainDeck deck;
    RenamedDeal deal(Type::Random, &deck);
    deal.CreateRandomShuffle(3);
    KVTDictionaryStorage store;
    deal.SaveMyData(store);
    EXPECT_TRUE(store.HasKey("T"));
    EXPECT_EQ(store.GetString("O", std::nullopt), deal.GetEncodedDealOrder());
    EXPECT_FALSE(store.HasKey("Type"));
}

TEST(DealShuffle, FollowsTheDeckOrderAndTheSeed) {
    PlainDeck deck(2);
    PlainDeal a(Type::Random, &deck), b(Type::Random, &deck);
    a.CreateRandomShuffle(123);
    b.CreateRandomShuffle(123);
    EXPECT_EQ(a.cardOrderList, b.cardOrderList);
    // Neighbouring seeds must give different orders; otherwise the equality above would also hold
    // for a shuffle that ignored its seed.
    b.CreateRandomShuffle(124);
    EXPECT_NE(a.cardOrderList, b.cardOrderList);

    // Shuffle(seed) shuffles the order it has, and leaves the seed alone.
    PlainDeal c(Type::Random, &deck);
    c.CreateRandomShuffle(0);
    const auto before = c.cardOrderList;
    // From here the seed alone no longer describes the deal: the order is seed 0's shuffle
    // shuffled again with 5, while randomSeed still says 0. The order has to be stored for the
    // deal to be restored.
    c.Shuffle(5);
    EXPECT_EQ(c.randomSeed, 0);
    auto expected = before;
    KVT::Extensions::Shuffle(expected, 5);
    EXPECT_EQ(c.cardOrderList, expected);

    // A deal's entry finds the deck's card of that rank and suit.
    EXPECT_EQ(a.GetCard(0), deck.FindCard(a.cardOrderList[0].rank, a.cardOrderList[0].suit));
    // Two decks make 104 cards, so 104 is the first index past the end and gives null.
    EXPECT_EQ(a.GetCard(104), nullptr);
}

TEST(DealShuffle, WithoutADeckTheOrderStaysEmpty) {
    LogCapture log;
    PlainDeal deal(Type::Random, nullptr);
    // The seed is recorded even though there is nothing to shuffle, and the missing deck is logged
    // instead of being dereferenced.
    deal.CreateRandomShuffle(1);
    EXPECT_TRUE(deal.cardOrderList.empty());
    EXPECT_EQ(deal.randomSeed, 1);
    EXPECT_TRUE(Logged(log, "no deck"));
}

// Merges several requests for a deal into one. A specific type beats Random and a given id beats
// an empty one; two different specific types conflict.
TEST(DealDescription, CombinesRequests) {
    using D = KVTDealDescription;
    struct Case {
        std::vector<D> in;
        D out;
        bool conflict;
    };
    // On a conflict the first request wins and the clash is logged, so Daily 1 stays against
    // WeeklyEvent 2. An Invalid request beats Random and loses its id, and an empty list gives
    // Invalid as well.
    const Case cases[] = {
        {{D(Type::Random, ""), D(Type::Daily, "12")}, D(Type::Daily, "12"), false},
        {{D(Type::Daily, ""), D(Type::Daily, "7")}, D(Type::Daily, "7"), false},
        {{D(Type::Daily, ""), D(Type::Daily, "")}, D(Type::Daily, ""), false},
        {{D(Type::Daily, "1"), D(Type::WeeklyEvent, "2")}, D(Type::Daily, "1"), true},
        {{D(Type::Random, "x"), D(Type::Invalid, "y")}, D(Type::Invalid, ""), false},
        {{D(Type::Random, "x")}, D(Type::Random, "x"), false},
        {{}, D(Type::Invalid, ""), false},
    };
    for (const auto& c : cases) {
        LogCapture log;
        EXPECT_EQ(D::GetCombinedDealDescription(c.in), c.out);
        EXPECT_EQ(Logged(log, "conflicting deal requirements"), c.conflict);
    }
}

TEST(ScriptedDeal, FriendlyTextBecomesTheEncodedOrder) {
    struct Case {
        const char* friendly;
        const char* encoded;
    };
    // Pieces are split at any run of white space, and two characters of a piece count: the rank,
    // copied in its own case, and the suit, turned into a digit. A ten is therefore written T: TD
    // gives T2, while 10H gives 10, rank 1 with the unknown suit 0. As a suit letter T gives 5,
    // the digit for Total, and x gives 0.
    const Case cases[] = {{"AS KH", "A1K4"},
                          {"as\nkh  2c", "a1k423"},
                          {"10H", "10"},
                          {"QT 9x",
                           "Q59"
                           "0"},
                          {"  ", ""},
                          {"TD", "T2"}};
    for (const auto& c : cases) {
        EXPECT_EQ(KVTDealScriptableObject::GetEncodedStringForDeal(c.friendly), c.encoded)
            << c.friendly;
    }
    std::vector<KVTCardRankSuit> list;
    EXPECT_TRUE(KVTDealBase::LoadEncodedDealOrderIntoList("A1K4", list));
    EXPECT_EQ(list, (std::vector<KVTCardRankSuit>{{KVTCardRank::Ace, KVTCardSuit::Spades},
                                                  {KVTCardRank::King, KVTCardSuit::Hearts}}));

    // A piece without a suit is skipped with a logged error instead of failing.
    LogCapture log;
    // The lone K vanishes completely, leaving A1 and 22; a half-written pair would shift the
    // reading of every card after it.
    EXPECT_EQ(KVTDealScriptableObject::GetEncodedStringForDeal("AS K 2D"), "A122");
    EXPECT_TRUE(Logged(log, "no suit"));
}

namespace {

// A leaderboard that ignores the result and names it is handed and answers with preset ranks, -1
// meaning no rank. Counting the updates lets a test prove that a table was not asked at all.
struct FixedTable : KVT::Common::KVTWinDealLeaderboard {
    FixedTable(LeaderboardType t, int rank, int time)
        : KVTWinDealLeaderboard(t), updateRank(rank), timeRank(time) {}
    std::int32_t UpdateWithResults(const KVT::Common::KVTGameWonResult&,
                                   const std::vector<std::string>&) override {
        ++updates;
        return updateRank;
    }
    std::int32_t GetTimeRank(const std::vector<std::string>&) const override { return timeRank; }
    int updateRank, timeRank, updates = 0;
};

}  // namespace

TEST(WinningDeal, ParsedDealAndTableRanks) {
    using Kind = KVT::Common::KVTWinDealLeaderboard::LeaderboardType;
    {
        // The type has to be set before a parsed result is loaded, since the default number of
        // leaderboard slots depends on it. Without one, nothing is taken over.
        LogCapture log;
        PlainDeal invalid(Type::Invalid);
        KVT::Common::KVTWinDealParserResult parsed;
        parsed.deck = "14";
        invalid.LoadParsedWinDeal(&parsed);
        EXPECT_TRUE(invalid.cardOrderList.empty());
        EXPECT_TRUE(Logged(log, "you must set the deal type"));
    }
    // Without a server value a daily deal gets 25 slots and a winning deal 10. A value that is
    // present counts as defined by the server even when it is no number: x gives 0 slots, not the
    // default.
    for (auto [type, extra, slots, serverDefined] :
         {std::tuple{Type::Daily, "", 25, false}, std::tuple{Type::Winning, "", 10, false},
          std::tuple{Type::Winning, "30", 30, true}, std::tuple{Type::Numbered, "x", 0, true}}) {
        PlainDeal deal(type);
        KVT::Common::KVTWinDealParserResult parsed;
        parsed.deck = "14T1";
        parsed.gameId = 99;
        parsed.solution = "s";
        parsed.scoreLeaderboard = std::make_unique<FixedTable>(Kind::BestScore, 3, 12);
        parsed.movesLeaderboard = std::make_unique<FixedTable>(Kind::BestMoves, 2, -1);
        parsed.firstPlayLeaderboard = std::make_unique<FixedTable>(Kind::FirstPlay, 1, -1);
        // An empty text here means that the key is absent, which is a different case from a key
        // with a bad value.
        if (*extra) parsed.extraKeyValues["maxNumberOfScores"] = extra;
        deal.LoadParsedWinDeal(&parsed);
        EXPECT_EQ(deal.cardOrderList.size(), 2u);
        EXPECT_EQ(deal.gameId, 99);
        EXPECT_EQ(deal.scoreLeaderboard->numSlots, slots);
        EXPECT_EQ(deal.firstPlayLeaderboard->numSlots, slots);
        EXPECT_EQ(deal.numLeaderboardSlotsDefinedByServer, serverDefined);
    }
    {
        // A deck the deal's own deck cannot deal is refused: the deal stays as it was.
        LogCapture log;
        PlainDeck deck;
        PlainDeal deal(Type::Winning, &deck);
        deal.gameId = 5;
        KVT::Common::KVTWinDealParserResult parsed;
        parsed.deck = "1414";
        parsed.gameId = 99;
        parsed.scoreLeaderboard = std::make_unique<FixedTable>(Kind::BestScore, 3, 12);
        // The address is kept so that the last check can tell the offered table from the one the
        // deal still has.
        const auto* offered = parsed.scoreLeaderboard.get();
        deal.LoadParsedWinDeal(&parsed);
        EXPECT_TRUE(deal.cardOrderList.empty());
        EXPECT_EQ(deal.gameId, 5);
        EXPECT_NE(deal.scoreLeaderboard.get(), offered);
        EXPECT_TRUE(Logged(log, "more copies of a card"));
    }

    PlainDeal deal(Type::Winning);
    deal.scoreLeaderboard = std::make_unique<FixedTable>(Kind::BestScore, 3, 12);
    deal.movesLeaderboard = std::make_unique<FixedTable>(Kind::BestMoves, 2, -1);
    auto firstPlay = std::make_unique<FixedTable>(Kind::FirstPlay, 1, -1);
    // The deal owns the table after the move; this plain pointer stays usable while the deal keeps
    // that table.
    FixedTable* firstPlayTable = firstPlay.get();
    deal.firstPlayLeaderboard = std::move(firstPlay);
    // The first argument is the sole difference between this result and the fresh one below, and
    // it marks a replay.
    const KVT::Common::KVTGameWonResult replay(true, 100, 60, 30, 0, 0, false, false, false);
    auto ranks = deal.UpdateLeaderboards(replay, {"me"});
    EXPECT_EQ(ranks.bestScoreRank, 3);
    EXPECT_EQ(ranks.bestTimeRank, -1) << "a time rank above the slot count is not a rank";
    EXPECT_EQ(ranks.bestMovesRank, 2);
    EXPECT_EQ(ranks.firstPlayRank, -1) << "a replay is never a first play";
    EXPECT_EQ(firstPlayTable->updates, 0);
    // With 20 slots the time rank of 12 now fits, though the table's answer has not changed.
    deal.SetNumLeaderboardSlots(20);
    const KVT::Common::KVTGameWonResult fresh(false, 100, 60, 30, 0, 0, false, false, false);
    ranks = deal.UpdateLeaderboards(fresh, {"me"});
    EXPECT_EQ(ranks.bestTimeRank, 12);
    EXPECT_EQ(ranks.firstPlayRank, 1);
    EXPECT_TRUE(ranks.newBestOnLeaderboards);

    // The score table still offers time rank 12, but a result that earned no place in it gets no
    // time rank either. The cast holds because the test itself installed a FixedTable.
    static_cast<FixedTable&>(*deal.scoreLeaderboard).updateRank = -1;
    ranks = deal.UpdateLeaderboards(fresh, {"me"});
    EXPECT_EQ(ranks.bestScoreRank, -1);
    EXPECT_EQ(ranks.bestTimeRank, -1);
}

// A valid deal needs both a type other than Invalid and at least one card; changing the type to
// Invalid is enough to undo it while the card stays.
TEST(DealBase, ValidityAndViewRules) {
    PlainDeal deal(Type::Random);
    EXPECT_FALSE(deal.IsValidDeal()) << "no cards";
    deal.cardOrderList = {{KVTCardRank::Ace, KVTCardSuit::Spades}};
    EXPECT_TRUE(deal.IsValidDeal());
    for (Type t : {Type::Random, Type::Winning, Type::Daily, Type::Numbered, Type::WeeklyEvent}) {
        deal.ChangeDealType(t);
        const bool tables = t == Type::Winning || t == Type::Daily || t == Type::Numbered;
        EXPECT_EQ(deal.CanViewLeaderboard(), tables);
        EXPECT_EQ(deal.CanViewShowMeHowToWin(), tables);
    }
    deal.ChangeDealType(Type::Invalid);
    EXPECT_FALSE(deal.IsValidDeal());
    // 13.5 hours is half past one in the afternoon. Dropping it lets two deals of one day compare
    // equal by date.
    PlainDeal dated(Type::Daily, nullptr, System::DateTime(2024, 3, 5).AddHours(13.5));
    EXPECT_EQ(dated.date, System::DateTime(2024, 3, 5)) << "the time of day is dropped";
}
