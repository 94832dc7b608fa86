// The model utilities: deep copies of a game, the playable cards, the
// arranged hand and its re-sort, meld status changes, and the card choices.
#include <gtest/gtest.h>

#include "game/base/data/KVTICard.h"
#include "game/model/rummy/RummyIModelHandView.h"
#include "game/model/rummy/RummyUtilCardChoice.h"
#include "game/model/rummy/RummyUtilDeepCopy.h"
#include "game/model/rummy/RummyUtilHandOrder.h"
#include "game/model/tests/ModelLogCapture.h"
#include "game/model/tests/RummyRoundTestHelpers.h"

namespace {

using namespace RummyTest;
namespace Util = Rummy::Model::RummyUtil;

// A game part-way through a seeded round of random legal players.
std::unique_ptr<RummyModelGame> GameInPlay(int seed, int inputs) {
    // One seed drives both the deck and the player, so the same arguments give the same position
    // each time. The input count is an upper limit: the round may end sooner, and 0 stops before
    // the first choice.
    auto game = MakeGame(MakeRules(3, 2, 2));
    game->StartNewRound(MakeRoundInput(ShuffledFullDeck(seed), seed, 0, 1));
    RummyModelRound& round = *game->currentRound();
    RandomLegalPlayer player(seed, 0.7);
    // The round has to be advanced before the first choice and again after each input, so that the
    // player chooses only once the round has done its own steps.
    Advance(round);
    for (int i = 0; i < inputs && !round.IsRoundOver(); ++i) {
        round.HandleInput(player.Choose(round));
        Advance(round);
    }
    return game;
}

TEST(RummyGameUtilTest, ADeepCopyIsASeparateGameInTheSameState) {
    auto model = GameInPlay(5, 40);
    RummyModelRound& round = *model->currentRound();
    // The person arranged the hand.
    RummyModelStackHand& hand = round.hands[0];
    // The switch must come first, because a hand without the override refuses a player's order.
    // The reversed list is sure to be accepted, as it holds exactly the same cards.
    hand.SetSortingOverrideEnabled(true, false);
    RummyCardList order(hand.allCards.rbegin(), hand.allCards.rend());
    ASSERT_TRUE(hand.UpdateOrderOfCardsInHand(order));
    // A rebuilt hand holds its cards in the arranged order (the hand's own
    // order is not shown while it is arranged).
    hand.allCards = order;
    // Taken after the rearrangement, so it can serve as the reference for both the copy and the
    // untouched model.
    const auto before = RoundFingerprint::Of(round);

    auto copy = Util::GetDeepCopyOfModel(model.get());
    ASSERT_TRUE(copy);
    // The copy gets its own settings for side work: it traces its logs and does not generate
    // analysis.
    EXPECT_TRUE(copy->DoesTraceLogs());
    EXPECT_FALSE(copy->doesGenerateAnalysis);
    EXPECT_EQ(RoundFingerprint::Of(*copy->currentRound()), before);
    EXPECT_EQ(copy->currentRound()->hands[0].TryGetOrderedHand() != nullptr, true);
    EXPECT_EQ(*copy->currentRound()->hands[0].TryGetOrderedHand(), order);
    // The model's round input now carries the arranged order; nothing else of
    // the model changed.
    EXPECT_EQ(model->GetRummyRoundInput()->optionalPlayerOrderedHand, order);
    EXPECT_EQ(RoundFingerprint::Of(round), before);

    // Playing on in the copy leaves the model alone.
    RummyModelRound& copied = *copy->currentRound();
    RandomLegalPlayer player(6, 0.7);
    for (int i = 0; i < 10 && !copied.IsRoundOver(); ++i) {
        copied.HandleInput(player.Choose(copied));
        Advance(copied);
    }
    // This guards the check after it: if the copy had not moved on, an unchanged model would prove
    // nothing.
    EXPECT_NE(RoundFingerprint::Of(copied), before);
    EXPECT_EQ(RoundFingerprint::Of(round), before);
    // The copy needs its own game input, since the scores live there and a round finished in the
    // copy would otherwise be added to the real game.
    EXPECT_NE(copy->GetRummyGameInput(), model->GetRummyGameInput());
}

TEST(RummyGameUtilTest, ADeepCopyThatCannotBeMadeIsNoneAndLogged) {
    ModelLogCapture log;
    EXPECT_EQ(Util::GetDeepCopyOfModel(nullptr), nullptr);
    auto loadedOnly = MakeGame(MakeRules(2, 1, 2));
    // A game that was loaded but has no round cannot be copied either. Like the null model it
    // gives null and one logged error, which makes two in all.
    EXPECT_EQ(Util::GetDeepCopyOfModel(loadedOnly.get()), nullptr);
    ASSERT_EQ(log.errors.size(), 2u);
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message and leaves the rest of it open.
    EXPECT_EQ(log.errors[1].rfind("Failed to make a deep copy of the model. ", 0), 0u);
}

TEST(RummyGameUtilTest, EveryCallerGetsItsOwnListOfPlayableCards) {
    auto model = GameInPlay(8, 3);
    ASSERT_TRUE(model->IsWaitingForInput());
    RummyCardList first = Util::GetPlayableCards(model.get());
    const RummyCardList second = Util::GetPlayableCards(model.get());
    // The list must hold something, or clearing it below would show nothing.
    ASSERT_FALSE(first.empty());
    EXPECT_EQ(first, second);
    first.clear();
    EXPECT_EQ(Util::GetPlayableCards(model.get()), second);
    EXPECT_TRUE(Util::GetPlayableCards(nullptr).empty());
}

TEST(RummyGameUtilTest, AnArrangedHandIsRestoredAfterARebuildWithoutLosingCards) {
    auto model = GameInPlay(9, 0);
    RummyModelRound& round = *model->currentRound();
    RummyModelStackHand& hand = round.hands[0];
    // A copy and not a reference, because the calls below reorder the hand itself.
    const RummyCardList cards = hand.allCards;
    const RummyCardList reversed(cards.rbegin(), cards.rend());

    // The two flags set automatic melds and the use of jokers, in that order; different values are
    // passed so that a swap would be noticed.
    round.InitializePlayersOrderedHands(reversed, true, false);
    EXPECT_EQ(hand.allCards, reversed);
    EXPECT_TRUE(hand.automaticallyMakeMeldsEnabled());
    EXPECT_FALSE(hand.automaticallyUseJokersEnabled());

    // An order naming only some of the cards is taken as the arrangement, but
    // the hand keeps all its cards.
    const RummyCardList some(cards.begin(), cards.begin() + 3);
    round.InitializePlayersOrderedHands(some, false, false);
    EXPECT_EQ(hand.allCards.size(), cards.size());
    // Only the set of cards is compared, because the place of the cards missing from the order is
    // not laid down here.
    EXPECT_TRUE(std::is_permutation(hand.allCards.begin(), hand.allCards.end(), cards.begin()));

    // An empty order and no order at all both switch the player's order off. In the second call
    // that holds even with both flags on.
    round.InitializePlayersOrderedHands(RummyCardList(), false, false);
    EXPECT_FALSE(hand.sortingOverrideEnabled());
    round.InitializePlayersOrderedHands(std::nullopt, true, true);
    EXPECT_FALSE(hand.sortingOverrideEnabled());
}

// Stands in for a card on the table. The rank and suit numbers are cast unchanged, so it relies on
// the card enums using the same numbers as RummyCard.
class FakeTableCard : public KVT::Card::KVTICard {
public:
    explicit FakeTableCard(const RummyCard& card) : card_(card) {}
    KVT::Card::KVTCardRank GetRank() const override {
        return static_cast<KVT::Card::KVTCardRank>(card_.rank);
    }
    KVT::Card::KVTCardSuit GetSuit() const override {
        return static_cast<KVT::Card::KVTCardSuit>(card_.suit);
    }

private:
    RummyCard card_;
};

// Records the calls of the code under test in order, so that a test can check the sequence as well
// as the result. In "order 01" the first digit is preventUpdatingHandModel and the second
// preventVisualUpdates. The card pointers are not owned.
class FakeHandView : public RummyIModelHandView {
public:
    void ReplaceCards(const std::vector<KVT::Card::KVTICard*>& argCards) override {
        cards = argCards;
        calls.push_back("replace");
    }
    void UpdateHandOrder(bool preventUpdatingHandModel, bool preventVisualUpdates) override {
        calls.push_back(std::string("order ") + (preventUpdatingHandModel ? "1" : "0") +
                        (preventVisualUpdates ? "1" : "0"));
    }
    void AnimateHandCompacting() override { calls.push_back("compact"); }

