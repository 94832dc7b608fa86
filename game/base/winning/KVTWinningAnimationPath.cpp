/*
 * Moves the deck's cards along closed corner paths and then off the playfield. Subclasses supply a
 * corner list and a skip rule; StartSequence sends card i to corner i modulo the path length,
 * DoUpdate moves the flights, and each arrival asks NextCorner for the next target until the time
 * or flight limit turns the run into an exit. Entries of cards_, destination_ and flights_ belong
 * together by index, so the card order must stay fixed while flights exist. Flights run on game
 * time, but the wait that ends the exit runs on real time.
 */
#include "game/base/winning/KVTWinningAnimationPath.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"

namespace KVT::Common {

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

}  // namespace

std::vector<Engine::Vector2> KVTWinningAnimationPath::GenerateCirclePath(std::int32_t sideCount,
                                                                         float startingAngle,
                                                                         float angleOffset,
                                                                         bool flipY) const {
    std::vector<Engine::Vector2> points;
    if (sideCount <= 0) return points;
    // One card size is taken off the diameter, so a card centered on a corner stays inside the
    // playfield along this axis.
    const float r = isPortrait_ ? (playfieldRect_.width - cardRect_.width) / 2.0f
                                : (playfieldRect_.height - cardRect_.height) / 2.0f;
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (std::int32_t i = 0; i < sideCount; ++i) {
        const float a =
            startingAngle + angleOffset / static_cast<float>(sideCount) * static_cast<float>(i);
        Engine::Vector2 p{r * std::cos(a), r * std::sin(a)};
        if (flipY) p.y = -p.y;
        // The first point seeds the box, since starting from zeros would pull the origin into it.
        // A triangle from the top spans y from r to -r/2, so its box center is r/4 and the shape
        // moves down by that much.
        if (i == 0) {
            minX = maxX = p.x;
            minY = maxY = p.y;
        }
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
        points.push_back(p);
    }
    // The bounding box's center goes onto the playfield's center.
    const float dx = playfieldRect_.x + playfieldRect_.width / 2.0f - (minX + maxX) / 2.0f;
    const float dy = playfieldRect_.y + playfieldRect_.height / 2.0f - (minY + maxY) / 2.0f;
    for (auto& p : points) p = {p.x + dx, p.y + dy};
    return points;
}

// A custom table gives the skip for each corner and takes precedence over skipCount_. An empty
// path yields 0.
std::int32_t KVTWinningAnimationPath::NextCorner(std::int32_t corner) const {
    std::int32_t s = skipCount_;
    if (!customPathSkip_.empty()) {
        const auto L = static_cast<std::int32_t>(customPathSkip_.size());
        s = customPathSkip_[static_cast<std::size_t>(((corner % L) + L) % L)];
        // Turns a backward skip into a forward one: -1 in a table of 8 becomes 7. Both reach the
        // same corner only because the custom tables are as long as their paths.
        if (s < 0) s = s + L * ((-s) / L + 1);
    }
    const auto n = static_cast<std::int32_t>(path_.size());
    return n == 0 ? 0 : ((corner + s) % n + n) % n;
}

void KVTWinningAnimationPath::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    isRunning = true;
    StartAnimationTimer(9.0f);
    animCount_ = 0;
    destination_.assign(cards_.size(), 0);
    flights_.assign(cards_.size(), Flight{});
    clock_ = 0.0f;
    // Sorting has to come before the first AnimateCard, because flights refer to cards by index
    // and copy the card's position when they are created.
    SortCardsByRank();
    ReorderZValues(false);
    for (std::size_t i = 0; i < cards_.size(); ++i)
        AnimateCard(i, static_cast<std::int32_t>(i), false, 0.05f * static_cast<float>(i));
}

void KVTWinningAnimationPath::AnimateCard(std::size_t cardNum, std::int32_t destIndex,
                                          bool useDistanceBasedDuration, float delay) {
    // Counts the flights of all cards together, the opening ones included; exit flights bypass
    // this method and are not counted.
    ++animCount_;
    const auto n = static_cast<std::int32_t>(path_.size());
    if (n == 0) return;
    destination_[cardNum] = ((destIndex % n) + n) % n;
    const Engine::Vector2 target = path_[static_cast<std::size_t>(destination_[cardNum])];
    const Engine::Vector3 from = cards_[cardNum]->GetTransform().LocalPosition();
    float duration = ANIMPATH_DEFAULT_CARD_ANIMATION_DURATION;
    if (useDistanceBasedDuration) {
        const float smaller = std::min(playfieldRect_.width, playfieldRect_.height);
        // Speed is a share of the smaller playfield side per second: with a side of 10 it is 6.5,
        // so a distance of 13 takes 2 s. The minimum covers targets the card already stands on.
        const float speed = ANIM_PATH_CARD_SPEED_FACTOR * smaller;
        const float distance = std::hypot(target.x - from.x, target.y - from.y);
        duration = speed > 0.0f ? distance / speed : ANIMPATH_MIN_DURATION;
        duration = std::max(duration, ANIMPATH_MIN_DURATION);
    }
    StartFlight(cardNum, {target.x, target.y, from.z}, duration, delay, false);
}

