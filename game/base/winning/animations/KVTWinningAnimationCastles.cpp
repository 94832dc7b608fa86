/*
 * Builds a castle from cards and either sends a wave of hops through it or shoots it down.
 * MakeCastle fills cardDestinations column by column, and castleCount_ marks where the castle's
 * entries end; the collapsing variant appends its cannonball cards after them. That variant first
 * flies the ball to the playfield's centre in steps per frame, then turns every destination into a
 * projectile moved by dt. Projectiles, stored places and ball cards are tied to destinations by
 * index, so the list must keep its order during the performance.
 */
#include "game/base/winning/animations/KVTWinningAnimationCastles.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace KVT::Common {

// --- SimpleCastle -----------------------------------------------------------

KVTWinningAnimationSimpleCastle::KVTWinningAnimationSimpleCastle(KVTDeck* deck,
                                                                 Engine::Rect playfieldRect,
                                                                 Engine::Rect screenRect,
                                                                 Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    autoAdjustCoordScale = false;
    beginDuration = 1.5f;
    performanceDuration = 2.0f;
    endDuration = 2.0f;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationSimpleCastle::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    MakeCastle();
}

void KVTWinningAnimationSimpleCastle::MakeCastle() {
    cardDestinations.clear();
    cardDestinations.reserve(cards_.size());
    hasCardAnimated.clear();
    stored_.clear();
    endRowIndex = endColIndex = 0;
    const auto& p = playfieldRect_;
    const float cw = cardRect_.width, ch = cardRect_.height;
    const float H = std::min(p.height, 7.0f * ch);
    // With the full height of 7 cards this is (7 - 3) / 4 = 1 card height; a lower playfield makes
    // the wall rows overlap.
    spaceBetweenRows = (H - 3.0f * ch) / 4.0f;
    const float y0 = H / 2.0f - ch / 2.0f;
    const float W = std::min(p.width, 7.0f * cw);
    spaceBetweenColumns = (W - cw) / 6.0f;
    // Half a card is added so that column 0, at m - W / 2, has its left edge on the left edge of
    // the castle's width.
    const float m = p.x + p.width / 2.0f + cw / 2.0f;
    // Cards from index 51 downwards (from the last card of a shorter deck).
    std::ptrdiff_t next =
        std::min<std::ptrdiff_t>(51, static_cast<std::ptrdiff_t>(cards_.size()) - 1);
    for (std::int32_t i = 0; i < CASTLE_COL_COUNT; ++i) {
        // Odd columns begin at row 1, one card lower, which leaves the gaps between the
        // battlements.
        float y = i % 2 == 0 ? y0 : y0 - ch;
        const float fi = static_cast<float>(i);
        const float battlementX = m - W / 2.0f + spaceBetweenColumns * fi;
        // Below the two battlement rows the columns stand two thirds as far apart, so the wall is
        // narrower than its top.
        const float wallX = m - W / 3.0f + (2.0f / 3.0f) * spaceBetweenColumns * fi;
        for (std::int32_t j = i % 2; j < CASTLE_ROW_COUNT; ++j) {
            if (next < 0) break;
            KVTWinningAnimationCardDestination d;
            d.name = "Row" + std::to_string(j) + "Col" + std::to_string(i);
            // next is signed so that it can fall to -1 when the deck runs out; the later columns
            // then add nothing either.
            d.card = cards_[static_cast<std::size_t>(next--)];
            d.position = {j <= 1 ? battlementX : wallX, y, 0.0f};
            cardDestinations.push_back(d);
            hasCardAnimated.push_back(false);
            y -= j <= 1 ? ch : spaceBetweenRows;
        }
    }
    // Taken before any cannonball card is added, so lower indices are castle and the rest ball.
    castleCount_ = cardDestinations.size();
}

void KVTWinningAnimationSimpleCastle::DoPerformanceUpdate(float, float t) {
    // The resting places are copied on the first update after MakeCastle cleared them. Each hop is
    // computed from these, not from the moved position, so offsets do not add up.
    if (stored_.size() != castleCount_) {
        stored_.clear();
        for (std::size_t i = 0; i < castleCount_; ++i)
            stored_.push_back(cardDestinations[i].position);
    }
    // Guards the division below when the playfield is no wider than a card.
    if (spaceBetweenColumns <= 0.0f) return;
    const auto& p = playfieldRect_;
    const float k = p.width / 60.0f;
    for (std::size_t i = 0; i < castleCount_; ++i) {
        if (hasCardAnimated[i]) continue;
        const Engine::Vector3 at = stored_[i];
        // Each column spacing delays the hop by one radian, so the wave runs from left to right.
        // On a playfield 600 wide, k is 10: a card three spacings in starts at t = 0.3 and has
        // finished half a sine wave at about 0.61.
        const float phase = k * t + (p.x + cardRect_.width / 2.0f - at.x) / spaceBetweenColumns;
        if (phase <= 0.0f) continue;
        const float s = std::sin(phase);
        cardDestinations[i].position = {at.x, at.y + 15.0f * figureScale() * s, at.z};
        if (s < 0.0f) hasCardAnimated[i] = true;  // the hop is over
    }
}

