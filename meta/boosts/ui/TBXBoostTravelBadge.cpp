/*
 * Animates a badge in two phases driven by OnFrame: an entrance that scales it up in place, and a
 * flight that moves and scales it onto a target rectangle. InitiateBadgeTransition has to come
 * first, because a destination is ignored until it has marked the badge as travelling. Between the
 * phases the badge rests in the idle phase but still counts as travelling. The scale and position
 * fields hold the end points of whichever phase is running.
 */
#include "meta/boosts/ui/TBXBoostTravelBadge.h"

#include <algorithm>
#include <utility>

#include "engine/core/World.h"

namespace TBX::Boosts {

namespace {
// Cubic ease-out, fast at first and slow at the end: t of 0.5 gives 1 - 0.125 = 0.875. The clamp
// keeps a late frame with t above 1 from overshooting.
float EaseOut(float t) {
    const float u = 1.0f - std::clamp(t, 0.0f, 1.0f);
    return 1.0f - u * u * u;
}
Engine::Vector3 Lerp(Engine::Vector3 a, Engine::Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}
// A rectangle's centre and width in world units.
std::pair<Engine::Vector3, float> WorldCentreAndWidth(const Engine::UI::RectTransform& rect) {
    // Corners 0 and 2 are used as opposite ones: x values of 10 and 30 give a centre of 20 and a
    // width of 20.
    const auto c = rect.GetWorldCorners();
    const Engine::Vector3 centre{(c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2,
                                 (c[0].z + c[2].z) / 2};
    return {centre, c[2].x - c[0].x};
}
}  // namespace

void TBXBoostTravelBadge::DescribeFields(Engine::FieldTable<TBXBoostTravelBadge> t) {
    // The delay is handed out through its getter for the caller to apply; neither phase here waits
    // for it.
    t.Field("beforeTransitionDelayTime", &TBXBoostTravelBadge::beforeTransitionDelay)
        .Field("entranceDuration", &TBXBoostTravelBadge::entranceDuration)
        .Field("travelDuration", &TBXBoostTravelBadge::travelDuration);
}

void TBXBoostTravelBadge::InitiateBadgeTransition() {
    auto& transform = GetObject().GetTransform();
    toScale = transform.LocalScale();
    transform.SetLocalScale({0.0f, 0.0f, toScale.z});
    GetObject().SetActive(true);
    phase = Phase::Entrance;
    elapsed = 0.0f;
    travelling = true;
}

void TBXBoostTravelBadge::SetBadgeToTravelToDestination(Engine::UI::RectTransform* target,
                                                        std::function<void()> onArrival) {
    if (!travelling || !target) return;
    auto& transform = GetObject().GetTransform();
    // A flight that interrupts the entrance snaps to full scale first, since both the start scale
    // and the width measured below depend on the current scale.
    if (phase == Phase::Entrance) transform.SetLocalScale(toScale);
    destination = Engine::Handle<Engine::UI::RectTransform>(target);
    arrival = std::move(onArrival);
    fromPosition = transform.Position();
    fromScale = transform.LocalScale();
    // Arriving as wide as the destination.
    toScale = fromScale;
    if (const auto* own = GetObject().Find<Engine::UI::RectTransform>()) {
        const float ownWidth = WorldCentreAndWidth(*own).second;
        const float targetWidth = WorldCentreAndWidth(*target).second;
        if (ownWidth > 0.0f && targetWidth > 0.0f) {
            // A badge 200 wide flying to a target 50 wide gets k = 0.25, so x and y end at a
            // quarter of their start scale.
            const float k = targetWidth / ownWidth;
            toScale = {fromScale.x * k, fromScale.y * k, fromScale.z};
        }
    }
    phase = Phase::Flight;
    elapsed = 0.0f;
}

void TBXBoostTravelBadge::OnFrame() {
    if (phase == Phase::Idle) return;
    elapsed += GetWorld().Clock().RealStepF();
    auto& transform = GetObject().GetTransform();
    if (phase == Phase::Entrance) {
        // A zero duration finishes on the first frame instead of dividing by zero.
        const float t = entranceDuration > 0.0f ? elapsed / entranceDuration : 1.0f;
        transform.SetLocalScale(Lerp({0.0f, 0.0f, toScale.z}, toScale, EaseOut(t)));
        if (t >= 1.0f) phase = Phase::Idle;
        return;
    }
    // The target is looked up and measured again each frame, so the flight follows one that moves.
    const auto* target = destination.Get();
    const float t = travelDuration > 0.0f ? elapsed / travelDuration : 1.0f;
    if (target) {
        transform.SetPosition(Lerp(fromPosition, WorldCentreAndWidth(*target).first, EaseOut(t)));
        transform.SetLocalScale(Lerp(fromScale, toScale, EaseOut(t)));
    }
    if (t < 1.0f && target) return;
    // Arrived, or the destination went away on the way: reported once.
    phase = Phase::Idle;
    travelling = false;
    // The state is reset and the callback taken out before it runs, so it can start another
    // transition without having it overwritten here.
    if (auto done = std::exchange(arrival, nullptr)) done();
}

}  // namespace TBX::Boosts
