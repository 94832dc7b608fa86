/*
 * Plans one throw for each card of four temporary suit piles, then steps the thrown cards under
 * gravity. StartSequence fills cardDestinations and activeProjectiles side by side, each
 * projectile holding the index of its destination, before it hands over to the base sequence.
 * DoPerformanceUpdate changes only those destination positions, within limits that Initialize
 * derives from the screen and card sizes. Cleanup must drop the piles and the projectiles
 * together, since both belong to one run.
 */
#include "game/base/winning/animations/KVTWinningAnimationBounce.h"

#include <algorithm>
#include <string>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/winning/animations/KVTWinningAnimationRandom.h"

namespace KVT::Common {

KVTWinningAnimationBounce::KVTWinningAnimationBounce(
    const std::vector<KVTCardStack*>* foundationStacks, KVTDeck* deck, Engine::Rect playfieldRect,
    Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    if (foundationStacks) originalStacks = *foundationStacks;
    autoAdjustCoordScale = false;
    useDestinationZFor2DAnimation = true;
    beginDuration = 0.0f;
    performanceDuration = TOTAL_BOUNCE_ANIM_DURATION;
    beginFlights = false;
    // A virtual call in a constructor runs this class's own version, so the bounce limits are set
    // here.
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationBounce::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                           Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    const auto& s = screenRect_;
    // Negative because y grows upwards: a screen 10 units high gives -15.
    gravity = -GRAVITY_HEIGHT_MODIFIER * s.height;
    // The limits hold for card centres, so half a card is taken off each edge: a screen from -8 to
    // 8 with cards 1 wide gives -7.5 and 7.5.
    bounceBottomY = s.y + cardRect_.height / 2.0f;
    bounceLeftX = s.x + cardRect_.width / 2.0f;
    bounceRightX = s.x + s.width - cardRect_.width / 2.0f;
}

void KVTWinningAnimationBounce::StartSequence(std::function<void()> onComplete) {
    if (isRunning || !deck_) return;
    piles_.Destroy();
    piles_ = KVTWinningAnimationSuitPiles::Build(*deck_, screenRect_, playfieldRect_, cardRect_);
    createdStacks = true;
    const auto& piles = piles_;
    cards_.clear();
    for (auto& pile : piles.cards) cards_.insert(cards_.end(), pile.begin(), pile.end());
    cardDestinations.clear();
    activeProjectiles.clear();
    std::size_t top = 0;
    for (auto& pile : piles.cards) top = std::max(top, pile.size());
    const auto& s = screenRect_;
    using R = KVTWinningAnimationRandom;
    // Kings first, suit by suit, one card every 0.08 s.
    for (std::size_t depth = top; depth-- > 0;)
        for (std::size_t j = 0; j < 4; ++j) {
            // Piles may differ in height; one that does not reach this depth is left out and uses
            // up no delay.
            if (piles.cards[j].size() <= depth) continue;
            KVTWinningAnimationCardDestination d;
            d.name = "Card[" + std::to_string(j) + "][" + std::to_string(depth) + "]";
            d.card = piles.cards[j][depth];
            // Every card takes its z from the first pile plus 0.01 per card planned so far, so
            // depth follows the order of the throw across all piles.
            d.position = {
                piles.position[j].x, piles.position[j].y,
                piles.position[0].z + CARD_Z_OFFSET * static_cast<float>(cardDestinations.size())};
            Projectile p;
            p.target = cardDestinations.size();
            const float x = d.position.x;
            // The range leans towards the farther side: on a screen from -6 to 6, a card at 3 gets
            // between -7.5 and 2.5.
            p.velocity.x = R::Range(MIN_VELOCITY_X_MODIFIER * (s.x - x),
                                    MAX_VELOCITY_X_MODIFIER * (s.x + s.width - x));
            p.velocity.y = R::Range(-MIN_VELOCITY_HEIGHT_MODIFIER * s.height,
                                    -MAX_VELOCITY_HEIGHT_MODIFIER * s.height);
            // Counts the cards already planned: the first waits 0 s, the third 0.16 s.
            p.popDelay = TIME_BETWEEN_PROJECTILES * static_cast<float>(activeProjectiles.size());
            activeProjectiles.push_back(p);
            cardDestinations.push_back(d);
        }
    KVTWinningAnimationCascade::StartSequence(std::move(onComplete));
}

void KVTWinningAnimationBounce::DoPerformanceUpdate(float dt, float) {
    for (Projectile& p : activeProjectiles) {
        // The delay runs on below zero once a card flies, so no separate flag is needed.
        p.popDelay -= dt;
        if (p.popDelay > 0.0f) continue;
        auto& at = cardDestinations[p.target].position;
        float x = at.x + p.velocity.x * dt;
        // The card is put back on the limit as well as turned round; left outside, it could turn
        // again in the next frame and stick there.
        if (x < bounceLeftX) {
            p.velocity.x = -p.velocity.x;
            x = bounceLeftX;
        } else if (x > bounceRightX) {
            p.velocity.x = -p.velocity.x;
            x = bounceRightX;
        }
        float y = at.y + p.velocity.y * dt;
        if (y < bounceBottomY) {
            // A floor hit keeps 80% of both speeds, so -10 downwards becomes 8 upwards.
            p.velocity.x *= BOUNCE_DECAY_X_VELOCITY;
            p.velocity.y *= -BOUNCE_DECAY_Y_VELOCITY;
            y = bounceBottomY;
        }
        at = {x, y, at.z};
        // Gravity is added after the move, so it first shows in the next frame's step.
        p.velocity.y += gravity * dt;
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationBounce::MoveCardToEndPosition(
    std::size_t, Engine::Vector3 from) {
    // The whole figure drops by the container's move below the screen.
    const float drop =
        screenRect_.y - 0.5f * cardRect_.height - END_MOVE_Y_MULTIPLIER * cardRect_.height;
    return {{from.x, from.y + drop, from.z}, endDuration, UI::KVTTweenerBase::TweenEasing::SineOut};
}

void KVTWinningAnimationBounce::Cleanup(bool performCallback) {
    if (createdStacks) piles_.Destroy();
    createdStacks = false;
    activeProjectiles.clear();
    KVTWinningAnimationCascade::Cleanup(performCallback);
}

}  // namespace KVT::Common
