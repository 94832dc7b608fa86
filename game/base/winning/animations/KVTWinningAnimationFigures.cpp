/*
 * Lays cards out as flat figures and keeps those figures moving while they show. Each class
 * refills cardDestinations in Initialize, one entry per card, in groups that later code finds
 * again from the index alone or from a side table. During the performance DoPerformanceUpdate
 * rewrites positions and, for turning figures, rotations, working from resting places so that
 * errors do not build up frame by frame. MoveCardToEndPosition then picks an exit by the card's
 * group or pose. Constructors call Initialize last, after setting their flags and times.
 */
#include "game/base/winning/animations/KVTWinningAnimationFigures.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"

namespace KVT::Common {

namespace {

using Easing = UI::KVTTweenerBase::TweenEasing;

KVTWinningAnimationCardDestination Destination(std::string name, KVTCard* card) {
    KVTWinningAnimationCardDestination d;
    d.name = std::move(name);
    d.card = card;
    return d;
}

// How many figures of 13 cards: the design's count, kept within the cards.
std::int32_t RingCount(std::size_t cards) {
    const std::int32_t wanted = cards <= 52 ? 4 : 8;
    // A ring exists only when 13 cards can fill it: 40 cards give 3, 53 give 4 although 8 are
    // wanted, 104 give 8. The Gears layout indexes cards_ without a bounds check and depends on
    // this limit.
    return std::min<std::int32_t>(wanted, static_cast<std::int32_t>(cards / 13));
}

}  // namespace

// --- Fans -------------------------------------------------------------------

KVTWinningAnimationFans::KVTWinningAnimationFans(KVTDeck* deck, Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    autoAdjustCoordScale = false;
    useDestinationZFor2DAnimation = true;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

// Each centre lies one card height in from two edges. With a playfield starting at (-500, -300),
// sized 1000 by 600, and cards 100 high, fan 0 is centred at (400, -200) and fan 3 at (-400, 200).
Engine::Vector3 KVTWinningAnimationFans::FanCenter(std::int32_t g) const {
    const auto& p = playfieldRect_;
    const float ch = cardRect_.height;
    return {g % 2 == 0 ? p.x + p.width - ch : p.x + ch, g < 2 ? p.y + ch : p.y + p.height - ch,
            0.0f};
}

void KVTWinningAnimationFans::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                         Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    cardDestinations.reserve(cards_.size());
    for (std::int32_t g = 0; g < FAN_COUNT; ++g)
        for (std::int32_t k = 0; k < FAN_CARD_COUNT; ++k) {
            const auto index = static_cast<std::size_t>(13 * g + k);
            // Returning leaves both loops at once; a short card list just ends in a partial fan,
            // and the entries made so far stay valid.
            if (index >= cards_.size()) return;
            auto d =
                Destination("Fan" + std::to_string(g) + "Card" + std::to_string(k), cards_[index]);
            // Dividing by 12 puts a card on both ends of the half circle: k = 0 stands at -90
            // degrees, k = 6 at 0 and k = 12 at 90.
            d.PlaceOnCircle(FanCenter(g), cardRect_.height / 2.0f,
                            static_cast<float>(k) / 12.0f * 180.0f - 90.0f);
            // The list index serves as depth, so overlapping cards of a fan each have a z of their
            // own.
            d.position.z = static_cast<float>(index);
            cardDestinations.push_back(d);
        }
}

// The opening angle h grows from 180 to 240 degrees over performanceDuration, which has to be
// positive. At t = 0 the formula gives the same angles as Initialize, so the fans start without a
// jump; at the end they reach from -120 to 120 degrees.
void KVTWinningAnimationFans::DoPerformanceUpdate(float, float t) {
    const float h = t * 60.0f / performanceDuration + 180.0f;
    for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
        auto& d = cardDestinations[i];
        // Entries were added without gaps, 13 to a fan, so quotient and remainder give back the
        // fan and the place in it.
        const auto g = static_cast<std::int32_t>(i / 13);
        const float k = static_cast<float>(i % 13);
        // PlaceOnCircle is given a centre with z 0; saving z here and putting it back below keeps
        // the stacking order.
        const float z = d.position.z;
        d.PlaceOnCircle(FanCenter(g), cardRect_.height / 2.0f, h * k / 12.0f - h / 2.0f);
        d.position.z = z;
    }
}

