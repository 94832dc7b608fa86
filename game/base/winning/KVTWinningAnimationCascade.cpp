#include "game/base/winning/KVTWinningAnimationCascade.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "game/base/KVTCard.h"
#include "game/base/KVTDeck.h"
#include "game/base/services/KVTIGameManagerBase.h"

namespace KVT::Common {

float KVTWinningAnimationCascade::availablePerformanceDuration() const {
    if (HasTimeLimit() && timeLimit < totalDuration())
        return timeLimit - beginDuration - endDuration;
    return performanceDuration;
}

void KVTWinningAnimationCascade::StartSequence(std::function<void()> onComplete) {
    if (isRunning) return;
    KVTWinningAnimationBase::StartSequence(std::move(onComplete));
    beginComplete_ = endStarted_ = endComplete_ = false;
    isRunning = true;
    StartAnimationTimer(totalDuration() + 1.0f);
    FlipAllCardsToFront();
    ResetAllCardsRotation();
    ResetAllCardsScaleToNormal();
    SetAllCardsVisibility(false, false);
    elapsedTime_ = 0.0f;
    endElapsed_ = 0.0f;
    const auto n = cardDestinations.size();
    for (std::size_t i = 0; i < n; ++i) {
        auto& d = cardDestinations[i];
        if (!d.card) continue;
        d.card->SetVisibility(true, false);
        if (!useDestinationZFor2DAnimation) {
            // The first card of the cascade lies farthest back.
            const float z = static_cast<float>(n - i);
            auto& t = d.card->GetTransform();
            auto p = t.LocalPosition();
            p.z = z;
            t.SetLocalPosition(p);
            d.position.z = z;
        }
    }
    PositionCardsForBeginning();
    if (!cardDestinations.empty() && deck_ && UsesCardCamera() && ShowingCollectionPopup()) {
        std::vector<KVTCard*> figureCards;
        for (const auto& d : cardDestinations) figureCards.push_back(d.card);
        Engine::Object& deckObject = deck_->GetObject();
        auto* gm = KVTIGameManagerBase::instance();
        cardCamera_.Open(deckObject.Parent() ? *deckObject.Parent() : deckObject,
                         gm ? gm->gameCamera() : nullptr, figureCards);
    }
    FitFigure();
    motions_.assign(n, CardMotion{});
    for (std::size_t i = 0; i < n; ++i) {
        if (!cardDestinations[i].card) continue;
        auto& t = cardDestinations[i].card->GetTransform();
        motions_[i] = {t.LocalPosition(),
                       t.LocalRotation(),
                       t.LocalScale(),
                       i < beginDelays.size() ? beginDelays[i]
                                              : beginInBetweenCardDelay * static_cast<float>(i),
                       i < beginDurations.size() ? beginDurations[i] : beginCardDuration,
                       ExitFlight{}};
    }
}

void KVTWinningAnimationCascade::FitFigure() {
    scale_ = 1.0f;
    offset_ = {0.0f, 0.0f, 0.0f};
    pivot_ = {0.0f, 0.0f, 0.0f};
    figureSize_ = {0.0f, 0.0f};
    if (cardDestinations.empty()) return;
    // The figure's bounds: each card's rectangle around its destination.
    const float hw = cardRect_.width / 2.0f, hh = cardRect_.height / 2.0f;
    float minX = cardDestinations[0].position.x, maxX = minX;
    float minY = cardDestinations[0].position.y, maxY = minY;
    for (const auto& d : cardDestinations) {
        const float ex = hw * std::abs(d.scale.x), ey = hh * std::abs(d.scale.y);
        minX = std::min(minX, d.position.x - ex), maxX = std::max(maxX, d.position.x + ex);
        minY = std::min(minY, d.position.y - ey), maxY = std::max(maxY, d.position.y + ey);
    }
    const float cx = (minX + maxX) / 2.0f, cy = (minY + maxY) / 2.0f;
    if (autoAdjustCoordScale) {
        const float m = std::min(playfieldRect_.width, playfieldRect_.height);
        const float f = isPortrait_ ? 0.95f : 0.85f;
        const float size = std::max(maxX - minX, maxY - minY);
        // A figure of no size keeps its own scale.
        scale_ = size > 0.0f ? f * m / size : 1.0f;
        offset_ = {-cx * scale_, -cy * scale_, 0.0f};
        pivot_ = {cx, cy, 0.0f};
    }
    figureSize_ = {(maxX - minX) * scale_, (maxY - minY) * scale_};
    if (centerOnRectParameters()) {
        offset_.x += playfieldRect_.x + playfieldRect_.width / 2.0f;
        offset_.y += playfieldRect_.y + playfieldRect_.height / 2.0f;
    }
}

Engine::Vector3 KVTWinningAnimationCascade::FittedPosition(
    const KVTWinningAnimationCardDestination& d) const {
    if (figureTurnZ == 0.0f)
        return {offset_.x + scale_ * d.position.x + figureShift.x,
                offset_.y + scale_ * d.position.y + figureShift.y, d.position.z};
    // Turned about the figure's node-tree origin (its pivot in figure units).
    const Engine::Vector3 arm =
        Engine::Quaternion::AngleAxis(figureTurnZ, {0, 0, 1}) *
        Engine::Vector3{scale_ * (d.position.x - pivot_.x), scale_ * (d.position.y - pivot_.y), 0};
    return {offset_.x + scale_ * pivot_.x + arm.x + figureShift.x,
            offset_.y + scale_ * pivot_.y + arm.y + figureShift.y, d.position.z};
}

void KVTWinningAnimationCascade::PlaceCards() {
    for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
        const auto& d = cardDestinations[i];
        if (!d.card) continue;
        if (!CardFollowsDestination(i)) continue;
        const CardMotion& m = motions_[i];
        const float t = !beginFlights ? 1.0f
                        : m.duration > 0.0f
                            ? std::clamp((elapsedTime_ - m.delay) / m.duration, 0.0f, 1.0f)
                            : (elapsedTime_ >= m.delay ? 1.0f : 0.0f);
        auto& tr = d.card->GetTransform();
        const Engine::Vector3 toScale{d.scale.x * d.card->GetNormalScaleValue() * scale_,
                                      d.scale.y * d.card->GetNormalScaleValue() * scale_, 1.0f};
        tr.SetLocalPosition(Engine::Vector3::Lerp(m.fromPosition, FittedPosition(d), t));
        const Engine::Quaternion to =
            figureTurnZ == 0.0f
                ? d.rotation
                : Engine::Quaternion::AngleAxis(figureTurnZ, {0, 0, 1}) * d.rotation;
        tr.SetLocalRotation(Engine::Quaternion::Slerp(m.fromRotation, to, t));
        tr.SetLocalScale(Engine::Vector3::Lerp(m.fromScale, toScale, t));
    }
}

