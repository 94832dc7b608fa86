/*
 * Plays the winning figures in simulated time and samples where their cards, gears or particles
 * have got to. A figure is built from the fixture's deck and some rectangles, and its
 * cardDestinations can be checked before anything moves. StartSequence then takes a callback that
 * counts completions, Advance goes to a chosen moment, and RunToEnd plays the rest and returns the
 * seconds it took. The template particle tests use their own Run, because the world has to be
 * stepped along with the animation.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationFigures.h"
#include "game/base/winning/animations/KVTWinningAnimationParticles.h"
#include "game/base/winning/animations/KVTWinningAnimationSimpleParticles.h"

using namespace WinningTest;

namespace {

struct FigureFixture : ::testing::Test, AnimationTable {};

// The angle of a card's turn about z, in degrees.
float TurnZ(const Engine::Quaternion& q) {
    // atan2 gives a turn between -180 and 180 degrees, so subtracting two turns measures an
    // opening only while neither has passed a half turn: ends at -120 and 120 differ by 240.
    return std::atan2(2.0f * (q.w * q.z + q.x * q.y), 1.0f - 2.0f * (q.y * q.y + q.z * q.z)) *
           57.29578f;
}

TEST_F(FigureFixture, FansSitInTheCornersAndOpenTo240Degrees) {
    KVTWinningAnimationFans fans(deck(), playfield, screen, card);
    ASSERT_EQ(fans.cardDestinations.size(), 52u);
    // Destinations run fan by fan with 13 cards each, so index 14 is 1 * 13 + 1.
    EXPECT_EQ(fans.cardDestinations[14].name, "Fan1Card1");
    const float ch = card.height;
    EXPECT_EQ(fans.FanCenter(0).x, playfield.x + playfield.width - ch);
    EXPECT_EQ(fans.FanCenter(1).x, playfield.x + ch);
    EXPECT_EQ(fans.FanCenter(2).y, playfield.y + playfield.height - ch);
    // Card 0 of a fan lies right of its centre, card 12 left of it.
    EXPECT_NEAR(fans.cardDestinations[0].position.x, fans.FanCenter(0).x + ch / 2, 1e-3f);
    EXPECT_NEAR(fans.cardDestinations[12].position.x, fans.FanCenter(0).x - ch / 2, 1e-3f);
    int completions = 0;
    fans.StartSequence([&] { ++completions; });
    // Stops one frame before 7 s, with the fan fully open; the end that follows takes the last
    // second.
    Advance(fans, 1.5f + 5.5f - 1.0f / 60);
    EXPECT_NEAR(
        TurnZ(fans.cardDestinations[12].rotation) - TurnZ(fans.cardDestinations[0].rotation),
        240.0f, 1.0f);
    EXPECT_EQ(fans.cardDestinations[5].position.z, 5.0f);  // its own z kept
    const float took = RunToEnd(fans, completions);
    EXPECT_NEAR(took, 1.0f, 0.05f);
    EXPECT_EQ(completions, 1);
}

TEST_F(FigureFixture, FlagWavesFromLeftToRightAndRowsLeaveAlternately) {
    KVTWinningAnimationFlag flag(deck(), playfield, screen, card);
    ASSERT_EQ(flag.cardDestinations.size(), 52u);
    EXPECT_NEAR(flag.spaceBetweenColumns, (1200.0f - 80.0f) / 12, 1e-4f);
    EXPECT_EQ(flag.cardDestinations[0].position.y, 1.5f * card.height);
    int completions = 0;
    flag.StartSequence([&] { ++completions; });
    // With a playfield 1200 wide, k = 93.33 * 90 / 1200 = 7, so column 12 is released 4 / 7 = 0.57
    // s into the wave. The samples at 0.1 s and at 0.05 s past the release fall on either side of
    // it.
    const float k = flag.spaceBetweenColumns * 90.0f / playfield.width;
    const float rest0 = flag.cardDestinations[0].position.y;
    const float rest12 = flag.cardDestinations[12].position.y;
    Advance(flag, 1.5f + 0.1f);
    EXPECT_NE(flag.cardDestinations[0].position.y, rest0);    // column 0 at once
    EXPECT_EQ(flag.cardDestinations[12].position.y, rest12);  // column 12 waits for k t > 4
    Advance(flag, 4.0f / k - 0.1f + 0.05f);
    EXPECT_NE(flag.cardDestinations[12].position.y, rest12);
    RunToEnd(flag, completions);
    // Rows 0 and 2 leave to the right, 1 and 3 to the left.
    EXPECT_GT(At(flag.cardDestinations[0].card).x, playfield.x + playfield.width / 2);
    EXPECT_LT(At(flag.cardDestinations[13].card).x, playfield.x);
}

TEST_F(FigureFixture, GearsMeshOnTheirGridTurnOppositeWaysAndAreCountedFromTheCards) {
    KVTWinningAnimationGears gears(deck(), {0, 0, 8, 12}, {0, 0, 8, 12}, {0, 0, 1, 1.4f});
    ASSERT_EQ(gears.gearCount, 4);
    const Engine::Vector2 centres[] = {{-2, -4}, {2, -4}, {-2, 0}, {2, 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(gears.gears[i].position.x, centres[i].x);
        EXPECT_EQ(gears.gears[i].position.y, centres[i].y);
    }
    // The direction alternates like a chessboard: gears 0 and 3 are diagonal and agree, while
    // neighbours such as 0 and 1 or 0 and 2 turn opposite ways, as meshing needs.
    EXPECT_FALSE(gears.gears[0].reverseDirection);
    EXPECT_TRUE(gears.gears[1].reverseDirection);
    EXPECT_TRUE(gears.gears[2].reverseDirection);
    EXPECT_FALSE(gears.gears[3].reverseDirection);
    // A gear's first card flies last: the end of its block.
    EXPECT_EQ(gears.cardDestinations[12].card, gears.cards()[0]);
    EXPECT_EQ(gears.cardDestinations[0].card, gears.cards()[1]);

    int completions = 0;
    gears.StartSequence([&] { ++completions; });
    // Copied, because the update moves the destinations in place. Slot 3 belongs to gear 0 with
    // its centre at (-2, -4), hence the + 2 and + 4 in the radius.
    const Engine::Vector3 before = gears.cardDestinations[3].position;
    Advance(gears, 1.5f + 1.0f);
    const Engine::Vector3 after = gears.cardDestinations[3].position;
    const float r = std::hypot(after.x + 2, after.y + 4);
    EXPECT_NEAR(r, std::hypot(before.x + 2, before.y + 4), 1e-3f);  // stays on its ring
    EXPECT_EQ(RunToEnd(gears, completions) > 0.0f, true);
    EXPECT_EQ(completions, 1);

    // A deck with jokers (54 cards) wants 8 gears but fills only 4; a short
    // deck of 27 cards fills 2.
    struct Case {
        std::size_t suits, ranks;
        int gears;
    };
    // Only whole gears of 13 cards are built: 54 / 13 gives 4 with 2 cards over, 104 / 13 gives 8,
    // and 27 / 13 gives 2 with 1 over. Left-over cards get no destination.
    for (Case c : {Case{6, 9, 4}, Case{8, 13, 8}, Case{3, 9, 2}}) {
        AnimationTable other(c.suits, c.ranks);
        ASSERT_EQ(other.deck()->myCards().size(), c.suits * c.ranks);
        KVTWinningAnimationGears g(other.deck(), playfield, screen, card);
        EXPECT_EQ(g.gearCount, c.gears) << c.suits * c.ranks;
        EXPECT_EQ(g.cardDestinations.size(), static_cast<std::size_t>(13 * c.gears));
    }
}

TEST_F(FigureFixture, NestedCirclesGrowOutOfTheCentreAndTurnOppositeWays) {
    KVTWinningAnimationNestedCircles circles(deck(), playfield, screen, card);
    ASSERT_EQ(circles.cardDestinations.size(), 52u);
    const float s = std::min(playfield.width, playfield.height);
    EXPECT_FLOAT_EQ(circles.outerRadius(), s / 2 + 0.8f * card.height + 5);
    EXPECT_FLOAT_EQ(circles.innerRadius(), circles.outerRadius() - card.height - 5);
    EXPECT_FLOAT_EQ(circles.GetDuration(), 8.0f);
    int completions = 0;
    circles.StartSequence([&] { ++completions; });
    // A tiny first step catches the cards before they have grown noticeably. Card 30 is in the
    // inner ring, which takes indices 26 to 51.
    circles.DoUpdate(KVTTimeVals(0.0001f, 0.0001f));
    EXPECT_LT(circles.cards()[30]->GetTransform().LocalScale().x, 0.01f);  // from the centre
    // The rings turn 1 radian per second from the start, so 2 s give 114.6 degrees in each
    // direction, still below the 180 where TurnZ would wrap.
    Advance(circles, 2.0f);
    const float outerTurn = TurnZ(circles.cardDestinations[0].rotation);
    const float innerTurn = TurnZ(circles.cardDestinations[26].rotation);
    EXPECT_NEAR(outerTurn, 57.29578f * 2.0f, 1.0f);
    EXPECT_NEAR(innerTurn, -57.29578f * 2.0f, 1.0f);
    RunToEnd(circles, completions);
    EXPECT_EQ(completions, 1);
    // The rings burst outwards along each card's up direction.
    EXPECT_GT(std::hypot(At(circles.cards()[0]).x, At(circles.cards()[0]).y),
              circles.outerRadius() + 300.0f);
}

TEST_F(FigureFixture, TheParticleBurstGathersAtTheCentreThenFliesBothWaysAndFalls) {
    KVTWinningAnimationSimpleParticles burst(deck(), playfield, screen, card);
    burst.setCenterOnRectParameters(true);
    EXPECT_FALSE(burst.centerOnRectParameters());
    EXPECT_FLOAT_EQ(burst.GetDuration(), 5.0f);
    int left = 0;
    for (const auto& p : burst.cardParticles) {
        // Adds 1 for each card heading left. The bounds after the loop accept 15 to 37, so the
        // split has only to be roughly even.
        left += p.velocity.x < 0;
        EXPECT_GE(std::abs(p.velocity.x), 0.1f * playfield.width - 1e-3f);
        EXPECT_GE(p.velocity.y, 0.5f * playfield.height - 1e-3f);
        EXPECT_LE(p.velocity.y, 2.0f * playfield.height + 1e-3f);
        EXPECT_GE(std::abs(p.rotationStrength), 90.0f - 1e-3f);
        EXPECT_LE(p.delay, 0.5f);
    }
    EXPECT_GT(left, 14);
    EXPECT_LT(left, 38);
    int completions = 0;
    burst.StartSequence([&] { ++completions; });
    Advance(burst, 1.0f);
    const KVTCard* c = burst.cards()[0];
    EXPECT_NEAR(At(c).x, playfield.x + playfield.width / 2, 1e-3f);
    EXPECT_NEAR(c->GetTransform().LocalScale().x, 0.3f * c->GetNormalScaleValue(), 1e-4f);
    // A card waits its own delay, then leaves with its start speed.
    auto& p = burst.cardParticles[0];
    // Kept as a copy, since p refers to the live entry. The sample falls 0.1 s after the card's
    // own departure, while it is above the centre it left.
    const float delay = p.delay;
    Advance(burst, delay + 0.1f);
    EXPECT_GT(At(c).y, playfield.y + playfield.height / 2);
    RunToEnd(burst, completions);
    EXPECT_EQ(completions, 1);
}

}  // namespace

namespace {

struct ParticleFixture : FigureFixture {
    std::shared_ptr<Engine::ObjectTemplate> confetti = AddConfettiTemplate(table.world);
    // The animation and the world (whose clock the particles follow) together.
    float Run(KVTWinningAnimationBase& a, int& completions, float seconds) {
        float t = 0.0f;
        // The time limit keeps a figure that never ends from hanging the test. The counter must
        // still be zero on entry, or the loop is skipped and 0 comes back.
        while (completions == 0 && t < seconds) {
            a.DoUpdate(KVTTimeVals(1.0f / 60, 1.0f / 60));
            table.Frame();
            t += 1.0f / 60;
        }
        return t;
    }
    static constexpr const char* kPath = kConfettiPath;
};

TEST_F(ParticleFixture, TheTemplateEndsWhenItsParticlesHaveDiedOut) {
    KVTWinningAnimationParticles particles(10.0f, 1.0f, kPath, true, deck(), playfield, screen,
                                           card);
    ASSERT_TRUE(particles.hasTemplate());
    EXPECT_TRUE(particles.ignoreAnimationDelay);
    EXPECT_FLOAT_EQ(particles.GetDuration(), 10.0f);
    int completions = 0;
    particles.StartSequence([&] { ++completions; });
    ASSERT_NE(particles.instantiatedParticles(), nullptr);
    // The 12 s limit lies beyond the 10 s duration, so a figure that wrongly played its full time
    // would return about 10 and fail the bound of 5.
    const float took = Run(particles, completions, 12.0f);
    // Emission for 2.5 s, the last particles live 2 s more: well before 10 s.
    EXPECT_GT(took, 2.5f);
    EXPECT_LT(took, 5.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(particles.instantiatedParticles(), nullptr);
}

TEST_F(ParticleFixture, ACancelLetsTheLivingParticlesFinishWithinTheCancelDuration) {
    KVTWinningAnimationParticles particles(10.0f, 0.5f, kPath, false, deck(), playfield, screen,
                                           card);
    int completions = 0;
    particles.StartSequence([&] { ++completions; });
    // At 1 s particles are still being emitted, and uncancelled the effect would last to about 4.5
    // s. Ending within 0.5 s therefore shows that the cancel duration cut it short; two frames of
    // slack cover the stepping.
    Run(particles, completions, 1.0f);
    particles.CancelSequence(true, false);
    EXPECT_EQ(completions, 0);
    const float took = Run(particles, completions, 5.0f);
    EXPECT_LE(took, 0.5f + 1.0f / 30);
    EXPECT_EQ(completions, 1);

    // A template that does not load plays nothing and ends at once.
    KVTWinningAnimationParticles missing(10.0f, 0.5f, "Prefabs/Nothing", false, deck(), playfield,
                                         screen, card);
    EXPECT_FALSE(missing.hasTemplate());
    int ends = 0;
    missing.StartSequence([&] { ++ends; });
    missing.DoUpdate(KVTTimeVals(0.01f, 0.01f));
    EXPECT_EQ(ends, 1);
}

}  // namespace
