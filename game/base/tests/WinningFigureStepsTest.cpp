// The figures' own begin and end steps, sampled on the cards: where each
// card starts, how it turns on its way, and where it ends.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "engine/core/Object.h"
#include "game/base/tests/WinningAnimationsTestSupport.h"
#include "game/base/winning/animations/KVTWinningAnimationBouncingBall.h"
#include "game/base/winning/animations/KVTWinningAnimationModel3D.h"
#include "game/base/winning/animations/KVTWinningAnimationSimpleParticles.h"

using namespace WinningTest;
using Model = KVT::Common::KVTWinningAnimationModel3D;

namespace {

struct StepsFixture : ::testing::Test, AnimationTable {};

constexpr float kStep = 1.0f / 60.0f;

// The angle (degrees) of the rotation that takes a to b.
float AngleBetween(Engine::Quaternion a, Engine::Quaternion b) {
    const float w = std::min(1.0f, std::abs(Engine::Quaternion::Dot(a, b)));
    return 2.0f * std::acos(w) * 180.0f / std::numbers::pi_v<float>;
}

Engine::Quaternion WorldRotation(const KVTCard* c) {
    return c->GetTransform().Rotation();
}

const Engine::Transform& NodeOf(const KVTWinningAnimationCardDestination& d) {
    return d.destination.Get()->GetTransform();
}

float Distance(Engine::Vector3 a, Engine::Vector3 b) {
    return (a - b).Magnitude();
}

// The house starts with every card hidden a playfield's height above its
// place along the leaning figure's up, turned one and a half turns about x
// and z (a half turn from its place), the last card three turns (its place's
// own pose); at the end of the begin every card sits on its place.
TEST_F(StepsFixture, TheHouseOfCardsDropsTurnedCardsOntoTheirPlaces) {
    KVTWinningAnimationHouseOfCards house(deck(), playfield, screen, card);
    house.StartSequence({});
    const auto& places = house.cardDestinations;
    ASSERT_EQ(places.size(), 45u);
    const Engine::Transform& tree = house.nodeHierarchy()->GetTransform();
    const Engine::Vector3 up = tree.Rotation() * Engine::Vector3{0, 1, 0};
    // The figure leans towards the viewer instead of the quarter turn.
    EXPECT_NEAR(AngleBetween(tree.Rotation(), Engine::Quaternion::Euler(-22.5f, 0, 0)), 0.0f,
                0.05f);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const KVTCard* c = places[i].card;
        const Engine::Vector3 raise = c->GetTransform().Position() - NodeOf(places[i]).Position();
        EXPECT_NEAR(raise.Magnitude(), playfield.height, 0.05f) << i;
        EXPECT_NEAR(Engine::Vector3::Dot(raise, up) / raise.Magnitude(), 1.0f, 1e-4f) << i;
        const float turn = AngleBetween(NodeOf(places[i]).Rotation(), WorldRotation(c));
        EXPECT_NEAR(turn, i + 1 == places.size() ? 0.0f : 180.0f, 0.05f) << i;
        EXPECT_EQ(c->GetTransform().LocalScale(), Engine::Vector3(0, 0, 0)) << i;
    }
    // Half-way through its 0.3 s flight the first card has turned half of
    // its half turn, halved its height and reached half its size.
    Advance(house, 0.15f, kStep / 2);
    const KVTCard* first = places[0].card;
    // (Its place has turned with the figure's spin meanwhile.)
    EXPECT_NEAR(AngleBetween(NodeOf(places[0]).Rotation(), WorldRotation(first)), 90.0f, 5.0f);
    EXPECT_NEAR(Distance(first->GetTransform().Position(), NodeOf(places[0]).Position()),
                playfield.height / 2, 10.0f);
    Advance(house, house.beginDuration - 0.15f, kStep / 2);
    for (std::size_t i = 0; i < places.size(); ++i) {
        const KVTCard* c = places[i].card;
        EXPECT_LT(Distance(c->GetTransform().Position(), NodeOf(places[i]).Position()), 0.5f) << i;
        EXPECT_NEAR(AngleBetween(NodeOf(places[i]).Rotation(), WorldRotation(c)), 0.0f, 0.5f) << i;
        EXPECT_GT(c->GetTransform().LocalScale().x, 0.0f) << i;
    }
}

