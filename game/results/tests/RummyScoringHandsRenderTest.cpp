// The losers' hands of the round-end scoring, drawn offscreen over the real
// scoring view: each loser's cards lie face up in one row beside its avatar,
// between the avatar and its score box, and a hand too wide for that room
// shrinks to fit.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/base/tests/RecordingCardLoader.h"
#include "game/results/RummyScoringTableStage.h"
#include "game/results/tests/ResultsTestSupport.h"
#include "game/results/tests/ScoringViewWorld.h"
#include "game/table/RummyDrawCounterController.h"
#include "game/table/RummyHUDManager.h"
#include "game/table/RummyScoringHandCardStack.h"
#include "game/table/tests/TableShot.h"

namespace ResultsTest {
namespace {

using Engine::Rect;
using Engine::Vector3;
using KVT::Common::KVTCard;
using KVT::Common::RecordingCardLoader;

class ScoringHandsRender : public TableTest::TableRender {
protected:
    void SetUp() override {
        worldSettings.resourceRoot = std::string(RUMMY_SOURCE_DIR) + "/assets";
        TableTest::TableRender::SetUp();
    }

    // The screen rectangle of a card as drawn now (origin bottom left).
    Rect ScreenRectOf(KVTCard& card) const {
        const Rect r = card.GetHitRect();
        const Vector3 a = camera->WorldToScreenPoint({r.XMin(), r.YMin(), 0});
        const Vector3 b = camera->WorldToScreenPoint({r.XMax(), r.YMax(), 0});
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }
    Engine::Color32 ShotPixel(float x, float y) const {
        return shot->GetPixel(static_cast<int>(x), shot->Height() - 1 - static_cast<int>(y));
    }
};

TEST_F(ScoringHandsRender, LosersHandsLieFaceUpInARowBetweenAvatarAndScore) {
    for (const auto& [width, height] : {std::pair{1280, 720}, std::pair{720, 1280}}) {
        SCOPED_TRACE(testing::Message() << width << "x" << height);
        Build(width, height, false);
        Deal(3, 1, 7);
        ASSERT_TRUE(UntilThePersonDraws());
        Frames(5);
        ScoringViewWorld views(*world, *camera);
        Rummy::Results::RummyScoringTableStage stage(*table, nullptr, views.stage());
        stage.ShowWinner(0, true, "120");
        const std::vector<std::pair<int, int>> losers{{0, 1}, {1, 2}};
        float scale = std::numeric_limits<float>::max();
        for (const auto& [place, seat] : losers) {
            scale = std::min(scale, stage.SetUpLoserHand(place, seat));
            stage.PositionLoser(place, seat, scale, "17");
        }
        EXPECT_LE(scale, 0.55f);
        stage.HideTable();
        stage.EnterView(true);
        KVT::UI::KVTTweenSequenceController sequence;
        for (const auto& [place, seat] : losers) stage.RevealLoser(place, sequence, 0.1f, 0.0f);
        sequence.StartSequence();
        Frames(5);
        EXPECT_FALSE(sequence.isPlaying());
        Render(width, height, 2, "scoring-hands");

        for (const auto& [place, seat] : losers) {
            SCOPED_TRACE(testing::Message() << "seat " << seat);
            auto* row = table->scoringHandStack(seat);
            const std::vector<KVTCard*> cards = row->ShownCards();
            ASSERT_EQ(cards, table->handStack(seat)->cards()) << "the seat's cards, in its order";
            ASSERT_FALSE(cards.empty());
            Rect avatar, score;
            ASSERT_TRUE(views.PlaceRects(place, avatar, score));
            const float rowY = avatar.y + avatar.height / 2;
            for (std::size_t i = 0; i < cards.size(); ++i) {
                const Rect r = ScreenRectOf(*cards[i]);
                EXPECT_GE(r.XMin(), avatar.XMax() - 1) << "card " << i;
                EXPECT_LE(r.XMax(), score.XMin() + 1) << "card " << i;
                EXPECT_NEAR(r.y + r.height / 2, rowY, avatar.height / 2) << "card " << i;
                // The visible strip of the card shows its face.
                const float visible = i + 1 < cards.size() ? r.width * 0.6f : r.width;
                EXPECT_TRUE(
                    TableTest::Near(ShotPixel(r.XMin() + visible * 0.4f, r.y + r.height / 2),
                                    RecordingCardLoader::FRONT_COLOR))
                    << "card " << i;
            }
            // Each card further right than the one before by the visible share.
            for (std::size_t i = 1; i < cards.size(); ++i)
                EXPECT_GT(ScreenRectOf(*cards[i]).x, ScreenRectOf(*cards[i - 1]).x);
        }
        stage.CleanUp(false);
        for (const auto& [place, seat] : losers)
            EXPECT_TRUE(table->scoringHandStack(seat)->ShownCards().empty());
    }
}

// The stock's draw counter leaves the screen with the stock: drawn over the
// stock before the piles slide, and nothing of it is left there after.
TEST_F(ScoringHandsRender, TheDrawCounterLeavesTheScreenWithTheStock) {
    Build(1280, 720, false, true);
    ASSERT_NE(hud, nullptr);
    Deal(2, 1, 7);
    ASSERT_TRUE(UntilThePersonDraws());
    Frames(5);
    auto* counter = hud->drawCounter.Get();
    ASSERT_NE(counter, nullptr);
    ASSERT_TRUE(counter->GetObject().IsActiveInHierarchy());
    const auto corners = Engine::UI::RectTransform::Of(counter->GetObject())->GetWorldCorners();
    const Engine::Camera* hudCamera = hud->canvas->WorldCamera();
    const Vector3 low = hudCamera->WorldToScreenPoint(corners[0]);
    const Vector3 high = hudCamera->WorldToScreenPoint(corners[2]);
    // The pixels of the counter's place that are not the bare table.
    auto covered = [&] {
        int n = 0;
        for (int gy = 0; gy < 8; ++gy)
            for (int gx = 0; gx < 8; ++gx)
                n += !TableTest::Near(ShotPixel(low.x + (high.x - low.x) * (gx + 0.5f) / 8,
                                                low.y + (high.y - low.y) * (gy + 0.5f) / 8),
                                      TableTest::kTable);
        return n;
    };
    Render(1280, 720, 2, "draw-counter-before");
    EXPECT_GT(covered(), 32) << "the counter over the stock";
    RecordingStage view;
    Rummy::Results::RummyScoringTableStage stage(*table, hud, view);
    KVT::UI::KVTTweenSequenceController sequence;
    stage.SlideTableAway(sequence, 0.3f, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear);
    sequence.StartSequence();
    Frames(12);
    ASSERT_FALSE(sequence.isPlaying());
    Render(1280, 720, 2, "draw-counter-after");
    EXPECT_EQ(covered(), 0) << "the counter went with the stock";
}

}  // namespace
}  // namespace ResultsTest
