/*
 * Groups the cards into rings of 13 and moves each ring as one rolling, bouncing ball. Initialize
 * sizes the balls and calls MakeBalls, which fills cardDestinations, onRing_ and ballOf_ in step,
 * so one index means the same card in all three. On each update the launched balls first open
 * their fan, then move; LayOutRing changes the places relative to the ball and PlaceOnBall turns
 * them into final destinations. MoveCardToEndPosition reads the balls' last state to fold the
 * rings away.
 */
#include "game/base/winning/animations/KVTWinningAnimationBouncingBall.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

KVTWinningAnimationBouncingBall::KVTWinningAnimationBouncingBall(KVTDeck* deck,
                                                                 Engine::Rect playfieldRect,
                                                                 Engine::Rect screenRect,
                                                                 Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationBouncingBall::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    // Balls need whole sets of 13 cards: at most N / 13 of them.
    ballCount = std::min<std::int32_t>(cards_.size() <= 52 ? 4 : 8,
                                       static_cast<std::int32_t>(cards_.size() / 13));
    ballRadius = BALL_CARD_RADIUS_RATIO * cardRect_.height;
    MakeBalls();
    // The begin time is moved into the performance, so the total stays the same; zeroing it keeps
    // it from being added twice.
    if (beginDuration > 0.0f) {
        performanceDuration += beginDuration;
        beginDuration = 0.0f;
    }
    beginFlights = false;
    autoAdjustCoordScale = false;
    useDestinationZFor2DAnimation = true;
}

void KVTWinningAnimationBouncingBall::MakeBalls() {
    balls.assign(static_cast<std::size_t>(ballCount), Ball{});
    cardDestinations.clear();
    onRing_.clear();
    ballOf_.clear();
    cardDestinations.reserve(static_cast<std::size_t>(ballCount) * CARDS_PER_BALL);
    const auto& p = playfieldRect_;
    const float s = std::min(p.width, p.height);
    // Launch speed scales with the playfield height. In landscape it is 2 to 3 heights per second
    // against a gravity of 5 heights per second squared, so a ball climbs about 0.4 to 0.9 of the
    // height above its start. No ceiling is tested in the update.
    const float m =
        p.height * (isPortrait_ ? MIN_Y_VEL_FACTOR_PORTRAIT : MIN_Y_VEL_FACTOR_LANDSCAPE);
    // Half a card is taken off because the radius runs to the card's centre: 1.4 - 0.5 = 0.9 card
    // heights, which puts the outer card edges on the ball's rim.
    const float r = ballRadius - cardRect_.height / 2.0f;
    for (std::int32_t b = 0; b < ballCount; ++b) {
        Ball& ball = balls[static_cast<std::size_t>(b)];
        ball.velocity.x = KVTWinningAnimationRandom::Range(-s, s);
        ball.velocity.y = KVTWinningAnimationRandom::Range(m, MAX_Y_VEL_FACTOR * m);
        for (std::int32_t k = 0; k < CARDS_PER_BALL; ++k) {
            KVTWinningAnimationCardDestination d;
            d.name = "Card" + std::to_string(k);
            d.card = cards_[static_cast<std::size_t>(k + 13 * b)];
            d.PlaceOnCircle({0, 0, 0}, r, static_cast<float>(k) / 13.0f * 360.0f);
            // Each card gets its own z, running on from ball to ball, so overlapping cards keep a
            // fixed order.
            d.position.z = static_cast<float>(k + 13 * b);
            // Must run before the push_back into cardDestinations: the size at this point is the
            // index the new destination will get.
            ball.childDestinations.push_back(cardDestinations.size());
            onRing_.push_back(d);
            ballOf_.push_back(b);
            cardDestinations.push_back(d);
        }
    }
    launched_ = 0;
}

bool KVTWinningAnimationBouncingBall::CardFollowsDestination(std::size_t index) const {
    // Cards of balls not yet launched stay where the table left them.
    return index < ballOf_.size() && ballOf_[index] < launched_;
}

// Turns the card's ring place by the ball's rotation and adds the ball's centre. z is left out of
// the turn and added on its own, so rolling never changes the stacking order.
void KVTWinningAnimationBouncingBall::PlaceOnBall(const Ball& ball, std::size_t i) {
    const auto turn = Engine::Quaternion::AngleAxis(ball.rotation, {0, 0, 1});
    const auto& local = onRing_[i];
    const Engine::Vector3 arm = turn * Engine::Vector3{local.position.x, local.position.y, 0.0f};
    cardDestinations[i].position = {ball.position.x + arm.x, ball.position.y + arm.y,
                                    ball.position.z + local.position.z};
    cardDestinations[i].rotation = turn * local.rotation;
}

// Spreads the ring by fanAmount: at 0 all cards share the 180 degree place, at 1 they stand 360 /
// 13, about 27.7 degrees, apart. The last card (n = 12) stays at 180 while the first travels
// furthest, to about -152.
void KVTWinningAnimationBouncingBall::LayOutRing(Ball& ball) {
    const float r = ballRadius - cardRect_.height / 2.0f;
    for (std::size_t n = 0; n < ball.childDestinations.size(); ++n) {
        const std::size_t i = ball.childDestinations[n];
        auto& local = onRing_[i];
        // Kept aside because PlaceOnCircle sets the position anew, which would lose the stacking
        // depth.
        const float z = local.position.z;
        local.PlaceOnCircle({0, 0, 0}, r,
                            180.0f - static_cast<float>(12 - static_cast<std::int32_t>(n)) / 13.0f *
                                         360.0f * ball.fanAmount);
        local.position.z = z;
        if (auto* card = cardDestinations[i].card) {
            card->FlipToSideRotationOnly(KVTCard::Side::Front);
            card->ResetScaleToNormal();
        }
    }
}

