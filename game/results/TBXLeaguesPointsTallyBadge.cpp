/*
 * Flies the badge from an origin image to its resting place with one linear tween that covers both
 * the growing step and the flight. Starting a flight stops the one before it, records the resting
 * place the first time, then moves, raises and activates the badge before the tween starts. The
 * tween's callbacks drive position and scale, and its completion drops the tween and hides the
 * badge again. The points text is set separately and does not depend on a flight.
 */
#include "game/results/TBXLeaguesPointsTallyBadge.h"

#include <algorithm>

#include "engine/core/Object.h"
#include "game/results/TBXScoreTexts.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace Rummy::Results {

void TBXLeaguesPointsTallyBadge::DescribeFields(Engine::FieldTable<TBXLeaguesPointsTallyBadge>& t) {
    using B = TBXLeaguesPointsTallyBadge;
    t.Field("badgeImage", &B::badgeImage)
        .Field("pointsLabel", &B::pointsLabel)
        .Field("initialScaleAnimationTime", &B::initialScaleAnimationTime)
        .Field("flightDuration", &B::flightDuration)
        .Field("initialScale", &B::initialScale);
}

TBXLeaguesPointsTallyBadge::~TBXLeaguesPointsTallyBadge() {
    Stop();
}

void TBXLeaguesPointsTallyBadge::Stop() {
    // The member is emptied before the tween is removed, so isFlying already reports false while
    // Remove runs. A completed tween is just released.
    if (auto f = std::move(flight_); f && !f->tweenCompleted()) f->Remove(false, false);
}

void TBXLeaguesPointsTallyBadge::InitiateBadgeTransitionWithOriginImage(
    const Engine::UI::Image* origin) {
    if (!origin) return;
    Stop();
    if (auto* image = badgeImage.Get()) image->SetSprite(origin->GetSprite());
    auto& transform = GetObject().GetTransform();
    // The resting place is where the template put the badge, taken before
    // its first flight (a flight stopped short leaves it elsewhere).
    if (!restKnown_) {
        rest_ = transform.Position();
        restKnown_ = true;
    }
    const Engine::Vector3 from = origin->GetObject().GetTransform().Position();
    const Engine::Vector3 to = rest_;
    transform.SetPosition(from);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    // Above the screen it starts from, which was opened after the badge was made.
    GetObject().SetAsLastSibling();
    GetObject().SetActive(true);
    // Negative durations count as zero, so the total is never shorter than either step.
    const float grow = std::max(0.0f, initialScaleAnimationTime);
    const float fly = std::max(0.0f, flightDuration);
    const float total = grow + fly;
    // The callbacks hold a handle instead of this, so a step arriving after the badge is gone does
    // nothing.
    auto self = Engine::Handle<TBXLeaguesPointsTallyBadge>(this);
    const float top = initialScale;
    flight_ = std::make_shared<KVT::UI::KVTGenericTweener>(
        [self, from, to, grow, total, top](float f, bool) {
            // With the default fields the total is 0.95 s. At f = 0.5, t is 0.475, past the 0.35 s
            // of growth, so k is 0.125 / 0.6, about 0.21, and the scale has shrunk from 1.3 to
            // about 1.24.
            auto* badge = self.Get();
            if (!badge) return;
            const float t = f * total;
            auto& tr = badge->GetObject().GetTransform();
            // The second test catches a flight of zero length, which would otherwise divide by
            // zero below. Such a badge stays at its origin until the completion puts it at rest.
            if (t < grow || total <= grow) {
                const float s = 1.0f + (top - 1.0f) * (grow > 0.0f ? t / grow : 1.0f);
                tr.SetLocalScale({s, s, 1.0f});
                tr.SetPosition(from);
                return;
            }
            const float k = (t - grow) / (total - grow);
            const float s = top + (1.0f - top) * k;
            tr.SetLocalScale({s, s, 1.0f});
            tr.SetPosition(from + (to - from) * k);
        },
        total, 0.0f, KVT::UI::KVTTweenerBase::TweenEasing::Linear,
        [self, to] {
            auto* badge = self.Get();
            if (!badge) return;
            badge->flight_.reset();
            // The end state is set outright, so it does not depend on where the last step left the
            // badge.
            badge->GetObject().GetTransform().SetPosition(to);
            badge->GetObject().GetTransform().SetLocalScale({1.0f, 1.0f, 1.0f});
            badge->GetObject().SetActive(false);
        });
    flight_->Start();
}

void TBXLeaguesPointsTallyBadge::SetPointsTallyBadgePoints(std::int32_t points) {
    if (auto* label = pointsLabel.Get()) label->SetText(FormatSignedScore(points));
}

void TBXLeaguesPointsTallyBadge::ForceBadgeToTop() {
    GetObject().SetAsLastSibling();
}

}  // namespace Rummy::Results