// --- Flag -------------------------------------------------------------------

KVTWinningAnimationFlag::KVTWinningAnimationFlag(KVTDeck* deck, Engine::Rect playfieldRect,
                                                 Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    autoAdjustCoordScale = false;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationFlag::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                         Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    cardDestinations.reserve(cards_.size());
    const auto& p = playfieldRect_;
    const float cw = cardRect_.width, ch = cardRect_.height;
    // Thirteen columns have twelve gaps. A playfield 1000 wide with cards 100 wide gives 75, which
    // puts the first card centre 50 from the left edge and the last 950, both flush with the
    // sides.
    spaceBetweenColumns = (p.width - cw) / 12.0f;
    for (std::int32_t i = 0; i < FLAG_ROW_COUNT; ++i)
        for (std::int32_t j = 0; j < FLAG_COL_COUNT; ++j) {
            const auto index = static_cast<std::size_t>(13 * i + j);
            if (index >= cards_.size()) break;
            auto d =
                Destination("Row" + std::to_string(i) + "Col" + std::to_string(j), cards_[index]);
            // The rows stand at 1.5, 0.5, -0.5 and -1.5 card heights, so the flag is centred on y
            // = 0.
            d.position = {p.x + cw / 2.0f + spaceBetweenColumns * static_cast<float>(j),
                          (1.5f - static_cast<float>(i)) * ch, 0.0f};
            cardDestinations.push_back(d);
        }
    // Emptying the copy forces the next DoPerformanceUpdate to take a new one from the rebuilt
    // layout.
    stored_.clear();
}

void KVTWinningAnimationFlag::DoPerformanceUpdate(float, float t) {
    // The stored places, with the z the cascade's start gave them.
    if (stored_.size() != cardDestinations.size()) {
        // The copy has to be made before the first write below, as the wave overwrites these same
        // positions and would otherwise add to itself.
        stored_.clear();
        for (const auto& d : cardDestinations) stored_.push_back(d.position);
    }
    const auto& p = playfieldRect_;
    const float s = spaceBetweenColumns;
    // The spacing is zero when a card is as wide as the playfield; both it and the width are
    // divisors below.
    if (s <= 0.0f || p.width <= 0.0f) return;
    const float k = s * 3.0f * 30.0f / p.width;
    for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
        const Engine::Vector3 at = stored_[i];
        // Each column lags the one to its left by a third of a radian. With spacing 75 and width
        // 1000, k is 6.75, so column 12, four radians behind, starts about 0.59 seconds after
        // column 0.
        const float phase = k * t + (p.x + cardRect_.width / 2.0f - at.x) / (3.0f * s);
        // A card the wave has not reached keeps its place. The sine starts from 0 there, so it
        // sets off without a jump.
        if (phase > 0.0f)
            cardDestinations[i].position = {at.x, at.y + 30.0f * figureScale() * std::sin(phase),
                                            at.z};
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationFlag::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    // Rows 0 and 2 leave to the right, rows 1 and 3 to the left, each by a full playfield width at
    // unchanged height.
    const float dx = (index / 13) % 2 == 0 ? playfieldRect_.width : -playfieldRect_.width;
    return {{from.x + dx, from.y, from.z}, endDuration};
}

// --- Gears ------------------------------------------------------------------

