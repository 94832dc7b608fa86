/*
 * Spreads the cards along a curve read from SVG text at equal fractions of its length and moves
 * the whole row on each performance step. The constructor must read the curve and the card scale
 * first, because Initialize turns them into one destination per card. Each step rewrites those
 * destinations and drives a staggered fade, and it ends the sequence itself after the last fade.
 * Cleanup undoes the colour and shadow changes.
 */
#include "game/base/winning/animations/KVTWinningAnimationSVGPath.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Transform.h"
#include "foundations/engine_bound/KVTBezierPathSVGParser.h"
#include "game/base/KVTCard.h"
#include "game/base/winning/animations/KVTWinningAnimationSVGParser.h"
#include "ui/framework/tween/KVTTweenerBase.h"

namespace KVT::Common {

KVTWinningAnimationSVGPath::KVTWinningAnimationSVGPath(KVTDeck* deck, Engine::Rect playfieldRect,
                                                       Engine::Rect screenRect,
                                                       Engine::Rect cardRect,
                                                       std::string_view svgText, float stepSpeed,
                                                       bool alignWithPath)
    : KVTWinningAnimationCascade(deck, playfieldRect, screenRect, cardRect),
      stepSpeedFactor(stepSpeed),
      cardsAlignWithPath(alignWithPath) {
    beginDuration = 0.0f;
    endDuration = 0.0f;
    performanceDuration = PERFORMANCE_TIME;
    bezierCurvePath = KVTBezierPathSVGParser::CreateBezierPathFromTextAsset(svgText, 1.0f);
    cardScale = KVTWinningAnimationSVGParser::ParseCardSize(svgText, cardRect);
    Initialize(deck, playfieldRect, screenRect, cardRect);
}

void KVTWinningAnimationSVGPath::Initialize(KVTDeck* deck, Engine::Rect playfieldRect,
                                            Engine::Rect screenRect, Engine::Rect cardRect) {
    KVTWinningAnimationCascade::Initialize(deck, playfieldRect, screenRect, cardRect);
    cardDestinations.clear();
    const auto n = cards_.size();
    for (std::size_t i = 0; i < n; ++i) {
        KVTWinningAnimationCardDestination d;
        d.name = "Card" + std::to_string(i);
        d.card = cards_[i];
        d.scale = cardScale;
        // The fraction is i / n, not i / (n - 1), so on a closed path the last card does not land
        // on the first. With 52 cards, card 13 starts at 0.25.
        if (bezierCurvePath)
            d.position =
                bezierCurvePath->GetPointOnPath(static_cast<float>(i) / static_cast<float>(n));
        d.position.z = 0.0f;
        cardDestinations.push_back(d);
    }
}

float KVTWinningAnimationSVGPath::FadeFactor() const {
    return HasTimeLimit() && timeLimit < totalDuration() ? timeLimit / totalDuration() : 1.0f;
}

void KVTWinningAnimationSVGPath::StartSequence(std::function<void()> onComplete) {
    // A start during a run is dropped together with its callback.
    if (isRunning) return;
    KVTWinningAnimationCascade::StartSequence(std::move(onComplete));
    for (auto& d : cardDestinations) {
        if (!d.card) continue;
        d.card->SetVertexColor(Engine::Color::White());
        d.card->SetShadowVisibility(false);
    }
}

void KVTWinningAnimationSVGPath::PositionCardsForBeginning() {
    float gx = 1.0f, gy = 1.0f;
    for (const auto& d : cardDestinations)
        gx = std::max(gx, d.scale.x), gy = std::max(gy, d.scale.y);
    // An upper bound for the diagonal of the largest scaled card, so the parking place beyond the
    // top left corner clears the playfield however a card is turned. Scales below 1 count as 1.
    const float c = std::hypot(gx, gy) * std::hypot(cardRect_.width, cardRect_.height);
    for (const auto& d : cardDestinations) {
        if (!d.card) continue;
        auto& t = d.card->GetTransform();
        t.SetLocalPosition({-(c + playfieldRect_.width) / 2.0f, (c + playfieldRect_.height) / 2.0f,
                            t.LocalPosition().z});
    }
}

void KVTWinningAnimationSVGPath::DoPerformanceUpdate(float, float t) {
    const auto n = cardDestinations.size();
    // Without cards, n - 1 further down would wrap around.
    if (n == 0) return;
    // stepSpeedFactor is the number of laps in one performance: at 2 laps in 11 seconds, t = 2.75
    // gives a phase of 0.5.
    const float a = std::fmod(stepSpeedFactor * t / performanceDuration, 1.0f);
    for (std::size_t i = 0; i < n; ++i) {
        auto& d = cardDestinations[i];
        if (bezierCurvePath) {
            Engine::Vector3 point, tangent;
            const float at = std::fmod(a + static_cast<float>(i) / static_cast<float>(n), 1.0f);
            bezierCurvePath->GetPointAndTanAlongPath(at, point, tangent);
            d.position = {point.x, point.y, d.position.z};
            // The 90 degrees are taken off because an unturned card points up: a tangent along +x
            // turns it by -90, and an upward tangent leaves it upright.
            if (cardsAlignWithPath)
                d.rotation = Engine::Quaternion::Euler(
                    0, 0, std::atan2(tangent.y, tangent.x) * 57.29578f - 90.0f);
        }
    }
    // The cards fade out one after another; the last fade ends the step.
    const float f = FadeFactor();
    for (std::size_t i = 0; i < n; ++i) {
        KVTCard* card = cardDestinations[i].card;
        if (!card) continue;
        // At factor 1, card 10 starts to fade at 5.75 seconds and is gone at 6.5.
        const float start = f * (FADE_OUT_DELAY + FADE_OUT_STAGGER * static_cast<float>(i));
        const float u = std::clamp((t - start) / (f * FADE_OUT_TIME), 0.0f, 1.0f);
        if (u > 0.0f)
            card->SetVertexColor({1, 1, 1,
                                  1.0f - UI::KVTTweenerBase::EaseValue(
                                             UI::KVTTweenerBase::TweenEasing::IOSEaseInOut, u)});
    }
    // For 52 cards at factor 1 this is 5.25 + 2.55 + 0.75 = 8.55 seconds, before the 11 seconds
    // are over.
    const float last =
        f * (FADE_OUT_DELAY + FADE_OUT_STAGGER * static_cast<float>(n - 1) + FADE_OUT_TIME);
    if (t >= last) CancelSequence(true, true);
}

void KVTWinningAnimationSVGPath::Cleanup(bool performCallback) {
    KVTWinningAnimationCascade::Cleanup(performCallback);
    // A card left showing (a game still in progress) gets its shadow back.
    for (auto& d : cardDestinations) {
        if (!d.card) continue;
        d.card->SetVertexColor(Engine::Color::White());
        if (d.card->GetVisibility()) d.card->SetShadowVisibility(true);
    }
}

}  // namespace KVT::Common
