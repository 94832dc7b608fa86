// The phases of a turn: the deck-search step, the draw with the deck flip,
// and the play with its melds, lay-offs, joker swaps and discards.
#include <gtest/gtest.h>

#include "foundations/extensions/ListExtensions.h"
#include "game/model/tests/ModelLogCapture.h"
#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

// Two seats, one deck, two jokers; seat 0 plays first (seat 1 deals).
std::shared_ptr<RummyModelRules> TwoSeats(int startingCards = 10, bool restrict = false,
                                          bool flipping = true) {
    auto rules = MakeRules(2, 1, 2, restrict, flipping);
    rules->numberOfStartingCards = startingCards;
    return rules;
}

TEST(RummyRoundPhaseTest, DeckSearchBringsTheRequestedCardToADrawFromTheStock) {
    ScriptedRound s(TwoSeats(4), {"2c 3d 8s Jh", "4c 5d 9s Qh"}, "Kd 7c 6c 5c Th", 1);
    RummyModelRound& round = s.round();
    ASSERT_TRUE(round.IsWaitingForInputOfType<RummyModelPhaseDeckSearch>());
    EXPECT_TRUE(round.GetAllPlayableCards().empty());

    auto request = s.Search("Th");
    ASSERT_EQ(DescribeAction(*request), "search Th");
    EXPECT_EQ(round.drawStack.GetTopCard(), Card("7c"));  // not moved yet
    EXPECT_EQ(round.GetNextDrawCard(), Card("Th"));
    ASSERT_TRUE(round.IsWaitingForInputOfType<RummyModelPhaseDraw>());

    // A draw naming the top card gives the requested one.
    auto draw = std::dynamic_pointer_cast<RummyModelActionMoveDraw>(s.DrawStock());
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->card, Card("Th"));
    EXPECT_TRUE(draw->isFromDeckSearchRequest);
    EXPECT_EQ(draw->numberOfCardsInHand, 5);
    EXPECT_FALSE(round.drawStack.allCards.Contains(Card("Th")));
    EXPECT_EQ(round.drawStack.GetTopCard(), Card("7c"));
    // The requested card has left the stock: the next draw is the top again.
    EXPECT_EQ(round.GetNextDrawCard(), Card("7c"));
}

TEST(RummyRoundPhaseTest, DeckSearchThatNamesNoStockCardIsASkippedSearch) {
    ScriptedRound s(TwoSeats(4), {"2c 3d 8s Jh", "4c 5d 9s Qh"}, "Kd 7c 6c", 1);
    struct Case {
        const char* name;
        std::shared_ptr<RummyModelInput> input;
    };
    const Case cases[] = {
        {"a hand card", Input(Cards("2c"), 4, 4, 0, RummyModelConsts::MOVE_DECK_SEARCH)},
        {"two cards", Input(Cards("7c 6c"), 4, 4, 0, RummyModelConsts::MOVE_DECK_SEARCH)},
        {"an ordinary move", Input(Cards("6c"), 4, 4, 0, RummyModelConsts::MOVE_DEFAULT)},
    };
    for (const Case& c : cases) {
        ScriptedRound fresh(TwoSeats(4), {"2c 3d 8s Jh", "4c 5d 9s Qh"}, "Kd 7c 6c", 1);
        auto action = fresh.Send(c.input);
        ASSERT_TRUE(action) << c.name;
        EXPECT_EQ(DescribeAction(*action), "search skipped") << c.name;
    }
}

TEST(RummyRoundPhaseTest, DrawTakesOnlyTheTopOfTheStockOrOfTheDiscardPile) {
    ScriptedRound s(TwoSeats(4), {"2c 3d 8s Jh", "4c 5d 9s Qh"}, "Kd 7c 6c 5c", 1);
    s.SkipSearch();
    EXPECT_EQ(s.round().GetAllPlayableCards(), Cards("7c Kd"));  // stock top, discard top
    s.DrawStock();
    s.Discard("8s");
    // Seat 1: the discard pile holds Kd under 8s.
    s.SkipSearch();
    EXPECT_FALSE(s.Send(Input(Cards("Kd"), 5, 1)));     // below the top
    EXPECT_FALSE(s.Send(Input(Cards("2c"), 0, 1)));     // another seat's card
    EXPECT_FALSE(s.Send(Input(Cards("5c"), 4, 1)));     // below the stock's top
    EXPECT_FALSE(s.Send(Input(Cards("6c 8s"), 4, 1)));  // two cards
    EXPECT_FALSE(s.Send(Input(Cards("6c"), 4, 1, 0, RummyModelConsts::MOVE_DECK_SEARCH)));
    EXPECT_FALSE(s.Send(TypeInput(RummyModelConsts::MOVE_FLIP_THE_DECK)));  // stock not empty
    auto draw = std::dynamic_pointer_cast<RummyModelActionMoveDraw>(s.DrawDiscard());
    ASSERT_TRUE(draw);
    EXPECT_EQ(draw->card, Card("8s"));
    EXPECT_EQ(draw->fromStack, &s.round().discardStack);
    EXPECT_EQ(s.round().GetDiscardCardDrawnThisTurn(), Card("8s"));
}

