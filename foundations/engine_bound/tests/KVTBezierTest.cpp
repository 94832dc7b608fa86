/*
 * Checks Bezier curves, paths joined from them, and the parser that turns SVG path data into such
 * paths. Curves are evaluated by a parameter from 0 to 1, while a path maps its own 0 to 1 range
 * onto the total length and hands the rest to the curve it lands in. The parser works in two
 * stages, tokens first and then curves, and the tests enter it at either stage or with a whole
 * document. SVG's y axis points down, so every expected y from the parser has its sign flipped.
 * Missing numbers are reported as warnings and unusable documents as errors, and both are checked
 * through the logger.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundations/engine_bound/KVTBezierCurve.h"
#include "foundations/engine_bound/KVTBezierPath.h"
#include "foundations/engine_bound/KVTBezierPathSVGParser.h"
#include "foundations/tests/KVTLogCaptureForTests.h"

namespace {

using Engine::Vector2;
using Engine::Vector3;
using KVT::Common::KVTBezierCurve;
using KVT::Common::KVTBezierPath;
using KVT::Common::KVTBezierPathSVGParser;
using KVT::Common::KVTLogger;

// Compares with a tolerance of 1e-4 and prints the tested expression on failure. Pass Vector3(...)
// and not a bare brace list, whose commas the preprocessor would take as argument separators.
#define EXPECT_VEC3(actual, expected) \
    EXPECT_TRUE(Vector3::Approximately((actual), (expected), 1e-4f)) << #actual

// Wraps path data in the smallest document the parser accepts. The namespace is required: without
// it the parser finds no path.
std::string Svg(const std::string& d) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 10 10\"><path d=\"" + d +
           "\"/></svg>";
}

TEST(KVTBezierCurveTest, PointsTangentsAndLengthsOfTheThreeKinds) {
    const KVTBezierCurve line({0, 0, 0}, {4, 0, 0});
    const KVTBezierCurve quad({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    const KVTBezierCurve cubic({0, 0, 0}, {0, 3, 0}, {3, 3, 0}, {3, 0, 0});

    EXPECT_VEC3(line.GetPointAlongCurve(0.25f), Vector3(1, 0, 0));
    EXPECT_VEC3(line.GetTangentAlongCurve(0.7f), Vector3(4, 0, 0));
    // The weights at 0.5 are 1/4, 1/2 and 1/4, so x = 0.5 * 1 + 0.25 * 2 = 1 and y = 0.5 * 2 = 1.
    EXPECT_VEC3(quad.GetPointAlongCurve(0.5f), Vector3(1, 1, 0));
    // Tangents are raw derivatives, not unit vectors. At the start of a quadratic that is twice
    // the step to the control point, 2 * (1, 2) = (2, 4).
    EXPECT_VEC3(quad.GetTangentAlongCurve(0.0f), Vector3(2, 4, 0));
    EXPECT_VEC3(quad.GetTangentAlongCurve(1.0f), Vector3(2, -4, 0));
    // The weights at 0.5 are 1/8, 3/8, 3/8 and 1/8, so x = 3/8 * 3 + 1/8 * 3 = 1.5 and y = 3/8 * 3
    // + 3/8 * 3 = 2.25.
    EXPECT_VEC3(cubic.GetPointAlongCurve(0.5f), Vector3(1.5f, 2.25f, 0));
    EXPECT_VEC3(cubic.GetTangentAlongCurve(0.0f), Vector3(0, 9, 0));
    EXPECT_VEC3(cubic.GetTangentAlongCurve(0.5f), Vector3(4.5f, 0, 0));

    // The indexer clamps; the plain call extrapolates.
    EXPECT_VEC3(line[1.5f], Vector3(4, 0, 0));
    EXPECT_VEC3(line[-1.0f], Vector3(0, 0, 0));
    EXPECT_VEC3(line.GetPointAlongCurve(1.5f), Vector3(6, 0, 0));
    EXPECT_EQ(cubic.GetStartPoint(), Vector3(0, 0, 0));
    EXPECT_EQ(cubic.GetEndPoint(), Vector3(3, 0, 0));

    // A linear curve is measured exactly; the others by a 10-segment polyline.
    EXPECT_FLOAT_EQ(line.GetLengthOfCurve(), 4.0f);
    // The argument is the number of segments. A line ignores it and is exact even with 0, whereas
    // the quadratic below measures 0 with no segments.
    EXPECT_FLOAT_EQ(line.curve().GetLengthOfCurve(0), 4.0f);
    float polyline = 0.0f;
    for (int i = 1; i <= 10; ++i) {
        polyline += Vector3::Distance(quad.GetPointAlongCurve((i - 1) / 10.0f),
                                      quad.GetPointAlongCurve(i / 10.0f));
    }
    EXPECT_FLOAT_EQ(quad.GetLengthOfCurve(), polyline);
    EXPECT_EQ(quad.curve().GetLengthOfCurve(0), 0.0f);
    // 2 steps of the cubic: (0,0) -> (1.5,2.25) -> (3,0).
    EXPECT_NEAR(cubic.curve().GetLengthOfCurve(2), 2.0f * std::sqrt(1.5f * 1.5f + 2.25f * 2.25f),
                1e-5f);

    // Copies are independent values.
    KVTBezierCurve copy = cubic;
    // Assignment replaces the kind of curve as well as its points: a cubic becomes a line here,
    // and the source of the first copy must not notice.
    copy = line;
    EXPECT_EQ(copy.GetEndPoint(), Vector3(4, 0, 0));
    EXPECT_EQ(cubic.GetEndPoint(), Vector3(3, 0, 0));
}

TEST(KVTBezierPathTest, WalksByLengthAcrossCurves) {
    KVTBezierPath path;
    // A path without curves answers with zero vectors, and still returns as many points as were
    // asked for.
    EXPECT_EQ(path.GetPointOnPath(0.5f), Vector3::Zero());
    EXPECT_EQ(path.GetTangentAlongPath(0.5f), Vector3::Zero());
    EXPECT_TRUE(path.GetPointsAlongPath(3).size() == 3u);

    // The curves have lengths 1 and 3, so a path value t stands for the distance 4 * t. At 0.5
    // that is 2, which is 1 into the second curve, or a third of it.
    path.AddBezierCurve(KVTBezierCurve({0, 0, 0}, {1, 0, 0}));
    path.AddBezierCurve(KVTBezierCurve({1, 0, 0}, {1, 3, 0}));
    EXPECT_EQ(path.totalCurves(), 2);
    EXPECT_FLOAT_EQ(path.totalCurveLength(), 4.0f);

    EXPECT_VEC3(path.GetPointOnPath(0.25f), Vector3(1, 0, 0));  // the joint
    EXPECT_VEC3(path.GetPointOnPath(0.5f), Vector3(1, 1, 0));   // a third along the second
    EXPECT_VEC3(path.GetPointOnPath(1.0f), Vector3(1, 3, 0));
    EXPECT_VEC3(path.GetPointOnPath(7.0f), Vector3(1, 3, 0));  // clamped
    EXPECT_VEC3(path.GetPointOnPath(-1.0f), Vector3(0, 0, 0));
    // The tangent is the one of the curve that was hit, at its own scale: (1, 0, 0) on the first
    // and (0, 3, 0) on the second.
    EXPECT_VEC3(path.GetTangentAlongPath(0.1f), Vector3(1, 0, 0));
    EXPECT_VEC3(path.GetTangentAlongPath(0.9f), Vector3(0, 3, 0));
    Vector3 point, tangent;
    path.GetPointAndTanAlongPath(0.5f, point, tangent);
    EXPECT_VEC3(point, Vector3(1, 1, 0));
    EXPECT_VEC3(tangent, Vector3(0, 3, 0));

    // Samples lie at i / count, here 0, 0.25, 0.5 and 0.75, so the end point (1, 3) is not among
    // them.
    const std::vector<Vector2> samples = path.GetPointsAlongPath(4);
    ASSERT_EQ(samples.size(), 4u);
    const Vector2 expected[] = {{0, 0}, {1, 0}, {1, 1}, {1, 2}};
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(Vector2::Approximately(samples[i], expected[i])) << i;
    EXPECT_TRUE(path.GetPointsAlongPath(0).empty());

    // From a list; a curve without length at the start is taken at its start.
    const KVTBezierPath listed(
        {KVTBezierCurve({2, 2, 0}, {2, 2, 0}), KVTBezierCurve({2, 2, 0}, {4, 2, 0})});
    EXPECT_EQ(listed.totalCurves(), 2);
    EXPECT_FLOAT_EQ(listed.totalCurveLength(), 2.0f);
    // The first curve has length 0, so finding the place inside it must not divide by that length.
    // Half of the total length 2 is 1, which lands in the middle of the second curve.
    EXPECT_VEC3(listed.GetPointOnPath(0.0f), Vector3(2, 2, 0));
    EXPECT_VEC3(listed.GetPointOnPath(0.5f), Vector3(3, 2, 0));
}

TEST(KVTBezierPathSVGParserTest, TokensFollowThePathDataPattern) {
    struct Case {
        const char* data;
        std::vector<std::string> tokens;
    };
    // A number token starts with a digit or with a minus directly before one, so a leading point
    // is dropped together with a sign in front of it. Exponents are not part of a number: 1e-5
    // falls into three tokens. Letters standing together stay one token, as zM shows.
    const Case cases[] = {
        {"M10,-2.5 l3 4", {"M", "10", "-2.5", "l", "3", "4"}},
        {".5 -.5 5.", {"5", "5", "5."}},
        {"1e-5", {"1", "e", "-5"}},
        {"zM0 0", {"zM", "0", "0"}},
        {"Q[1]", {"Q[", "1", "]"}},  // the letter range takes [ and ] too
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KVTBezierPathSVGParser::TokenizePathData(c.data), c.tokens) << c.data;
    }
}

// Holds only the end points, which is enough for paths made of straight lines; control points have
// a test of their own.
struct Segment {
    Vector3 start;
    Vector3 end;
};

std::vector<Segment> Segments(const KVTBezierPath& path) {
    std::vector<Segment> out;
    for (const KVTBezierCurve& c : path.bezierCurves())
        out.push_back({c.GetStartPoint(), c.GetEndPoint()});
    return out;
}

TEST(KVTBezierPathSVGParserTest, CommandsBuildFlippedScaledSegments) {
    struct Case {
        const char* data;
        float scale;
        std::vector<Segment> segments;
    };
    // Moves draw nothing and only set the current point. Further pairs after a move are lines of
    // the same kind, so m10 10 20 0 goes from (10, 10) by (20, 0) to (30, 10), stored as (30,
    // -10). A skipped command leaves the current point alone, which is why the line after the arc
    // still starts at the origin. Coordinates before the first command are skipped too.
    const Case cases[] = {
        {"M0 0 L10 0", 2.0f, {{{0, 0, 0}, {20, 0, 0}}}},
        {"M0 0 L0 10", 1.0f, {{{0, 0, 0}, {0, -10, 0}}}},
        {"m10 10 20 0", 1.0f, {{{10, -10, 0}, {30, -10, 0}}}},
        {"M0 0 L10 0 Z", 1.0f, {{{0, 0, 0}, {10, 0, 0}}, {{10, 0, 0}, {0, 0, 0}}}},
        {"M1 1 h4 v2 H0 V0",
         1.0f,
         {{{1, -1, 0}, {5, -1, 0}},
          {{5, -1, 0}, {5, -3, 0}},
          {{5, -3, 0}, {0, -3, 0}},
          {{0, -3, 0}, {0, 0, 0}}}},
        {"M0 0 L5", 1.0f, {{{0, 0, 0}, {5, 0, 0}}}},  // a missing number reads as 0
        // An unknown command and its coordinates are skipped; so are
        // coordinates after Z.
        {"M0 0 A5 5 0 0 1 10 0 L3 0", 1.0f, {{{0, 0, 0}, {3, 0, 0}}}},
        {"5 5 M0 0 L1 0 Z 5 5", 1.0f, {{{0, 0, 0}, {1, 0, 0}}, {{1, 0, 0}, {0, 0, 0}}}},
        // Z returns to the start of the last subpath.
        {"M0 0 L1 0 M5 5 L6 5 Z",
         1.0f,
         {{{0, 0, 0}, {1, 0, 0}}, {{5, -5, 0}, {6, -5, 0}}, {{6, -5, 0}, {5, -5, 0}}}},
    };
    for (const Case& c : cases) {
        const auto path =
            KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(Svg(c.data), c.scale);
        ASSERT_TRUE(path.has_value()) << c.data;
        const std::vector<Segment> got = Segments(*path);
        // Stops the test on a different count, because the loop below indexes both lists by
        // got.size().
        ASSERT_EQ(got.size(), c.segments.size()) << c.data;
        for (std::size_t i = 0; i < got.size(); ++i) {
            EXPECT_VEC3(got[i].start, c.segments[i].start) << c.data << " #" << i;
            EXPECT_VEC3(got[i].end, c.segments[i].end) << c.data << " #" << i;
        }
    }
}

TEST(KVTBezierPathSVGParserTest, AMissingNumberReadsAsZeroWithOneWarning) {
    struct Case {
        const char* data;
        std::size_t warnings;
    };
    // However many numbers are missing, one parse warns once, and the text names the command
    // concerned.
    const Case cases[] = {
        {"M0 0 L5", 1},            // past the end
        {"M0 0 L5 Z L1 1 L2", 1},  // a letter in a number's place, then the end: one warning
        {"M0 0 L5 5 Z", 0},
    };
    for (const Case& c : cases) {
        std::vector<std::string> warnings;
        const auto id = KVTLogger::AddWarningListener(
            [&](const std::string& text) { warnings.push_back(text); });
        const auto path = KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(Svg(c.data), 1.0f);
        // The listener writes to a local vector, so it has to go before that vector does. Removing
        // it ahead of the ASSERT lines matters, since a failed ASSERT leaves the test at once.
        KVTLogger::RemoveWarningListener(id);
        ASSERT_TRUE(path.has_value()) << c.data;
        ASSERT_EQ(warnings.size(), c.warnings) << c.data;
        if (c.warnings) {
            EXPECT_EQ(warnings[0], "SVG path command L is missing a number; it reads as 0");
        }
    }
}

TEST(KVTBezierPathSVGParserTest, CurvesReflectTheLastControlOnlyAfterTheirOwnKind) {
    using Cubic = KVTBezierCurve::CubicBezierCurve;
    using Quadratic = KVTBezierCurve::QuadraticBezierCurve;
    // The five curves come from C, S, L, S and c in that order, so index 3 is the S that follows a
    // line.
    const KVTBezierPath cubic = KVTBezierPathSVGParser::CreateBezierPathFromPathPoints(
        KVTBezierPathSVGParser::TokenizePathData(
            "M0 0 C0 10 10 10 10 0 S20 -10 20 0 L30 0 S40 10 40 0 c1 1 2 2 3 3"),
        1.0f);
    ASSERT_EQ(cubic.totalCurves(), 5);
    // A cast to a reference throws if the curve is of another kind, so these lines also check that
    // each command built a cubic.
    const auto& first = dynamic_cast<const Cubic&>(cubic.bezierCurves()[0].curve());
    const auto& smooth = dynamic_cast<const Cubic&>(cubic.bezierCurves()[1].curve());
    const auto& afterLine = dynamic_cast<const Cubic&>(cubic.bezierCurves()[3].curve());
    const auto& relative = dynamic_cast<const Cubic&>(cubic.bezierCurves()[4].curve());
    EXPECT_VEC3(first.controlPointOne, Vector3(0, -10, 0));
    EXPECT_VEC3(first.controlPointTwo, Vector3(10, -10, 0));
    // In SVG coordinates the control (10, 10) mirrored through (10, 0) is (10, -10), and the flip
    // makes it (10, 10).
    EXPECT_VEC3(smooth.controlPointOne, Vector3(10, 10, 0));  // reflected through (10, 0)
    EXPECT_VEC3(smooth.controlPointTwo, Vector3(20, 10, 0));
    EXPECT_VEC3(afterLine.controlPointOne, Vector3(30, 0, 0));  // previous was L
    EXPECT_VEC3(relative.startPoint, Vector3(40, 0, 0));
    // Relative controls count from the curve's start, not from each other: (40, 0) + (1, 1) is
    // (41, 1), stored as (41, -1).
    EXPECT_VEC3(relative.controlPointOne, Vector3(41, -1, 0));
    EXPECT_VEC3(relative.controlPointTwo, Vector3(42, -2, 0));
    EXPECT_VEC3(relative.endPoint, Vector3(43, -3, 0));

    const KVTBezierPath quad = KVTBezierPathSVGParser::CreateBezierPathFromPathPoints(
        KVTBezierPathSVGParser::TokenizePathData("M0 0 Q5 10 10 0 T20 0 t10 0 M0 0 T5 5"), 1.0f);
    ASSERT_EQ(quad.totalCurves(), 4);
    // T mirrors the control (5, 10) through (10, 0) to (15, -10). The t after it mirrors that
    // derived control through (20, 0) to (25, 10), so a run of T commands keeps alternating sides.
    EXPECT_VEC3(dynamic_cast<const Quadratic&>(quad.bezierCurves()[1].curve()).controlPoint,
                Vector3(15, 10, 0));
    EXPECT_VEC3(dynamic_cast<const Quadratic&>(quad.bezierCurves()[2].curve()).controlPoint,
                Vector3(25, -10, 0));
    EXPECT_VEC3(dynamic_cast<const Quadratic&>(quad.bezierCurves()[3].curve()).controlPoint,
                Vector3(0, 0, 0));  // after a move: the current point
}

TEST(KVTBezierPathSVGParserTest, DocumentsWithoutTheRootPathGiveNoPathAndOneError) {
    const std::string ns = "xmlns=\"http://www.w3.org/2000/svg\"";
    const std::string bad[] = {
        "<svg " + ns + "><path d=\"M0 0",                        // malformed
        "<svg><path d=\"M0 0 L1 1\"/></svg>",                    // no SVG namespace
        "<svg " + ns + "><g><path d=\"M0 0 L1 1\"/></g></svg>",  // nested in a group
        "<svg " + ns + "><path/></svg>",                         // no path data
        "<html " + ns + "><path d=\"M0 0 L1 1\"/></html>",       // not svg
        "",
    };
    for (const std::string& text : bad) {
        // A new capture for every document keeps the count of one error from adding up across the
        // loop.
        KVT::Testing::LogCapture log;
        EXPECT_FALSE(KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(text, 1.0f)) << text;
        ASSERT_EQ(log.errors.size(), 1u) << text;
        EXPECT_NE(log.errors[0].find("Error parsing SVG Path: "), std::string::npos)
            << log.errors[0];
    }

    // A prefixed SVG namespace is the same namespace; the path need not come first.
    const auto prefixed = KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(
        "<s:svg xmlns:s=\"http://www.w3.org/2000/svg\"><s:title>t</s:title><path/>"
        "<s:path d=\"M0 0 L2 0\"/></s:svg>",
        1.0f);
    // Only the prefix s is bound, so the bare path element has no namespace and does not stand in
    // the way of the prefixed one.
    ASSERT_TRUE(prefixed);
    EXPECT_EQ(prefixed->totalCurves(), 1);

    // An external entity is never fetched: its reference stays plain text, and
    // its letter reads as the number 0.
    const auto entity = KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(
        "<!DOCTYPE svg [<!ENTITY x SYSTEM \"file:///etc/hostname\">]>" + Svg("M0 0 L&x; 4"), 1.0f);
    ASSERT_TRUE(entity);
    ASSERT_EQ(entity->totalCurves(), 1);
    EXPECT_VEC3(entity->bezierCurves()[0].GetEndPoint(), Vector3(0, -4, 0));
}

}  // namespace
