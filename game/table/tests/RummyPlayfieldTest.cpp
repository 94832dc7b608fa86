// The table's stacks filled from a dealt round: the indexed stacks, seats by
// player count, every deck card in exactly one stack, the piles' touch rules,
// and the layout's fixed places.
#include <gtest/gtest.h>

#include <set>

#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Rummy::Controller::PlayerPosition;
using Rummy::Table::RummyHandCardStack;
using Rummy::Table::RummyStack;

namespace {

class Playfield : public PlayScreen {};

TEST_F(Playfield, TwentySevenIndexedStacksFollowTheModelRound) {
    auto& game = Deal(2, 1, 11);
    const auto stacks = table->allStacks();
    ASSERT_EQ(stacks.size(), 27u);
    for (int i = 0; i < 27; ++i) EXPECT_EQ(stacks[static_cast<std::size_t>(i)]->stackIndex, i);
    EXPECT_EQ(table->GetCardStackAtIndex(4), table->drawStack());
    EXPECT_EQ(table->GetCardStackAtIndex(5), table->discardStack());
    EXPECT_EQ(table->GetCardStackAtIndex(6), table->meldStack(0));
    EXPECT_EQ(table->GetCardStackAtIndex(25), table->meldStack(19));
    EXPECT_EQ(table->GetCardStackAtIndex(26), table->trashStack());
    // Two players still get four hands; seat 1 sits at the top.
    EXPECT_EQ(table->handStacks().size(), 4u);
    EXPECT_EQ(table->handStack(1)->playerPosition, PlayerPosition::Top);
    EXPECT_TRUE(table->handStack(2)->IsEmpty());

    const auto* round = game.activeGameModel().currentRound();
    ASSERT_NE(round, nullptr);
    for (int seat = 0; seat < 2; ++seat)
        EXPECT_EQ(table->handStack(seat)->Count(),
                  round->hands[static_cast<std::size_t>(seat)].allCards.Count());
    EXPECT_EQ(table->drawStack()->Count(), round->drawStack.allCards.Count());
    EXPECT_EQ(table->discardStack()->Count(), round->discardStack.allCards.Count());
    // Every deck card lies in exactly one stack; the unused ones in the
    // trash, hidden and face down, above the visible table.
    std::set<const KVT::Common::KVTCard*> seen;
    for (const auto& h : stacks)
        for (const auto* c : h->cards()) EXPECT_TRUE(seen.insert(c).second);
    EXPECT_EQ(seen.size(), table->deck()->myCards().size());
    ASSERT_FALSE(table->trashStack()->IsEmpty());
    for (const auto* c : table->trashStack()->cards()) {
        EXPECT_FALSE(c->GetVisibility());
        EXPECT_EQ(c->GetSideShown(), KVT::Common::KVTCard::Side::Back);
    }
    EXPECT_GT(table->trashStack()->GetTransform().Position().y, positioner().cameraRect.YMax());
    // Each hand card shows the model card the hand holds.
    for (const auto* c : table->handStack(0)->cards()) {
        const auto model = table->GetModelCard(*c);
        ASSERT_TRUE(model);
        EXPECT_TRUE(round->hands[0].allCards.Contains(*model));
    }
}

TEST_F(Playfield, SeatsByPlayerCount) {
    Deal(3, 1, 5);
    EXPECT_EQ(table->handStack(1)->playerPosition, PlayerPosition::Left);
    EXPECT_EQ(table->handStack(2)->playerPosition, PlayerPosition::Right);
    EXPECT_EQ(RummyPlayfield::GetPlayerPositionRotationZ(PlayerPosition::Left), 270.0f);
    EXPECT_EQ(RummyPlayfield::GetPlayerPositionRotationZ(PlayerPosition::Right), 90.0f);
    EXPECT_EQ(RummyPlayfield::GetPlayerPositionRotationZ(PlayerPosition::Top), 180.0f);
}

TEST_F(Playfield, OnlyThePilesTopCardsCanBeTakenAndOnlyWhileARoundExists) {
    Deal(2, 1, 11);
    auto* stock = table->drawStack();
    ASSERT_GE(stock->Count(), 2);
    EXPECT_TRUE(stock->CanRemove(*stock->GetTopCard()));
    EXPECT_FALSE(stock->CanRemove(*stock->GetCardFromTop(1)));
    EXPECT_FALSE(stock->CanAdd(*table->handStack(0)->GetTopCard()));
    EXPECT_FALSE(table->trashStack()->CanRemove(*table->trashStack()->GetTopCard()));
    // Hands take cards only through model moves.
    EXPECT_FALSE(table->handStack(0)->CanAdd(*stock->GetTopCard()));
    // The opponent's hand cannot be picked up by the person.
    EXPECT_FALSE(table->handStack(1)->CanRemove(*table->handStack(1)->GetTopCard()));
}

TEST_F(Playfield, MeldBarColoursWrapRoundAndTheTrashHasNoMeldScale) {
    Deal(2, 1, 11);
    auto* card = table->handStack(0)->GetTopCard();
    table->SetMeldBarOnCardForMeldIndex(card, 3, false);
    EXPECT_EQ(table->MeldBarColor(*card), Engine::Color(1, 0, 0, 1));
    table->SetMeldBarOnCardForMeldIndex(card, -1, false);
    EXPECT_EQ(table->MeldBarColor(*card).a, 0.0f);
    const auto& p = positioner();
    EXPECT_EQ(p.GetCardScale(26), p.cardScale);
    EXPECT_EQ(p.GetCardScale(6), p.cardScale * p.layoutValues.tableCardScale);
    EXPECT_EQ(p.GetCardScale(4), p.cardScale * p.playfieldParameters().deckCardScale);
}

}  // namespace
