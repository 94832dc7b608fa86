/*
 * Checks how SVG text becomes card places, and how two winning animations move cards through those
 * places. The parser tests compare hand-computed positions, scales and error messages; SVG's y
 * axis points down, so expected y values come out negated. The animation tests build a drawing
 * from the small string helpers, start the sequence, push time forward with Advance and RunToEnd,
 * and then look at positions, colours, run time and the number of completions.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationSVG.h"
#include "game/base/winning/animations/KVTWinningAnimationSVGParser.h"
#include "game/base/winning/animations/KVTWinningAnimationSVGPath.h"

using namespace WinningTest;
using Parser = KVT::Common::KVTWinningAnimationSVGParser;

namespace {

// Declares the xlink prefix that the images made by Image rely on for their href.
std::string Svg(const std::string& body) {
    return R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)" +
           body + "</svg>";
}
// The fixed 43 by 64 size equals unitCard, so an image without further scaling yields a card scale
// of 1. Whatever is passed as extra lands inside the tag, for example x, y or transform.
std::string Image(const std::string& href, const std::string& extra = {}) {
    return R"(<image width="43" height="64" xlink:href=")" + href + "\" " + extra + "/>";
}

struct SvgFixture : ::testing::Test, AnimationTable {
    const Engine::Rect unitCard{0, 0, 43, 64};
};

TEST_F(SvgFixture, TransformsComposeLeftToRightInMirroredForm) {
    // translate(10,20) rotate(90): a point is turned by -90 degrees, then moved by (10, -20).
    const auto m = Parser::ParseTransform("translate(10,20) rotate(90)");
    // The point (1, 0) turned by -90 degrees becomes (0, -1), and the move by (10, -20) then gives
    // (10, -21). Applying the two in the other order would give a different point.
    const auto p = m.MultiplyPoint3x4({1, 0, 0});
    EXPECT_NEAR(p.x, 10.0f, 1e-5f);
    EXPECT_NEAR(p.y, -21.0f, 1e-5f);
    EXPECT_EQ(Parser::ConvertTransformFunctionToMatrix("translate(10,20) rotate(90)"),
              Engine::Matrix4x4::Identity());
    // The legacy matrix: pieces split at runs of separators, so ", " reads whole.
    const auto legacy = Parser::ConvertTransformFunctionToMatrix("matrix(1, 0, 0, 1, 5, 7)");
    EXPECT_EQ(legacy.GetPosition().x, 5.0f);
    // The sixth number, 7, is the downward shift in SVG and changes sign in the mirrored form.
    EXPECT_EQ(legacy.GetPosition().y, -7.0f);
    EXPECT_EQ(legacy.m[0][0], 1.0f);
    // Numbers: no exponent, no leading plus, no bare fraction; C locale.
    EXPECT_EQ(Parser::ExtractNumbers("a-1.5,2 .5 +3"), (std::vector<float>{-1.5f, 2, 5, 3}));
    // ParseNumber wants the whole string to be a number and gives 0 otherwise, unlike
    // ExtractNumbers, which picks numbers out of surrounding text.
    EXPECT_EQ(Parser::ParseNumber("12px"), 0.0f);
    EXPECT_EQ(Parser::ParseNumber("12.5"), 12.5f);
    EXPECT_EQ(Parser::ParseNumber("12,5"), 0.0f);
    // An unknown function and a matrix of five numbers are skipped.
    table.log.errors.clear();
    EXPECT_EQ(Parser::ParseTransform("wobble(3) matrix(1 2 3 4 5)"), Engine::Matrix4x4::Identity());
    // One error for each skipped function; the result stays the identity, so neither leaves a
    // partial effect.
    EXPECT_EQ(table.log.errors.size(), 2u);
    EXPECT_TRUE(table.log.Contains("Error parsing SVG transform: wobble(3)"));
    // An unclosed call ends the list with the error; what came before stays.
    EXPECT_EQ(Parser::ParseTransform("translate(5) scale(2").GetPosition().x, 5.0f);
    // The log was not cleared in between, so the unclosed call adds one to the two errors above.
    EXPECT_EQ(table.log.errors.size(), 3u);
    const auto mm = Parser::ParseTransform("matrix(1 0 0 1 3 4)");
    EXPECT_EQ(mm.GetPosition().y, -4.0f);
}

TEST_F(SvgFixture, ImagesBecomeCardPlacesCentredOnTheImage) {
    const auto places = Parser::ParseShape(
        Svg(Image("cards/2x/l7h@2x.png") + Image("2x/l10c.png", R"(x="100" y="50")") +
            R"(<image width="86" height="128" xlink:href="x/2X/L13s.png"/>)" +
            R"(<g><svg:image xmlns:svg="http://www.w3.org/2000/svg" width="43" height="64" xlink:href="2x/l1d@"/></g>)" +
            R"(<image width="43" height="64" href="2x/l2d@"/>)"),
        deck(), unitCard, false);
    // An assertion that stops the test, because the lines below index up to places[4].
    ASSERT_EQ(places.size(), 5u) << "a plain href names the card as the XLink form does";
    EXPECT_EQ(places[0].card->GetRank(), KVTCard::Rank::Seven);
    EXPECT_EQ(places[0].card->GetSuit(), KVTCard::Suit::Hearts);
    EXPECT_EQ(places[0].name, "cards/2x/l7h@2x.png");
    // The place is the image's centre, not its corner: 43 / 2 = 21.5 across and 64 / 2 = 32 down,
    // negated.
    EXPECT_NEAR(places[0].position.x, 21.5f, 1e-4f);
    EXPECT_NEAR(places[0].position.y, -32.0f, 1e-4f);
    EXPECT_NEAR(places[0].scale.x, 1.0f, 1e-5f);
    EXPECT_EQ(places[1].card->GetRank(), KVTCard::Rank::Ten);
    // The image's own offset is added to the half size: 100 + 21.5 across, and -(50 + 32) = -82
    // for y.
    EXPECT_NEAR(places[1].position.x, 121.5f, 1e-4f);
    EXPECT_NEAR(places[1].position.y, -82.0f, 1e-4f);
    // Twice the size: twice the scale.
    EXPECT_NEAR(places[2].scale.x, 2.0f, 1e-5f);
    EXPECT_NEAR(places[2].scale.y, 2.0f, 1e-5f);
    // This image sits inside a group and uses a prefixed element name, and is found all the same.
    EXPECT_EQ(places[3].card->GetSuit(), KVTCard::Suit::Diamonds);
    EXPECT_EQ(places[4].card->GetRank(), KVTCard::Rank::Two);
    EXPECT_EQ(places[4].name, "2x/l2d@");
    // With both forms the XLink one names the card.
    const auto both = Parser::ParseShape(
        Svg(R"(<image width="43" height="64" href="2x/l2d@" xlink:href="2x/l3c@"/>)"), deck(),
        unitCard, false);
    ASSERT_EQ(both.size(), 1u);
    EXPECT_EQ(both[0].name, "2x/l3c@");
}

TEST_F(SvgFixture, BadDrawingsAreLoggedAndKeepThePlacesBefore) {
    // One faulty drawing, the number of places that must survive it, and a piece of the last error
    // logged.
    struct Case {
        std::string svg;
        std::size_t places;
        std::string message;
    };
    // In the two-image cases the good first image keeps its place while the second is refused. The
    // suit letter is case-sensitive, although the capital L in the test above is accepted.
    for (const Case& c : std::vector<Case>{
             {"<svg", 0, "Error parsing SVG: "},
             {Svg(Image("2x/l7h@") + Image("2x/l7H@")), 1, "bad suit letter"},
             {Svg(Image("2x/l7h@") + Image("2x/l0s@")), 1, "unreadable rank"},
             {Svg(Image("2x/l7h")), 0, "bad suit letter"},
             {Svg(R"(<image xlink:href=""/>)"), 0, "'href' is null or empty"},
         }) {
        // Cleared for each case, so an error left by an earlier one cannot satisfy the checks
        // below.
        table.log.errors.clear();
        EXPECT_EQ(Parser::ParseShape(c.svg, deck(), unitCard, false).size(), c.places) << c.svg;
        ASSERT_FALSE(table.log.errors.empty()) << c.svg;
        EXPECT_NE(table.log.errors.back().find(c.message), std::string::npos)
            << table.log.errors.back();
    }
    // This table lacks a full deck, and then even a valid image gives no places.
    AnimationTable small(3, 13);
    EXPECT_TRUE(Parser::ParseShape(Svg(Image("2x/l7h@")), small.deck(), unitCard, false).empty());
    EXPECT_TRUE(small.table.log.Contains("A full deck of cards was not generated"));
    // With no image to measure, the size is the zero vector; with one, it is the image size over
    // the card size, here 43 / 86 = 0.5.
    EXPECT_EQ(Parser::ParseCardSize(Svg(""), unitCard), Engine::Vector3(0, 0, 0));
    EXPECT_NEAR(Parser::ParseCardSize(Svg(Image("2x/l7h@")), {0, 0, 86, 128}).x, 0.5f, 1e-5f);
}

TEST_F(SvgFixture, TheFigurePlaysItsStylesAndCompletes) {
    std::string body;
    // Lays the deck out as 4 rows of 13, one suit to a row. For i = 14 the rank is 14 % 13 + 1 =
    // 2, the suit is 'd', x is 45 and y is 70.
    for (int i = 0; i < 52; ++i) {
        const char* suits = "sdch";
        const int rank = i % 13 + 1;
        // Ranks of one digit need the trailing "@": the test above shows "2x/l7h" being refused
        // without it.
        body += Image("2x/l" + std::to_string(rank) + suits[i / 13] + (rank < 10 ? "@" : ""),
                      "x=\"" + std::to_string(45 * (i % 13)) + "\" y=\"" +
                          std::to_string(70 * (i / 13)) + "\"");
    }
    using Svg_ = KVTWinningAnimationSVG;
    // Runs each performance type once on a fresh animation. End and begin types cycle along with
    // p, so they are paired with the performance types and not tried in all combinations.
    for (int p = 0; p < static_cast<int>(Svg_::PerformanceType::COUNT); ++p) {
        Svg_ svg(deck(), playfield, screen, card, Svg(body), false);
        ASSERT_EQ(svg.cardDestinations.size(), 52u);
        svg.performanceType = static_cast<Svg_::PerformanceType>(p);
        svg.endType = static_cast<Svg_::EndType>(p % 7);
        svg.beginType = static_cast<Svg_::BeginType>(p % 3);
        EXPECT_NE(
            svg.GetAdditionalDescription().find("performType=" + Svg_::Name(svg.performanceType)),
            std::string::npos);
        int completions = 0;
        svg.StartSequence([&] { ++completions; });
        Advance(svg, 4.0f);
        for (const auto& d : svg.cardDestinations) {
            // Catches a division by zero or similar in a style's formula, which would show up as
            // NaN or infinity in the position.
            EXPECT_TRUE(std::isfinite(d.position.x) && std::isfinite(d.position.y)) << p;
        }
        const float took = RunToEnd(svg, completions);
        // RunToEnd reports the time from its own call, so with the 4 seconds already spent a run
        // lasts about 8 seconds whichever style is chosen.
        EXPECT_NEAR(took, 4.0f, 0.1f) << Svg_::Name(svg.performanceType);
        EXPECT_EQ(completions, 1);
    }
}

TEST_F(SvgFixture, WaveDelaysSpreadOverTheFigureAndRoundingFollowsTheLimit) {
    using Svg_ = KVTWinningAnimationSVG;
    Svg_ svg(
        deck(), playfield, screen, card,
        Svg(Image("2x/l1s@") + Image("2x/l2s@", R"(x="100")") + Image("2x/l3s@", R"(x="200")")),
        false);
    svg.waveScanType = Svg_::WaveScanType::SCAN_HORIZONTAL;
    svg.reverseWaveScan = false;
    // The delay is the place's share of the figure's width times the given spread: offsets 0, 100
    // and 200 over a width of 200 give 0, 0.5 and 1.
    EXPECT_FLOAT_EQ(svg.WaveDelay(0, 1.0f), 0.0f);
    EXPECT_FLOAT_EQ(svg.WaveDelay(1, 1.0f), 0.5f);
    EXPECT_FLOAT_EQ(svg.WaveDelay(2, 1.0f), 1.0f);
    svg.reverseWaveScan = true;
    EXPECT_FLOAT_EQ(svg.WaveDelay(2, 1.0f), 0.0f);
    // All places on one row: no spread, no division by zero.
    svg.waveScanType = Svg_::WaveScanType::SCAN_VERTICAL;
    // The reversed scan is still set here, so a place with no offset gets the full delay of 1.
    EXPECT_FLOAT_EQ(svg.WaveDelay(1, 1.0f), 1.0f);
    svg.waveScanType = Svg_::WaveScanType::SCAN_ORDERING;
    svg.reverseWaveScan = false;
    // Divides by the deck size and not by the three places present, so the third place waits 2 /
    // 52, about 0.038.
    EXPECT_NEAR(svg.WaveDelay(2, 1.0f), 2.0f / 52, 1e-6f);  // by list place over 52
    EXPECT_EQ(Svg_::Count(2.5f / 1.25f), 2);
    // 7.5 / 5.5 is about 1.36, which rounds down to 1.
    EXPECT_EQ(Svg_::Count(3 * 2.5f / 5.5f), 1);
    EXPECT_EQ(Svg_::Count(2.5f), 2);  // halves to even
}

// The 3D flip adds a whole turn to the place's x or y angle, so a card turned
// in the drawing tumbles about the figure's horizontal or vertical axis, as
// every other card of the wave does, not about its own turned axes.
TEST_F(SvgFixture, TheThreeDimensionalFlipTurnsAboutTheFiguresAxes) {
    using Svg_ = KVTWinningAnimationSVG;
    const std::string drawing = Svg(Image("2x/l1s@", R"x(transform="rotate(90)")x"));
    const auto places = Parser::ParseShape(drawing, deck(), card, false);
    ASSERT_EQ(places.size(), 1u);
    const Engine::Vector3 e = places[0].rotation.ToEuler();
    // Without a turned card its own axes would match the figure's, and the check below could not
    // tell the two apart.
    ASSERT_GT(std::abs(e.z), 1.0f) << "the card is turned in the drawing";
    for (const bool aboutX : {true, false}) {
        Svg_ svg(deck(), playfield, screen, card, drawing, false);
        svg.performanceType = Svg_::PerformanceType::WAVE_FLIP_3D;
        svg.waveScanType = Svg_::WaveScanType::SCAN_ORDERING;
        svg.reverseWaveScan = true;  // the first wave runs forwards: no delay for the first card
        svg.flipOrientation = aboutX;
        svg.StartSequence({});
        // A quarter of the flip's 0.4 s into the performance.
        Advance(svg, svg.beginDuration + 0.1f, 0.05f);
        // A quarter of a whole turn is 90 degrees. It is added to one Euler angle, not multiplied
        // on as a rotation, and that is what keeps the axis fixed to the figure.
        const Engine::Quaternion expected =
            Engine::Quaternion::Euler(aboutX ? Engine::Vector3{e.x + 90.0f, e.y, e.z}
                                             : Engine::Vector3{e.x, e.y + 90.0f, e.z});
        EXPECT_TRUE(
            Engine::Quaternion::Approximately(svg.cardDestinations[0].rotation, expected, 1.0f))
            << (aboutX ? "about x" : "about y");
        svg.CancelSequence(false, true);
    }
}

TEST_F(SvgFixture, CardsRunAlongThePathThenFadeOutOneAfterAnother) {
    // A closed square of side 1000 gives a lap of 4000 units, and the single image supplies the
    // card scale.
    const std::string svg =
        R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink">)"
        R"(<path d="M 0 0 L 1000 0 L 1000 1000 L 0 1000 Z"/>)" +
        Image("2x/l1s@") + "</svg>";
    KVTWinningAnimationSVGPath path(deck(), playfield, screen, unitCard, svg, 1.0f, true);
    ASSERT_TRUE(path.bezierCurvePath.has_value());
    EXPECT_NEAR(path.cardScale.x, 1.0f, 1e-5f);
    ASSERT_EQ(path.cardDestinations.size(), 52u);
    EXPECT_FLOAT_EQ(path.GetDuration(), 11.0f);
    int completions = 0;
    path.StartSequence([&] { ++completions; });
    const Engine::Vector3 start = path.cardDestinations[0].position;
    Advance(path, 11.0f / 8);  // an eighth of a lap: half a side along
    const Engine::Vector3 later = path.cardDestinations[0].position;
    // An eighth of the lap is 500 units, so the limit of 400 leaves some room.
    EXPECT_GT(std::hypot(later.x - start.x, later.y - start.y), 400.0f);
    // Takes off the time already advanced, so the clock stands at 5.25 + 0.4 = 5.65 seconds.
    Advance(path, 5.25f - 11.0f / 8 + 0.4f);
    EXPECT_LT(path.cardDestinations[0].card->GetLeftVertexColor().a, 0.9f);   // fading
    EXPECT_EQ(path.cardDestinations[51].card->GetLeftVertexColor().a, 1.0f);  // not yet
    ASSERT_NE(path.cardDestinations[0].card->shadowComponents.renderer(), nullptr);
    EXPECT_FALSE(path.cardDestinations[0].card->shadowComponents.renderer()->IsEnabled());
    const float took = RunToEnd(path, completions);
    // The end comes at 6 seconds for the first card plus 0.05 for each of the 51 after it, 8.55 in
    // all, which is earlier than the 11 of GetDuration.
    EXPECT_NEAR(5.25f + 0.4f + took, 6.0f + 0.05f * 51, 0.05f);
    EXPECT_EQ(completions, 1);
    // The fade's transparency must not stay on the cards once the run is over.
    EXPECT_EQ(path.cardDestinations[0].card->GetLeftVertexColor(), Engine::Color::White());
    // The table's game goes on, so the cards stay shown: with their shadows again.
    const KVTCard& first = *path.cardDestinations[0].card;
    ASSERT_TRUE(first.GetVisibility());
    ASSERT_NE(first.shadowComponents.renderer(), nullptr);
    EXPECT_TRUE(first.shadowComponents.renderer()->IsEnabled());

    KVTWinningAnimationSVGPath limited(deck(), playfield, screen, unitCard, svg, 0.0f, false);
    limited.timeLimit = 5.5f;
    // Half of the full 11 seconds gives a factor of 0.5.
    EXPECT_FLOAT_EQ(limited.FadeFactor(), 0.5f);
    KVTWinningAnimationSVGPath blank(
        deck(), playfield, screen, unitCard,
        R"(<svg xmlns="http://www.w3.org/2000/svg"><path d="M0 0 L 10 0"/></svg>)", 1.0f, false);
    // The drawing has a path but no image, so there is nothing to take a card size from.
    EXPECT_EQ(blank.cardScale, Engine::Vector3(0, 0, 0));
}

}  // namespace
