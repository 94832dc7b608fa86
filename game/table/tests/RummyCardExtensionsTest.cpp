// The meld bar data of a card: clamped positions written into the mesh's
// extra channels, and the slide and fade rules of the bar animation.
#include <gtest/gtest.h>

#include "engine/render/Mesh.h"
#include "game/table/RummyHandCardStack.h"
#include "game/table/tests/TableTestSupport.h"

using namespace TableTest;
using Engine::Color;

namespace {

class MeldBar : public PlayScreen {
protected:
    void SetUp() override {
        PlayScreen::SetUp();
        Deal(2, 1, 11);
        Frames(40);
        // The bars alone: the turn loop stays still.
        driver->logic = nullptr;
        card = table->handStack(0)->GetTopCard();
    }
    const Rummy::Table::RummyCardExtraData& Data() { return *table->cardExtensions.Find(*card); }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += 0.05f) Frames(1);
    }
    KVT::Common::KVTCard* card = nullptr;
    Rummy::Table::RummyCardExtensions& bars() { return table->cardExtensions; }
};

TEST_F(MeldBar, PositionsAreClampedAndWrittenIntoTheFaceVertices) {
    bars().SetMeldBarPosition(*card, 1.7f);
    EXPECT_EQ(Data().currentMeldBarPosition, 1.0f);
    bars().SetMeldBarPosition(*card, -0.2f);
    EXPECT_EQ(Data().currentMeldBarPosition, 0.0f);
    bars().SetMeldBarPosition(*card, 0.5f);
    bars().SetMeldBarColor(*card, Color(0, 1, 0, 1));
    const Engine::Mesh* mesh = card->cardComponents.mesh();
    ASSERT_NE(mesh, nullptr);
    for (int v = 0; v < 4; ++v) {
        EXPECT_EQ(mesh->UVs(1)[static_cast<std::size_t>(v)].z, 0.5f);
        EXPECT_EQ(mesh->UVs(2)[static_cast<std::size_t>(v)].y, 1.0f);
    }
    // The atlas rectangle lands on the four face vertices in order.
    bars().SetMeldBarUVs(*card, Engine::Rect(0.25f, 0.5f, 0.5f, 0.25f));
    EXPECT_EQ(mesh->UVs(1)[1].x, 0.25f);
    EXPECT_EQ(mesh->UVs(1)[1].y, 0.75f);
    EXPECT_EQ(mesh->UVs(1)[3].x, 0.75f);
    EXPECT_EQ(mesh->UVs(1)[3].y, 0.5f);
}

TEST_F(MeldBar, ShowingSlidesInColouredHidingKeepsTheColourRecolouringFades) {
    const auto easing = KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    bars().AnimateMeldBarToColorAndPosition(*card, Color(0, 1, 0, 1), 1.0f, 0.5f, easing);
    EXPECT_EQ(Data().currentMeldBarColor, Color(0, 1, 0, 1));  // green at once
    EXPECT_EQ(Data().currentMeldBarPosition, 0.0f);            // and sliding in
    Run(0.7f);
    EXPECT_EQ(Data().currentMeldBarPosition, 1.0f);
    // Recolouring a shown bar fades while the position stays.
    bars().AnimateMeldBarToColorAndPosition(*card, Color(0, 0, 1, 1), 1.0f, 0.5f, easing);
    Frames(3);
    EXPECT_GT(Data().currentMeldBarColor.b, 0.0f);
    EXPECT_LT(Data().currentMeldBarColor.b, 1.0f);
    EXPECT_EQ(Data().currentMeldBarPosition, 1.0f);
    Run(0.7f);
    EXPECT_EQ(Data().currentMeldBarColor, Color(0, 0, 1, 1));
    // The same colour again starts no colour animation.
    const auto colourTween = Data().meldBarColorTweener;
    bars().AnimateMeldBarToColorAndPosition(*card, Color(0, 0, 1, 1), 1.0f, 0.5f, easing);
    EXPECT_EQ(Data().meldBarColorTweener, colourTween);
    // Hiding slides out in the bar's colour.
    bars().AnimateMeldBarToColorAndPosition(*card, Color(0, 0, 0, 0), 0.0f, 0.5f, easing);
    Frames(3);
    EXPECT_GT(Data().currentMeldBarPosition, 0.0f);
    EXPECT_EQ(Data().currentMeldBarColor, Color(0, 0, 1, 1));
    Run(0.7f);
    EXPECT_EQ(Data().currentMeldBarPosition, 0.0f);
}

// Two requests in one frame: the bar ends as the second asks, whatever the
// first had started.
TEST_F(MeldBar, TheSecondOfTwoRequestsInOneFrameDecides) {
    const auto easing = KVT::UI::KVTTweenerBase::TweenEasing::Linear;
    const Color red(1, 0, 0, 1), blue(0, 0, 1, 1), none(0, 0, 0, 0);
    struct Request {
        Color colour;
        float position;
    };
    struct Case {
        const char* name;
        float startPosition;
        Request first, second;
        float endPosition;
        Color endColour;
    };
    for (const Case& c : {Case{"hide then show", 1.0f, {none, 0.0f}, {red, 1.0f}, 1.0f, red},
                          Case{"show then hide", 0.0f, {red, 1.0f}, {none, 0.0f}, 0.0f, none},
                          Case{"recolour and back", 1.0f, {blue, 1.0f}, {red, 1.0f}, 1.0f, red}}) {
        SCOPED_TRACE(c.name);
        bars().SetMeldBarPosition(*card, c.startPosition);
        bars().SetMeldBarColor(*card, c.startPosition > 0.0f ? red : none);
        for (const Request& r : {c.first, c.second})
            bars().AnimateMeldBarToColorAndPosition(*card, r.colour, r.position, 0.3f, easing);
        Run(0.6f);
        EXPECT_EQ(Data().currentMeldBarPosition, c.endPosition);
        if (c.endPosition > 0.0f) {
            EXPECT_EQ(Data().currentMeldBarColor, c.endColour);
        }
    }
}

}  // namespace