KVTWinningAnimationGears::KVTWinningAnimationGears(KVTDeck* deck, Engine::Rect playfieldRect,
                                                   Engine::Rect screenRect, Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationGears::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                          Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    gearCount = RingCount(cards_.size());
    // New Gear values also set the turned angle back to 0 and empty the lists of children.
    gears.assign(static_cast<std::size_t>(gearCount), Gear{});
    cardDestinations.clear();
    cardDestinations.reserve(static_cast<std::size_t>(gearCount) * 13);
    gearOf_.clear();
    const auto& p = playfieldRect_;
    // Centres lie 2q apart and cards sit at q less half a card height, so upright cards reach out
    // to q and neighbouring rims touch. On a 600 by 600 playfield q is 150 and the centres fall at
    // -150 and 150.
    const float q = std::min(p.width, p.height) / 4.0f;
    for (std::int32_t i = 0; i < gearCount; ++i) {
        Gear& gear = gears[static_cast<std::size_t>(i)];
        const std::int32_t c = i % 2, r = i / 2;
        gear.position = {q * static_cast<float>(1 + 2 * c) - p.width / 2.0f,
                         q * static_cast<float>(1 + 2 * r) - p.height / 2.0f};
        // A checkerboard pattern: gears 0 and 3 turn one way, 1 and 2 the other, so neighbours in
        // a row or column run against each other as meshing gears must.
        gear.reverseDirection = (r % 2) != (c % 2);
        const std::size_t first = cardDestinations.size();
        for (std::int32_t j = 0; j < 13; ++j) {
            auto d = Destination("Card" + std::to_string(j),
                                 cards_[static_cast<std::size_t>(13 * i + j)]);
            d.PlaceOnCircle({gear.position.x, gear.position.y, 0.0f}, q - cardRect_.height / 2.0f,
                            static_cast<float>(j) / 13.0f * 360.0f);
            cardDestinations.push_back(d);
        }
        // The gear's first card flies last and lies in front of the others.
        std::rotate(cardDestinations.begin() + static_cast<std::ptrdiff_t>(first),
                    cardDestinations.begin() + static_cast<std::ptrdiff_t>(first + 1),
                    cardDestinations.end());
        // childDestinations leads from a gear to its cards, gearOf_ from a card back to its gear.
        // gearOf_ has to grow in step with cardDestinations, because the exit looks it up with the
        // same index.
        for (std::size_t k = first; k < cardDestinations.size(); ++k) {
            gear.childDestinations.push_back(k);
            gearOf_.push_back(i);
        }
    }
    stored_.clear();
}

