// The table layout: the meld grid shrinking its cards until a late round's
// melds fit inside the meld table, its floor, the piles' places by
// orientation, and the layout data files.
#include <gtest/gtest.h>

#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHUDBuilder.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyLeaguesVsIntroTimingParameters.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyScoringHandCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Table::RummyMeldCardStack;
using Rummy::Table::RummyPlayfieldParameters;

namespace {

// Fixture for the layout tests: it lays melds on a dealt table and checks the resulting card
// places against the positioner's layout values.
class Layout : public PlayScreen {
protected:
    // The fatal check stops this helper, not the test that called it; the test is marked as failed
    // and runs on.
    void LayMelds(int melds, int size) { ASSERT_TRUE(PlayScreenWorld::LayMelds(melds, size)); }
    // Every meld card's rectangle lies inside the meld table.
    void ExpectGridInsideMeldTable() {
        // The card size on the table is the unscaled card rectangle times the fitted scale, so the
        // check follows whatever scale the fit settled on. Card positions are centres, hence the
        // half widths and heights. The table's top offset is its highest y and the table extends
        // down from there by its height. One unit of slack on each side absorbs rounding. Empty
        // meld stacks add no checks.
        const auto& v = positioner().layoutValues;
        const float w = positioner().cardRect.width * v.tableCardScale;
        const float h = positioner().cardRect.height * v.tableCardScale;
        for (int m = 0; m < RummyPlayfield::MELD_STACK_COUNT; ++m) {
            const RummyMeldCardStack* meld = table->meldStack(m);
            for (int i = 0; i < meld->Count(); ++i) {
                const auto p = meld->GetPositionForCardIndex(i);
                EXPECT_GE(p.x - w / 2, v.meldTableLeftOffsetX - 1) << "meld " << m;
                EXPECT_LE(p.x + w / 2, v.meldTableLeftOffsetX + v.meldTableWidth + 1)
                    << "meld " << m;
                EXPECT_LE(p.y + h / 2, v.meldTableTopOffsetY + 1) << "meld " << m;
                EXPECT_GE(p.y - h / 2, v.meldTableTopOffsetY - v.meldTableHeight - 1)
                    << "meld " << m;
            }
        }
    }
};

TEST_F(Layout, AFewMeldsKeepTheStartingScaleInOneRow) {
    Deal(2, 1, 11);
    LayMelds(3, 3);
    const auto& v = positioner().layoutValues;
    // Three melds fit as they are, so the fit must leave the configured scale untouched.
    EXPECT_FLOAT_EQ(v.tableCardScale, positioner().playfieldParameters().tableCardScale);
    // The first meld's height is the reference: the other two must share it exactly, which puts
    // all three in one row. Only the first then counts as being in the leftmost column.
    const float y = table->meldStack(0)->GetTransform().Position().y;
    for (int m = 1; m < 3; ++m) EXPECT_EQ(table->meldStack(m)->GetTransform().Position().y, y);
    EXPECT_TRUE(table->meldStack(0)->spacingIsInLeftmostColumn);
    EXPECT_FALSE(table->meldStack(1)->spacingIsInLeftmostColumn);
    ExpectGridInsideMeldTable();
}

// Sixteen melds of four cards make 64 cards, too many for the starting scale on all four screens.
// The strict comparison with the starting scale proves that the fit did shrink them, and the floor
// bounds it from below.
TEST_F(Layout, ALateFourSeatRoundShrinksTheMeldCardsUntilTheGridFits) {
    struct Screen {
        int w, h;
        bool tablet;
    };
    for (const Screen s : {Screen{1280, 720, false}, Screen{720, 1280, false},
                           Screen{2048, 1536, true}, Screen{1080, 2400, false}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        // The screen is built anew for each size, so the deal and the melds have to be repeated
        // after it.
        Build(s.w, s.h, s.tablet);
        Deal(4, 2, 21);
        LayMelds(16, 4);
        const auto& v = positioner().layoutValues;
        const float start = positioner().playfieldParameters().tableCardScale;
        EXPECT_LT(v.tableCardScale, start);
        EXPECT_GE(v.tableCardScale, Rummy::Table::RummyPlayfieldPositionerBase::MELD_SCALE_FLOOR);
        // Rows are worked out again at the final scale, to show that the fit stopped at a scale
        // where nothing is obstructed.
        const auto rows = positioner().CalculateRowsByMeldWithCurrentScale(v.tableCardScale);
        EXPECT_FALSE(rows.obstructed);
        ExpectGridInsideMeldTable();
        // Meld cards take the fitted scale.
        const auto* card = table->meldStack(0)->GetTopCard();
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(card->GetNormalScaleValue(), positioner().cardScale * v.tableCardScale);
    }
}

// The fit lowers the scale in steps of 0.05 and checks the scale before a step, not after it. From
// 0.31 it takes one step to 0.26 and stops, as that is under 0.30; from 0.29 it takes none. The
// result can therefore lie a little under 0.30, but no further step follows.
TEST_F(Layout, TheFitNeverGoesBelowItsFloor) {
    Deal(4, 2, 21);
    LayMelds(16, 4);
    for (const float start : {0.29f, 0.31f}) {
        // A copy, so the starting scale and row limit changed here don't reach the fixture's own
        // positioner.
        RummyPlayfieldParameters p = positioner().playfieldParameters();
        p.tableCardScale = start;
        // Far too many rows for any scale.
        p.tableMeldMaxRows = KVT::Playfield::KVTAspectRatioLerpedValue({{1.0f, 1.0f}});
        // A second positioner over the same table. It is laid out directly, so it needs the camera
        // rectangle copied in before LayoutCardStacks runs.
        Rummy::Table::RummyPlayfieldLandscapePositioner squeezed(*table, p);
        squeezed.cameraRect = positioner().cameraRect;
        squeezed.LayoutCardStacks();
        EXPECT_FLOAT_EQ(squeezed.layoutValues.tableCardScale,
                        start < 0.30f ? start : start - 0.05f);
    }
}

TEST_F(Layout, PilesByOrientationAndTheTrashAboveTheTable) {
    for (const bool portrait : {false, true}) {
        Build(portrait ? 720 : 1280, portrait ? 1280 : 720, false);
        Deal(2, 1, 11);
        const auto& pos = positioner();
        const auto& p = pos.playfieldParameters();
        // Pile offsets are given in card widths, and half a width is added on top. With a width of
        // 100 and an offset of 0.2, the draw pile lies at 20 + 50 = 70. Landscape takes the
        // discard pile's offset for the draw pile; portrait has a separate one.
        const float W = pos.cardRect.width;
        const float drawY =
            W * pos.Lerp(portrait ? p.stackDrawOffsetY : p.stackDiscardOffsetY) + 0.5f * W;
        EXPECT_FLOAT_EQ(pos.layoutValues.drawOffsetY, drawY);
        EXPECT_GT(table->trashStack()->GetTransform().Position().y, pos.cameraRect.YMax());
        // Both piles and both hands are on screen.
        for (const auto* s : std::initializer_list<const KVT::Common::KVTCardStack*>{
                 table->drawStack(), table->discardStack(), table->handStack(0),
                 table->handStack(1)}) {
            // This checks the stack's own position, not the edges of its cards.
            const auto at = s->GetTransform().Position();
            EXPECT_GT(at.x, pos.cameraRect.XMin());
            EXPECT_LT(at.x, pos.cameraRect.XMax());
            EXPECT_GT(at.y, pos.cameraRect.YMin());
            EXPECT_LT(at.y, pos.cameraRect.YMax());
        }
    }
}

TEST(LayoutData, TheFourFilesLoadAndBadFieldsAreRefused) {
    std::string error;
    ASSERT_TRUE(Rummy::Table::RummyPlayfieldParameterSet::LoadFolder(AssetsFolder(), &error))
        << error;
    // The keys are given in falling order, yet the value halfway between 1.0 and 2.0 must be
    // halfway between 100 and 300, which is 200. The card scale is not in the text and keeps its
    // default of 0.8.
    const auto lerped =
        RummyPlayfieldParameters::FromJson(R"({"cardWidth": [[2.0, 300], [1.0, 100]]})");
    ASSERT_TRUE(lerped);
    EXPECT_FLOAT_EQ(lerped->cardWidth.GetValue(1.5f), 200.0f);
    EXPECT_FLOAT_EQ(lerped->tableCardScale, 0.8f);
    const auto effects = RummyPlayfieldParameters::FromJson(
        R"({"drawDiscardStackVFX": "table/A", "jokerSwapInHandVFX": "table/B"})");
    ASSERT_TRUE(effects);
    EXPECT_EQ(effects->drawDiscardStackVFX, "table/A");
    EXPECT_EQ(effects->jokerSwapInHandVFX, "table/B");
    EXPECT_TRUE(effects->lastCardVFX.empty());
    struct Bad {
        const char* text;
        const char* says;
    };
    // The cases are a misspelt field, a string where a number belongs, a key of zero in a lerped
    // list, a list for a plain number, a number for an effect's name, and a root that isn't an
    // object. The second member is what the error has to mention.
    for (const Bad b :
         {Bad{R"({"cardWidht": 1})", "cardWidht"}, Bad{R"({"cardWidth": "big"})", "cardWidth"},
          Bad{R"({"cardWidth": [[0, 1]]})", "cardWidth"},
          Bad{R"({"tableCardScale": [1]})", "tableCardScale"},
          Bad{R"({"jokerSwapInHandVFX": 1})", "jokerSwapInHandVFX"}, Bad{R"([1, 2])", "object"}}) {
        // Cleared so that the previous case's message can't satisfy the search below.
        error.clear();
        EXPECT_FALSE(RummyPlayfieldParameters::FromJson(b.text, &error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
}

}  // namespace

namespace {

TEST(HudData, TheShippedHudDataLoadsAndBadDataIsNamed) {
    using namespace Rummy::Table;
    const std::string folder = TableTest::AssetsFolder();
    std::string error;
    ASSERT_TRUE(RummyHUDStyle::LoadFile(folder + "/hud.json", &error)) << error;
    const auto intro =
        RummyLeaguesVsIntroTimingParameters::LoadFile(folder + "/versus_intro.json", &error);
    ASSERT_TRUE(intro) << error;
    EXPECT_EQ(intro->fadeAndSlide.tweenEasing, KVT::UI::KVTTweenerBase::TweenEasing::QuadOut);
    auto set = RummyPlayfieldParameterSet::LoadFolder(folder, &error);
    ASSERT_TRUE(set) << error;
    EXPECT_GT(set->phonePortrait.scoringParameters.handRegionWidth.GetValue(1.0f), 0.0f);
    struct Bad {
        std::string text, named;
    };
    for (const Bad& b : {Bad{R"({"seatGlow": [1, 0]})", "seatGlow"},
                         Bad{R"({"seatAvatars": [[1, 0, 0, 1]]})", "seatAvatars"},
                         Bad{R"({"shadow": 1})", "shadow"}}) {
        EXPECT_FALSE(RummyHUDStyle::FromJson(b.text, &error));
        EXPECT_NE(error.find(b.named), std::string::npos) << error;
    }
    // A bad value inside a nested object is reported with its dotted path, so the error shows
    // which step of the intro holds it.
    for (const Bad& b : {Bad{R"({"cardsFadeIn": {"duration": -1}})", "cardsFadeIn.duration"},
                         Bad{R"({"fadeAndSlide": {"easing": 99}})", "fadeAndSlide.easing"},
                         Bad{R"({"avatarFadeInPositions": [[0, 0]]})", "avatarFadeInPositions"}}) {
        EXPECT_FALSE(RummyLeaguesVsIntroTimingParameters::FromJson(b.text, &error));
        EXPECT_NE(error.find(b.named), std::string::npos) << error;
    }
    // The same holds for the nested scoring parameters: an unknown field, a key of zero and a
    // value that isn't an object are all refused.
    for (const Bad& b : {Bad{R"({"scoringParameters": {"handWidth": 1}})", "handWidth"},
                         Bad{R"({"scoringParameters": {"topHandYOffset": [[0, 1]]}})",
                             "scoringParameters.topHandYOffset"},
                         Bad{R"({"scoringParameters": 3})", "scoringParameters"}}) {
        EXPECT_FALSE(RummyPlayfieldParameters::FromJson(b.text, &error));
        EXPECT_NE(error.find(b.named), std::string::npos) << error;
    }
}

}  // namespace

namespace {

using namespace TableTest;

TEST_F(PlayScreen, EverySeatHasAScoringHandOutsideTheIndexedStacks) {
    Deal(2, 1, 11);
    Frames(40);
    // Two players are dealt in, but all four seats must have a scoring hand. None of them may
    // appear in allStacks(), and a seat past the last gives null.
    for (int seat = 0; seat < 4; ++seat) {
        auto* scoring = table->scoringHandStack(seat);
        ASSERT_NE(scoring, nullptr);
        for (const auto& h : table->allStacks()) EXPECT_NE(h.Get(), scoring);
    }
    EXPECT_EQ(table->scoringHandStack(4), nullptr);
    // A row of face-up cards, each the visible share of a card further on.
    auto* scoring = table->scoringHandStack(1);
    scoring->overridePercentageCardVisible = 0.5f;
    scoring->overrideScale = 0.8f;
    const float w = positioner().cardRect.width;
    const auto at = scoring->GetTransform().LocalPosition();
    // An index of -1 gives the stack's own place, the same point the row starts from.
    EXPECT_EQ(scoring->GetPositionForCardIndex(-1), at);
    const auto third = scoring->GetPositionForCardIndex(2);
    // One step is the visible share of a scaled card: 0.5 * 0.8 = 0.4 card widths. Index 2 is two
    // steps along, 0.8 widths from the start, and its z is 0.1 lower for each step.
    EXPECT_FLOAT_EQ(third.x, at.x + 0.5f * 0.8f * w * 2);
    EXPECT_FLOAT_EQ(third.z, at.z - 0.2f);
    EXPECT_EQ(scoring->defaultSide(), KVT::Common::KVTCard::Side::Front);
    // The scoring layout's offsets reach the layout values.
    const auto& v = positioner().layoutValues;
    EXPECT_GT(v.scoringHandRegionWidth, 0.0f);
    // The offset is configured in card heights and looked up for the current screen shape, so the
    // expected value is built the same way.
    EXPECT_FLOAT_EQ(
        v.topScoringHandYOffset,
        positioner().cardRect.height *
            positioner().Lerp(positioner().playfieldParameters().scoringParameters.topHandYOffset));
}

}  // namespace