TEST(RummyRoundPhaseTest, DeckFlipOncePerRoundInTheOrderOfTheSeed) {
    // Two seats of 10 and a stock of 34 cards after the up-card... of which
    // every turn draws one and discards it.
    ScriptedRound s(TwoSeats(), {}, "", 1, 4242);
    RummyModelRound& round = s.round();
    while (!round.drawStack.allCards.empty()) s.PassTurn();
    ASSERT_TRUE(round.IsWaitingForInputOfType<RummyModelPhaseDraw>());  // no search
    ASSERT_TRUE(round.IsDeckFlippingAllowed());
    RummyCardList expected = round.discardStack.allCards;
    KVT::Extensions::Shuffle(expected, 4242);

    auto flip = std::dynamic_pointer_cast<RummyModelActionDeckFlip>(
        s.Send(TypeInput(RummyModelConsts::MOVE_FLIP_THE_DECK)));
    ASSERT_TRUE(flip);
    EXPECT_EQ(flip->drawStackOrder, expected);
    EXPECT_EQ(round.drawStack.allCards, expected);
    EXPECT_TRUE(round.discardStack.allCards.empty());
    EXPECT_FALSE(round.IsDeckFlippingAllowed());
    ASSERT_TRUE(round.IsWaitingForInputOfType<RummyModelPhaseDraw>());
    s.DrawStock();
    s.Discard(round.hands[static_cast<std::size_t>(s.seat())].allCards.back().ToString());
    // Every later turn waits for the draw directly.
    EXPECT_TRUE(round.IsWaitingForInputOfType<RummyModelPhaseDraw>());

    // Once the new stock is used up as well, the round ends with no winner.
    while (!round.IsRoundOver()) {
        ASSERT_FALSE(round.IsWaitingForInputOfType<RummyModelPhaseDeckSearch>());
        s.PassTurn();
    }
    auto result = round.roundResult();
    ASSERT_TRUE(result);
    EXPECT_TRUE(result->didTie());
    EXPECT_EQ(result->winner(), nullptr);
    for (const auto& p : result->playerResults) EXPECT_EQ(p.finalScore, 0);
}

TEST(RummyRoundPhaseTest, WithoutFlippingAnEmptyStockEndsTheRoundWithNoWinner) {
    ScriptedRound s(TwoSeats(10, false, false), {}, "", 1);
    RummyModelRound& round = s.round();
    while (!round.IsRoundOver()) s.PassTurn();
    EXPECT_TRUE(round.drawStack.allCards.empty());
    EXPECT_FALSE(round.HasDeckFlipOccurred());
    EXPECT_TRUE(round.roundResult()->didTie());
}

TEST(RummyRoundPhaseTest, TheDiscardJustTakenMayOnlyBeDiscardedAsTheLastCard) {
    ModelLogCapture log;
    ScriptedRound s(TwoSeats(4), {"5h 6h 7h 8h", "4c 5d 9s Qh"}, "Kd 7c", 1);
    s.SkipSearch();
    s.DrawDiscard();  // Kd
    EXPECT_EQ(s.round().GetActiveHand()->playableCards, Cards("5h 6h 7h 8h"));
    // Probing the move, as bots and hints do, reports nothing; the input
    // handed to the round reports once.
    const auto probe = Input(Cards("Kd"), s.seat(), 5);
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(s.round().CheckMoveValidity(probe.get(), s.seat()));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(s.Discard("Kd"));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Attempting to discard a drawn discard!"});
    EXPECT_EQ(log.crash->reports.size(), 1u);
    ASSERT_TRUE(s.Meld("5h 6h 7h 8h", 6));
    EXPECT_EQ(s.round().GetActiveHand()->playableCards, Cards("Kd"));
    ASSERT_TRUE(s.Discard("Kd"));
    EXPECT_TRUE(s.round().IsRoundOver());
}

