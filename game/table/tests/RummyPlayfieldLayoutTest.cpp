// The table layout: the meld grid shrinking its cards until a late round's
// melds fit inside the meld table, its floor, the piles' places by
// orientation, and the layout data files.
#include <gtest/gtest.h>

#include "game/model/rummy/RummyModelRound.h"
#include "game/table/RummyDiscardStack.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/RummyMeldCardStack.h"
#include "game/table/RummyTrashStack.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Rummy::Model::RummyCard;
using Rummy::Model::RummyCardList;
using Rummy::Table::RummyMeldCardStack;
using Rummy::Table::RummyPlayfieldParameters;

namespace {

class Layout : public PlayScreen {
protected:
    void LayMelds(int melds, int size) { ASSERT_TRUE(PlayScreenWorld::LayMelds(melds, size)); }
    // Every meld card's rectangle lies inside the meld table.
    void ExpectGridInsideMeldTable() {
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
    EXPECT_FLOAT_EQ(v.tableCardScale, positioner().playfieldParameters().tableCardScale);
    const float y = table->meldStack(0)->GetTransform().Position().y;
    for (int m = 1; m < 3; ++m) EXPECT_EQ(table->meldStack(m)->GetTransform().Position().y, y);
    EXPECT_TRUE(table->meldStack(0)->spacingIsInLeftmostColumn);
    EXPECT_FALSE(table->meldStack(1)->spacingIsInLeftmostColumn);
    ExpectGridInsideMeldTable();
}

TEST_F(Layout, ALateFourSeatRoundShrinksTheMeldCardsUntilTheGridFits) {
    struct Screen {
        int w, h;
        bool tablet;
    };
    for (const Screen s : {Screen{1280, 720, false}, Screen{720, 1280, false},
                           Screen{2048, 1536, true}, Screen{1080, 2400, false}}) {
        SCOPED_TRACE(std::to_string(s.w) + "x" + std::to_string(s.h));
        Build(s.w, s.h, s.tablet);
        Deal(4, 2, 21);
        LayMelds(16, 4);
        const auto& v = positioner().layoutValues;
        const float start = positioner().playfieldParameters().tableCardScale;
        EXPECT_LT(v.tableCardScale, start);
        EXPECT_GE(v.tableCardScale, Rummy::Table::RummyPlayfieldPositionerBase::MELD_SCALE_FLOOR);
        const auto rows = positioner().CalculateRowsByMeldWithCurrentScale(v.tableCardScale);
        EXPECT_FALSE(rows.obstructed);
        ExpectGridInsideMeldTable();
        // Meld cards take the fitted scale.
        const auto* card = table->meldStack(0)->GetTopCard();
        ASSERT_NE(card, nullptr);
        EXPECT_FLOAT_EQ(card->GetNormalScaleValue(), positioner().cardScale * v.tableCardScale);
    }
}

TEST_F(Layout, TheFitNeverGoesBelowItsFloor) {
    Deal(4, 2, 21);
    LayMelds(16, 4);
    for (const float start : {0.29f, 0.31f}) {
        RummyPlayfieldParameters p = positioner().playfieldParameters();
        p.tableCardScale = start;
        // Far too many rows for any scale.
        p.tableMeldMaxRows = KVT::Playfield::KVTAspectRatioLerpedValue({{1.0f, 1.0f}});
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
        const float W = pos.cardRect.width;
        const float drawY =
            W * pos.Lerp(portrait ? p.stackDrawOffsetY : p.stackDiscardOffsetY) + 0.5f * W;
        EXPECT_FLOAT_EQ(pos.layoutValues.drawOffsetY, drawY);
        EXPECT_GT(table->trashStack()->GetTransform().Position().y, pos.cameraRect.YMax());
        // Both piles and both hands are on screen.
        for (const auto* s : std::initializer_list<const KVT::Common::KVTCardStack*>{
                 table->drawStack(), table->discardStack(), table->handStack(0),
                 table->handStack(1)}) {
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
    const auto lerped =
        RummyPlayfieldParameters::FromJson(R"({"cardWidth": [[2.0, 300], [1.0, 100]]})");
    ASSERT_TRUE(lerped);
    EXPECT_FLOAT_EQ(lerped->cardWidth.GetValue(1.5f), 200.0f);
    EXPECT_FLOAT_EQ(lerped->tableCardScale, 0.8f);
    struct Bad {
        const char* text;
        const char* says;
    };
    for (const Bad b :
         {Bad{R"({"cardWidht": 1})", "cardWidht"}, Bad{R"({"cardWidth": "big"})", "cardWidth"},
          Bad{R"({"cardWidth": [[0, 1]]})", "cardWidth"},
          Bad{R"({"tableCardScale": [1]})", "tableCardScale"}, Bad{R"([1, 2])", "object"}}) {
        error.clear();
        EXPECT_FALSE(RummyPlayfieldParameters::FromJson(b.text, &error)) << b.text;
        EXPECT_NE(error.find(b.says), std::string::npos) << error;
    }
}

}  // namespace