// Replaces whatever flight the card had. The start position is read now, not when the delay runs
// out.
void KVTWinningAnimationPath::StartFlight(std::size_t cardNum, Engine::Vector3 to, float duration,
                                          float delay, bool exit) {
    Flight& f = flights_[cardNum];
    f = Flight{};
    f.active = true;
    f.exit = exit;
    f.from = cards_[cardNum]->GetTransform().LocalPosition();
    f.to = to;
    f.delay = delay;
    f.duration = duration;
}

void KVTWinningAnimationPath::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    // Ending the exit here empties flights_, which leaves the loop below nothing to move.
    exitTimer_.Advance(timeVals.deltaRealTime());
    const float dt = timeVals.deltaGameTime();
    clock_ += dt;
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        Flight& f = flights_[i];
        if (!f.active) continue;
        float step = dt;
        // Only the part of the step beyond the delay moves the card: with 0.01 s left to wait, a
        // 0.016 s step gives 0.006 s of flight.
        if (f.delay > 0.0f) {
            const float waited = std::min(f.delay, step);
            f.delay -= waited;
            step -= waited;
            if (f.delay > 0.0f) continue;
        }
        if (!f.begun) {
            f.begun = true;
            if (!f.exit) cards_[i]->FlipToSideRotationOnly(KVTCard::Side::Front);
        }
        f.elapsed += step;
        const float t = f.duration > 0.0f ? std::min(1.0f, f.elapsed / f.duration) : 1.0f;
        cards_[i]->GetTransform().SetLocalPosition(Lerp(f.from, f.to, t));
        if (t >= 1.0f) {
            // Cleared before OnAnimationFinished, which may start a new flight in this same slot;
            // clearing it afterwards would stop that one. Leftover time is dropped, so a card
            // finishes at most one flight per update.
            f.active = false;
            if (!f.exit) OnAnimationFinished(i);
            if (flights_.empty()) return;  // cleaned up inside
        }
    }
}

void KVTWinningAnimationPath::OnAnimationFinished(std::size_t cardNum) {
    if (!isRunning) return;
    // The limits are checked only on arrival, and the first card to arrive past one sends all
    // cards off. If that happens at 8.2 s, the others have kept running until then.
    if (clock_ >= ANIMPATH_TOTAL_DURATION || animCount_ >= ANIMPATH_MAX_ANIMATIONS) {
        CancelSequence(true, false);
        return;
    }
    AnimateCard(cardNum, NextCorner(destination_[cardNum]), true, 0.0f);
}

// A gentle cancel during the exit is ignored, so the first call's performCallback stands. An
// immediate one ends everything at once, even when nothing is running.
void KVTWinningAnimationPath::CancelSequence(bool performCallback, bool immediate) {
    if (isRunning) {
        // Cleared first so that no arrival can start another corner flight.
        isRunning = false;
        const float w = cardRect_.width, h = cardRect_.height;
        const float W = playfieldRect_.width, H = playfieldRect_.height;
        for (std::size_t i = 0; i < cards_.size(); ++i) {
            const float z = cards_[i]->GetTransform().LocalPosition().z;
            // The target is measured from the local origin, not from the playfield's x and y. With
            // W = 10 and w = 1, x is -5.83, past the left edge at -5 of a playfield centered there
            // by more than half a card.
            StartFlight(i, {(-W - w) * 0.53f, (H + h) * 0.53f, z}, ANIMPATH_CANCEL_DURATION, 0.0f,
                        true);
        }
        if (!immediate) {
            // The extra 0.05 s lets the exit flights land first; if game time lags behind,
            // EndAfterExit puts the cards at their targets.
            exitTimer_.Start(ANIMPATH_CANCEL_DURATION + 0.05f,
                             [this, performCallback] { EndAfterExit(performCallback); });
            return;
        }
    } else if (!immediate) {
        return;
    }
    EndAfterExit(performCallback);
}

