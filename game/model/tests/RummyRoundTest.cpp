// The round's set-up: the legal deck of a card order, the deal, the input
// record and the actions the round reports.
#include <gtest/gtest.h>

#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;

// Checks how a round is set up and what its records carry. A shuffled full card order is cut down
// to the legal deck of the rules, dealt into hands and stock, and followed by a first action that
// turns the up-card. The deal tests build the legal deck again from the same input and compare
// positions in it, so they rely on the cut keeping the order. The other tests need no play: they
// cover a refused start, the text and equality of inputs, copies of the game and round inputs, and
// the types of actions and results.
TEST(RummyRoundTest, LegalDeckKeepsTheCardsOfTheRulesInOrder) {
    struct Case {
        int decks;
        int jokers;
        std::size_t cards;
    };
    const RummyCardList full = *ShuffledFullDeck(77);
    // Jokers are counted per deck: two decks with four jokers give 2 * (52 + 4) = 112 cards, and
    // one deck with two gives 54.
    for (const Case c : {Case{1, 2, 54}, Case{2, 4, 112}, Case{2, 2, 108}, Case{1, 0, 52}}) {
        auto rules = MakeRules(2, c.decks, c.jokers);
        const RummyCardList legal = RummyModelRound::MakeLegalDeck(full, rules.get());
        EXPECT_EQ(legal.size(), c.cards) << c.decks << " decks " << c.jokers << " jokers";
        for (const RummyCard& card : legal) {
            EXPECT_LT(card.deck, c.decks);
            if (card.IsJoker()) {
                // A joker's rank is its number, starting at 1, so with two jokers At and 2t stay.
                // With none allowed, a joker left in the deck would fail here.
                EXPECT_LE(card.rank, c.jokers);
            }
        }
        // The order of the deal is kept: the first copy met becomes deck 0.
        const RummyCard first = full.front();
        // When the first card is a joker above the limit it is dropped, and the front of the legal
        // deck is then some later card, so there is nothing to compare.
        if (!first.IsJoker() || first.rank <= c.jokers) {
            EXPECT_EQ(legal.front(), RummyCard(first.rank, first.suit, 0));
        }
    }
}

TEST(RummyRoundTest, BlockDealGivesEachHandItsBlockAndTheRestToTheStock) {
    auto rules = MakeRules(2, 1, 2);
    auto game = MakeGame(rules);
    auto input = MakeRoundInput(ShuffledFullDeck(5), 5, 1, 1);
    game->StartNewRound(input);
    RummyModelRound& round = *game->currentRound();
    const RummyCardList legal = round.MakeLegalDeck(*input->deck);

    ASSERT_EQ(round.hands.size(), 2u);
    EXPECT_EQ(round.hands[0].allCards, RummyCardList(legal.begin(), legal.begin() + 10));
    EXPECT_EQ(round.hands[1].allCards, RummyCardList(legal.begin() + 10, legal.begin() + 20));
    // Two hands of ten use up cards 0 to 19, so the stock's top is card 20 and 54 - 20 = 34 cards
    // remain in it. The discard pile stays empty because the up-card is turned by an action of its
    // own, not by the deal.
    EXPECT_EQ(round.drawStack.GetTopCard(), legal[20]);
    EXPECT_EQ(round.drawStack.allCards.GetBottomCard(), legal.back());
    EXPECT_EQ(round.drawStack.allCards.size(), 34u);
    EXPECT_TRUE(round.discardStack.allCards.empty());
    // The player points at the hand stored in the round, not at a copy, so moving that storage
    // would leave the pointer dangling.
    EXPECT_EQ(game->players()[0]->hand, &round.hands[0]);
    EXPECT_EQ(round.cachedsStartingHands[1].allCards, round.hands[1].allCards);
    EXPECT_TRUE(round.hands[0].melds().has_value());
    EXPECT_EQ(round.GetCurrentTurnPlayerIndex(), 1);  // the dealer, until the up-card

    // The first action turns card 21 up.
    auto upcard = round.DetermineNextAction();
    EXPECT_EQ(DescribeAction(*upcard), "upcard " + legal[20].ToString());
    EXPECT_EQ(round.discardStack.allCards, RummyCardList{legal[20]});
}

