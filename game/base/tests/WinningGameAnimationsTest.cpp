/*
 * Checks the winning animations that imitate games or throw cards: bouncing balls, a brick wall,
 * bounces with and without trails, and a walking spider. The tests advance simulated time and
 * compare the figure's state with values worked out from its rectangles. Some also write positions
 * and speeds straight into a running figure, so that a single update produces one known bounce or
 * hit. The later tests look at the temporary suit piles under the deck, which must appear at the
 * start, leave the cards' own stacks alone and be gone after the end.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "game/base/KVTCardStack.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/KVTWinningAnimationObject.h"
#include "game/base/winning/animations/KVTWinningAnimationBounce.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrail.h"
#include "game/base/winning/animations/KVTWinningAnimationBounceTrailCamera.h"
#include "game/base/winning/animations/KVTWinningAnimationBouncingBall.h"
#include "game/base/winning/animations/KVTWinningAnimationBreakout.h"
#include "game/base/winning/animations/KVTWinningAnimationSpider.h"

using namespace WinningTest;

namespace {

// The table is a base class, so table.world exists when the camera assets are added to it. The
// member keeps them for the whole test.
struct GameFixture : ::testing::Test, AnimationTable {
    BounceTrailCameraAssets trailCameraAssets = AddBounceTrailCamera(table.world);
};

TEST_F(GameFixture, BallsLaunchHalfASecondApartOpenThenBounceOnTheFloor) {
    KVTWinningAnimationBouncingBall balls(deck(), playfield, screen, card);
    ASSERT_EQ(balls.ballCount, 4);
    EXPECT_FLOAT_EQ(balls.GetDuration(), 8.0f);
    EXPECT_FLOAT_EQ(balls.ballRadius, 1.4f * card.height);
    int completions = 0;
    // Each ball takes 13 cards, so card 40 belongs to ball 40 / 13 = 3, the last to launch.
    const Engine::Vector3 onTable = At(balls.cards()[40]);
    balls.StartSequence([&] { ++completions; });
    const float step = 1.0f / 60;
    // Just after 0.5 s only ball 0 is out, and its ring is open at about 1.17 s. The next samples,
    // at 1.12 s and 1.22 s, fall on either side of that. By 2.22 s the fourth ball, due at 2 s,
    // has launched too.
    Advance(balls, 0.5f + step);
    EXPECT_EQ(balls.launchedBalls(), 1);
    EXPECT_EQ(At(balls.cards()[40]), onTable);  // ball 3 waits on the table
    // The ring takes 2/3 s to open before the ball moves.
    const Engine::Vector3 before = balls.balls[0].position;
    Advance(balls, 0.6f);
    EXPECT_EQ(balls.balls[0].position.x, before.x);
    Advance(balls, 0.1f);
    EXPECT_NE(balls.balls[0].position.x, before.x);
    Advance(balls, 1.0f);
    EXPECT_EQ(balls.launchedBalls(), 4);
    // Two seconds are checked frame by frame, so a dip through the floor cannot pass unseen
    // between samples. The position is the ball's centre, hence the added radius.
    for (int i = 0; i < 120; ++i) {
        balls.DoUpdate(KVTTimeVals(step, step));
        for (const auto& b : balls.balls)
            EXPECT_GE(b.position.y, playfield.y + balls.ballRadius - 1e-3f);
    }
    RunToEnd(balls, completions);
    EXPECT_EQ(completions, 1);
    // The folded rings end below the playfield.
    for (const KVTCard* c : balls.cards()) EXPECT_LT(At(c).y, playfield.y);

    // A ball that rolls right turns clockwise; a bounce keeps 92% and 95%.
    KVTWinningAnimationBouncingBall one(deck(), playfield, screen, card);
    one.StartSequence({});
    auto& b = one.balls[0];
    // A ring that is already open skips the 2/3 s wait, so the ball moves as soon as it launches.
    // At 600 per second it falls 10 in one frame, more than the 1 left above the floor, and
    // bounces once: 100 * 0.92 = 92.
    b.fanAmount = 1.0f;
    b.position = {0, playfield.y + one.ballRadius + 1, 0};
    b.velocity = {100, -600};
    Advance(one, 0.5f + step, step);
    EXPECT_LT(b.rotation, 0.0f);
    EXPECT_NEAR(b.velocity.x, 92.0f, 1e-3f);

    // A deck with two jokers wants 8 balls; it fills 4.
    AnimationTable jokers(6, 9);
    KVTWinningAnimationBouncingBall fewer(jokers.deck(), playfield, screen, card);
    EXPECT_EQ(fewer.ballCount, 4);
    EXPECT_EQ(fewer.cardDestinations.size(), 52u);
}

TEST_F(GameFixture, BreakoutLaysOutItsWallFromThePlayfieldWidth) {
    struct Case {
        float widthInCards;
        int columns, rows;
    };
    // The columns come to eight tenths of the width in cards: 10 gives 8, 7.5 gives 6 and 30 gives
    // 24. More columns mean fewer rows, down to none at 24, and even then the ball and paddle must
    // exist.
    for (Case c : {Case{10, 8, 2}, Case{7.5f, 6, 3}, Case{30, 24, 0}}) {
        const Engine::Rect field{0, 0, c.widthInCards * 80, 600};
        KVTWinningAnimationBreakout breakout(deck(), field, screen, card);
        EXPECT_EQ(breakout.enemyColCount, c.columns) << c.widthInCards;
        EXPECT_EQ(breakout.enemyRowCount, c.rows) << c.widthInCards;
        EXPECT_EQ(breakout.enemyCards.size(), static_cast<std::size_t>(c.columns * c.rows));
        ASSERT_TRUE(breakout.hasBallAndPaddle());
        // The paddle is card E + 1, the ball E + 2.
        const auto& paddle = breakout.cardDestinations[breakout.enemyCards.size()];
        // Destinations follow the bricks directly while the cards skip one. With 16 bricks the
        // paddle is destination 16 but card 17; with no bricks it is destination 0 and card 1.
        EXPECT_EQ(paddle.card, breakout.cards()[breakout.enemyCards.size() + 1]);
        EXPECT_EQ(paddle.position.y, 80.0f);
        EXPECT_EQ(breakout.ballSpeedVertical, 10.0f);
    }
}

TEST_F(GameFixture, BreakoutHitsBricksWithTheListedSignsAndResetsALostBall) {
    KVTWinningAnimationBreakout breakout(deck(), {0, 0, 800, 600}, screen, card);
    int completions = 0;
    breakout.StartSequence([&] { ++completions; });
    Advance(breakout, 1.0f + 1.0f / 60);
    ASSERT_EQ(breakout.enemyCards.size(), 16u);
    // enemyCards holds indices into cardDestinations, row by row, so with 8 columns the entries 8
    // to 15 are the lower row.
    const float brickY = breakout.cardDestinations[breakout.enemyCards[8]].position.y;
    // Each hit in turn multiplies the horizontal speed by the next of these signs. From 2 the
    // second hit gives about -2; the tolerance of 0.26 allows a small variation but never a wrong
    // sign.
    const std::vector<float> signs{1, -1, 1, -1, 1, 1, -1, 1};
    for (std::size_t hit = 0; hit < 8; ++hit) {
        // Under a live brick of the lower row, rising.
        const auto& brick = breakout.cardDestinations[breakout.enemyCards[8 + hit]];
        // The ball is put back just below a fresh brick each time, so one update hits that brick
        // alone and the order of the signs can be followed.
        breakout.SetBallForTest({brick.position.x, brickY - 1, 0}, 2.0f, true);
        const float before = breakout.ballSpeedHorizontal;
        breakout.UpdateBall();
        ASSERT_EQ(breakout.disabledCards.size(), hit + 1);
        EXPECT_FALSE(breakout.moveUp);
        EXPECT_NEAR(breakout.ballSpeedHorizontal, before * signs[hit], 0.26f) << hit;
        EXPECT_EQ(breakout.cardDestinations[breakout.disabledCards.back()].scale.x, 0.0f);
    }
    EXPECT_TRUE(breakout.ballDirections.empty());
    // More than a card height below the paddle: back above it, moving up.
    breakout.SetBallForTest({100, breakout.playerPosition().y - 200, 0}, 3.0f, false);
    // The ball returns to the middle of the 800 wide field with a new sideways speed of 800 / 180
    // = 4.44, give or take half a unit. The speed of 3 it was lost with is not kept.
    breakout.UpdateBall();
    EXPECT_TRUE(breakout.moveUp);
    EXPECT_NEAR(breakout.ballPosition().x, 400.0f, 1e-3f);
    EXPECT_NEAR(breakout.ballPosition().y, breakout.playerPosition().y + 1.5f * card.width, 1e-3f);
    EXPECT_NEAR(breakout.ballSpeedHorizontal, 800.0f / 180, 0.51f);
    RunToEnd(breakout, completions);
    EXPECT_EQ(completions, 1);
}

TEST_F(GameFixture, BounceThrowsKingsFirstFromTheSuitPilesAndBouncesOffTheEdges) {
    KVTWinningAnimationBounce bounce(nullptr, deck(), playfield, screen, card);
    EXPECT_FLOAT_EQ(bounce.GetDuration(), 11.0f);
    int completions = 0;
    bounce.StartSequence([&] { ++completions; });
    ASSERT_EQ(bounce.activeProjectiles.size(), 52u);
    // The order takes the four suits at one rank before going on, so the kings of Spades and
    // Diamonds are entries 0 and 1.
    EXPECT_EQ(bounce.cardDestinations[0].name, "Card[0][12]");
    EXPECT_EQ(bounce.cardDestinations[0].card->GetRank(), KVTCard::Rank::King);
    EXPECT_EQ(bounce.cardDestinations[1].card->GetSuit(), KVTCard::Suit::Diamonds);
    // Each card waits 0.08 s longer than the one before, and 51 * 0.08 = 4.08.
    EXPECT_NEAR(bounce.activeProjectiles[51].popDelay, 4.08f, 1e-4f);
    // Landscape: a column one and a half card widths inside the right edge.
    const float pileX = screen.x + screen.width - 1.5f * card.width;
    EXPECT_EQ(bounce.cardDestinations[0].position.x, pileX);
    EXPECT_EQ(bounce.cardDestinations[1].position.y, 0.0f);
    for (const auto& p : bounce.activeProjectiles) {
        EXPECT_LE(p.velocity.y, -0.25f * screen.height + 1e-3f);
        EXPECT_GE(p.velocity.y, -0.8333333f * screen.height - 1e-3f);
    }
    // At the left edge the sideways speed reverses whole; on the bottom 80% stays.
    auto& p = bounce.activeProjectiles[0];
    // Card 0 has no delay, so it is already in flight and can be placed by hand. At -600 it
    // travels 6 in 0.01 s with only 1 to spare; the update must put it back exactly on the limit.
    bounce.cardDestinations[0].position = {bounce.bounceLeftX + 1, 0, 0};
    p.velocity = {-600, 0};
    bounce.DoUpdate(KVTTimeVals(0.01f, 0.01f));
    EXPECT_FLOAT_EQ(p.velocity.x, 600.0f);
    EXPECT_EQ(bounce.cardDestinations[0].position.x, bounce.bounceLeftX);
    bounce.cardDestinations[0].position = {0, bounce.bounceBottomY + 1, 0};
    // Both parts keep 80%: 100 becomes 80 and -500 becomes 400. Gravity is added after the bounce;
    // added before, it would have been scaled and turned round with the speed.
    p.velocity = {100, -500};
    bounce.DoUpdate(KVTTimeVals(0.01f, 0.01f));
    EXPECT_NEAR(p.velocity.x, 80.0f, 1e-3f);
    EXPECT_NEAR(p.velocity.y, 400.0f + bounce.gravity * 0.01f, 1e-3f);
    RunToEnd(bounce, completions);
    EXPECT_EQ(completions, 1);
    for (const KVTCard* c : bounce.cards()) EXPECT_LT(At(c).y, screen.y);

    // Foundation stacks given through the factory are kept as the given
    // piles; the throw still comes from its own four suit piles.
    std::vector<KVTCardStack*> foundations{
        &table.world.CreateObject("Foundation").Add<TableTest::FanStack>()};
    KVTWinningAnimationObject bounceObject;
    bounceObject.animType = KVTWinningAnimationObject::AnimType::HARD_CODED;
    bounceObject.hardCodedAnimType = KVTWinningAnimationObject::HardCodedAnimType::BOUNCE;
    auto built = std::dynamic_pointer_cast<KVTWinningAnimationBounce>(
        bounceObject.GetWinningAnimation(&foundations, deck(), playfield, screen, card));
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->originalStacks, foundations);
    built->StartSequence({});
    EXPECT_TRUE(built->createdStacks);
    EXPECT_EQ(built->cardDestinations[0].name, "Card[0][12]");
    // Ends this run before the portrait figure starts on the same deck.
    built->CancelSequence(false, true);

    // Portrait: a row one card height below the playfield's top.
    const Engine::Rect tall{-360, -640, 720, 1280}, field{-340, -600, 680, 1200};
    KVTWinningAnimationBounce portrait(nullptr, deck(), field, tall, card);
    portrait.StartSequence({});
    EXPECT_EQ(portrait.cardDestinations[0].position.y, field.y + field.height - card.height);
    EXPECT_EQ(portrait.cardDestinations[0].position.x, -card.width);
}

}  // namespace

namespace {

TEST_F(GameFixture, BounceTrailThrowsOneCardEveryPopAndEndsWhenAllHaveLeft) {
    using Trail = KVTWinningAnimationBounceTrail;
    KVTWinningAnimationBounceTrail trail(Trail::BounceTrailMode::NORMAL, nullptr,
                                         kBounceTrailCamera, deck(), playfield, screen, card);
    EXPECT_FLOAT_EQ(trail.GetDuration(), 12.0f);
    int completions = 0;
    trail.StartSequence([&] { ++completions; });
    ASSERT_NE(trail.trailCamera(), nullptr);
    EXPECT_TRUE(trail.createdStacks);
    EXPECT_EQ(trail.nextCardPopIndex, 12);
    const float step = 1.0f / 60;
    trail.DoUpdate(KVTTimeVals(step, step));  // the first card goes at once
    EXPECT_EQ(trail.numCardsPopped, 1);
    EXPECT_EQ(trail.trailCamera()->trackedCount(), 1u);
    for (const auto& p : trail.activeProjectiles) {
        EXPECT_GE(std::abs(p.velocity.x), screen.width / 6 - 1e-3f);
        EXPECT_LT(p.velocity.y, 0.0f);  // thrown downwards
    }
    int frames = 1;
    // The frame cap keeps a stalled throw from looping for ever. There are 51 waits of 0.08 s
    // between 52 cards, or 4.08 s; with each wait rounded up to 5 frames they would take 4.25 s,
    // still inside the tolerance.
    while (trail.numCardsPopped < 52 && frames < 1000) {
        trail.DoUpdate(KVTTimeVals(step, step));
        ++frames;
    }
    // One card every 0.08 s, at frame granularity: about 4.1 s for 52.
    EXPECT_NEAR(frames * step, 4.1f, 0.3f);
    for (const auto& p : trail.activeProjectiles)
        EXPECT_GE(p.targetCard->GetTransform().Position().y, trail.bounceBottomY - 1e-3f);
    RunToEnd(trail, completions);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(trail.trailCamera(), nullptr);  // the trails went with the camera
    for (KVTCard* c : deck()->myCards()) EXPECT_EQ(c->GetObject().Layer(), 0);
}

TEST_F(GameFixture, SplitTrailsStartFromMirroredPairsAndFlyUpAndOut) {
    using Trail = KVTWinningAnimationBounceTrail;
    KVTWinningAnimationBounceTrail trail(Trail::BounceTrailMode::SPLIT, nullptr, kBounceTrailCamera,
                                         deck(), playfield, screen, card);
    EXPECT_FLOAT_EQ(trail.GetDuration(), 9.0f);
    int completions = 0;
    trail.StartSequence([&] { ++completions; });
    // The model deck is sorted by suit with 13 cards each, so 0, 13, 26 and 39 are the first
    // Spade, Diamond, Club and Heart. StartSequence alone has to place them, as no update has run
    // yet.
    const auto& model = deck()->GetModelDeck();
    // Spades and Diamonds at (+-w/2, -h/2), Clubs and Hearts at (+-w, +h/2).
    EXPECT_EQ(model[0]->GetTransform().Position().x, card.width / 2);
    EXPECT_EQ(model[13]->GetTransform().Position().x, -card.width / 2);
    EXPECT_EQ(model[26]->GetTransform().Position().y, card.height / 2);
    EXPECT_EQ(model[39]->GetTransform().Position().x, -card.width);
    trail.DoUpdate(KVTTimeVals(1.0f / 60, 1.0f / 60));
    ASSERT_EQ(trail.activeProjectiles.size(), 1u);
    EXPECT_NEAR(trail.activeProjectiles[0].velocity.x, screen.width / 6, 1e-2f);
    EXPECT_GE(trail.activeProjectiles[0].velocity.y, 0.5f * screen.height - 1e-3f);
    // The camera must be gone without a further update, and the completion callback is not called
    // for this kind of cancel.
    trail.CancelSequence(false, false);  // ends at once, without an exit
    EXPECT_EQ(trail.trailCamera(), nullptr);
    EXPECT_FALSE(trail.isRunning);
    EXPECT_EQ(completions, 0);
}

}  // namespace

namespace {

TEST_F(GameFixture, TheSpiderGrowsItsLegsAlongTheirCurvesAndWalksOffTheScreen) {
    KVTWinningAnimationSpider spider(deck(), playfield, screen, card);
    ASSERT_EQ(spider.fullSuitCardLists.size(), 8u);
    for (std::size_t i = 0; i < 8; ++i)
        EXPECT_EQ(spider.fullSuitCardLists[i].size(), i < 4 ? 13u : 0u) << i;
    // The legs are fully grown after 0.75 + 1.1 s and the walk takes 5 s, 6.85 s together.
    EXPECT_NEAR(spider.GetDuration(), 6.85f, 1e-5f);
    EXPECT_FLOAT_EQ(spider.screenOffset, 0.4f * screen.height);
    int completions = 0;
    spider.StartSequence([&] { ++completions; });
    const float step = 1.0f / 60;
    Advance(spider, 0.75f + 1.1f + step);  // fully grown, walking begins
    // Leg 0 fully grown: card k lies at (k - 1) / 12 of the flexed curve from the root.
    const auto& leg = spider.fullSuitCardLists[0];
    const auto root = leg[0]->GetTransform().Position();
    const auto end = spider.spiderLegs[0].legCurve->GetEndPoint();
    const auto last = leg[12]->GetTransform().Position();
    // The legs flex during the walk, so the expected point needs leg 0's reach at this very
    // moment. Card 12 then lies at reach * 11 / 12 of the curve. Curve points are offsets from the
    // root card, shifted by half a card in both directions.
    const float retract = KVTWinningAnimationSpider::GetLegPercentages(
        spider.elapsedTime / KVTWinningAnimationSpider::SPIDER_LEG_WALKING_TIME, 0);
    const auto expected = (*spider.spiderLegs[0].legCurve)[retract * 11.0f / 12.0f];
    EXPECT_NEAR(last.x, root.x + expected.x - card.width / 2, 1e-2f);
    EXPECT_NEAR(last.y, root.y + expected.y - card.height / 2, 1e-2f);
    EXPECT_GT(end.x, card.width);  // an even leg reaches out to the right
    // The flex (t in fifths of the walk): pulling in from full length to 0.65
    // over the first half of each 0.1 cycle, stretching out over the second;
    // leg 6 first, leg 0 0.06 later.
    struct Case {
        float t;
        std::size_t leg;
        float reach;
    };
    // At 0.025 leg 6 is halfway through pulling in: 1 - 0.35 * 0.5 = 0.825. At 0.075 it is halfway
    // out again, and 0.125 repeats 0.025 one cycle later. Leg 0 at 0.085 is 0.025 into its own
    // cycle; at 0.03 that cycle has not begun, so the leg keeps its full length.
    for (Case c : {Case{0.0f, 6, 1.0f}, Case{0.025f, 6, 0.825f}, Case{0.0499f, 6, 0.6507f},
                   Case{0.075f, 6, 0.825f}, Case{0.125f, 6, 0.825f}, Case{0.06f, 0, 1.0f},
                   Case{0.085f, 0, 0.825f}, Case{0.03f, 0, 1.0f}})
        EXPECT_NEAR(KVTWinningAnimationSpider::GetLegPercentages(c.t, c.leg), c.reach, 1e-3f)
            << c.t << " " << c.leg;
    const float took = RunToEnd(spider, completions);
    EXPECT_NEAR(0.75f + 1.1f + step + took, 0.75f + 1.1f + 5.0f, 0.1f);
    EXPECT_EQ(completions, 1);
}

}  // namespace

namespace {

// The suit piles under the deck while a sequence runs: one scene object per
// suit in the order Spades, Diamonds, Clubs, Hearts, each with a card stack
// of its suit's cards ace to king. The cards keep their own stacks, and the
// piles are gone once the sequence has ended.
std::vector<Engine::Object*> SuitPiles(KVTDeck& deck) {
    std::vector<Engine::Object*> piles;
    // rfind with position 0 matches only at the start of the name. The collected pointers do not
    // own the piles and must not be used once these have been removed.
    for (Engine::Object& child : deck.GetObject().Children())
        if (child.Name().rfind("FakeStack: ", 0) == 0) piles.push_back(&child);
    return piles;
}

// ownStacks must follow the order of myCards(), one entry per card. A failed ASSERT returns only
// from this helper, and the calling test goes on.
void ExpectSuitPiles(KVTDeck& deck, const std::vector<KVTCardStack*>& ownStacks) {
    const auto piles = SuitPiles(deck);
    ASSERT_EQ(piles.size(), 4u);
    const char* names[] = {"FakeStack: Spades", "FakeStack: Diamonds", "FakeStack: Clubs",
                           "FakeStack: Hearts"};
    const KVTCard::Suit suits[] = {KVTCard::Suit::Spades, KVTCard::Suit::Diamonds,
                                   KVTCard::Suit::Clubs, KVTCard::Suit::Hearts};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(piles[i]->Name(), names[i]);
        auto* stack = piles[i]->Find<KVTCardStack>();
        ASSERT_NE(stack, nullptr) << names[i];
        ASSERT_EQ(stack->Count(), 13) << names[i];
        for (int r = 0; r < 13; ++r) {
            EXPECT_EQ(stack->Item(r)->GetSuit(), suits[i]);
            EXPECT_EQ(static_cast<int>(stack->Item(r)->GetRank()), r + 1);
        }
    }
    const auto& cards = deck.myCards();
    for (std::size_t i = 0; i < cards.size(); ++i)
        EXPECT_EQ(cards[i]->myStack.Get(), ownStacks[i]) << "a card kept its own stack";
}

struct SuitPileCase {
    const char* name;
    // Gives figures with different constructors one common signature, so the same test body can
    // run them.
    std::function<std::unique_ptr<KVTWinningAnimationBase>(KVTDeck*, Engine::Rect, Engine::Rect,
                                                           Engine::Rect)>
        make;
};

TEST_F(GameFixture, TheBouncesThrowFromSuitPileStacksUnderTheDeckThatGoAtTheEnd) {
    using Trail = KVTWinningAnimationBounceTrail;
    const SuitPileCase cases[] = {
        {"bounce",
         [](KVTDeck* d, Engine::Rect p, Engine::Rect s, Engine::Rect c) {
             return std::make_unique<KVTWinningAnimationBounce>(nullptr, d, p, s, c);
         }},
        {"bounce trail",
         [](KVTDeck* d, Engine::Rect p, Engine::Rect s, Engine::Rect c) {
             return std::make_unique<Trail>(Trail::BounceTrailMode::NORMAL, nullptr,
                                            kBounceTrailCamera, d, p, s, c);
         }},
    };
    // Each card in a stack of the table before the sequence.
    KVTCardStack& home = table.world.CreateObject("Home").Add<KVTCardStack>();
    // With the cards in a real stack, a figure that took them over into its piles would show up as
    // a changed myStack.
    for (KVTCard* c : deck()->myCards()) home.AddAlways(c, false);
    std::vector<KVTCardStack*> ownStacks;
    for (KVTCard* c : deck()->myCards()) ownStacks.push_back(c->myStack.Get());
    for (const auto& test : cases) {
        SCOPED_TRACE(test.name);
        auto animation = test.make(deck(), playfield, screen, card);
        int completions = 0;
        animation->StartSequence([&] { ++completions; });
        ExpectSuitPiles(*deck(), ownStacks);
        Advance(*animation, 2.0f);
        EXPECT_EQ(SuitPiles(*deck()).size(), 4u) << "the piles stay while the cards fly";
        RunToEnd(*animation, completions);
        ASSERT_EQ(completions, 1);
        // One world frame runs before the check, so that piles dropped at the end of the sequence
        // have left the deck's children.
        table.world.RunFrame(1.0 / 60.0);
        EXPECT_TRUE(SuitPiles(*deck()).empty());
        for (std::size_t i = 0; i < ownStacks.size(); ++i)
            EXPECT_EQ(deck()->myCards()[i]->myStack.Get(), ownStacks[i]);
    }
}

}  // namespace

namespace {

// The bounce trail throws from the table's stacks when it is given some,
// except for an event deal, which throws from suit piles of its own.
TEST_F(GameFixture, TheBounceTrailBuildsItsOwnPilesForEventDealsOnly) {
    using Trail = KVTWinningAnimationBounceTrail;
    using Type = KVTDealBase::Type;
    KVTCardStack& foundation = table.world.CreateObject("Foundation").Add<KVTCardStack>();
    for (KVTCard* c : deck()->myCards()) foundation.AddAlways(c, false);
    const std::vector<KVTCardStack*> origin{&foundation};
    struct Case {
        Type type;
        bool ownPiles;
    };
    for (const Case c :
         {Case{Type::Random, false}, Case{Type::WeeklyEvent, true}, Case{Type::HolidayEvent, true},
          Case{Type::TravelEvent, true}, Case{Type::TravelSouvenirEvent, true}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        TableTest::TableDeal deal(deck());
        deal.type = c.type;
        table.game->deal = &deal;
        Trail trail(Trail::BounceTrailMode::NORMAL, &origin, kBounceTrailCamera, deck(), playfield,
                    screen, card);
        trail.StartSequence({});
        EXPECT_EQ(trail.createdStacks, c.ownPiles);
        EXPECT_EQ(SuitPiles(*deck()).size(), c.ownPiles ? 4u : 0u);
        trail.CancelSequence(false, false);
        // Lets the cancelled trail's piles go before the next case counts its own; any still there
        // would add to the expected 4.
        table.world.RunFrame(1.0 / 60.0);
        // The deal is a local of this pass, so the game must stop pointing at it before it goes
        // out of scope.
        table.game->deal = nullptr;
    }
}

}  // namespace