void KVTWinningAnimationGears::DoPerformanceUpdate(float dt, float) {
    if (stored_.size() != cardDestinations.size()) stored_ = cardDestinations;
    for (Gear& gear : gears) {
        // The angle is summed over frames, but each pose is computed from the stored layout with
        // the total, so rounding does not slowly deform the ring.
        gear.angle += (gear.reverseDirection ? -GEAR_ROTATION_SPEED : GEAR_ROTATION_SPEED) * dt;
        const auto turn = Engine::Quaternion::AngleAxis(gear.angle, {0, 0, 1});
        const Engine::Vector3 c{gear.position.x, gear.position.y, 0.0f};
        for (std::size_t k : gear.childDestinations) {
            const auto& s = stored_[k];
            const Engine::Vector3 arm =
                turn * Engine::Vector3{s.position.x - c.x, s.position.y - c.y, 0.0f};
            cardDestinations[k].position = {c.x + arm.x, c.y + arm.y, s.position.z};
            // The turn stands on the left, so it acts after the card's resting rotation and the
            // card keeps its attitude towards the gear's centre.
            cardDestinations[k].rotation = turn * s.rotation;
        }
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationGears::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    // Gears leave down, right, left and up in that order, and gears 4 to 7 repeat it. An index
    // without an entry is treated as gear 0.
    const std::int32_t g = index < gearOf_.size() ? gearOf_[index] : 0;
    const float w = playfieldRect_.width, h = playfieldRect_.height;
    Engine::Vector3 by{0.0f, -h, 0.0f};
    if (g % 4 == 1) by = {w, 0.0f, 0.0f};
    if (g % 4 == 2) by = {-w, 0.0f, 0.0f};
    if (g % 4 == 3) by = {0.0f, h, 0.0f};
    return {from + by, GEAR_LEAVE_TIME, Easing::IOSEaseInOut};
}

// --- NestedCircles ----------------------------------------------------------

KVTWinningAnimationNestedCircles::KVTWinningAnimationNestedCircles(KVTDeck* deck,
                                                                   Engine::Rect playfieldRect,
                                                                   Engine::Rect screenRect,
                                                                   Engine::Rect cardRect)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect) {
    // The time of the begin flight is added to the performance, so the sum must be taken before
    // beginDuration is zeroed; the total length stays the same.
    performanceDuration = beginDuration + performanceDuration;
    beginDuration = 0.0f;
    autoAdjustCoordScale = false;
    useDestinationZFor2DAnimation = true;
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationNestedCircles::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                                  Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    cardDestinations.reserve(52);
    const float s = std::min(playfieldRect_.width, playfieldRect_.height);
    const float ch = cardRect_.height;
    float radius = s / 2.0f + 0.8f * ch + 5.0f;
    outerRadius_ = radius;
    for (std::int32_t b = 0; b < CIRCLE_COUNT; ++b) {
        for (std::int32_t k = 0; k < 26; ++k) {
            const auto index = static_cast<std::size_t>(k + 26 * b);
            if (index >= cards_.size()) break;
            auto d = Destination("Card" + std::to_string(k), cards_[index]);
            // A closed ring divides by the full 26, unlike the fans: card 25 stands at about 346
            // degrees, one step short of card 0.
            d.PlaceOnCircle({0, 0, 0}, radius, static_cast<float>(k) / 26.0f * 360.0f);
            d.position.z = static_cast<float>(index);
            cardDestinations.push_back(d);
        }
        // Overwritten on each pass, so it ends as the last ring's radius. With a shorter side of
        // 600 and cards 100 high, the rings have radii 385 and 280.
        innerRadius_ = radius;
        radius -= ch + 5.0f;
    }
    stored_ = cardDestinations;
}

void KVTWinningAnimationNestedCircles::PositionCardsForBeginning() {
    // This covers the whole card list, so cards beyond the 52 in the rings are shrunk to nothing
    // as well.
    for (KVTCard* card : cards_) {
        auto& t = card->GetTransform();
        t.SetLocalPosition({0, 0, 0});
        t.SetLocalScale({0, 0, 0});
        t.SetLocalRotation(Engine::Quaternion::Identity());
    }
}

void KVTWinningAnimationNestedCircles::DoPerformanceUpdate(float, float t) {
    for (std::size_t i = 0; i < cardDestinations.size() && i < stored_.size(); ++i) {
        // The angle comes from the elapsed time itself, not from frame steps. The first 26 entries
        // are the outer ring; a full turn takes about 6.28 seconds.
        const float angle = (i < 26 ? 1.0f : -1.0f) * CIRCLE_ROTATION_SPEED * t;
        const auto turn = Engine::Quaternion::AngleAxis(angle, {0, 0, 1});
        const auto& s = stored_[i];
        const Engine::Vector3 at = turn * Engine::Vector3{s.position.x, s.position.y, 0.0f};
        cardDestinations[i].position = {at.x, at.y, s.position.z};
        cardDestinations[i].rotation = turn * s.rotation;
    }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationNestedCircles::MoveCardToEndPosition(
    std::size_t index, Engine::Vector3 from) {
    // Outwards along the card's own up direction, half the playfield's diagonal.
    Engine::Vector3 up{0.0f, 1.0f, 0.0f};
    // The card's present rotation is used, so it leaves along the direction the ring has turned it
    // to; without a card the flight goes straight up.
    if (index < cardDestinations.size() && cardDestinations[index].card)
        up = cardDestinations[index].card->GetTransform().LocalRotation() * up;
    const float half = std::hypot(playfieldRect_.width, playfieldRect_.height) / 2.0f;
    return {from + up * half, 0.75f, Easing::IOSEaseInOut};
}

}  // namespace KVT::Common
