/*
 * Plays the pulse-driven winning animations on the table that AnimationTable builds and checks
 * their timing, card positions and clean-up. A played test constructs an animation, calls
 * Initialize, then StartSequence with a counting callback, moves time on with Advance and lets
 * RunToEnd carry it to the callback. Expected positions are worked out from the shared screen and
 * card rectangles, where screen.y is the bottom edge. The counter shows both that the callback
 * came and that it did not come twice.
 */
#include <gtest/gtest.h>

#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationPulse.h"

using namespace WinningTest;

namespace {

struct PulseFixture : ::testing::Test, AnimationTable {};

TEST_F(PulseFixture, DurationsAndPulseCountsFollowTheDeck) {
    KVTWinningAnimationFallDown fall(deck(), playfield, screen, card);
    KVTWinningAnimationFallZigZag zigzag(deck(), playfield, screen, card);
    KVTWinningAnimationRandomPoints points(deck(), playfield, screen, card, false);
    KVTWinningAnimationRandomZoomOut zoomOut(deck(), playfield, screen, card);
    KVTWinningAnimationSquareZoomIn square(deck(), playfield, screen, card);
    EXPECT_FLOAT_EQ(fall.GetDuration(), 6.0f);
    // 71 pulses of 0.125 s give the 8.875 s expected below.
    EXPECT_EQ(zigzag.pulseCount(), 71);
    EXPECT_FLOAT_EQ(zigzag.GetDuration(), 8.875f);
    EXPECT_FLOAT_EQ(points.GetDuration(), 8.0f);
    EXPECT_FLOAT_EQ(zoomOut.GetDuration(), 6.0f);
    // 53 pulses of 0.025 s take 1.325 s; the other 5 s of the 6.325 s do not depend on the pulse
    // count.
    EXPECT_EQ(square.pulseCount(), 53);
    EXPECT_NEAR(square.GetDuration(), 6.325f, 1e-5f);
    EXPECT_FLOAT_EQ(square.GetCancelDuration(), 4.0f);

    AnimationTable bigger(5, 13);
    KVTWinningAnimationFallZigZag longer(bigger.deck(), playfield, screen, card);
    longer.Initialize(bigger.deck(), playfield, screen, card);
    // 65 cards instead of 52 add 13 pulses, one per card: 84 x 0.125 = 10.5 s.
    EXPECT_FLOAT_EQ(longer.GetDuration(), 8.875f + 13 * 0.125f);
}

TEST_F(PulseFixture, SquareZoomInShortensUnderATimeLimitButNeverToNothing) {
    KVTWinningAnimationSquareZoomIn square(deck(), playfield, screen, card);
    square.timeLimit = 5.0f;
    // The excess over the limit is taken from a 5 s stretch: 1 - (6.325 - 5) / 5 = 0.735.
    EXPECT_NEAR(square.DurationFactor(), 0.735f, 1e-5f);
    EXPECT_EQ(square.GetCancelDuration(), 0.0f);
    // A limit below D - 5 s would make the factor zero or negative.
    square.timeLimit = 0.5f;
    EXPECT_FLOAT_EQ(square.DurationFactor(), KVTWinningAnimationSquareZoomIn::MIN_DURATION_FACTOR);
    // Zero means no limit, so the full duration applies again.
    square.timeLimit = 0.0f;
    EXPECT_FLOAT_EQ(square.DurationFactor(), 1.0f);
}

TEST_F(PulseFixture, FallDownLinesUpAtTheTopFallsAndEndsOnceRestoringTheCards) {
    KVTWinningAnimationFallDown fall(deck(), playfield, screen, card);
    fall.Initialize(deck(), playfield, screen, card);
    int completions = 0;
    fall.StartSequence([&] { ++completions; });
    // Adding 100 instead of 1 makes a wrongly accepted second start show up in the final count.
    fall.StartSequence([&] { completions += 100; });  // already running: nothing
    EXPECT_EQ(fall.currentPulse(), 1);
    Advance(fall, 0.99f);
    // Card positions are centres, so a card touching the top edge from inside sits half its height
    // below it.
    const float top = screen.y + screen.height - card.height / 2;
    for (const KVTCard* c : fall.cards()) {
        EXPECT_NEAR(At(c).y, top, 1e-3f);
        EXPECT_GE(At(c).x, screen.x + card.width / 2 - 1e-3f);
        EXPECT_LE(At(c).x, screen.x + screen.width - card.width / 2 + 1e-3f);
    }
    // A copy taken just before pulse 1 ends, so the later heights can be compared with the
    // line-up.
    const Engine::Vector3 first = At(fall.cards()[0]);
    Advance(fall, 4.0f);  // pulses 2 to 5
    EXPECT_EQ(fall.currentPulse(), 5);
    EXPECT_EQ(At(fall.cards()[0]).y, first.y);  // card 0 never moves
    EXPECT_LT(At(fall.cards()[51]).y, first.y);
    // Every pulse ends at a frame boundary: up to a frame late each.
    const float took = RunToEnd(fall, completions);
    EXPECT_NEAR(took, 1.0f, 0.12f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(fall.isRunning);
    for (KVTCard* c : deck()->myCards()) {
        EXPECT_EQ(c->GetLeftVertexColor(), Engine::Color::White());
        EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, c->GetNormalScaleValue());
    }
}

TEST_F(PulseFixture, NonImmediateCancelPlaysTheFinalPulseAndCallsBackAnyway) {
    KVTWinningAnimationFallDown fall(deck(), playfield, screen, card);
    fall.Initialize(deck(), playfield, screen, card);
    int completions = 0;
    fall.StartSequence([&] { ++completions; });
    Advance(fall, 2.5f);
    fall.CancelSequence(false, false);
    EXPECT_EQ(fall.currentPulse(), 6);
    EXPECT_EQ(completions, 0);
    // This second cancel drops the running tweens without a callback, unlike a final pulse that is
    // left to play out below.
    fall.CancelSequence(false, false);  // during the final pulse: ends at once
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(fall.runningTweenCount(), 0u);

    KVTWinningAnimationFallDown again(deck(), playfield, screen, card);
    again.Initialize(deck(), playfield, screen, card);
    int calls = 0;
    again.StartSequence([&] { ++calls; });
    // Cancelling in pulse 3 jumps to pulse 6, which still takes its full second; 0.99 s later the
    // cards are at its end but the callback has not come.
    Advance(again, 2.5f);
    again.CancelSequence(false, false);
    Advance(again, 0.99f);
    // Half a card below the bottom edge: the cards have just left the screen.
    const float bottom = screen.y - card.height / 2;
    for (const KVTCard* c : again.cards()) EXPECT_NEAR(At(c).y, bottom, 1e-3f);
    EXPECT_EQ(calls, 0);
    RunToEnd(again, calls);
    EXPECT_EQ(calls, 1);  // the final pulse's end calls back whatever the cancel asked
}

TEST_F(PulseFixture, RandomPointsFadesOrShrinksOnTheLastPulseAndIsRestoredAfter) {
    // The flag picks what the last pulse changes: the card's alpha when false, its scale when
    // true. Both must be back to normal after the end.
    for (bool shrink : {false, true}) {
        KVTWinningAnimationRandomPoints points(deck(), playfield, screen, card, shrink);
        points.Initialize(deck(), playfield, screen, card);
        int completions = 0;
        points.StartSequence([&] { ++completions; });
        Advance(points, 6.5f);  // half of the last pulse
        EXPECT_EQ(points.currentPulse(), 4);
        const KVTCard* c = points.cards()[7];
        if (shrink) {
            EXPECT_LT(c->GetTransform().LocalScale().x, 0.9f * c->GetNormalScaleValue());
        } else {
            EXPECT_LT(const_cast<KVTCard*>(c)->GetLeftVertexColor().a, 0.9f);
        }
        for (const KVTCard* k : points.cards()) {
            EXPECT_GE(At(k).y, screen.y - 1.0f);
            EXPECT_LE(At(k).y, screen.y + screen.height + 1.0f);
        }
        const float took = RunToEnd(points, completions);
        EXPECT_NEAR(took, 0.5f, 0.1f);
        EXPECT_EQ(const_cast<KVTCard*>(c)->GetLeftVertexColor(), Engine::Color::White());
        EXPECT_FLOAT_EQ(c->GetTransform().LocalScale().x, c->GetNormalScaleValue());
    }
}

TEST_F(PulseFixture, SquareZoomInPilesTheCardsThenFramesTheScreen) {
    KVTWinningAnimationSquareZoomIn square(deck(), playfield, screen, card);
    square.Initialize(deck(), playfield, screen, card);
    int completions = 0;
    square.StartSequence([&] { ++completions; });
    // The 53 pulses start the tweens one after another and the last tween needs up to a second
    // more, so the pile is complete here.
    Advance(square, 53 * 0.025f + 1.0f);  // every intro tween done
    const auto& cards = square.cards();
    EXPECT_NEAR(At(cards[0]).z, 52.0f, 1e-4f);  // first card deepest
    EXPECT_NEAR(At(cards[51]).x, 0.0f, 1e-3f);
    Advance(square, 3.0f);
    EXPECT_EQ(completions, 0);
    RunToEnd(square, completions);
    EXPECT_EQ(completions, 1);
    // The frame runs half a card outside the screen on each side, so cards centred on it touch the
    // edges from outside.
    const float left = screen.x - card.width / 2, right = screen.x + screen.width + card.width / 2;
    const float top = screen.y + screen.height + card.height / 2;
    const float bottom = screen.y - card.height / 2;
    // Each side holds 13 cards, and the next corner belongs to the next side, so 13 steps span a
    // full side.
    const float stepX = (right - left) / 13, stepY = (top - bottom) / 13;
    struct Case {
        std::size_t i;
        float x, y;
    };
    // The cards go round clockwise from the top left: 0 to 12 along the top, 13 to 25 down the
    // right, 26 to 38 along the bottom, 39 to 51 up the left. Card 51 stops one step short of card
    // 0's corner.
    for (const Case& c : {Case{0, left, top}, Case{5, left + 5 * stepX, top}, Case{13, right, top},
                          Case{20, right, top - 7 * stepY}, Case{26, right, bottom},
                          Case{39, left, bottom}, Case{51, left, bottom + 12 * stepY}}) {
        EXPECT_NEAR(At(cards[c.i]).x, c.x, 0.5f) << c.i;
        EXPECT_NEAR(At(cards[c.i]).y, c.y, 0.5f) << c.i;
    }
}

TEST_F(PulseFixture, FallZigZagEntersOneCardAPulseAndDropsItSixteenPulsesLater) {
    KVTWinningAnimationFallZigZag zigzag(deck(), playfield, screen, card);
    zigzag.Initialize(deck(), playfield, screen, card);
    int completions = 0;
    zigzag.StartSequence([&] { ++completions; });
    const float startY = screen.y + screen.height + card.height / 2;
    EXPECT_NEAR(At(zigzag.cards()[20]).y, startY, 1e-3f);  // the pile above the top edge
    // A quarter pulse is 1/32 s, which a float holds exactly, so every fourth frame lands on a
    // pulse end and no lateness builds up over 71 pulses.
    const float step = 0.125f / 4;
    Advance(zigzag, 10 * 0.125f, step);  // pulse 11 begins
    EXPECT_EQ(zigzag.currentPulse(), 11);
    EXPECT_NEAR(At(zigzag.cards()[20]).y, startY, 1e-3f);  // not entered yet
    Advance(zigzag, 0.5f + 0.125f, step);
    EXPECT_LT(At(zigzag.cards()[10]).y, startY - card.height + 1e-3f);
    const float took = RunToEnd(zigzag, completions, step);
    // 1.25 s and 0.625 s have been played, which leaves 7 s of the 8.875 s.
    EXPECT_NEAR(took, 8.875f - 1.875f, 0.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace
