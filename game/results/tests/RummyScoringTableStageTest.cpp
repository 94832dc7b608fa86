// The table's part of the scoring presentation on the play screen: a loser's
// hand fades out, the stock, the discard pile and the melds fade and slide
// off the sides, the table hides, and the clean-up puts every card back in
// its place, white and opaque, hidden.
#include <gtest/gtest.h>

#include "game/results/RummyScoringTableStage.h"
#include "game/results/tests/ResultsTestSupport.h"
#include "game/table/tests/TableTestSupport.h"

namespace ResultsTest {
namespace {

using Engine::Vector3;
using KVT::Common::KVTCard;

class ScoringTable : public TableTest::PlayScreen {};

TEST_F(ScoringTable, PilesAndMeldsLeaveTheSidesAndComeBackForTheNextDeal) {
    Deal(2, 1, 7);
    ASSERT_TRUE(UntilThePersonDraws());
    ASSERT_TRUE(LayMelds(2, 3));
    Frames(5);
    RecordingStage view;
    Rummy::Results::RummyScoringTableStage stage(*table, nullptr, view);
    const Engine::Rect cameraRect = table->GetCameraRect();
    const float right = cameraRect.x + cameraRect.width;
    std::vector<KVTCard*> stock = table->drawStack()->cards();
    ASSERT_FALSE(stock.empty());
    std::vector<KVTCard*> loser = table->GetCardStackAtIndex(1)->cards();
    std::vector<KVTCard*> meld = table->GetCardStackAtIndex(6)->cards();
    ASSERT_FALSE(loser.empty());
    ASSERT_EQ(meld.size(), 3u);
    const Vector3 stockSlot = stock.back()->GetObject().GetTransform().LocalPosition();

    KVT::UI::KVTTweenSequenceController sequence;
    stage.FadeOutTableHand(0, 1, sequence, 0.3f, 0.0f);
    stage.SlideTableAway(sequence, 0.45f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::QuadIn);
    sequence.StartSequence();
    Frames(15);
    EXPECT_FALSE(sequence.isPlaying());
    for (KVTCard* card : loser) EXPECT_FLOAT_EQ(card->GetLeftVertexColor().a, 0.0f);
    for (KVTCard* card : stock) {
        EXPECT_GT(card->GetObject().GetTransform().LocalPosition().x, right);
        EXPECT_FLOAT_EQ(card->GetLeftVertexColor().a, 0.0f);
    }
    for (KVTCard* card : meld) {
        const float x = card->GetObject().GetTransform().LocalPosition().x;
        EXPECT_TRUE(x > right || x < cameraRect.x) << x;
    }
    EXPECT_EQ(view.sounds, (std::vector<std::string>{"cardsSlideAwaySounds:-2"}));

    stage.HideTable();
    for (KVTCard* card : stock) EXPECT_FALSE(card->GetVisibility());
    stage.CleanUp(false);
    EXPECT_EQ(view.cleanUps, 1) << "the view cleans up too";
    for (KVTCard* card : stock) {
        EXPECT_FALSE(card->GetVisibility());
        EXPECT_FLOAT_EQ(card->GetLeftVertexColor().a, 1.0f);
    }
    const Vector3 back = stock.back()->GetObject().GetTransform().LocalPosition();
    EXPECT_NEAR(back.x, stockSlot.x, 0.01f);
    EXPECT_NEAR(back.y, stockSlot.y, 0.01f);
}

}  // namespace
}  // namespace ResultsTest
