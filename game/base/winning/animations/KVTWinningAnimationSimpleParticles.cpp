/*
 * Simulates each card as a particle with its own random velocity, spin and delay. Initialize draws
 * these values and pairs every particle with a destination by index, and DoPerformanceUpdate
 * integrates the motion into that destination. Speeds and gravity are derived from the playfield
 * size, so the burst keeps its proportions on any playfield.
 */
#include "game/base/winning/animations/KVTWinningAnimationSimpleParticles.h"

#include "engine/math/Quaternion.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

KVTWinningAnimationSimpleParticles::KVTWinningAnimationSimpleParticles(KVTDeck* deck,
                                                                       Engine::Rect playfieldRect,
                                                                       Engine::Rect screenRect,
                                                                       Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    autoAdjustCoordScale = false;
    beginInBetweenCardDelay = 0.02f;
    beginCardDuration = 0.3f;
    beginDuration = 1.0f;
    performanceDuration = 3.0f;
    endDuration = 1.0f;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationSimpleParticles::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                    Engine::Rect screenRect,
                                                    Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    cardParticles.clear();
    const float W = playfieldRect_.width, H = playfieldRect_.height;
    // Gravity of one playfield height per second squared sets the arcs: a start speed of 2 H rises
    // 2 H above the centre in 2 seconds, and 0.5 H rises H / 8 in half a second.
    gravity = -H;
    minStartSpeedX = 0.1f * W, maxStartSpeedX = 0.9f * W;
    minStartSpeedY = 0.5f * H, maxStartSpeedY = 2.0f * H;
    const Engine::Vector3 centre{playfieldRect_.x + W / 2.0f, playfieldRect_.y + H / 2.0f, 0.0f};
    using R = KVTWinningAnimationRandom;
    for (KVTCard* card : cards_) {
        KVTWinningAnimationCardDestination d;
        d.card = card;
        d.position = centre;
        d.scale = {0.3f, 0.3f, 0.3f};
        CardParticle p;
        // An index stays valid while cardDestinations grows; a pointer would not.
        p.destination = cardDestinations.size();
        float sx = R::Range(minStartSpeedX, maxStartSpeedX);
        // The sign is drawn apart from the size, so about half the cards go left and none flies
        // slower than 0.1 W sideways.
        if (R::Range(0.0f, 1.0f) < 0.5f) sx = -sx;
        const float vy = R::Range(minStartSpeedY, maxStartSpeedY);
        float rs = R::Range(minRotationStrength, maxRotationStrength);
        if (R::Range(0.0f, 1.0f) < 0.5f) rs = -rs;
        p.delay = R::Range(0.0f, 0.5f);
        p.velocity = {sx, vy, 0.0f};
        p.rotationStrength = rs;
        cardDestinations.push_back(d);
        cardParticles.push_back(p);
    }
}

void KVTWinningAnimationSimpleParticles::BeginAnimation() {
    // The burst's pile shows at once: every card waits on its place at the
    // playfield's centre, shrunk, and when its delay runs out flies there
    // from where it lay on the table.
    KVTWinningAnimationCascade::BeginAnimation();
    // Set after the base call so that these looks replace earlier ones, one for each destination
    // under the same index.
    beginLooks.assign(cardDestinations.size(), BeginLook{});
    for (BeginLook& look : beginLooks) look.wait = BeginWait::AtNode;
}

void KVTWinningAnimationSimpleParticles::DoPerformanceUpdate(float dt, float) {
    for (CardParticle& p : cardParticles) {
        // The frame that uses up the delay does not move the card; motion starts on the next one
        // with a full dt.
        if (p.delay > 0.0f) {
            p.delay -= dt;
            continue;
        }
        // Semi-implicit Euler: speed first, then place.
        p.velocity.y += gravity * dt;
        auto& d = cardDestinations[p.destination];
        d.position += p.velocity * dt;
        d.rotation = d.rotation * Engine::Quaternion::AngleAxis(p.rotationStrength * dt, {0, 0, 1});
    }
}

// Every card drops straight down by the same distance, so one at the playfield's top edge ends
// half a playfield height below the bottom edge.
KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationSimpleParticles::MoveCardToEndPosition(
    std::size_t, Engine::Vector3 from) {
    return {{from.x, from.y - 1.5f * playfieldRect_.height, from.z}, endDuration};
}

}  // namespace KVT::Common