void KVTWinningAnimationPath::EndAfterExit(bool performCallback) {
    CancelAllTweeners(true);
    Cleanup(performCallback);
}

void KVTWinningAnimationPath::CancelAllTweeners(bool tweenValueToEnd) {
    for (std::size_t i = 0; i < flights_.size(); ++i) {
        // Flights still waiting out their delay are active too and jump to their end as well.
        if (flights_[i].active && tweenValueToEnd)
            cards_[i]->GetTransform().SetLocalPosition(flights_[i].to);
        flights_[i].active = false;
    }
}

void KVTWinningAnimationPath::Cleanup(bool performCallback) {
    // Stopping the timer keeps a pending exit from ending the sequence a second time. The base
    // comes last, when no flight is left.
    exitTimer_.Stop();
    CancelAllTweeners(false);
    flights_.clear();
    KVTWinningAnimationBase::Cleanup(performCallback);
}

KVTWinningAnimationPathShape::KVTWinningAnimationPathShape(
    KVTDeck* deck, Engine::Rect playfieldRect, Engine::Rect screenRect, Engine::Rect cardRect,
    std::int32_t sideCount, std::int32_t skipCount)
    : KVTWinningAnimationPath(deck, playfieldRect, screenRect, cardRect),
      // Below one side there is no path to run: the triangle serves.
      sideCount_(sideCount < 1 ? 3 : sideCount) {
    // The triangle fallback also drops the given skip, as a skip of 3 would leave each card on its
    // corner. With five sides, a skip of 2 runs 0, 2, 4, 1, 3 and draws a star.
    skipCount_ = sideCount < 1 ? 1 : skipCount;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationPathShape::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                              Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    // Needs the base Initialize above it, because GenerateCirclePath works from the member
    // rectangles and isPortrait_, and sideCount_ must already be set.
    path_ = GenerateCirclePath(sideCount_, kPi / 2.0f, 2.0f * kPi, false);
}

KVTWinningAnimationPathEight::KVTWinningAnimationPathEight(KVTDeck* deck,
                                                           Engine::Rect playfieldRect,
                                                           Engine::Rect screenRect,
                                                           Engine::Rect cardRect)
    : KVTWinningAnimationPath(deck, playfieldRect, screenRect, cardRect) {
    // The loop is 0, 1, 5, 4, 3, 7 and back to 0, with the crossings at 1 to 5 and 3 to 7. Corners
    // 2 and 6 serve only as starting places: cards leave them for 3 and 7 and never return.
    customPathSkip_ = {1, 4, 1, 4, -1, -1, 1, 1};
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationPathEight::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                              Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    path_ = GenerateCirclePath(8, kPi / 2.0f, 2.0f * kPi, false);
}

KVTWinningAnimationPathZ::KVTWinningAnimationPathZ(KVTDeck* deck, Engine::Rect playfieldRect,
                                                   Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationPath(deck, playfieldRect, screenRect, cardRect) {
    // One loop through all six entries: 0, 2, 1, 4, 5, 3 and back to 0.
    customPathSkip_ = {2, 3, -1, -3, 1, -2};
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationPathZ::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                          Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    path_ = GenerateCirclePath(4, kPi / 4.0f, 2.0f * kPi, true);
    // Entries 4 and 5 repeat corners 2 and 0, so a card can leave the same place in a different
    // direction on its second visit. The table in the constructor relies on this order.
    path_.push_back(path_[2]);
    path_.push_back(path_[0]);
}

KVTWinningAnimationPathSquare::KVTWinningAnimationPathSquare(KVTDeck* deck,
                                                             Engine::Rect playfieldRect,
                                                             Engine::Rect screenRect,
                                                             Engine::Rect cardRect)
    : KVTWinningAnimationPath(deck, playfieldRect, screenRect, cardRect) {
    skipCount_ = 1;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationPathSquare::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                               Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationBase::Initialize(deck, playfieldRect, screenRect, cardRect);
    // Follows the real rectangle, so the path need not be square. A 10 by 8 playfield at the
    // origin with 1 by 2 cards gives (0.5, 7), (9.5, 7), (9.5, 1) and (0.5, 1).
    const float x = playfieldRect.x, y = playfieldRect.y;
    const float W = playfieldRect.width, H = playfieldRect.height;
    const float w = cardRect.width, h = cardRect.height;
    path_ = {{x + w / 2, y + H - h / 2},
             {x + W - w / 2, y + H - h / 2},
             {x + W - w / 2, y + h / 2},
             {x + w / 2, y + h / 2}};
}

}  // namespace KVT::Common