// Ignores the index and counts its own calls through endRowIndex and endColIndex, so it must be
// called once per card in destination order. MakeCastle resets the counters.
KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationSimpleCastle::MoveCardToEndPosition(
    std::size_t, Engine::Vector3 from) {
    // The cards leave in building order: column by column, row by row.
    const std::int32_t r = endRowIndex, c = endColIndex;
    if (++endRowIndex >= CASTLE_ROW_COUNT) {
        ++endColIndex;
        // Mirrors MakeCastle, where odd columns have no row 0.
        endRowIndex = endColIndex % 2;
    }
    float dx = (c % 2 == 0 ? 2.0f : -2.0f) * playfieldRect_.width;
    // Row 0 exists only in even columns, so the first card this turns round is the one in column
    // 2.
    if (r == 0 && (c + 1) % 3 == 0) dx = -dx;
    // Higher rows and further columns wait longer: row 3 in column 4 starts after 0.6 + 0.2 = 0.8
    // seconds.
    return {{from.x + dx, from.y, from.z},
            endDuration / 5.0f,
            UI::KVTTweenerBase::TweenEasing::Linear,
            0.2f * static_cast<float>(r) + 0.05f * static_cast<float>(c)};
}

// --- CastleCollapse ---------------------------------------------------------

KVTWinningAnimationCastleCollapse::KVTWinningAnimationCastleCollapse(KVTDeck* deck,
                                                                     Engine::Rect playfieldRect,
                                                                     Engine::Rect screenRect,
                                                                     Engine::Rect cardRect)
    : KVTWinningAnimationSimpleCastle(deck, playfieldRect, screenRect, cardRect) {
    performanceDuration = 4.0f;
    endDuration = 0.5f;
    beginDuration = 1.5f;
    // While the parent's constructor runs, its Initialize call reaches only the parent's version,
    // so the cannonball and the bounce limits are set up by this second call.
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationCastleCollapse::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                   Engine::Rect screenRect, Engine::Rect cardRect) {
    // Calls the cascade directly and not the simple castle's version, so MakeCastle runs once per
    // call.
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    MakeCastle();
    const auto& p = playfieldRect_;
    const Engine::Vector2 c{p.x + p.width / 2.0f, p.y + p.height / 2.0f};
    cannonballPosition = {2.0f * p.width, -2.0f * p.height, 0.0f};
    // Tuned to frames, with speed and drag in proportion to the distance. After 60 updates x has
    // covered 60 - 60 * 59 / 480 = 52.6 steps of the 52.5 needed, so the ball arrives on the 60th,
    // just as its vertical speed reaches zero.
    cannonballVelocity = {(c.x - 2.0f * p.width) * 8.0f / 420.0f,
                          (c.y + 2.0f * p.height) * 2.0f / 60.0f, 0.0f};
    cannonballGravity = -cannonballVelocity.y / 60.0f;
    cannonballDrag = -cannonballVelocity.x / 240.0f;
    hasCollided = false;
    activeProjectiles.clear();
    // Needs cannonballPosition, set above, as the centre of the ball's cards.
    MakeCannonball();
    const auto& s = screenRect_;
    // Limits for card centres: half a card inside the screen, not the playfield, so bouncing cards
    // stay fully visible at the sides and bottom.
    bounceBottomY = s.y + cardRect_.height / 2.0f;
    bounceLeftX = s.x + cardRect_.width / 2.0f;
    bounceRightX = s.x + s.width - cardRect_.width / 2.0f;
    gravity = -1.5f * s.height;
}

void KVTWinningAnimationCastleCollapse::MakeCannonball() {
    cannonballCards.clear();
    ballOffsets_.clear();
    // Cards 0 to 5, below the castle's 51 down to 6.
    // A short deck leaves out the ball's cards the castle already took.
    for (std::size_t i = 0; i < 6 && i + castleCount_ < cards_.size(); ++i) {
        KVTWinningAnimationCardDestination d;
        d.name = "CannonballCard" + std::to_string(i);
        d.card = cards_[i];
        // Six cards almost on one point, 30 degrees apart. Half a turn is enough, since a card
        // turned by 180 degrees covers the same outline.
        d.PlaceOnCircle(cannonballPosition, 0.1f, static_cast<float>(i) / 6.0f * 180.0f);
        d.position.z = static_cast<float>(i);
        ballOffsets_.push_back(d.position - cannonballPosition);
        cannonballCards.push_back(cardDestinations.size());
        cardDestinations.push_back(d);
    }
}

