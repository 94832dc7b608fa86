// The hint glows on the table: a glowing card and a travelling copy drawn
// offscreen and checked by pixels, and the glow geometry's rules (lay-off
// depths, glowing again, the stock, a pile, mismatched slots, the redirect
// of a move to an empty meld place, a new layout clearing everything).
#include <gtest/gtest.h>

#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "engine/render/MeshRenderer.h"
#include "game/base/hints/KVTHintCard.h"
#include "game/base/hints/KVTHintManager.h"
#include "game/table/RummyDeck.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyDrawStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyHintGlows.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/tests/TableShot.h"

using namespace TableTest;
using Rummy::Table::RummyHintGlows;

namespace {

// The least hint manager: the pool and the animations of the base.
class PoolOnlyHints : public KVT::Hints::KVTHintManager {
public:
    using KVTHintManager::KVTHintManager;
    void DoFirstUpdate() override {}
    void PerformSingleHint(const MoveList&, std::int32_t) override {}
    void ClearHints() override { CleanupHintsObjects(); }
    float GetAutoHintDelay() const override { return 15.0f; }
    void PerformAutoHint(const MoveList&) override {}
    Engine::Vector2 GetHintGlowScale() const override { return {1.08f, 1.09f}; }
    Engine::Rect GetCardRect(const KVT::Common::KVTCard&) const override {
        return host.GetCurrentCardRect();
    }
    MoveList GetUsefulMovesList() override { return {}; }
    void CleanupHintsObjects() override {
        if (glows) glows->ForgetGlows();
        KVTHintManager::CleanupHintsObjects();
    }
    RummyHintGlows* glows = nullptr;
};

bool Glowing(Color32 c) {
    // The warm glow; neither the table's green, the white card face nor the
    // blue card edge is this yellow.
    return c.r > 200 && c.b + 40 < c.r;
}

class HintGlows : public TableRender {
protected:
    void DealAndWait() {
        Deal(2, 1, 11);
        ASSERT_TRUE(UntilThePersonDraws());
        hints = std::make_unique<PoolOnlyHints>(*logic, Engine::Material());
        glows = std::make_unique<RummyHintGlows>(*table, *hints);
        hints->glows = glows.get();
    }
    void TearDown() override {
        glows.reset();
        hints.reset();
        TableRender::TearDown();
    }
    Rummy::Model::RummyCard ModelOf(const KVT::Common::KVTCard& card) const {
        return *table->GetModelCard(card);
    }
    // Whether a pixel of the column a quarter into the card (left of where
    // the next card of a hand lies over it), within a few pixels of its top
    // edge, shows the glow's colour.
    bool GlowAtTopEdge(const KVT::Common::KVTCard& card) const {
        const Engine::Rect r = const_cast<KVT::Common::KVTCard&>(card).GetHitRect();
        for (float dy = -6.0f; dy <= 3.0f; dy += 1.0f)
            if (Glowing(PixelAt({r.x + r.width / 4.0f, r.YMax() + dy, 0.0f}))) return true;
        return false;
    }
    std::unique_ptr<PoolOnlyHints> hints;
    std::unique_ptr<RummyHintGlows> glows;
};

TEST_F(HintGlows, AGlowingCardAndATravellingCopyShowOnTheTable) {
    DealAndWait();
    auto* hand = table->handStack(0);
    ASSERT_GE(hand->Count(), 3);
    const auto* glowing = hand->Item(0);
    const auto* plain = hand->Item(1);
    const auto* moved = hand->Item(hand->Count() - 1);
    glows->ShowHintTweeners({ModelOf(*glowing)}, false, false);
    glows->ShowMoveHintTweeners({ModelOf(*moved)},
                                Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX, {0});
    // 0.9 s at 60 frames a second: the glow has faded in and the copy has arrived on the discard
    // pile and is fading out.
    Render(1280, 720, 54, "hint-glow");
    ASSERT_TRUE(shot);
    EXPECT_TRUE(GlowAtTopEdge(*glowing));
    EXPECT_FALSE(GlowAtTopEdge(*plain));
    const auto* discard = table->discardStack()->GetTopCard();
    ASSERT_NE(discard, nullptr);
    ASSERT_EQ(hints->activeHints().size(), 2u);
    const auto* copy = hints->activeHints()[1].Get();
    ASSERT_NE(copy, nullptr);
    const auto at = copy->GetTransform().Position();
    const auto pile = table->discardStack()->GetTransform().Position();
    EXPECT_NEAR(at.x, pile.x, 0.01f);
    EXPECT_NEAR(at.y, pile.y, 0.01f);
    EXPECT_TRUE(GlowAtTopEdge(*discard));
    // The pool takes every copy back.
    hints->CleanupHintsObjects();
    EXPECT_TRUE(hints->activeHints().empty());
    EXPECT_EQ(glows->CardGlow(*glowing), nullptr);
}

bool SwapTagPurple(Color32 c) {
    // The swap tag's badge (0.55, 0.25, 0.75); no card art is this purple.
    return c.r > 110 && c.r < 175 && c.g < 100 && c.b > 160;
}

// A glow or a tag stands on its own card: where the next card of the hand
// lies over that card, it covers the card's glow band and its corner tag too.
TEST_F(HintGlows, TheNextCardCoversAGlowAndATagAsItCoversTheirCard) {
    DealAndWait();
    auto* hand = table->handStack(0);
    ASSERT_GE(hand->Count(), 6);
    auto& glowing = *hand->Item(1);
    auto& coveringGlow = *hand->Item(2);
    auto& tagged = *hand->Item(3);
    glows->ShowHintTweeners({ModelOf(glowing)}, false, false);
    auto* deck = dynamic_cast<Rummy::Table::RummyDeck*>(table->deck());
    ASSERT_NE(deck, nullptr);
    auto* tag = deck->GetTagViewForCard(tagged);
    ASSERT_NE(tag, nullptr);
    tag->ShowSwap();
    Render(1280, 720, 30, "glow-under-next-card");
    ASSERT_TRUE(shot);
    // Along the glowing card's top edge: the band shows left of the next
    // card and nowhere under it.
    const Engine::Rect g = glowing.GetHitRect(), next = coveringGlow.GetHitRect();
    auto glowInColumns = [&](float from, float to) {
        int n = 0;
        for (float x = from; x <= to; x += 1.0f)
            for (float dy = -6.0f; dy <= 3.0f; dy += 1.0f)
                n += Glowing(PixelAt({x, g.YMax() + dy, 0.0f})) ? 1 : 0;
        return n;
    };
    ASSERT_LT(next.x + 8.0f, g.XMax() - 8.0f) << "the next card lies over this one";
    EXPECT_GT(glowInColumns(g.x + 8.0f, next.x - 8.0f), 0) << "the glow over its own card";
    EXPECT_EQ(glowInColumns(next.x + 8.0f, g.XMax() - 8.0f), 0) << "the glow over the next card";
    // The tag stands on the part of its card that the next card leaves
    // uncovered, and nothing of it over the next card.
    const Engine::Rect t = tagged.GetHitRect(), over = hand->Item(4)->GetHitRect();
    auto purpleIn = [&](float fromX, float toX) {
        int n = 0;
        for (float x = fromX; x < toX; x += 1.0f)
            for (float y = t.y; y < t.YMax(); y += 1.0f) n += SwapTagPurple(PixelAt({x, y, 0.0f}));
        return n;
    };
    EXPECT_GT(purpleIn(t.x, over.x - 1.0f), 50) << "the tag on its card";
    EXPECT_EQ(purpleIn(over.x + 2.0f, t.XMax()), 0) << "the tag over the next card";
}

TEST_F(HintGlows, LayoffGlowsLieInFrontOrBehindByTheirOffset) {
    DealAndWait();
    struct Case {
        float offset;
        bool layoff;
        float dz;
    };
    auto* hand = table->handStack(0);
    int i = 0;
    for (const Case c : {Case{-0.2f, true, 0.01f}, Case{0.0f, true, -0.01f},
                         Case{0.3f, true, -0.01f}, Case{0.0f, false, 0.0f}}) {
        SCOPED_TRACE(i);
        auto& card = *hand->Item(i++);
        glows->ShowHintTweener(card, false, Engine::Color(1, 1, 1, 1), c.offset, c.layoff);
        const auto* glow = glows->CardGlow(card);
        ASSERT_NE(glow, nullptr);
        const auto p = glow->GetTransform().Position();
        const auto q = card.GetTransform().Position();
        EXPECT_NEAR(p.z - q.z, c.dz, 1e-4f);
        EXPECT_NEAR(p.x - q.x, c.offset, 1e-4f);
    }
}

TEST_F(HintGlows, GlowingAgainChangesOnlyTheMaterialAndAPileGlowsOnce) {
    DealAndWait();
    auto& card = *table->handStack(0)->Item(0);
    glows->ShowHintTweener(card, true, Engine::Color(1, 1, 1, 1), 0.0f, false);
    const auto* first = glows->CardGlow(card);
    const std::size_t tweens = hints->runningHintTweenCount();
    glows->ShowHintTweener(card, true, Engine::Color(1, 0, 0, 1), 0.0f, true);
    EXPECT_EQ(glows->CardGlow(card), first);
    EXPECT_EQ(hints->runningHintTweenCount(), tweens);
    EXPECT_EQ(first->hintGlow->glowRenderer->SharedMaterial(), glows->art().layoffRed);
    glows->ShowHintTweener(card, true, Engine::Color(1, 1, 1, 1), 0.0f, true);
    EXPECT_EQ(first->hintGlow->glowRenderer->SharedMaterial(), glows->art().layoff);

    glows->ShowStackTweener(Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX, true);
    const std::size_t copies = hints->activeHints().size();
    glows->ShowStackTweener(Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX, true);
    EXPECT_EQ(hints->activeHints().size(), copies);
    EXPECT_NE(glows->StackGlow(Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX), nullptr);
}

TEST_F(HintGlows, AStockCardsGlowStaysHidden) {
    DealAndWait();
    auto& stockCard = *table->drawStack()->GetTopCard();
    glows->ShowHintTweener(stockCard, false, Engine::Color(1, 1, 1, 1), 0.0f, false);
    EXPECT_FALSE(glows->CardGlow(stockCard)->hintGlow->glowRenderer->IsEnabled());
    auto& handCard = *table->handStack(0)->Item(0);
    glows->ShowHintTweener(handCard, false, Engine::Color(1, 1, 1, 1), 0.0f, false);
    EXPECT_TRUE(glows->CardGlow(handCard)->hintGlow->glowRenderer->IsEnabled());
}

TEST_F(HintGlows, AMoveWithMismatchedSlotsGlowsInPlace) {
    DealAndWait();
    const auto& card = *table->handStack(0)->Item(0);
    const auto start = card.GetTransform().Position();
    glows->ShowMoveHintTweeners({ModelOf(card)}, Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX,
                                {0, 1});
    Frames(12);
    ASSERT_EQ(hints->activeHints().size(), 1u);
    const auto at = hints->activeHints()[0]->GetTransform().Position();
    EXPECT_NEAR(at.x, start.x, 1e-3f);
    EXPECT_NEAR(at.y, start.y, 1e-3f);
}

TEST_F(HintGlows, AMoveToAnEmptyMeldPlaceGoesToTheNextColumnStart) {
    DealAndWait();
    const int first = Rummy::Table::RummyMeldCardStack::FIRST_MELD_STACK_INDEX;
    for (int i = 0; i < Rummy::Table::RummyPlayfield::MELD_STACK_COUNT; ++i)
        table->meldStack(i)->spacingIsInLeftmostColumn = i == 0 || i == 4 || i == 9;
    EXPECT_EQ(glows->ResolveMoveDestination(first), first + 4);
    EXPECT_EQ(glows->ResolveMoveDestination(first + 5), first + 9);
    // Without a later column start, and for piles that are not melds, the
    // destination stays.
    const int last = first + 12;
    EXPECT_EQ(glows->ResolveMoveDestination(last), last);
    EXPECT_EQ(glows->ResolveMoveDestination(Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX),
              Rummy::Table::RummyPlayfield::DISCARD_STACK_INDEX);
}

TEST_F(HintGlows, ACopyShowingItsBackTurnsOverTheDestinationAngle) {
    DealAndWait();
    auto* botHand = table->handStack(1);
    const auto& card = *botHand->Item(0);
    ASSERT_EQ(card.GetSideShown(), KVT::Common::KVTCard::Side::Back);
    glows->ShowMoveHintTweeners({ModelOf(card)}, 0, {table->handStack(0)->Count()});
    Frames(20);  // past the 0.825 s arrival
    ASSERT_EQ(hints->activeHints().size(), 1u);
    const auto e = hints->activeHints()[0]->GetTransform().LocalRotation().ToEuler();
    const float z =
        table->handStack(0)->GetRotationForCardIndex(table->handStack(0)->Count()).ToEuler().z;
    const auto want = Engine::Quaternion::Euler(0.0f, 180.0f, -z);
    EXPECT_GT(std::abs(Engine::Quaternion::Dot(
                  hints->activeHints()[0]->GetTransform().LocalRotation(), want)),
              0.999f)
        << e.x << "," << e.y << "," << e.z;
}

TEST_F(HintGlows, ANewLayoutClearsTheGlows) {
    DealAndWait();
    auto& card = *table->handStack(0)->Item(0);
    glows->ShowHintTweener(card, false, Engine::Color(1, 1, 1, 1), 0.0f, false);
    ASSERT_FALSE(hints->activeHints().empty());
    table->LayoutStacks();
    EXPECT_TRUE(hints->activeHints().empty());
    EXPECT_EQ(glows->CardGlow(card), nullptr);
}

TEST_F(HintGlows, LoweringHintCardsKeepsCardsRaisedForOtherReasons) {
    DealAndWait();
    auto* hand = table->handStack(0);
    using Reason = Rummy::Table::RummyCardRaisedReasoning;
    auto& hinted = *hand->Item(0);
    auto& selected = *hand->Item(1);
    hand->SetCardRaised(hinted, true, Reason::RAISE_HINT_CARD_REASON_KEY);
    hand->SetCardRaised(selected, true, Reason::RAISE_HINT_CARD_REASON_KEY);
    hand->SetCardRaised(selected, true, Reason::RAISE_DISCARD_CARD_REASON_KEY);
    glows->LowerHintRaisedHandCards();
    EXPECT_FALSE(hand->ShouldCardBeRaised(hinted));
    EXPECT_TRUE(hand->ShouldCardBeRaised(selected));

    // Only cards with a raise record take the reason again, and each one
    // whose flag changed is reported.
    std::vector<const KVT::Common::KVTCard*> changed;
    hand->UpdateAllToReasonType(true, Reason::RAISE_HINT_CARD_REASON_KEY,
                                [&changed](KVT::Common::KVTCard& c) { changed.push_back(&c); });
    hand->UpdateAllToReasonType(true, Reason::RAISE_HINT_CARD_REASON_KEY,
                                [&changed](KVT::Common::KVTCard& c) { changed.push_back(&c); });
    EXPECT_EQ(changed, std::vector<const KVT::Common::KVTCard*>{&selected});
    EXPECT_FALSE(hand->ShouldCardBeRaised(hinted));
}

}  // namespace
