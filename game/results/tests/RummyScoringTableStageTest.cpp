// The table's part of the scoring presentation on the play screen: a loser's
// hand fades out, the stock, the discard pile and the melds fade and slide
// off the sides with their backgrounds, the table hides, and the clean-up
// puts every card back in its place, white and opaque, hidden, and the piles'
// backgrounds back; a loser's scoring row fades in and out with its own.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/KVTCardStackBackground.h"
#include "game/results/RummyScoringTableStage.h"
#include "game/results/tests/ResultsTestSupport.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyScoringHandCardStack.h"
#include "game/table/RummySortPanelController.h"
#include "game/table/tests/TableTestSupport.h"

namespace ResultsTest {
namespace {

using Engine::Vector3;
using KVT::Common::KVTCard;

class ScoringTable : public TableTest::PlayScreen {
protected:
    // A two-player deal played to the person's turn with two melds of three
    // on the table.
    bool DealWithTwoMelds() {
        Deal(2, 1, 7);
        if (!UntilThePersonDraws() || !LayMelds(2, 3)) return false;
        Frames(5);
        return true;
    }
};

// The stack's background given a mesh, as a card spot gives it; its colour
// is that of its last vertex (white while it has none).
std::shared_ptr<Engine::Mesh> BackgroundMesh(KVT::Common::KVTCardStack& stack) {
    stack.SetBackground(nullptr, {1, 1}, {0, 0, 1, 1});
    return stack.background().meshComponents().filter()->SharedMesh();
}

float Alpha(const std::shared_ptr<Engine::Mesh>& mesh) {
    return mesh->Colors().empty() ? 1.0f : mesh->Colors().back().a;
}

TEST_F(ScoringTable, PilesAndMeldsLeaveTheSidesAndComeBackForTheNextDeal) {
    ASSERT_TRUE(DealWithTwoMelds());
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
    const auto stockBackground = BackgroundMesh(*table->drawStack());
    const auto meldBackground = BackgroundMesh(*table->GetCardStackAtIndex(6));
    const auto handBackground = BackgroundMesh(*table->GetCardStackAtIndex(1));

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
    for (const auto& mesh : {stockBackground, meldBackground, handBackground})
        EXPECT_FLOAT_EQ(Alpha(mesh), 0.0f);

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
    Frames(10);
    EXPECT_FLOAT_EQ(Alpha(stockBackground), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(meldBackground), 1.0f);
    EXPECT_FLOAT_EQ(Alpha(handBackground), 0.0f) << "the hands' come back with the HUD";
}

// The stock's draw counter leaves with the stock: as the piles begin to
// slide the sort panel and the decks background hide, and the counter ends
// beyond the right edge at the stock's height. The clean-up gives every card
// of the deck (the melds' smaller ones too) the table's card scale.
TEST_F(ScoringTable, TheDrawCounterLeavesWithTheStockAndTheDeckGetsTheTableScale) {
    Build(1280, 720, false, true);
    ASSERT_NE(hud, nullptr);
    Engine::Object& decks = world->CreateObject("DecksBackground");
    hud->decksBackground = &decks;
    ASSERT_TRUE(DealWithTwoMelds());
    auto* counter = hud->drawCounter.Get();
    ASSERT_NE(counter, nullptr);
    auto* counterRect = Engine::UI::RectTransform::Of(counter->GetObject());
    auto* sort = hud->sortPanel.Get();
    ASSERT_NE(sort, nullptr);
    sort->GetObject().SetActive(true);
    decks.SetActive(true);
    const Engine::Vector2 onStock = counterRect->AnchoredPosition();
    const auto* positioner = table->RummyPositioner();
    ASSERT_NE(positioner, nullptr);
    std::vector<KVTCard*> meld = table->GetCardStackAtIndex(6)->cards();
    ASSERT_FALSE(meld.empty());
    ASSERT_NE(meld.front()->GetNormalScaleValue(), positioner->cardScale)
        << "a meld's cards are drawn smaller than the table's";

    RecordingStage view;
    Rummy::Results::RummyScoringTableStage stage(*table, hud, view);
    KVT::UI::KVTTweenSequenceController sequence;
    stage.SlideTableAway(sequence, 0.45f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    sequence.StartSequence();
    Frames(2);
    EXPECT_FALSE(sort->GetObject().IsActiveSelf());
    EXPECT_FALSE(decks.IsActiveSelf());
    Frames(15);
    EXPECT_FALSE(sequence.isPlaying());
    const Engine::Rect cameraRect = table->GetCameraRect();
    const float right = cameraRect.x + cameraRect.width + table->GetCurrentCardRect().width;
    const Engine::Vector2 away = hud->ConvertFromPlayfieldToUISpace(
        {right, table->drawStack()->GetTransform().Position().y, 0});
    const Engine::Vector2 atEnd = counterRect->AnchoredPosition();
    EXPECT_NEAR(atEnd.x, away.x, 0.5f);
    EXPECT_NEAR(atEnd.y, onStock.y, 0.5f);
    const Engine::Rect canvas = Engine::UI::RectTransform::Of(hud->canvas->GetObject())->GetRect();
    EXPECT_GT(atEnd.x - counterRect->GetRect().width / 2, canvas.width / 2) << "off the screen";

    stage.HideTable();
    sort->GetObject().SetActive(true);
    decks.SetActive(true);
    stage.CleanUp(false);
    EXPECT_FALSE(sort->GetObject().IsActiveSelf());
    EXPECT_FALSE(decks.IsActiveSelf());
    for (KVTCard* card : table->deck()->myCards())
        EXPECT_FLOAT_EQ(card->GetNormalScaleValue(), positioner->cardScale);
    // The next deal finds the counter on the stock again.
    Deal(2, 1, 7);
    Frames(5);
    EXPECT_NEAR(counterRect->AnchoredPosition().x, onStock.x, 0.5f);
}

// After the scoring the finished round's cards belong to no stack: a later
// layout of the table (a window resized while the round results show) puts
// no card of that round back on the table.
TEST_F(ScoringTable, TheCleanUpLeavesNoCardOnTheTableForALaterLayout) {
    ASSERT_TRUE(DealWithTwoMelds());
    RecordingStage view;
    Rummy::Results::RummyScoringTableStage stage(*table, nullptr, view);
    stage.HideTable();
    stage.CleanUp(false);
    for (const auto& h : table->allStacks()) {
        if (const auto* s = h.Get()) {
            EXPECT_TRUE(s->IsEmpty()) << s->GetObject().Name();
        }
    }
    table->PositionAllCards();
    for (KVTCard* card : table->deck()->myCards()) EXPECT_FALSE(card->GetVisibility());
    // The next deal fills the table again.
    Deal(2, 1, 7);
    Frames(5);
    EXPECT_FALSE(table->drawStack()->IsEmpty());
    EXPECT_TRUE(table->drawStack()->GetTopCard()->GetVisibility());
}

// A view whose loser places are given in screen pixels.
struct PlacedStage : RecordingStage {
    std::vector<LoserHandPlace> places;
    bool TryGetLoserHandPlace(int place, LoserHandPlace& out) override {
        if (place < 0 || place >= static_cast<int>(places.size())) return false;
        out = places[static_cast<std::size_t>(place)];
        return true;
    }
};

TEST_F(ScoringTable, ALoserHandShrinksInStepsUntilItFitsItsRoom) {
    Deal(2, 1, 7);
    ASSERT_TRUE(UntilThePersonDraws());
    Frames(5);
    auto* hand = table->handStack(1);
    const int n = static_cast<int>(hand->cards().size());
    ASSERT_GT(n, 1);
    const Engine::Vector3 a = camera->WorldToScreenPoint({0, 0, 0});
    const Engine::Vector3 b = camera->WorldToScreenPoint({table->GetCurrentCardRect().width, 0, 0});
    const float cardPixels = b.x - a.x;
    // Width of the row at a scale, in pixels: one card and n - 1 visible shares.
    auto rowPixels = [&](float scale) { return cardPixels * scale * (1 + 0.5f * (n - 1)); };
    struct Case {
        float room;           // pixels
        float expectedScale;  // within the 0.05 steps from 0.8 down to 0.3
    };
    for (const Case c : {Case{rowPixels(0.8f) + 1, 0.8f}, Case{rowPixels(0.62f), 0.6f},
                         Case{rowPixels(0.1f), 0.3f}}) {
        SCOPED_TRACE(c.expectedScale);
        if (hand->cards().empty()) {
            // The clean-up of the case before emptied the table: the same deal again.
            Deal(2, 1, 7);
            ASSERT_TRUE(UntilThePersonDraws());
            Frames(5);
            hand = table->handStack(1);
            ASSERT_EQ(static_cast<int>(hand->cards().size()), n);
        }
        PlacedStage view;
        view.places.push_back({{200, 300}, 200 + c.room, 0.3f, 0.8f, 0.5f});
        Rummy::Results::RummyScoringTableStage stage(*table, nullptr, view);
        EXPECT_NEAR(stage.SetUpLoserHand(0, 1), c.expectedScale, 1e-4f);
        auto* row = table->scoringHandStack(1);
        // The row's background fades in as its cards begin to, and out as
        // the view exits.
        const auto background = BackgroundMesh(*row);
        background->SetColors(std::vector<Engine::Color>(4, Engine::Color{0, 0, 0, 0}));
        KVT::UI::KVTTweenSequenceController reveal;
        stage.RevealLoser(0, reveal, 0.2f, 0.3f);
        reveal.StartSequence();
        Frames(2);
        EXPECT_FLOAT_EQ(Alpha(background), 0.0f) << "not before its start";
        Frames(12);
        EXPECT_FLOAT_EQ(Alpha(background), 1.0f);
        KVT::UI::KVTTweenSequenceController exit;
        stage.ExitView(exit, 0.1f, 0.0f);
        exit.StartSequence();
        Frames(12);
        EXPECT_FLOAT_EQ(Alpha(background), 0.0f);
        EXPECT_EQ(row->ShownCards(), hand->cards());
        const Engine::Vector3 start =
            camera->WorldToScreenPoint(row->GetObject().GetTransform().Position());
        EXPECT_NEAR(start.x, 200, 0.5f);
        EXPECT_NEAR(start.y, 300, 0.5f);
        // The cards stay in the table hand.
        for (KVTCard* card : hand->cards()) EXPECT_EQ(card->myStack.Get(), hand);
        stage.CleanUp(false);
        EXPECT_TRUE(row->ShownCards().empty());
    }
}

}  // namespace
}  // namespace ResultsTest