void KVTWinningAnimationBouncingBall::DoPerformanceUpdate(float dt, float t) {
    const auto& p = playfieldRect_;
    // The constant acts as a rate here: 2 balls per second, so the first starts at t = 0.5 and the
    // fourth at t = 2. The cap keeps the loop below inside balls.
    launched_ = static_cast<std::int32_t>(
        std::floor(std::min(t * DELAY_BETWEEN_BALL_INTROS, static_cast<float>(ballCount))));
    for (std::int32_t b = 0; b < launched_; ++b) {
        Ball& ball = balls[static_cast<std::size_t>(b)];
        ball.prevFanAmount = ball.fanAmount;
        ball.fanAmount += 1.5f * dt;
        // Opening takes 1 / 1.5, about 0.67 seconds, and the ball does not move until then.
        // Afterwards the amount passes 1 again on each frame with a positive dt and is clamped
        // back, which keeps this branch running.
        if (ball.fanAmount > 1.0f) {
            ball.fanAmount = 1.0f;
            // Rolls clockwise when moving right.
            ball.rotation -= ROTATION_FROM_VEL_FACTOR * ball.velocity.x * dt;
            ball.position.x += ball.velocity.x * dt;
            ball.position.y += ball.velocity.y * dt;
            const float r = ballRadius;
            // The sign is forced by abs rather than flipped, so a ball still beyond the wall on
            // the next frame keeps heading inwards instead of turning back.
            if (ball.position.x < p.x + r) ball.velocity.x = std::abs(ball.velocity.x);
            if (ball.position.x > p.x + p.width - r) ball.velocity.x = -std::abs(ball.velocity.x);
            if (ball.position.y < p.y + r) {
                ball.position.y = p.y + r;
                ball.velocity.x *= BOUNCE_X_DECAY;
                ball.velocity.y *= -BOUNCE_Y_DECAY;
            }
            ball.velocity.y -= GRAVITY_FACTOR * p.height * dt;
        }
        // Once the fan stays at 1 both amounts are equal and the ring's layout is left alone; the
        // frame that reaches 1 still differs and gets its final layout.
        if (std::abs(ball.fanAmount - ball.prevFanAmount) >= std::numeric_limits<float>::epsilon())
            LayOutRing(ball);
        for (std::size_t i : ball.childDestinations) PlaceOnBall(ball, i);
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationBouncingBall::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    // The ring folds: each card's place goes straight to the bottom of its
    // ring as seen on screen, turning (angle by angle) to stand there upside
    // down, while the ball drops below the playfield. A card rides on its
    // place, so it moves and turns as its place does.
    if (index >= ballOf_.size() || index >= onRing_.size())
        return KVTWinningAnimationCascade::MoveCardToEndPosition(index, from);
    const Ball& ball = balls[static_cast<std::size_t>(ballOf_[index])];
    const float r = ballRadius - cardRect_.height / 2.0f;
    // ball.rotation keeps adding up over many turns; passing it through a quaternion drops the
    // whole turns.
    const float d = Engine::Quaternion::AngleAxis(ball.rotation, {0, 0, 1}).ToEuler().z;
    KVTWinningAnimationCardDestination bottom;
    // The ball's turn is taken off first because the arm is turned by it just below: with d = 30
    // the place is set at 150 and then turned by 30.
    bottom.PlaceOnCircle({0, 0, 0}, r, 180.0f - d);
    const auto turn = Engine::Quaternion::AngleAxis(d, {0, 0, 1});
    const Engine::Vector3 arm = turn * Engine::Vector3{bottom.position.x, bottom.position.y, 0};
    const Engine::Vector3 placeNow = cardDestinations[index].position;
    const Engine::Vector3 placeEnd{ball.position.x + arm.x, playfieldRect_.y - ballRadius + arm.y,
                                   placeNow.z};
    // The card gets the same shift as its place, so any offset between the two survives the
    // flight.
    ExitFlight f{{from.x + placeEnd.x - placeNow.x, from.y + placeEnd.y - placeNow.y, from.z},
                 END_TWEEN_DURATION};
    f.turns = true;
    KVTCard* card = cardDestinations[index].card;
    f.fromEuler = card ? card->GetTransform().LocalRotation().ToEuler() : Engine::Vector3{};
    f.toEuler = f.fromEuler;
    // The ball's turn is common to the start and the end, so only the difference between the two
    // ring rotations is added.
    f.toEuler.z += bottom.rotation.ToEuler().z - onRing_[index].rotation.ToEuler().z;
    return f;
}

void KVTWinningAnimationBouncingBall::Cleanup(bool performCallback) {
    KVTWinningAnimationCascade::Cleanup(performCallback);
    // With the fans closed again, the next update sees a change in fanAmount and lays the rings
    // out anew.
    for (Ball& ball : balls) ball.fanAmount = ball.prevFanAmount = 0.0f;
}

}  // namespace KVT::Common