void KVTWinningAnimationCascade::DoUpdate(KVTTimeVals timeVals) {
    KVTWinningAnimationBase::DoUpdate(timeVals);
    exitTimer_.Advance(timeVals.deltaRealTime());
    if (endComplete_) return;
    const float dt = timeVals.deltaGameTime();
    if (endStarted_) {
        // The exit flights, each from where its card was when the end began.
        endElapsed_ += dt;
        for (std::size_t i = 0; i < cardDestinations.size(); ++i) {
            auto* card = cardDestinations[i].card;
            if (!card) continue;
            const CardMotion& m = motions_[i];
            const float run = endElapsed_ - m.exit.delay;
            const float t = m.exit.duration > 0.0f ? std::clamp(run / m.exit.duration, 0.0f, 1.0f)
                                                   : (run >= 0.0f ? 1.0f : 0.0f);
            const float e = UI::KVTTweenerBase::EaseValue(m.exit.easing, t);
            card->GetTransform().SetLocalPosition(
                Engine::Vector3::Lerp(m.fromPosition, m.exit.to, e));
            if (m.exit.changesScale)
                card->GetTransform().SetLocalScale(
                    Engine::Vector3::Lerp(m.exitFromScale, m.exit.toScale, e));
            if (m.exit.fadesOut) card->SetVertexColor({1, 1, 1, 1.0f - e});
        }
    }
    if (!isRunning) return;
    elapsedTime_ += dt;
    const float B = beginDuration, P = performanceDuration, E = endDuration;
    if (!endStarted_) {
        if (elapsedTime_ >= B && !beginComplete_) {
            beginComplete_ = true;
            DoPerformanceAnimation();
        }
        if (elapsedTime_ >= B && elapsedTime_ - B < P) DoPerformanceUpdate(dt, elapsedTime_ - B);
        if (endStarted_) return;  // the performance ended the animation itself
        PlaceCards();
        if (elapsedTime_ >= B + P) {
            endStarted_ = true;
            DoEndAnimation();
        }
    }
    if (elapsedTime_ >= B + P + E) CancelSequence(true, false);
}

void KVTWinningAnimationCascade::DoEndAnimation() {
    // Every card leaves from where it is now.
    endElapsed_ = 0.0f;
    for (std::size_t i = 0; i < cardDestinations.size(); ++i)
        if (auto* card = cardDestinations[i].card) {
            motions_[i].fromPosition = card->GetTransform().LocalPosition();
            motions_[i].exitFromScale = card->GetTransform().LocalScale();
            motions_[i].exit = MoveCardToEndPosition(i, motions_[i].fromPosition);
        }
}

KVTWinningAnimationCascade::ExitFlight KVTWinningAnimationCascade::MoveCardToEndPosition(
    std::size_t, Engine::Vector3 from) {
    const float W = playfieldRect_.width, H = playfieldRect_.height;
    return {{(-W - cardRect_.width) * 0.53f, (H + cardRect_.height) * 0.53f, from.z}, 0.3f};
}

void KVTWinningAnimationCascade::CancelSequence(bool performCallback, bool immediate) {
    if (isRunning) {
        isRunning = false;
        if (!endStarted_) {
            endStarted_ = true;
            elapsedTime_ = beginDuration + performanceDuration;
            DoEndAnimation();
            if (!immediate) {
                exitTimer_.Start(endDuration, [this, performCallback] {
                    OnEndAnimationComplete(performCallback);
                });
                return;
            }
            OnEndAnimationComplete(performCallback);
        } else if (!endComplete_) {
            OnEndAnimationComplete(performCallback);
        }
        return;
    }
    if (immediate) OnEndAnimationComplete(performCallback);
}

void KVTWinningAnimationCascade::OnEndAnimationComplete(bool performCallback) {
    endComplete_ = true;
    // Every card at the end of its flight.
    for (std::size_t i = 0; i < cardDestinations.size() && i < motions_.size(); ++i)
        if (auto* card = cardDestinations[i].card) {
            card->GetTransform().SetLocalPosition(motions_[i].exit.to);
            if (motions_[i].exit.changesScale)
                card->GetTransform().SetLocalScale(motions_[i].exit.toScale);
        }
    Cleanup(performCallback);
}

void KVTWinningAnimationCascade::Cleanup(bool performCallback) {
    exitTimer_.Stop();
    for (auto& d : cardDestinations) {
        if (!d.card) continue;
        d.card->ResetRotation();
        d.card->ResetScaleToNormal();
    }
    if (deck_) deck_->ReorderCardsInHierarchy();
    cardCamera_.Close();
    KVTWinningAnimationBase::Cleanup(performCallback);
}

}  // namespace KVT::Common