void KVTWinningAnimationCastleCollapse::DoPerformanceAnimation() {
    // The cascade's start gave every destination its z; the ball's offsets keep it.
    for (std::size_t n = 0; n < cannonballCards.size(); ++n)
        ballOffsets_[n].z = cardDestinations[cannonballCards[n]].position.z;
}

void KVTWinningAnimationCastleCollapse::DoPerformanceUpdate(float dt, float) {
    const auto& p = playfieldRect_;
    const Engine::Vector2 c{p.x + p.width / 2.0f, p.y + p.height / 2.0f};
    if (!hasCollided) {
        cannonballPosition += cannonballVelocity;
        cannonballVelocity.x += cannonballDrag;
        cannonballVelocity.y += cannonballGravity;
        if (cannonballPosition.x <= c.x) {
            // Raised before the cards are placed below, so the depth change reaches them in the
            // frame of the impact.
            cannonballPosition.z += 50.0f;
            hasCollided = true;
        }
        for (std::size_t n = 0; n < cannonballCards.size(); ++n) {
            auto& d = cardDestinations[cannonballCards[n]];
            d.position = {cannonballPosition.x + ballOffsets_[n].x,
                          cannonballPosition.y + ballOffsets_[n].y,
                          cannonballPosition.z + ballOffsets_[n].z};
        }
        // Past this point the code runs once, on impact; later updates skip the whole outer block
        // and only move projectiles.
        if (!hasCollided) return;
        activeProjectiles.clear();
        const float half = std::max(p.width, p.height) / 2.0f;
        for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
            const auto& at = cardDestinations[i].position;
            const float dx = at.x - c.x, dy = at.y - c.y;
            const float n = half > 0.0f ? std::hypot(dx, dy) / half : 0.0f;
            // Distance from the centre, as a share of half the longer side, held between 0.1 and
            // 1. Cards near the impact start sooner and faster. With a playfield of 1000 by 600, a
            // card at (200, -150) from the centre has a = 0.5, so its speed is (200, -200) and its
            // delay 0.25 seconds. The lower bound also prevents a division by zero.
            const float a = n < 0.1f ? 0.1f : std::min(n, 1.0f);
            Projectile pr;
            pr.target = i;
            if (i < castleCount_)
                pr.velocity = {(dx >= 0.0f ? p.width : -p.width) / (10.0f * a),
                               (dy >= 0.0f ? p.width : -p.width) / (10.0f * a)};
            else
                pr.velocity = {-200.0f, 0.0f};
            pr.popDelay = 0.5f * a;
            activeProjectiles.push_back(pr);
        }
    }
    for (Projectile& pr : activeProjectiles) {
        // The delay already runs down in the frame of the impact; until it is used up the card
        // stays in place.
        pr.popDelay -= dt;
        if (pr.popDelay > 0.0f) continue;
        auto& at = cardDestinations[pr.target].position;
        float x = at.x + pr.velocity.x * dt;
        if (x < bounceLeftX || x > bounceRightX) {
            pr.velocity.x = -pr.velocity.x;
            // Putting the card back on the limit keeps the next frame from reversing it again.
            x = x < bounceLeftX ? bounceLeftX : bounceRightX;
        }
        float y = at.y + pr.velocity.y * dt;
        if (y < bounceBottomY) {
            // Each floor contact also slows the sideways motion, so the cards gradually settle.
            pr.velocity.x *= BOUNCE_DECAY_X_VELOCITY;
            pr.velocity.y *= -BOUNCE_DECAY_Y_VELOCITY;
            y = bounceBottomY;
        }
        at = {x, y, at.z};
        pr.velocity.y += gravity * dt;
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationCastleCollapse::MoveCardToEndPosition(
    std::size_t, Engine::Vector3 from) {
    // All cards drop straight down by two playfield heights, in 0.5 / 3, about 0.17 seconds; the
    // parent's row and column counters play no part.
    return {{from.x, from.y - 2.0f * playfieldRect_.height, from.z}, endDuration / 3.0f};
}

void KVTWinningAnimationCastleCollapse::Cleanup(bool performCallback) {
    KVTWinningAnimationSimpleCastle::Cleanup(performCallback);
    // Projectiles hold indices into cardDestinations, so they are dropped with the run they belong
    // to. hasCollided is reset only by Initialize.
    activeProjectiles.clear();
}

}  // namespace KVT::Common