TEST(RummyRoundPhaseTest, TablePlaysNeedHeldCardsAndTheRightStack) {
    ModelLogCapture log;
    ScriptedRound s(TwoSeats(7), {"5h 6h 7h 8h 4h Kc Kd", "4c 5d 9s Qh Ks 2c 3c"}, "Qd 7c", 1);
    s.SkipSearch();
    s.DrawStock();  // 7c
    ASSERT_TRUE(s.Meld("5h 6h 7h", 6));
    struct Case {
        const char* name;
        std::shared_ptr<RummyModelInput> input;
    };
    const Case refused[] = {
        {"two cards on an occupied meld", Input(Cards("4h 8h"), 0, 6)},
        {"one card on an empty stack", Input(Cards("8h"), 0, 7)},
        {"a lay-off inside the run", Input(Cards("8h"), 0, 6, 2)},
        {"a card of another seat", Input(Cards("4c"), 0, 6, 0)},
        {"an invalid meld", Input(Cards("Kc Kd 8h"), 0, 7)},
        {"a card named twice", Input(Cards("Kc Kc Kd"), 0, 7)},
        {"past the last meld stack", Input(Cards("Kc Kd 7c"), 0, 26)},
        {"to a hand", Input(Cards("8h"), 0, 1)},
        {"to the stock", Input(Cards("8h"), 0, 4)},
        {"a discard of two cards", Input(Cards("Kc Kd"), 0, 5)},
        {"a deck-search move", Input(Cards("8h"), 0, 6, 4, RummyModelConsts::MOVE_DECK_SEARCH)},
    };
    RummyModelRound& round = s.round();
    for (const Case& c : refused) {
        const auto before = RoundFingerprint::Of(round);
        EXPECT_FALSE(s.Send(c.input)) << c.name;
        EXPECT_EQ(RoundFingerprint::Of(round), before) << c.name;
    }
    EXPECT_TRUE(log.errors.empty());
    // A card not held goes to the discard pile: refused, and reported when
    // the input is handed to the round, not when it is probed.
    EXPECT_FALSE(round.CheckMoveValidity(Input(Cards("4c"), 0, 5).get(), 0));
    EXPECT_TRUE(log.errors.empty());
    EXPECT_FALSE(s.Send(Input(Cards("4c"), 0, 5)));
    EXPECT_EQ(log.errors, std::vector<std::string>{"Attempting to discard a card not owned!"});
    EXPECT_EQ(log.crash->reports.size(), 1u);

    auto front = s.Play("4h", 6, 0);
    EXPECT_EQ(DescribeAction(*front), "layoff 0 4h0 to 6");
    auto end = s.Play("8h", 6, 5);
    EXPECT_EQ(DescribeAction(*end), "layoff 0 8h0 to 6");
    EXPECT_EQ(round.meldTable.melds[0].allCards, Cards("4h 5h 6h 7h 8h"));
    EXPECT_EQ(round.GetLayoffCountThisTurn(), 2);
}

TEST(RummyRoundPhaseTest, MeldRestrictionBlocksSingleCardPlaysUntilTheFirstMeld) {
    ScriptedRound s(TwoSeats(7, true), {"5h 6h 7h 2c 3d 4s 9c", "8h Qs Qd Qc 2h 3h Jd"},
                    "Kd 7c 6c Tc", 1);
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("5h 6h 7h", 6));
    s.Discard("9c");
    // Seat 1 has placed no meld of its own: its lay-off is refused.
    s.SkipSearch();
    s.DrawStock();
    EXPECT_TRUE(s.round().IsPlayerRestrictedFromMakingNonMeldTablePlay(1));
    EXPECT_FALSE(s.Play("8h", 6, 4));
    ASSERT_TRUE(s.Meld("Qs Qd Qc", 7));
    EXPECT_FALSE(s.round().IsPlayerRestrictedFromMakingNonMeldTablePlay(1));
    EXPECT_TRUE(s.Play("8h", 6, 4));
}

