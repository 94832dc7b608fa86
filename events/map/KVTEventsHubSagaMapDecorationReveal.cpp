/*
 * Combines the shared timing's six steps with a plan's points and easings into one sequence of
 * pooled tweens, all aimed at the card front. Steps 0 and 1 scale the card, 2 and 3 move and tilt
 * it towards the halfway point, 4 and 5 bring it into the slot. The caller owns the returned
 * sequence and has to start it.
 */
#include "events/map/KVTEventsHubSagaMapDecorationReveal.h"

#include "engine/core/Object.h"
#include "events/sagamap/layout/KVTDecorationRevealTiming.h"
#include "ui/framework/tween/KVTVector3Tweeners.h"

namespace KVT::Events {

std::unique_ptr<::KVT::UI::KVTTweenSequenceController> MakeDecorationRevealSequence(
    Engine::Object* front, const KVTDecorationRevealPlan& plan) {
    using UI::KVTPositionTweener;
    using UI::KVTRotationTweener;
    using UI::KVTScaleTweener;
    using Easing = UI::KVTTweenerBase::TweenEasing;
    // The shared timing: starts, lengths, scales and the tilts by the slot's
    // own turn.
    const auto timeline = SagaMap::BuildDecorationReveal(plan.tuning, plan.slot.rotation, 0.0f);
    // The index order is a contract with BuildDecorationReveal: 0 and 1 are scales, 2 and 4 moves,
    // 3 and 5 turns. A reordering there would hand a tween another step's numbers.
    const auto& s = timeline.steps;
    const auto& e = plan.easings;
    const float z = plan.flightZ;
    const Engine::Vector3 from{plan.node.x, plan.node.y, z};
    const Engine::Vector3 to{plan.slot.position.x, plan.slot.position.y, z};
    // Both flight legs share this point, so the second starts where the first ends: a node at (2,
    // 0) and a slot at (6, 4) give (4, 2).
    const Engine::Vector3 mid{(from.x + to.x) / 2, (from.y + to.y) / 2, z};
    const auto uniform = [](float v) { return Engine::Vector3{v, v, v}; };

    auto sequence = std::make_unique<UI::KVTTweenSequenceController>();
    // onGrown travels with this growth tween alone, which ties it to step 0 and not to the end of
    // the sequence.
    sequence->AddTweener(KVTScaleTweener::GetPooledTween(uniform(s[0].from), uniform(s[0].to),
                                                         front, false, s[0].duration, s[0].start,
                                                         e.cardExpandEasing, plan.onGrown));
    sequence->AddTweener(KVTScaleTweener::GetPooledTween(uniform(s[1].from), uniform(s[1].to),
                                                         front, false, s[1].duration, s[1].start,
                                                         e.cardShrinkEasing));
    // Kept in a variable because the start callback is added to the tween itself, before the
    // sequence takes it. An unset callback is not added, since calling an empty std::function
    // throws.
    auto sling = KVTPositionTweener::GetPooledTween(from, mid, front, false, s[2].duration,
                                                    s[2].start, Easing::BackIn);
    if (plan.onSlingBegan) sling->startCallbacks.Add(plan.onSlingBegan);
    sequence->AddTweener(sling);
    sequence->AddTweener(KVTRotationTweener::GetPooledTween({0, 0, 0}, {0, 0, s[3].to}, front,
                                                            false, s[3].duration, s[3].start,
                                                            e.slingRotationEasing));
    sequence->AddTweener(KVTPositionTweener::GetPooledTween(
        mid, to, front, false, s[4].duration, s[4].start, e.cardToSpotPositionTweenEasing));
    sequence->AddTweener(KVTRotationTweener::GetPooledTween({0, 0, 0}, {0, 0, s[5].to}, front,
                                                            false, s[5].duration, s[5].start,
                                                            e.cardToSpotRotationTweenEasing));
    return sequence;
}

}  // namespace KVT::Events
