/*
 * Moves and resizes one object between two rectangles, in two tween sequences that a subclass
 * starts in order. The first puts the head over an origin and grows it there; the second reads the
 * head's placement at that moment, flies it to a destination and plays the arrival steps.
 * isTransitioning_ links the two: the first sets it, the second does not start without it, and the
 * end of the flight or a cancel clears it. The move and resize callbacks hold handles, not raw
 * pointers, so a frame that comes after the head has gone changes nothing.
 */
#include "competition/leagues/screens/TBXLeaguesTravelAnimationBadge.h"

#include <algorithm>

#include "engine/anim/AnimationClipField.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "foundations/engine_bound/extensions/RectTransformExtensions.h"
#include "ui/framework/tween/KVTGenericTweener.h"

namespace TBX::Leagues {

using Badge = TBXLeaguesTravelAnimationBadge;

namespace {

// The two parts use different spaces because they feed different setters: the centre goes to
// SetPosition, the size to SetSizeDelta.
struct Placement {
    Engine::Vector3 centre;  // world
    Engine::Vector2 size;    // canvas units
};

Placement PlacementOf(const Engine::UI::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    const Engine::Rect canvas = KVT::Extensions::GetCanvasSpaceRect(rect);
    return {(corners[0] + corners[2]) * 0.5f, {canvas.width, canvas.height}};
}

// Keeps a curve or easing that leaves the range 0 to 1 from overshooting: a factor of 1.1 counts
// as 1, so a step ends exactly on its target.
float Clamp01(float f) {
    return std::clamp(f, 0.0f, 1.0f);
}

}  // namespace

void Badge::DescribeFields(Engine::FieldTable<Badge> t) {
    t.Field("initialScaleModifier", &Badge::initialScaleModifier)
        .Field("initialScaleAnimationTime", &Badge::initialScaleAnimationTime)
        .Field("initialScaleEasing", &Badge::initialScaleEasing)
        .Field("initialScaleCurve", &Badge::initialScaleCurve)
        .Field("beforeTransitionDelayTime", &Badge::beforeTransitionDelayTime)
        .Field("transitionTravelAnimationTime", &Badge::transitionTravelAnimationTime)
        .Field("transitionTravelEasing", &Badge::transitionTravelEasing)
        .Field("transitionTravelCurve", &Badge::transitionTravelCurve)
        .Field("transitionScaleAnimationTime", &Badge::transitionScaleAnimationTime)
        .Field("transitionScaleEasing", &Badge::transitionScaleEasing)
        .Field("transitionScaleCurve", &Badge::transitionScaleCurve)
        .Field("endDelayTime", &Badge::endDelayTime)
        .Field("endScaleAnimationObject", &Badge::endScaleAnimationObject)
        .Field("endScaleModifier", &Badge::endScaleModifier)
        .Field("endScaleAnimationTime", &Badge::endScaleAnimationTime)
        .Field("endScaleEasing", &Badge::endScaleEasing)
        .Field("endScaleCurve", &Badge::endScaleCurve);
}

Badge::~TBXLeaguesTravelAnimationBadge() {
    // No callback reaches a badge that is going away.
    if (initialSequence_) initialSequence_->CancelSequence(false, false, false);
    if (travelSequence_) {
        // Cleared before the cancel, so the caller's completion cannot run from a destructor. The
        // initial sequence has no such callback to clear.
        travelSequence_->onSequenceCompleted = nullptr;
        travelSequence_->CancelSequence(false, false, false);
    }
}

float Badge::GetTotalAnimationTimeForTransition() const {
    // Travel and resize run side by side, so only the longer one counts: with the defaults 1.0 +
    // max(0.75, 0.75) = 1.75 seconds. The delay is counted here but is not part of the travel
    // sequence, whose first two tweeners start at 0.
    return beforeTransitionDelayTime +
           std::max(transitionTravelAnimationTime, transitionScaleAnimationTime);
}

float Badge::GetTotalAnimationTimeWithoutInitialStep() const {
    // The end resize and the end delay both begin on arrival, hence the larger of the two and not
    // their sum.
    return GetTotalAnimationTimeForTransition() + std::max(endScaleAnimationTime, endDelayTime);
}

Engine::Rect Badge::GetCanvasSpaceRect(const Engine::UI::RectTransform& rect) {
    return KVT::Extensions::GetCanvasSpaceRect(rect);
}

void Badge::SetBadgeActive(bool active) {
    GetObject().SetActive(active);
    // Reordering works only among the children of the same parent.
    if (active) ForceBadgeToTop();
}

void Badge::ForceBadgeToTop() {
    GetObject().SetAsLastSibling();
}

void Badge::InitiateBadgeTransitionWithOriginTransform(const Engine::UI::RectTransform* origin) {
    if (!origin) return;
    // Ending a flight that is still under way also runs that flight's completion, before the new
    // growth begins.
    if (isTransitioning_) CancelTransitionAnimation();
    Engine::Object* head = headAnimatedObject();
    auto* headRect = head ? Engine::UI::RectTransform::Of(*head) : nullptr;
    if (!headRect) return;
    const Placement from = PlacementOf(*origin);
    SetBadgeActive(true);
    head->GetTransform().SetPosition(from.centre);
    headRect->SetSizeDelta(from.size);
    // With the default modifier of 1.5, a 100 by 80 origin grows to 150 by 120, and at factor 0.5
    // the head is 125 by 100.
    const Engine::Vector2 end = from.size * initialScaleModifier;
    Engine::Handle<Engine::UI::RectTransform> target(headRect);
    initialSequence_ = std::make_unique<KVT::UI::KVTTweenSequenceController>();
    initialSequence_->AddTweener(
        CreateSimpleAnimation(initialScaleAnimationTime, 0.0f, initialScaleEasing,
                              initialScaleCurve, [target, from, end](float f) {
                                  if (auto* r = target.Get())
                                      r->SetSizeDelta(from.size + (end - from.size) * Clamp01(f));
                              }));
    initialSequence_->StartSequence();
    // Stays set after the growth has finished, while the badge waits for its destination.
    isTransitioning_ = true;
}

KVT::UI::KVTTweenerPtr Badge::CreateSimpleAnimation(float duration, float delay, Easing easing,
                                                    const KVT::UI::KVTAnimationCurvePtr& curve,
                                                    std::function<void(float)> update) {
    // The tweener passes a second argument that the steps here have no use for; this wrapper drops
    // it.
    return std::make_shared<KVT::UI::KVTGenericTweener>(
        [update = std::move(update)](float f, bool) { update(f); }, duration, delay, easing,
        nullptr, KVT::UI::KVTTweenerBase::PlayStyle::Once, curve);
}

void Badge::SetBadgeToTravelToDestinationTransform(const Engine::UI::RectTransform* destination,
                                                   std::function<void()> completion) {
    // An early return drops the completion without calling it, so the origin step must have
    // succeeded before a caller relies on being told of the arrival.
    if (!destination || !isTransitioning_) return;
    Engine::Object* head = headAnimatedObject();
    auto* headRect = head ? Engine::UI::RectTransform::Of(*head) : nullptr;
    if (!headRect) return;
    // Measured from the head itself and not from the origin, so the flight continues from the size
    // the growth has reached.
    const Placement now = PlacementOf(*headRect);
    const Placement to = PlacementOf(*destination);
    const float arrival = std::max(transitionScaleAnimationTime, transitionTravelAnimationTime);
    // The end step shrinks or grows back to the destination's size: with a modifier of 1.2 and a
    // width of 100 it runs from 120 to 100. The default 1.0 makes it stand still.
    const Engine::Vector2 arrivalStart = to.size * endScaleModifier;
    Engine::Handle<Engine::UI::RectTransform> target(headRect);
    Engine::Handle<Engine::Object> headObject(head);
    auto sequence = std::make_unique<KVT::UI::KVTTweenSequenceController>();
    sequence->AddTweener(
        CreateSimpleAnimation(transitionScaleAnimationTime, 0.0f, transitionScaleEasing,
                              transitionScaleCurve, [target, now, to](float f) {
                                  if (auto* r = target.Get())
                                      r->SetSizeDelta(now.size + (to.size - now.size) * Clamp01(f));
                              }));
    sequence->AddTweener(CreateSimpleAnimation(
        transitionTravelAnimationTime, 0.0f, transitionTravelEasing, transitionTravelCurve,
        [headObject, now, to](float f) {
            if (auto* o = headObject.Get())
                o->GetTransform().SetPosition(now.centre + (to.centre - now.centre) * Clamp01(f));
        }));
    sequence->AddTweener(CreateSimpleAnimation(
        endScaleAnimationTime, arrival, endScaleEasing, endScaleCurve,
        [target, arrivalStart, to](float f) {
            if (auto* r = target.Get())
                r->SetSizeDelta(arrivalStart + (to.size - arrivalStart) * Clamp01(f));
        }));
    Engine::Handle<Engine::Anim::ClipAnimationComponent> endClip = endScaleAnimationObject;
    sequence->AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(arrival, [endClip] {
        if (auto* clip = endClip.Get()) clip->Player().Play();
    }));
    // Changes nothing on screen; it keeps the sequence running for endDelayTime after arrival, so
    // the completion waits that long.
    sequence->AddTweener(std::make_shared<KVT::UI::KVTGenericTweener>(
        [](float, bool) {}, endDelayTime, arrival, Easing::Linear));
    Engine::Handle<Badge> self(this);
    // The badge is idle and hidden before the completion runs, so the completion may look at
    // isTransitioning() and see the flight as over. It runs even if the badge itself is gone by
    // then.
    sequence->onSequenceCompleted = [self, completion = std::move(completion)](bool, bool) {
        if (auto* badge = self.Get()) {
            badge->isTransitioning_ = false;
            badge->SetBadgeActive(false);
        }
        if (completion) completion();
    };
    travelSequence_ = std::move(sequence);
    travelSequence_->StartSequence();
    SetBadgeActive(true);
}

void Badge::CancelTransitionAnimation() {
    if (isTransitioning_) {
        // Moved into a local first, so the member is already empty while the sequence is being
        // cancelled.
        if (auto initial = std::move(initialSequence_))
            initial->CancelSequence(false, false, false);
        if (auto* clip = endScaleAnimationObject.Get()) clip->Player().Stop();
        // The travel sequence completes as cancelled: its callback runs once.
        if (travelSequence_) travelSequence_->CancelSequence(false, true, false);
        travelSequence_.reset();
    }
    // Also runs when no flight was under way, so a cancel leaves the badge hidden in either case.
    SetBadgeActive(false);
    isTransitioning_ = false;
}

}  // namespace TBX::Leagues
