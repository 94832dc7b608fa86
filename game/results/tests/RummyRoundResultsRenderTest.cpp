// The round results drawn offscreen at 1280x720 and 720x1280: the boxes in
// the order of the totals along the layout's row or column, the person's
// arrow over its box, the winner's points counted into the total, and the
// texts of the header and the ending line.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "game/results/RummyRoundResultsController.h"
#include "game/results/tests/ResultsRenderSupport.h"
#include "ui/framework/layout/KVTMultiLayoutUI.h"

namespace ResultsTest {
namespace {

using namespace Rummy::Results;

struct Size {
    const char* name;
    int width, height;
};

class RoundResultsRender : public ::testing::TestWithParam<Size> {};

TEST_P(RoundResultsRender, BoxesInTotalOrderWithTheCountedPoints) {
    const Size s = GetParam();
    RenderFixture fx(s.width, s.height);
    auto* screen = KVT::UI::InstantiateMultiLayoutUI<RummyRoundResultsController>(
        *fx.ui, fx.world, "results/RummyRoundResults");
    ASSERT_NE(screen, nullptr);
    // Seat 1 won the round with 27 points; seat 0 is the person.
    const std::vector<RummySeatScore> seats{
        {0, 0, true, 0, 40}, {1, 1, false, 27, 95}, {2, 2, false, 0, 40}, {3, 3, false, 0, 120}};
    screen->Populate(BuildRoundResults(seats, 3, 250, false));
    fx.ui->ShowView(screen);
    RummyRoundResultsTimingParameters timing;
    screen->PerformRoundResultsAnimation(timing, 1, 27, 95);
    RummyRoundResultsElement* el = screen->currentlyDisplayedElement;
    ASSERT_NE(el, nullptr);
    EXPECT_EQ(el->GetObject().Name(), s.width > s.height ? "Landscape" : "Portrait")
        << "the layout of the orientation";

    // Before the first step the total already shows the new total; then the
    // count label shows 10, 10 and 7, each step fading from opaque, while the
    // total counts up from 68 to 95 without going back or past it.
    RummyScoreBox* winner = el->scoreBoxes[1].Get();  // seat 1 is second by total
    fx.Steps(10, 0.04f);                              // 0.4 s of the 0.5 s delay
    EXPECT_EQ(winner->totalScoreText->GetText(), "95");
    EXPECT_FALSE(winner->countEffectText->GetObject().IsActiveSelf());
    std::vector<std::string> counts;
    std::vector<int> totalsShown;
    float lastAlpha = -1.0f;
    for (int i = 0; i < 40; ++i) {
        fx.Step(0.01f);
        Engine::UI::Label& count = *winner->countEffectText;
        if (count.GetObject().IsActiveSelf()) {
            const float alpha = count.GetColor().a;
            if (alpha > lastAlpha + 0.3f) counts.push_back(count.GetText());  // a new step
            lastAlpha = alpha;
        }
        totalsShown.push_back(std::stoi(winner->totalScoreText->GetText()));
    }
    EXPECT_EQ(counts, (std::vector<std::string>{"10", "10", "7"}));
    const auto start =
        std::find_if(totalsShown.begin(), totalsShown.end(), [](int shown) { return shown != 95; });
    ASSERT_NE(start, totalsShown.end()) << "the count started";
    EXPECT_GE(*start, 68);
    EXPECT_LE(*start, 71);
    EXPECT_TRUE(std::is_sorted(start, totalsShown.end()));
    EXPECT_EQ(totalsShown.back(), 95);
    fx.Steps(30, 0.05f);
    EXPECT_FALSE(el->IsCountUpPlaying());
    fx.Render();
    fx.Save(std::string("round_results_") + s.name);

    // Every box shows its total and round score in pixels, in total order.
    const std::vector<std::string> totals{"120", "95", "40", "40"};
    const std::vector<std::string> rounds{"0", "+27", "0", "0"};
    std::vector<Engine::Rect> spots;
    for (int i = 0; i < 4; ++i) {
        RummyScoreBox* box = el->scoreBoxes[static_cast<std::size_t>(i)].Get();
        EXPECT_TRUE(fx.ShowsText(*box->totalScoreText, totals[static_cast<std::size_t>(i)]))
            << s.name << " box " << i;
        EXPECT_FALSE(fx.ShowsText(*box->totalScoreText, i == 0 ? "95" : "120")) << s.name;
        EXPECT_TRUE(fx.ShowsText(*box->currentRoundScoreText, rounds[static_cast<std::size_t>(i)]))
            << s.name << " box " << i;
        spots.push_back(fx.ScreenRect(el->scoreBoxSpots[static_cast<std::size_t>(i)]->GetObject()));
        // The box's blue fills its spot.
        const Engine::Rect& r = spots.back();
        const auto c = fx.Pixel(int(r.x + 3), int(r.y + 3));
        EXPECT_NEAR(c.b, 173, 4) << s.name << " box " << i;
    }
    for (int i = 1; i < 4; ++i) {
        const auto& a = spots[static_cast<std::size_t>(i - 1)];
        const auto& b = spots[static_cast<std::size_t>(i)];
        if (s.width > s.height) {
            EXPECT_LT(a.x + a.width, b.x) << "left to right";
        } else {
            EXPECT_GT(a.y, b.y + b.height) << "top to bottom";
        }
    }
    // The person (seat 0, third by total: 40, before seat 2 by position) has
    // the arrow.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(el->arrowObjects[static_cast<std::size_t>(i)]->IsActiveInHierarchy(), i == 2);
    const Engine::Rect arrow = fx.ScreenRect(*el->arrowObjects[2]);
    const auto ac = fx.Pixel(int(arrow.x + arrow.width / 2), int(arrow.y + arrow.height / 2));
    EXPECT_GT(ac.r, 240);
    EXPECT_LT(ac.b, 40);
    // It is an arrow picture, not a filled box: its corners show the panel.
    const auto corner = fx.Pixel(int(arrow.x + 2), int(arrow.y + 2));
    EXPECT_LT(corner.r, 120) << "the arrow's corner is drawn";
    EXPECT_TRUE(fx.ShowsText(*el->headerLabel, "Round 3 Results"));
    EXPECT_TRUE(fx.ShowsText(*el->roundNumberLabel, "After 3 rounds"));
    EXPECT_TRUE(fx.ShowsText(*el->endingLabel, "First to 250 wins!"));
}

// A deal against the leagues' special opponent: every box draws a glowing
// outline around its avatar, just outside the picture; an ordinary deal's
// boxes show their plain blue there.
TEST_P(RoundResultsRender, ASpecialOpponentsRoundResultsOutlineTheAvatars) {
    const Size s = GetParam();
    // A round avatar picture: an opaque disc on a clear square.
    auto picture = std::make_shared<Engine::Texture>(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool inside = (x - 31.5f) * (x - 31.5f) + (y - 31.5f) * (y - 31.5f) < 30 * 30;
            picture->SetPixel(
                x, y, inside ? Engine::Color32{200, 60, 60, 255} : Engine::Color32{0, 0, 0, 0});
        }
    // The ring just outside the disc: its brightest pixel above the box's blue.
    const auto ringBrightness = [](const RenderFixture& fx, const Engine::Rect& r) {
        int brightest = 0;
        const float cx = r.x + r.width / 2, cy = r.y + r.height / 2, radius = r.width / 2;
        for (int a = 0; a < 360; a += 15) {
            const float t = static_cast<float>(a) * 3.14159265f / 180.0f;
            const auto c = fx.Pixel(int(cx + std::cos(t) * (radius + 3)),
                                    int(cy + std::sin(t) * (radius + 3)));
            brightest = std::max(brightest, std::min({int(c.r), int(c.g), int(c.b)}));
        }
        return brightest;
    };
    for (const bool special : {true, false}) {
        SCOPED_TRACE(special ? "special opponent" : "ordinary deal");
        RenderFixture fx(s.width, s.height);
        auto* screen = KVT::UI::InstantiateMultiLayoutUI<RummyRoundResultsController>(
            *fx.ui, fx.world, "results/RummyRoundResults");
        ASSERT_NE(screen, nullptr);
        const std::vector<RummySeatScore> seats{{0, 0, true, 0, 40}, {1, 1, false, 27, 95}};
        RummyResultsContent content = BuildRoundResults(seats, 2, 250, false);
        content.avatarOutlines = special;
        for (auto& box : content.boxes) box.avatar = picture;
        screen->Populate(content);
        fx.ui->ShowView(screen);
        fx.Steps(30, 0.05f);
        fx.Render();
        fx.Save(std::string("round_results_outline_") + (special ? "on_" : "off_") + s.name);
        RummyRoundResultsElement* el = screen->currentlyDisplayedElement;
        ASSERT_NE(el, nullptr);
        for (std::size_t i = 0; i < 2; ++i) {
            const Engine::Rect avatar = fx.ScreenRect(el->scoreBoxes[i]->avatar->GetObject());
            const int ring = ringBrightness(fx, avatar);
            if (special) {
                EXPECT_GT(ring, 150) << s.name << " box " << i;
            } else {
                EXPECT_LT(ring, 110) << s.name << " box " << i;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(TwoOrientations, RoundResultsRender,
                         ::testing::Values(Size{"landscape", 1280, 720},
                                           Size{"portrait", 720, 1280}));

TEST(RoundResultsScreen, TwoSeatsShowTwoSpotsAndATiedGameSaysSo) {
    RenderFixture fx(1280, 720);
    auto* screen = KVT::UI::InstantiateMultiLayoutUI<RummyRoundResultsController>(
        *fx.ui, fx.world, "results/RummyRoundResults");
    ASSERT_NE(screen, nullptr);
    // The person's box shows the seat's avatar picture; the other keeps its own.
    RummyResultsContent content =
        BuildRoundResults({{0, 0, true, 0, 260}, {1, 1, false, 0, 260}}, 9, 250, true);
    auto red = std::make_shared<Engine::Texture>(8, 8);
    red->Fill({230, 20, 20, 255});
    for (auto& box : content.boxes)
        if (box.seat == 0) box.avatar = red;
    screen->Populate(content);
    fx.ui->ShowView(screen);
    fx.Steps(10);
    RummyRoundResultsElement* el = screen->currentlyDisplayedElement;
    fx.Render();
    fx.Save("round_results_avatars");
    for (int i = 0; i < 2; ++i) {
        const Engine::Rect r =
            fx.ScreenRect(el->scoreBoxes[static_cast<std::size_t>(i)]->avatar->GetObject());
        const auto c = fx.Pixel(int(r.x + r.width / 2), int(r.y + r.height / 2));
        const bool person = content.boxes[static_cast<std::size_t>(i)].seat == 0;
        EXPECT_EQ(c.r > 200 && c.g < 60, person) << "box " << i;
    }
    EXPECT_TRUE(el->scoreBoxSpots[0]->GetObject().IsActiveInHierarchy());
    EXPECT_TRUE(el->scoreBoxSpots[1]->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(el->scoreBoxSpots[2]->GetObject().IsActiveInHierarchy());
    EXPECT_FALSE(el->scoreBoxSpots[3]->GetObject().IsActiveInHierarchy());
    EXPECT_EQ(el->endingLabel->GetText(), "Tied game! Play on until one player leads.");
    // The two shown spots sit either side of the middle.
    const Engine::Rect a = fx.ScreenRect(el->scoreBoxSpots[0]->GetObject());
    const Engine::Rect b = fx.ScreenRect(el->scoreBoxSpots[1]->GetObject());
    EXPECT_NEAR((a.x + b.x + b.width) / 2, 640, 3);
    // The back key is taken; Next works once.
    EXPECT_TRUE(screen->HandleBackButtonPressed());
    int nexts = 0;
    screen->onNext = [&] { ++nexts; };
    screen->OnNextButton();
    screen->OnNextButton();
    EXPECT_EQ(nexts, 1);
}

}  // namespace
}  // namespace ResultsTest