// The model figure's begin styles turn their cards by whole turns (not the
// short way round, which would not turn them at all), the fly-in slows as it
// arrives and stays unseen until its flight begins; the pop-out end turns
// every card back to no rotation while it shrinks.
TEST_F(StepsFixture, TheModelBeginStylesTurnTheirCardsByWholeTurns) {
    const std::string_view text =
        "1s 0 0 0 0 0 0 1 1 1\n2s 5 3 1 0 0 0 1 1 1\n3s -5 6 2 0 0 0 1 1 1";
    struct Case {
        Model::BeginType style;
        float duration;  // of the first card's flight
    };
    for (const Case& c :
         {Case{Model::BeginType::BUILDUP, 0.75f}, Case{Model::BeginType::POPINTOEXISTENCE, 0.6f}}) {
        Model model(deck(), playfield, screen, card, text);
        model.beginType = c.style;
        model.performanceType = Model::PerformanceType::SPIN;
        model.StartSequence({});
        const auto& places = model.cardDestinations;
        ASSERT_EQ(places.size(), 3u);
        // The first place (lowest and nearest) starts at once. A whole turn
        // about an axis shows as no turn at its start and end; at a quarter
        // of the flight the card is a quarter of the way round (BUILDUP:
        // 135 degrees about x and z; POPINTOEXISTENCE: 90 about x and y).
        Advance(model, c.duration / 4, kStep / 4);
        const Engine::Quaternion spun =
            c.style == Model::BeginType::BUILDUP
                ? Engine::Quaternion::Euler(540.0f * 0.75f, 0, 540.0f * 0.75f)
                : Engine::Quaternion::Euler(360.0f * 0.75f, 360.0f * 0.75f, 0);
        const Engine::Quaternion expected = NodeOf(places[0]).Rotation() * spun;
        EXPECT_LT(AngleBetween(expected, WorldRotation(places[0].card)), 4.0f)
            << static_cast<int>(c.style);
        EXPECT_GT(AngleBetween(NodeOf(places[0]).Rotation(), WorldRotation(places[0].card)), 30.0f)
            << static_cast<int>(c.style);
    }
    // The last card of a BUILDUP turns three turns: two thirds of the way
    // through its flight it is 360 degrees short of its place about x and z,
    // which shows as its place's own pose.
    {
        Model model(deck(), playfield, screen, card, text);
        model.beginType = Model::BeginType::BUILDUP;
        model.StartSequence({});
        const auto& last = model.cardDestinations[2];
        // The highest place starts last, after B - 0.75 s.
        const float delay = model.beginDuration - 0.75f;
        Advance(model, delay + 0.75f * 0.5f, kStep / 4);
        const Engine::Quaternion expected =
            NodeOf(last).Rotation() * Engine::Quaternion::Euler(540.0f, 0, 540.0f);
        EXPECT_LT(AngleBetween(expected, WorldRotation(last.card)), 4.0f);
    }
    // FLYIN: unseen (zero scale) while it waits, then at full size from the
    // cameras' plane, slowing down: a quarter of the time covers more than
    // a quarter of the way.
    {
        const auto rig = AddCameraRig(table.world);
        Model model(deck(), playfield, screen, card, text);
        model.SetCameraRigTemplate(kCameraRig);
        model.beginType = Model::BeginType::FLYIN;
        model.StartSequence({});
        const auto& first = model.cardDestinations[0];
        ASSERT_GT(model.cameraDistance(), 0.0f);
        Advance(model, 1.0f, kStep);
        EXPECT_EQ(first.card->GetTransform().LocalScale(), Engine::Vector3(0, 0, 0));
        Advance(model, 2.0f + 6.0f / 4, kStep);
        EXPECT_GT(first.card->GetTransform().LocalScale().x, 0.0f);
        const float left =
            Distance(first.card->GetTransform().Position(), NodeOf(first).Position());
        EXPECT_LT(left, 0.7f * model.cameraDistance());  // linear: 0.75
        EXPECT_GT(left, 0.05f * model.cameraDistance());
    }
    // POPOUTOFEXISTENCE: half-way through its exit a card has come half of
    // the way from its turn in the figure to no rotation, angle by angle.
    {
        Model model(deck(), playfield, screen, card, text);
        model.beginType = Model::BeginType::DEAL;
        model.performanceType = Model::PerformanceType::SPIN;
        model.endType = Model::EndType::POPOUTOFEXISTENCE;
        model.StartSequence({});
        while (!model.endAnimationStarted()) model.DoUpdate(KVTTimeVals(kStep, kStep));
        const KVTCard* c = model.cardDestinations[1].card;
        const Engine::Vector3 from = c->GetTransform().LocalRotation().ToEuler();
        EXPECT_GT(AngleBetween(c->GetTransform().LocalRotation(), Engine::Quaternion::Identity()),
                  5.0f);
        Advance(model, 0.375f, kStep / 4);
        EXPECT_LT(
            AngleBetween(c->GetTransform().LocalRotation(), Engine::Quaternion::Euler(from * 0.5f)),
            4.0f);
    }
}

