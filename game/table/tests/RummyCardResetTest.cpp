// The cards' look put back on the real table: a card left tinted, scaled,
// turned and with its meld bar by the last round comes to the next round
// (and to an abandoned game's new deal) untinted, at the layout's card scale
// and without its bar; a card winning animation starts over flat, untinted
// cards, and another end step leaves them as they are.
#include <gtest/gtest.h>

#include "game/base/winning/KVTWinningAnimationBase.h"
#include "game/base/winning/KVTWinningSequenceSteps.h"
#include "game/table/tests/PlayScreenWorld.h"

namespace {

using KVT::Common::KVTCard;
using TableTest::PlayScreenWorld;

class CardReset : public ::testing::Test, public PlayScreenWorld {
protected:
    void TearDown() override { Reset(); }
    // A card of the stock, left as an end of round could leave it.
    KVTCard& MarkedCard() {
        KVTCard* card = table->drawStack()->GetTopCard();
        card->SetVertexColor(Engine::Color(1, 0, 0, 1));
        card->UpdateNormalScale(0.3f);
        card->SetNormalRotationZ(30);
        card->GetTransform().SetLocalRotation(Engine::Quaternion::Euler(0, 0, 45));
        table->SetMeldBarOnCardForMeldIndex(card, 0, false);
        return *card;
    }
    float MeldBar(const KVTCard& card) const {
        const auto* data = table->cardExtensions.Find(card);
        return data ? data->currentMeldBarPosition : 0.0f;
    }
};

TEST_F(CardReset, TheNextDealPutsEveryCardsColourScaleAndMeldBarBack) {
    Build(1280, 720, false);
    Rummy::Controller::RummyGameLogic& game = Deal(2, 1, 5);
    ASSERT_TRUE(UntilThePersonDraws());
    KVTCard& card = MarkedCard();
    ASSERT_GT(MeldBar(card), 0.5f);
    // An unfinished game left for a new one counts as lost and deals again.
    game.DealNewGame();
    EXPECT_EQ(card.GetLeftVertexColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(card.GetNormalScaleValue(), positioner().cardScale);
    EXPECT_NE(positioner().cardScale, 0.3f);
    EXPECT_EQ(MeldBar(card), 0.0f);
}

TEST_F(CardReset, OnlyACardWinningAnimationLaysTheCardsFlatFirst) {
    Build(1280, 720, false);
    Rummy::Controller::RummyGameLogic& game = Deal(2, 1, 5);
    ASSERT_TRUE(UntilThePersonDraws());
    KVTCard& card = MarkedCard();

    KVT::Common::KVTTimedSequence banner(KVT::Common::KVTWinningSequenceKind::Other, 1.0f);
    game.OnWinningSequenceStarted(&banner);
    EXPECT_EQ(card.GetLeftVertexColor(), Engine::Color(1, 0, 0, 1));
    EXPECT_FLOAT_EQ(card.GetNormalRotationZ(), 30);
    EXPECT_GT(MeldBar(card), 0.5f);

    KVT::Common::KVTWinningAnimationEmpty animation(table->deck(), 1.0f);
    game.OnWinningSequenceStarted(&animation);
    EXPECT_EQ(card.GetLeftVertexColor(), Engine::Color(1, 1, 1, 1));
    EXPECT_FLOAT_EQ(card.GetNormalRotationZ(), 0);
    EXPECT_EQ(card.GetTransform().LocalRotation(), Engine::Quaternion::Identity());
    EXPECT_EQ(MeldBar(card), 0.0f);
}

}  // namespace