TEST(RummyRoundTest, DealingOneCardAtATimeStartsAfterTheDealer) {
    auto rules = MakeRules(3, 1, 2);
    // The game is built by hand because MakeGame creates and loads its input in one step, leaving
    // no chance to change the dealing option first.
    auto game = std::make_unique<RummyModelGame>();
    auto gameInput = RummyModelGameInput::CreateWithRules(rules);
    gameInput->alwaysStartDealAtFirstPlayer = false;
    game->LoadGame(gameInput);
    auto input = MakeRoundInput(ShuffledFullDeck(9), 9, 2, 1);
    game->StartNewRound(input);
    RummyModelRound& round = *game->currentRound();
    const RummyCardList legal = round.MakeLegalDeck(*input->deck);
    for (int seat = 0; seat < 3; ++seat) {
        // Dealer 2 is the last of three seats, so dealing starts at seat 0. Cards 0, 1 and 2 go to
        // seats 0, 1 and 2, and card 3 comes back to seat 0 as its second card.
        EXPECT_EQ(round.hands[static_cast<std::size_t>(seat)].allCards.front(),
                  legal[static_cast<std::size_t>(seat)]);
        EXPECT_EQ(round.hands[static_cast<std::size_t>(seat)].allCards.size(), 7u);
    }
    EXPECT_EQ(round.hands[0].allCards[1], legal[3]);
}

TEST(RummyRoundTest, ACardOrderTooShortForTheRulesIsRefusedBeforeAnythingChanges) {
    auto game = MakeGame(MakeRules(4, 1, 0));
    auto input = MakeRoundInput(std::make_shared<RummyCardList>(Cards("As 2s 3s 4s")), 1, 0, 1);
    EXPECT_THROW(game->StartNewRound(input), std::invalid_argument);
    // The refusal must come before the game stores the round or its input, so both are still null
    // after the throw.
    EXPECT_EQ(game->currentRound(), nullptr);
    EXPECT_EQ(game->GetRoundInput(), nullptr);
}

TEST(RummyRoundTest, InputTextsValidityAndEquality) {
    const auto flip = TypeInput(RummyModelConsts::MOVE_FLIP_THE_DECK);
    const auto search = TypeInput(RummyModelConsts::MOVE_DECK_SEARCH);
    const auto none = TypeInput(RummyModelConsts::MOVE_DEFAULT);
    const auto discard = Input(Cards("Kh"), 0, 5);
    const auto meld = Input(Cards("5h 6h 7h"), 1, 6, 0);

    EXPECT_TRUE(flip->IsValid());
    EXPECT_TRUE(search->IsValid());
    // A default move needs cards to be valid; the flip and the search are valid by their type
    // alone.
    EXPECT_FALSE(none->IsValid());
    EXPECT_EQ(flip->GetReadableInputCode(), "DECK_FLIP");
    EXPECT_EQ(search->GetReadableInputCode(), "DECK_SEARCH");
    EXPECT_EQ(none->GetReadableInputCode(), "NOT_IMPLEMENTED");
    EXPECT_EQ(discard->GetReadableInputCode(), "PLAY_CARD");
    // Without cards the text holds just the move type; with cards it lists them without
    // separators, then the stacks and the position.
    EXPECT_EQ(flip->ToString(), "type-3");
    EXPECT_EQ(meld->ToString(), "card-5h6h7h; fromstack-1; tostack-6; place-0");
    EXPECT_EQ(meld->GetCardString(), "5h6h7h");
    EXPECT_EQ(none->GetCardString(), "");

    // The stacks are not compared; cards, position and type are.
    EXPECT_TRUE(discard->EqualsValue(*Input(Cards("Kh"), 3, 9)));
    EXPECT_FALSE(discard->EqualsValue(*Input(Cards("Kh"), 0, 5, 1)));
    EXPECT_FALSE(discard->EqualsValue(*Input(Cards("Kd"), 0, 5)));
    EXPECT_FALSE(none->EqualsValue(*Input(RummyCardList(), 0, 0)));  // absent vs empty list
    EXPECT_TRUE(flip->EqualsValue(*TypeInput(RummyModelConsts::MOVE_FLIP_THE_DECK)));

    RummyModelInput copy;
    copy.PopulateWithData(*meld);
    EXPECT_TRUE(copy.EqualsValue(*meld));
    // EqualsValue ignores the stacks, so a copy that lost them would still compare equal; the
    // target stack needs its own check.
    EXPECT_EQ(copy.toStackIdx, 6);
}