TEST(RummyRoundPhaseTest, JokerSwapGivesTheJokerToTheHandAndItsDiscardIsOnlyReported) {
    // The seat that melds the joker plays first; the other swaps it out and
    // discards it: a bot's discard is reported with a non-fatal error, the
    // person's as an error (the table refuses it before the model sees it).
    struct Case {
        int dealer;  // the seat before the one that melds
        const char* expected;
        std::size_t nonFatals;
    };
    for (const Case c : {Case{1, "Non-App User is attempting to discard a stolen joker! ", 1u},
                         Case{0, "User is attempting to discard a stolen joker!", 0u}}) {
        ModelLogCapture log;
        const std::string melder = "5h At 7h 2c 3d 4s";
        const std::string swapper = "6h 9s 9d Jc Qc Kc";
        ScriptedRound s(TwoSeats(6),
                        c.dealer == 1 ? std::vector<std::string>{melder, swapper}
                                      : std::vector<std::string>{swapper, melder},
                        "Kd 7c 6c Tc", c.dealer);
        s.SkipSearch();
        s.DrawStock();
        ASSERT_TRUE(s.Meld("5h At 7h", 6));
        s.Discard("7c");
        s.SkipSearch();
        s.DrawStock();  // 6c
        const int swapperSeat = s.seat();
        auto swap = std::dynamic_pointer_cast<RummyModelActionMoveJokerSwap>(s.Play("6h", 6, 2));
        ASSERT_TRUE(swap);
        EXPECT_EQ(swap->joker, Card("At"));
        EXPECT_EQ(s.round().meldTable.melds[0].allCards, Cards("5h 6h 7h"));
        EXPECT_TRUE(s.hand(swapperSeat).allCards.Contains(Card("At")));
        EXPECT_EQ(s.round().GetActivePlayerStolenJoker(), Card("At"));
        EXPECT_TRUE(s.round().IsActivePlayerHoldingOrDiscardingAStolenJoker(std::nullopt));
        EXPECT_EQ(s.round().GetPlayerIndexWhoPlacedJokerInMeld(*swap), 1 - swapperSeat);
        EXPECT_TRUE(s.round().WasJokerPlacedInPreviousTurn(*swap));

        const auto probe = Input(Cards("At"), swapperSeat, 5);
        EXPECT_TRUE(s.round().CheckMoveValidity(probe.get(), swapperSeat));
        EXPECT_TRUE(log.errors.empty());
        ASSERT_TRUE(s.Discard("At"));
        ASSERT_EQ(log.errors.size(), 1u);
        EXPECT_EQ(log.errors[0].rfind(c.expected, 0), 0u) << log.errors[0];
        EXPECT_EQ(log.crash->reports.size(), c.nonFatals);
        EXPECT_TRUE(s.round().discardStack.allCards.Contains(Card("At")));
    }
}

TEST(RummyRoundPhaseTest, UnluckyDrawTracker) {
    ScriptedRound s(TwoSeats(5), {"5h 6h 7h 8h 2d", "Qs Qd Jc 4c 5d"}, "Kd Tc 3s Td 2c Js 9h", 1);
    auto tracker = [&] { return s.hand(0).unluckyDrawsTracker; };
    s.SkipSearch();
    s.DrawDiscard();  // Kd: a draw from the discard pile leaves the tracker alone
    EXPECT_EQ(tracker(), 0);
    ASSERT_TRUE(s.Meld("5h 6h 7h", 6));
    ASSERT_TRUE(s.Discard("2d"));  // seat 0 keeps 8h Kd
    s.PassTurn();

    s.SkipSearch();
    s.DrawStock();  // 3s connects with nothing in 8h Kd
    EXPECT_EQ(tracker(), 1);
    ASSERT_TRUE(s.Play("8h", 6, 4));  // a table play resets it
    EXPECT_EQ(tracker(), 0);
    ASSERT_TRUE(s.Discard("3s"));  // seat 0 keeps Kd alone
    s.PassTurn();

    s.SkipSearch();
    s.DrawStock();  // 2c into a one-card hand fits no table meld
    EXPECT_EQ(tracker(), 1);
    ASSERT_TRUE(s.Discard("2c"));
    s.PassTurn();

    s.SkipSearch();
    s.DrawStock();  // 9h into a one-card hand extends the run
    EXPECT_EQ(tracker(), 0);
}

TEST(RummyRoundPhaseTest, AppUserDiscardsAreClassifiedOnceEach) {
    ScriptedRound s(TwoSeats(7), {"5h 6h 7h 8h 9c 9d 9s", "Qs Qd 2t Kc Jc 3d 4d"},
                    "Ts 2c 2d Ah 3c Qc", 1);
    const RummyModelPlayer& user = *s.game->players()[0];
    const RummyModelPlayer& bot = *s.game->players()[1];
    auto counters = [](const RummyModelPlayer& p) {
        return std::vector<int>{p.numberTimesDiscardedCardCouldBeJokerSwapped,
                                p.numberTimesDiscardedCardCouldBeLaidOff,
                                p.numberTimesDiscardedCardCouldBreakMeld};
    };
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("5h 6h 7h", 6));
    ASSERT_TRUE(s.Discard("8h"));  // it could have been laid off
    EXPECT_EQ(counters(user), (std::vector<int>{0, 1, 0}));

    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Meld("Qs Qd 2t", 7));
    ASSERT_TRUE(s.Discard("Kc"));
    s.SkipSearch();
    s.DrawStock();
    ASSERT_TRUE(s.Discard("9s"));  // it would make a set with 9c 9d
    EXPECT_EQ(counters(user), (std::vector<int>{0, 1, 1}));

    s.PassTurn();
    s.SkipSearch();
    s.DrawStock();                 // Qc
    ASSERT_TRUE(s.Discard("Qc"));  // it could take the joker's place (and lay off too)
    EXPECT_EQ(counters(user), (std::vector<int>{1, 1, 1}));
    EXPECT_EQ(counters(bot), (std::vector<int>{0, 0, 0}));
}

}  // namespace