    std::vector<KVT::Card::KVTICard*> cards;
    std::vector<std::string> calls;
};

TEST(RummyGameUtilTest, AHandArrangedWithoutMeldsIsOfferedItsBestArrangement) {
    RummyModelStackHand hand(0);
    hand.allCards = Cards("5h Kc 6h 9d 7h");
    hand.RecalculateMelds(false);
    RummyModelPlayer player;
    player.hand = &hand;
    std::optional<RummyCardList> order;
    // The best melds are already used while the hand is sorted automatically, so there is nothing
    // to hint at.
    EXPECT_FALSE(Util::ShouldHintSortHand(player, order));  // sorted automatically

    hand.SetSortingOverrideEnabled(true, false);  // the order shows no meld
    // In the player's order only neighbours meld. Kc and 9d stand between the hearts, so 5h 6h 7h
    // is not found although the hand holds it.
    ASSERT_TRUE(hand.melds() && hand.melds()->empty());
    ASSERT_TRUE(Util::ShouldHintSortHand(player, order));
    // The meld comes first and the leftover cards follow it.
    EXPECT_EQ(*order, Cards("5h 6h 7h Kc 9d"));

    // The re-sort refills the view with the table cards in that order.
    std::vector<std::unique_ptr<FakeTableCard>> owned;
    std::vector<KVT::Card::KVTICard*> table;
    for (const RummyCard& card : hand.allCards) {
        owned.push_back(std::make_unique<FakeTableCard>(card));
        table.push_back(owned.back().get());
    }
    // The maps between table cards and model cards are shared by all of RummyCard. They must be
    // built before the re-sort, which has to turn the model's order into table cards.
    RummyCard::BuildCardMaps(&table);
    FakeHandView view;
    ASSERT_TRUE(Util::TrySortManuallySortedHandIntoOptimalArrangement(player, view));
    // The cards are replaced first, then the order is updated with neither the model nor the
    // visuals held back, and the compacting comes last.
    EXPECT_EQ(view.calls, (std::vector<std::string>{"replace", "order 00", "compact"}));
    ASSERT_EQ(view.cards.size(), 5u);
    EXPECT_EQ(RummyCard(*view.cards[3]), Card("Kc"));
    Util::UpdateHandWithGivenOrder(view, *order, true);
    // Passing true holds back the visual update. This being the last call also shows that no
    // compacting follows.
    EXPECT_EQ(view.calls.back(), "order 01");
    // The shared maps hold pointers to cards that are freed when this test ends, so they are
    // emptied before another test can read them.
    RummyCard::SetKVTCardToRummyCardMap(std::nullopt);
    RummyCard::SetRummyCardToKVTCardMap(std::nullopt);

    // A hand whose arrangement shows a meld is not offered the hint.
    ASSERT_TRUE(hand.UpdateOrderOfCardsInHand(Cards("5h 6h 7h Kc 9d")));
    EXPECT_FALSE(Util::ShouldHintSortHand(player, order));
    // The list still held the earlier suggestion, so a refusal has to clear it.
    EXPECT_FALSE(order.has_value());
}

TEST(RummyGameUtilTest, CardsThatLeftOrJoinedAMeld) {
    RummyModelStackHand hand(0);
    hand.allCards = Cards("5h 6h 8h Kc 7h");
    hand.RecalculateMelds(false);
    std::optional<RummyCardList> left;
    std::optional<RummyCardList> joined;
    std::optional<Util::MeldArrangement> oldMelds;
    // The true says that 7h was added. Without it 5h 6h 8h is no meld, so there were no old melds,
    // and all four hearts joined one, the new card included.
    Util::GetCardsThatChangedMeldStatus(&hand, Card("7h"), true, left, joined, oldMelds, nullptr);
    ASSERT_TRUE(left && joined && oldMelds);
    EXPECT_TRUE(left->empty());
    EXPECT_EQ(*joined, Cards("5h 6h 8h 7h"));
    EXPECT_TRUE(oldMelds->empty());

    hand.allCards = Cards("5h 6h 8h Kc");
    hand.RecalculateMelds(false);
    // The false says that 7h has left. The hand no longer holds it, so the earlier melds are
    // worked out with 7h put back: one run of four, now broken, whose cards all count as having
    // left.
    Util::GetCardsThatChangedMeldStatus(&hand, Card("7h"), false, left, joined, oldMelds, nullptr);
    EXPECT_EQ(*left, Cards("5h 6h 8h 7h"));
    EXPECT_TRUE(joined->empty());
    EXPECT_EQ(oldMelds->size(), 1u);

    Util::GetCardsThatChangedMeldStatus(&hand, std::nullopt, false, left, joined, oldMelds,
                                        nullptr);
    // Without a card there is no change to compare, and the values from the previous call are
    // reset.
    EXPECT_FALSE(left || joined || oldMelds);
}

TEST(RummyGameUtilTest, FreeJokers) {
    std::vector<RummyCardList> melds = {Cards("At 2t 5h 6h 7h"), Cards("At 5h 6h"),
                                        Cards("At 9s 9h 9c"), Cards("9s 9h 2t"), Cards("5h 6h 7h")};
    // A joker is free when the rest of its meld stands without it. Both jokers beside 5h 6h 7h and
    // the one beside three nines are freed, in the order of the melds, while 5h 6h and 9s 9h need
    // theirs. Suit 5 is the jokers.
    EXPECT_EQ(Util::FindFreeJokers(melds),
              (RummyCardList{RummyCard(1, 5, 0), RummyCard(2, 5, 0), RummyCard(1, 5, 0)}));
    // The melds are changed in place: freed jokers are taken out of the caller's lists.
    EXPECT_EQ(melds[0], Cards("5h 6h 7h"));
    EXPECT_EQ(melds[1], Cards("At 5h 6h"));
    EXPECT_EQ(melds[2], Cards("9s 9h 9c"));
    EXPECT_EQ(melds[3], Cards("9s 9h 2t"));

    ModelLogCapture log;
    // 2c and 9h share neither suit nor rank, so a joker cannot make a meld of them. The result is
    // then empty, and the error is logged once.
    std::vector<RummyCardList> broken = {Cards("At 2c 9h")};
    EXPECT_TRUE(Util::FindFreeJokers(broken).empty());
    EXPECT_EQ(log.errors, std::vector<std::string>{"Given meld data included an invalid meld!"});
}

TEST(RummyGameUtilTest, TheDiscardThatKeepsTheMostCardsMelded) {
    const RummyCardList hand = Cards("5s 6s 7s Kh 3c");
    RummyCardList ties;
    // Dropping Kh or 3c keeps the run of three, and the king has the higher value. Dropping a
    // spade would leave nothing melded.
    EXPECT_EQ(
        Util::GetHighestTotalValueLeftoverCardToRemove(nullptr, &hand, nullptr, false, false, ties),
        Card("Kh"));
    EXPECT_EQ(ties, Cards("Kh"));

    // Only the eligible cards; the natural card of the highest value wins
    // over a joker among them only through the connection test.
    const RummyCardList eligible = Cards("3c 5s");
    // 5s is worth more than 3c, but without it only 6s 7s remain. Cards kept in melds come before
    // value, so 3c is chosen.
    EXPECT_EQ(Util::GetHighestTotalValueLeftoverCardToRemove(nullptr, &hand, &eligible, false,
                                                             false, ties),
              Card("3c"));

    // Any card of 5s-8s with a joker leaves four melded: without the
    // connection test the joker (sort value 15) is the pick, with it the
    // least connected natural card of the highest value.
    auto game = GameInPlay(4, 0);
    const RummyCardList withJoker = Cards("5s 6s 7s 8s At");
    EXPECT_EQ(Util::GetHighestTotalValueLeftoverCardToRemove(game->currentRound(), &withJoker,
                                                             nullptr, false, false, ties),
              Card("At"));
    // The list need not hold the returned card: the joker is the pick, yet only the highest
    // natural card is listed here.
    EXPECT_EQ(ties, Cards("8s"));
    EXPECT_EQ(Util::GetHighestTotalValueLeftoverCardToRemove(game->currentRound(), &withJoker,
                                                             nullptr, true, false, ties),
              Card("8s"));

    const RummyCardList empty;
    // An empty hand gives no card, and the list is cleared rather than keeping 8s from before.
    EXPECT_EQ(Util::GetHighestTotalValueLeftoverCardToRemove(nullptr, &empty, nullptr, false, false,
                                                             ties),
              std::nullopt);
    EXPECT_TRUE(ties.empty());
    const RummyCardList one = Cards("4d");
    EXPECT_EQ(
        Util::GetHighestTotalValueLeftoverCardToRemove(nullptr, &one, nullptr, false, false, ties),
        Card("4d"));
    EXPECT_EQ(ties, Cards("4d"));
}

TEST(RummyGameUtilTest, PreferredMeld) {
    const std::vector<RummyCardList> options = {Cards("5h 6h 7h"), Cards("9s 9h 9c"),
                                                Cards("2c 3c 4c 5c"), Cards("Ts Js Qs Ks")};
    // The spade run beats the other run of four, which has lower cards, and also the three nines.
    EXPECT_EQ(Util::GetPreferredMeld(&options), Cards("Ts Js Qs Ks"));
    // A null list and an empty one both give no meld, so a caller has only the optional to test.
    EXPECT_EQ(Util::GetPreferredMeld(nullptr), std::nullopt);
    const std::vector<RummyCardList> none;
    EXPECT_EQ(Util::GetPreferredMeld(&none), std::nullopt);
}

}  // namespace