TEST(RummyRoundTest, GameAndRoundInputCopiesAreIndependent) {
    auto source = RummyModelGameInput::CreateWithRules(MakeRules(3, 1, 2));
    source->playerScores[1]->totalScore = 40;
    source->playerScores[1]->roundScoreHistory = {40};
    // A missing score entry must come through the copy as null and keep its place in the list.
    source->playerScores[2] = nullptr;
    source->roundScoredIndex = 0;
    RummyModelGameInput copy;
    copy.PopulateWithData(*source);
    ASSERT_EQ(copy.playerScores.size(), 3u);
    // The score objects and the rules are new objects in the copy, so changing the copy's scores
    // leaves the source alone. The round input differs: both copies point at one deck, and a
    // change to it shows in both.
    EXPECT_NE(copy.playerScores[1], source->playerScores[1]);
    EXPECT_EQ(copy.playerScores[1]->roundScoreHistory, std::vector<std::int32_t>{40});
    EXPECT_EQ(copy.playerScores[2], nullptr);
    EXPECT_NE(copy.rules, source->rules);
    EXPECT_EQ(copy.roundScoredIndex, 0);

    auto roundInput = MakeRoundInput(ShuffledFullDeck(1), 1, 2, 3);
    roundInput->optionalPlayerOrderedHand = Cards("As Kd");
    roundInput->autoUseJokers = true;
    RummyModelRoundInput roundCopy;
    roundCopy.PopulateWithData(*roundInput);
    EXPECT_EQ(roundCopy.deck, roundInput->deck);  // the deck is shared
    EXPECT_EQ(roundCopy.optionalPlayerOrderedHand, roundInput->optionalPlayerOrderedHand);
    EXPECT_TRUE(roundCopy.autoUseJokers);
    EXPECT_EQ(roundCopy.GetDealerIndex(), 2);
}

TEST(RummyRoundTest, ActionsNameTheirPlayerAndGoRummyCountsForTheSeat) {
    RummyModelActionGoRummy rummy;
    rummy.player = 2;
    const TBX::Model::TBXIModelAction& action = rummy;
    ASSERT_NE(action.AsPlayer(), nullptr);
    EXPECT_EQ(action.AsPlayer()->GetPlayerOfAction(), 2);
    // Going rummy must count as going out by both routes, the cast to the base action and the test
    // on the kind.
    EXPECT_TRUE(dynamic_cast<const RummyModelActionGoOut*>(&action));
    EXPECT_TRUE(IsGoOutKind(rummy.GetActionKind()));

    RummyModelActionRoundComplete complete;
    struct OtherResult : TBX::Model::TBXIModelRoundResult {
        void Calculate(TBX::Model::TBXIModelGame&) override {}
    };
    // A result of another type is not stored and no error is raised, so GetResult stays null until
    // a Rummy result is set.
    complete.SetResult(std::make_shared<OtherResult>());
    EXPECT_EQ(complete.GetResult(), nullptr);  // only a Rummy result is taken
    auto result = std::make_shared<RummyModelRoundResult>();
    complete.SetResult(result);
    EXPECT_EQ(complete.GetResult(), result);
}

}  // namespace