// The burst's pile shows at once at the playfield's centre, shrunk; a card
// whose delay has not run out waits there, and when it runs out flies in
// from where it lay on the table.
TEST_F(StepsFixture, TheCardBurstShowsItsPileAtOnce) {
    Engine::Rect offCentre{-200, -330, 800, 660};  // centre (200, 0)
    KVTWinningAnimationSimpleParticles burst(deck(), offCentre, screen, card);
    const KVTCard* later = burst.cardDestinations[30].card;
    burst.StartSequence({});
    const Engine::Vector3 onTable = At(later);
    burst.DoUpdate(KVTTimeVals(kStep, kStep));
    const float normal = later->GetNormalScaleValue();
    EXPECT_NEAR(At(later).x, 200.0f, 1e-3f);
    EXPECT_NEAR(At(later).y, 0.0f, 1e-3f);
    EXPECT_NEAR(later->GetTransform().LocalScale().x, 0.3f * normal, 1e-4f);
    // Its flight (0.3 s from 0.6 s) starts where it lay.
    Advance(burst, 0.6f + kStep);
    EXPECT_LT(Distance(At(later), onTable), 0.2f * Distance(onTable, {200, 0, onTable.z}) + 1.0f);
    EXPECT_GT(later->GetTransform().LocalScale().x, 0.9f * normal);
}

// The balls' end: each ring folds to its bottom as seen on screen, its cards
// turning to stand upside down there, while the ball drops below the
// playfield.
TEST_F(StepsFixture, TheBouncingBallsFoldTheirRingsToTheirBottoms) {
    KVTWinningAnimationBouncingBall balls(deck(), playfield, screen, card);
    int completions = 0;
    balls.StartSequence([&] { ++completions; });
    Advance(balls, balls.performanceDuration - 0.1f);
    ASSERT_EQ(balls.launchedBalls(), balls.ballCount);
    const float r = balls.ballRadius - card.height / 2;
    struct Start {
        float turn;  // the card's turn about z from upright
    };
    std::vector<Start> starts;
    Advance(balls, 0.1f);
    ASSERT_TRUE(balls.endAnimationStarted());
    for (const auto& d : balls.cardDestinations)
        starts.push_back({d.card->GetTransform().LocalRotation().ToEuler().z});
    Advance(balls, 0.25f);
    int turning = 0;
    for (std::size_t i = 0; i < balls.cardDestinations.size(); ++i) {
        const KVTCard* c = balls.cardDestinations[i].card;
        const float now = c->GetTransform().LocalRotation().ToEuler().z;
        turning += std::abs(std::remainder(now - starts[i].turn, 360.0f)) > 2.0f;
    }
    EXPECT_GT(turning, 40);
    // The folds last 0.5 s of the 1 s end: then every card stands upside
    // down at its ring's bottom, below the playfield.
    Advance(balls, 0.5f);
    ASSERT_EQ(completions, 0);
    for (const auto& ball : balls.balls)
        for (std::size_t i : ball.childDestinations) {
            const KVTCard* c = balls.cardDestinations[i].card;
            EXPECT_NEAR(At(c).x, ball.position.x, 0.05f) << i;
            EXPECT_NEAR(At(c).y, playfield.y - balls.ballRadius - r, 0.05f) << i;
            const Engine::Vector3 up = c->GetTransform().LocalRotation() * Engine::Vector3{0, 1, 0};
            EXPECT_NEAR(up.y, -1.0f, 1e-3f) << i;
        }
    RunToEnd(balls, completions);
    EXPECT_EQ(completions, 1);
}

}  // namespace
