/*
 * Plays the castle, cannonball, Pac-Man and invader animations on a 52-card table and checks their
 * layout, timing and final state. A constructor alone already lays out the card destinations, so
 * layout checks run before StartSequence. Timed checks start the sequence, use Advance to reach a
 * chosen moment, then let RunToEnd play the rest. RunToEnd loops only while the completion counter
 * is zero, so each timed test starts its own counter at 0 and expects exactly 1.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationArcade.h"
#include "game/base/winning/animations/KVTWinningAnimationCastles.h"

using namespace WinningTest;

namespace {

// GoogleTest builds a new fixture for each test, so every test gets its own deck and a freshly
// seeded random source, and the tests can run in any order.
struct ArcadeFixture : ::testing::Test, AnimationTable {};

TEST_F(ArcadeFixture, TheCastleIsSevenCardsEachWayOrShrinksToThePlayfield) {
    // Seven cards of 112 need 784 units of height, more than the fixture's 660, so this test
    // passes a playfield 1000 high to get the full-size castle.
    KVTWinningAnimationSimpleCastle castle(deck(), {-600, -500, 1200, 1000}, screen, card);
    // Four battlements on columns 0, 2, 4 and 6, plus six full rows of seven, make 46.
    ASSERT_EQ(castle.cardDestinations.size(), 46u);
    // The castle is dealt from the end of the deck: destination i holds card 51 - i, so
    // destination 45 holds card 6 and cards 0 to 5 are left over.
    EXPECT_EQ(castle.cardDestinations[0].card, castle.cards()[51]);
    EXPECT_EQ(castle.cardDestinations[45].card, castle.cards()[6]);
    float minY = 1e9f, maxY = -1e9f;
    for (const auto& d : castle.cardDestinations) {
        minY = std::min(minY, d.position.y), maxY = std::max(maxY, d.position.y);
        // Battlements (row 0) only on the even columns.
        if (d.name.rfind("Row0", 0) == 0) {
            EXPECT_EQ((d.name.back() - '0') % 2, 0) << d.name;
        }
    }
    EXPECT_NEAR(maxY - minY + card.height, 7 * card.height, 1e-3f);
    // This is the step from one column to the next, not a gap: (560 - 80) / 6 = 80, so full-size
    // columns just touch.
    EXPECT_NEAR(castle.spaceBetweenColumns, (7 * card.width - card.width) / 6, 1e-4f);

    KVTWinningAnimationSimpleCastle small(deck(), {0, 0, 400, 500}, screen, card);
    // (400 - 80) / 6 is about 53.3, less than a card's width of 80, so the columns of the small
    // castle overlap.
    EXPECT_NEAR(small.spaceBetweenColumns, (400 - card.width) / 6, 1e-4f);
    EXPECT_NEAR(small.spaceBetweenRows, (500 - 3 * card.height) / 4, 1e-4f);
}

TEST_F(ArcadeFixture, TheCastleHopsOnceThenLeavesTopRowFirstInBothDirections) {
    KVTWinningAnimationSimpleCastle castle(deck(), playfield, screen, card);
    EXPECT_FLOAT_EQ(castle.GetDuration(), 5.5f);
    int completions = 0;
    castle.StartSequence([&] { ++completions; });
    // The hop runs left to right: column 0 starts at 0.2 s and is over by
    // 0.36 s; column 6 starts at 0.5 s.
    Advance(castle, 1.5f + 0.4f);
    // 0.4 s into the hop falls between the end of column 0 at 0.36 s and the start of column 6 at
    // 0.5 s, so the first card is done and the last has not begun.
    EXPECT_TRUE(castle.hasCardAnimated[0]);
    EXPECT_FALSE(castle.hasCardAnimated[45]);
    // Ask only for even columns: the others have no battlement and give a null card, which At
    // would dereference. The cast gives both returns one type, as the lambda's deduced return type
    // requires.
    const auto topOf = [&](int column) {
        for (const auto& d : castle.cardDestinations)
            if (d.name == "Row0Col" + std::to_string(column)) return d.card;
        return static_cast<KVTCard*>(nullptr);
    };
    // The middle is -600 + 600 = 0, so the battlements must end beyond 1200 or -1200, well outside
    // the screen's edges at 640 and -640.
    const float middle = playfield.x + playfield.width / 2;
    RunToEnd(castle, completions);
    EXPECT_EQ(completions, 1);
    EXPECT_GT(At(topOf(0)).x, middle + playfield.width);
    EXPECT_LT(At(topOf(2)).x, middle - playfield.width);  // column 2's battlement flies left
    EXPECT_GT(At(topOf(4)).x, middle + playfield.width);
}

TEST_F(ArcadeFixture, TheCannonballReachesTheMiddleAndTheCastleBurstsNearCardsFirst) {
    KVTWinningAnimationCastleCollapse collapse(deck(), playfield, screen, card);
    ASSERT_EQ(collapse.cardDestinations.size(), 52u);
    ASSERT_EQ(collapse.cannonballCards.size(), 6u);
    EXPECT_EQ(collapse.cardDestinations[collapse.cannonballCards[0]].card, collapse.cards()[0]);
    EXPECT_FLOAT_EQ(collapse.GetDuration(), 6.0f);
    int completions = 0;
    collapse.StartSequence([&] { ++completions; });
    int frames = 0;
    Advance(collapse, 1.5f);
    // Counts the frames until the hit. The cap of 200 keeps the test from hanging if no collision
    // comes; about 60 frames is one second of flight.
    while (!collapse.hasCollided && frames < 200) {
        collapse.DoUpdate(KVTTimeVals(1.0f / 60, 1.0f / 60));
        ++frames;
    }
    EXPECT_NEAR(frames, 60, 8);
    ASSERT_EQ(collapse.activeProjectiles.size(), 52u);
    float nearest = 1e9f;
    // Covers the castle's cards only. The ball's cards have projectiles too, under the same
    // indices as their destinations, and are checked separately below.
    for (std::size_t i = 0; i < collapse.castleCardCount(); ++i) {
        const auto& pr = collapse.activeProjectiles[i];
        EXPECT_LE(std::abs(pr.velocity.x), playfield.width + 1e-3f);
        EXPECT_GE(pr.popDelay, 0.05f - 1.0f / 60 - 1e-5f);  // a frame has run
        EXPECT_LE(pr.popDelay, 0.5f);
        nearest = std::min(nearest, pr.popDelay);
    }
    EXPECT_LT(nearest, 0.2f);
    EXPECT_FLOAT_EQ(collapse.activeProjectiles[collapse.cannonballCards[0]].velocity.x, -200.0f);
    RunToEnd(collapse, completions);
    EXPECT_EQ(completions, 1);
    // The limit is -360 + 112 = -248, so every card must finish near the bottom of the screen or
    // below it.
    for (const KVTCard* c : collapse.cards()) EXPECT_LT(At(c).y, screen.y + card.height);
}

TEST_F(ArcadeFixture, PacManEatsRowByRowAndHurriesUnderATimeLimit) {
    KVTWinningAnimationPacMan pacman(deck(), playfield, screen, card);
    ASSERT_EQ(pacman.dotCards.size(), 25u);
    EXPECT_FLOAT_EQ(pacman.GetDuration(), 6.2f);
    // With 25 dots in rows of five, index 12 is the third dot of the third row, the centre of the
    // grid.
    EXPECT_EQ(pacman.cardDestinations[pacman.dotCards[12]].position.x, 0.0f);  // centred on 0
    EXPECT_EQ(pacman.pacmanPos.x, playfield.x);
    int completions = 0;
    pacman.StartSequence([&] { ++completions; });
    Advance(pacman, 1.0f + 1.0f / 60);
    // The frame added above carries the sequence past its first second. The speed is then one
    // playfield width, 1200 units, per second: one row a second.
    EXPECT_FLOAT_EQ(pacman.pacmanSpeed, playfield.width);
    // The mouth closes from 30 to -5 in steps of 7, then opens to 37.
    std::vector<float> angles;
    // Each angle is read before its update. From 30 the samples run 30, 23, 16, 9, 2, -5, 2, 9,
    // 16, 23, 30, 37, so twelve frames take in both extremes.
    for (int i = 0; i < 12; ++i) {
        angles.push_back(pacman.currentMouthAngle);
        pacman.DoUpdate(KVTTimeVals(1.0f / 60, 1.0f / 60));
    }
    EXPECT_EQ(*std::min_element(angles.begin(), angles.end()), -5.0f);
    EXPECT_EQ(*std::max_element(angles.begin(), angles.end()), 37.0f);
    Advance(pacman, 1.0f);  // one row crossed: the lowest row is eaten
    for (std::size_t n = 20; n < 25; ++n)
        EXPECT_EQ(pacman.cardDestinations[pacman.dotCards[n]].scale.x, 0.0f) << n;
    EXPECT_FALSE(pacman.pacmanMovingRight);
    RunToEnd(pacman, completions);
    EXPECT_EQ(pacman.disabledCards.size(), 25u);
    EXPECT_EQ(pacman.pacmanScaleY, 0.0f);  // vanished at its turn after the last dot
    EXPECT_EQ(completions, 1);

    KVTWinningAnimationPacMan hurried(deck(), playfield, screen, card);
    // Set before StartSequence, so the limit is in place when the speed is chosen. Five rows at
    // 0.78 s take 3.9 s instead of 5 s, which gives about 1538 units per second.
    hurried.timeLimit = 5.0f;
    hurried.StartSequence({});
    Advance(hurried, 1.0f + 1.0f / 60);
    EXPECT_NEAR(hurried.pacmanSpeed, playfield.width / 0.78f, 0.5f);
}

TEST_F(ArcadeFixture, InvadersAndBulletsAreCountedFromTheWidthAndTheDeck) {
    struct Case {
        float width;
        int columns, rows;
        float bullets;
    };
    // Both layouts use the whole deck with two player cards: 24 invaders + 2 + 26 bullets = 52,
    // and 30 + 2 + 20 = 52.
    for (Case c : {Case{7.5f * 80, 6, 4, 26}, Case{12.5f * 80, 10, 3, 20}}) {
        KVTWinningAnimationSpaceInvaders invaders(deck(), {-c.width / 2, -330, c.width, 660},
                                                  screen, card);
        EXPECT_EQ(invaders.enemyColCount, c.columns);
        EXPECT_EQ(invaders.enemyRowCount, c.rows);
        EXPECT_EQ(invaders.numBullets, c.bullets);
        EXPECT_FLOAT_EQ(invaders.performanceDuration, 5.0f);
        const std::size_t e = invaders.enemyCards.size();
        // The two cards after the invaders go to the player in swapped order: with 24 invaders,
        // card 25 comes first and card 24 second.
        EXPECT_EQ(invaders.cardDestinations[invaders.playerCards[0]].card, invaders.cards()[e + 1]);
        EXPECT_EQ(invaders.cardDestinations[invaders.playerCards[1]].card, invaders.cards()[e]);
    }
}

TEST_F(ArcadeFixture, BulletsFireEveryQuarterSecondAndAreSpentAboveTheBlock) {
    KVTWinningAnimationSpaceInvaders invaders(deck(), {-300, -330, 600, 660}, screen, card);
    int completions = 0;
    invaders.StartSequence([&] { ++completions; });
    Advance(invaders, 1.0f + 1.0f);
    EXPECT_NEAR(static_cast<float>(invaders.firedBullets.size()), 3.0f, 1.0f);
    // A bullet beside the block flies past it and is spent above it.
    const std::size_t b = invaders.firedBullets[0];
    // The playfield ends at x = 300, so at 1000 the bullet cannot meet an invader and can only be
    // spent by height.
    invaders.cardDestinations[b].position.x = 1000.0f;
    for (int i = 0; i < 120; ++i) invaders.UpdateBullets();
    EXPECT_EQ(invaders.cardDestinations[b].scale.x, 0.0f);
    EXPECT_NE(std::find(invaders.disabledCards.begin(), invaders.disabledCards.end(), b),
              invaders.disabledCards.end());
    RunToEnd(invaders, completions);
    EXPECT_EQ(completions, 1);
    // Some invaders were shot down with the bullets that hit them.
    EXPECT_GT(invaders.disabledCards.size(), 2u);
}

}  // namespace
